// The two hit casters: an axis-aligned box of (HitAreaX, HitAreaY) centred on the point
// (Physics2D::OverlapBox, angle 0), and a circle of radius HitAreaX (OverlapCircle, drawn
// through the debug helper), both over the battle's unit layer.
#pragma once
#include "battle/skill/hit/IHitCaster.h"

namespace Quillmoor::Skill {

class HitCaster_Rectangle final : public IHitCaster {
public:
    std::vector<Quillmoor::Character::IHittable*> CastHitBox(
        Engine::Vector3 position, const HitAreaData& hitAreaData,
        Quillmoor::Character::CharacterTeam targetTeam) const override;
};

class HitCaster_Circle final : public IHitCaster {
public:
    std::vector<Quillmoor::Character::IHittable*> CastHitBox(
        Engine::Vector3 position, const HitAreaData& hitAreaData,
        Quillmoor::Character::CharacterTeam targetTeam) const override;
};

}  // namespace Quillmoor::Skill
