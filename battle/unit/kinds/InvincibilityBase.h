// An indestructible obstacle: it blocks the navigation mesh and is no IHittable, so searches
// and hit areas never find it, and a wave's win test does not wait for it.
#pragma once
#include "battle/unit/CharacterBase.h"
#include "engine/Ref.h"

namespace Engine {
class NavMeshModifier2D;
}  // namespace Engine

namespace Quillmoor::Character {

class InvincibilityBase final : public CharacterBase, public IPool {
public:
    InvincibilityBase();

    /// The unit's set-up, Idle, the modifier joins navigation builds.
    void Initialize(int id, CharacterTeam team) override;
    /// Ends the animator wrapper's subscription and goes back to the indestructible pool.
    void Release() override;

private:
    friend struct UnitTemplates;

    Engine::Ref<Engine::NavMeshModifier2D> _modifier;
};

}  // namespace Quillmoor::Character
