// The fight of one wave. Each frame it tests the outcome once until there is one (victory -
// every hittable unit of the current wave's field dead, an empty field included - before
// defeat - hero HP 0 or less) and pushes the win or defeat state once; and, whatever the
// outcome, it regenerates cost and runs every unit's combat step, until the pushed state is
// entered.
#pragma once
#include <vector>

#include "core/system/StateBase.h"
#include "engine/Ref.h"

namespace Quillmoor::Character {
class CharacterBase;
class IHittable;
}  // namespace Quillmoor::Character

namespace Quillmoor::InGame {

class InGameCombatState : public System::StateBase {
public:
    enum class CombatState { Doing = 0, Defeat = 1, Win = 2 };

    /// Card slots on, Doing, every unit's combat set-up.
    void Enter() override;
    /// `dt` is seconds of game time.
    void Update(float dt) override;
    /// Resets an aimed card; default game speed.
    void Exit() override;
    /// The outcome of the current wave's field and the hero (a virtual hook: tests decide it).
    /// Without a current wave there is no victory to test.
    virtual CombatState CheckCombatState() const;
    /// The outcome test over a field and the hero: Win when every hittable unit of the field
    /// is dead (units back in their pool read null and count as fallen; an indestructible
    /// unit never blocks a win, an empty field wins), else Defeat when the hero's HP is 0 or
    /// less, else Doing. Without a hero there is nothing to lose.
    static CombatState CheckCombatState(
        const std::vector<Engine::Ref<Quillmoor::Character::CharacterBase>>& enemyField,
        const Quillmoor::Character::IHittable* hero);

    CombatState CurrentCombatState() const { return _combatState; }

private:
    CombatState _combatState = CombatState::Doing;
};

}  // namespace Quillmoor::InGame
