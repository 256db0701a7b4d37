#include "battle/skill/hit/HitCasters.h"

namespace Quillmoor::Skill {

std::vector<Quillmoor::Character::IHittable*> HitCaster_Rectangle::CastHitBox(
    Engine::Vector3, const HitAreaData&, Quillmoor::Character::CharacterTeam) const {
    return {};
}

std::vector<Quillmoor::Character::IHittable*> HitCaster_Circle::CastHitBox(
    Engine::Vector3, const HitAreaData&, Quillmoor::Character::CharacterTeam) const {
    return {};
}

}  // namespace Quillmoor::Skill
