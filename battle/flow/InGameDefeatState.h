// A lost or abandoned stage: the event "<stage>stage_<wave>wave_lose", IsEndGame, and the end
// popup as not cleared (which saves). Entered while a result is already shown, it does
// nothing, so giving up during the end popup cannot credit twice.
#pragma once
#include "core/system/StateBase.h"

namespace Quillmoor::InGame {

class InGameDefeatState final : public System::StateBase {
public:
    void Enter() override;
    void Update(float) override {}
    void Exit() override {}
};

}  // namespace Quillmoor::InGame
