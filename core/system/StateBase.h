// A flow state of the game (the lobby, a battle's combat, ready, win and defeat phases).
// States are pushed by type on the game-flow manager, which enters, updates and exits them;
// see GameFlowManager::PushState for the timing.
#pragma once
#include <any>

namespace Quillmoor::System {

class IState {
public:
    virtual ~IState() = default;
    virtual void Initialize(const std::any& data) = 0;
    virtual void Enter() = 0;
    /// `dt` is the frame's scaled game time in seconds.
    virtual void Update(float dt) = 0;
    virtual void Exit() = 0;
};

class StateBase : public IState {
public:
    /// Receives the data given to PushState, right when the state is pushed.
    void Initialize(const std::any&) override {}
};

}  // namespace Quillmoor::System
