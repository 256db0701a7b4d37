// The opening of every wave after the first: the boss popup for a wave with an elite or boss,
// the wave-enter event "<stage>stage_<wave>wave_enter", then the combat state.
#pragma once
#include "core/system/StateBase.h"

namespace Quillmoor::InGame {

class InGameReadyState final : public System::StateBase {
public:
    /// Logs "InGameReadyState OnEnter".
    void Enter() override;
    void Update(float) override {}
    /// Logs "InGameReadyState OnExit".
    void Exit() override;
    /// The boss popup with the wave's first elite or boss id, when there is one.
    void CheckCreateBossPopup();
};

}  // namespace Quillmoor::InGame
