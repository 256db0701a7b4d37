// The flow state of the lobby, pushed each time the lobby screen is shown.
#pragma once
#include "core/system/StateBase.h"

namespace Quillmoor::System {

class LobbyState : public StateBase {
public:
    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
};

}  // namespace Quillmoor::System
