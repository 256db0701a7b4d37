/*
 * Turns an attack's area into the list of units it hits. Each caster runs a physics query of its
 * own shape over the hittable layers, then passes the colliders through KeepTargets, which drops
 * those without a living, active unit of the wanted team. The casters hold no state, so one
 * instance can serve many attacks.
 */
#include "battle/skill/hit/HitCasters.h"

#include <algorithm>

#include "battle/BattleLayer.h"
#include "core/system/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Quillmoor::Skill {

namespace {

using Quillmoor::Character::CharacterTeam;
using Quillmoor::Character::IHittable;

// Living, active units of the team, in the physics order, each unit once (a unit with two
// bodies in the area is hit once).
std::vector<IHittable*> KeepTargets(const std::vector<Engine::Collider2D*>& colliders,
                                    CharacterTeam targetTeam) {
    std::vector<IHittable*> out;
    for (Engine::Collider2D* collider : colliders) {
        auto* hittable = collider->GetComponent<IHittable>();
        // The null test has to stay first, as the other terms read through the pointer.
        if (hittable == nullptr || !hittable->IsActive() || hittable->HPCur() <= 0 ||
            hittable->Team() != targetTeam)
            continue;
        // A linear search keeps the physics order, which a set of pointers would lose.
        if (std::find(out.begin(), out.end(), hittable) == out.end())
            out.push_back(hittable);
    }
    return out;
}

}  // namespace

std::vector<IHittable*> HitCaster_Rectangle::CastHitBox(Engine::Vector3 position,
                                                        const HitAreaData& hitAreaData,
                                                        CharacterTeam targetTeam) const {
    // The sizes are full extents: 4 by 2 at (10, 5) covers x 8 to 12 and y 4 to 6.
    const auto colliders = Engine::Physics2D::OverlapBox(
        position.XY(), {hitAreaData.HitAreaX, hitAreaData.HitAreaY}, 0.0f, InGame::HITTABLE_LAYERS);
    return KeepTargets(colliders, targetTeam);
}

std::vector<IHittable*> HitCaster_Circle::CastHitBox(Engine::Vector3 position,
                                                     const HitAreaData& hitAreaData,
                                                     CharacterTeam targetTeam) const {
    Debug::DrawCircle(position.XY(), hitAreaData.HitAreaX, 30, Engine::Color{0, 1, 0, 1}, 1.0f);
    // HitAreaX is a radius here, so 4 spans 8 units, twice the box's width for the same value;
    // HitAreaY is not read.
    const auto colliders = Engine::Physics2D::OverlapCircle(position.XY(), hitAreaData.HitAreaX,
                                                            InGame::HITTABLE_LAYERS);
    return KeepTargets(colliders, targetTeam);
}

}  // namespace Quillmoor::Skill
