// The fight of one wave. Each frame it tests the outcome once until there is one (victory -
// every hittable unit of the current wave's field dead, an empty field included - before
// defeat - hero HP 0 or less) and pushes the win or defeat state once; and, whatever the
// outcome, it regenerates cost and runs every unit's combat step, until the pushed state is
// entered.
#pragma once
#include "core/system/StateBase.h"

namespace Quillmoor::InGame {

class InGameCombatState final : public System::StateBase {
public:
    enum class CombatState { Doing = 0, Defeat = 1, Win = 2 };

    /// Card slots on, Doing, every unit's combat set-up.
    void Enter() override;
    /// `dt` is seconds of game time.
    void Update(float dt) override;
    /// Resets an aimed card; default game speed.
    void Exit() override;
    CombatState CheckCombatState() const;

private:
    CombatState _combatState = CombatState::Doing;
};

}  // namespace Quillmoor::InGame
