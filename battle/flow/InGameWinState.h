// A won wave: the last one ends the stage (IsEndGame, the end popup as cleared, a save); any
// other leads to the ready state and a wave-end speech bubble. Either way the stage's Wave
// rises by one. Entered while a result is already shown, it does nothing.
#pragma once
#include "core/system/StateBase.h"

namespace Quillmoor::InGame {

class InGameWinState final : public System::StateBase {
public:
    void Enter() override;
    void Update(float) override {}
    void Exit() override {}
    /// Pushes the ready state, then the hero's wave-end bubble.
    void GoNextWave();
};

}  // namespace Quillmoor::InGame
