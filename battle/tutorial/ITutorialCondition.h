// What a control that a tutorial step waits on offers: a signal it raises when the player
// performs its action (a battle card played, a lobby menu button opened, a price button
// pressed), whether or not the action succeeded. A focus step connects to it when the step
// starts and drops the connection when the step ends, so a control raises it freely and a
// step completes once. The battle's card slots implement it; the tutorial in the lobby library
// above connects to it.
//
//   class InGameSkillSlot final : public Engine::Component, public ITutorialCondition {
//   public:
//       Engine::Signal<>& OnTutorialCompleteCallback() override { return _onTutorialComplete; }
//   };
//   _condition = item->Condition()->OnTutorialCompleteCallback().Connect([this] { Complete(); });
//
// Handlers run in connection order over a snapshot: one connected while the signal fires runs
// from the next raise on, one dropped while it fires is not called again.
#pragma once
#include "engine/Signal.h"

namespace Quillmoor::System {

class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;
    /// Raised each time the player performs the control's action; the control never clears it.
    virtual Engine::Signal<>& OnTutorialCompleteCallback() = 0;
};

}  // namespace Quillmoor::System
