// A flow state for the boot; kept for completeness, nothing pushes it.
#pragma once
#include "core/system/StateBase.h"

namespace Quillmoor::System {

class StartUpState : public StateBase {
public:
    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
};

}  // namespace Quillmoor::System
