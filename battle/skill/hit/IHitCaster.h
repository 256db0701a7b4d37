// An attack area: every living, active unit of `targetTeam` whose body overlaps the area
// around `position`, in the physics engine's order (collider creation), each unit once.
#pragma once
#include <vector>

#include "battle/skill/hit/HitAreaData.h"
#include "battle/unit/CharacterInterfaces.h"
#include "engine/Vector3.h"

namespace Quillmoor::Skill {

class IHitCaster {
public:
    virtual ~IHitCaster() = default;
    virtual std::vector<Quillmoor::Character::IHittable*> CastHitBox(
        Engine::Vector3 position, const HitAreaData& hitAreaData,
        Quillmoor::Character::CharacterTeam targetTeam) const = 0;
};

}  // namespace Quillmoor::Skill
