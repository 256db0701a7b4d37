// What a control that a tutorial step waits on offers: a signal it raises when the player
// performs its action (a menu button opened, a card played, a price button pressed), whether
// or not the action succeeded. A focus step connects to it when the step starts and drops the
// connection when the step ends, so a control raises it freely and a step completes once.
//
//   class LobbyMenuButton final : public Engine::Component, public ITutorialCondition {
//   public:
//       Engine::Signal<>& OnTutorialCompleteCallback() override { return _onTutorialComplete; }
//   };
//   _condition = item->Condition()->OnTutorialCompleteCallback().Connect([this] { Complete(); });
//
// Handlers run in connection order over a snapshot: one connected while the signal fires runs
// from the next raise on, one dropped while it fires is not called again.
#pragma once
#include "engine/Signal.h"

// TODO(r18): the battle's tutorial port defines this interface (its card slots implement it);
// once it lands, this header includes that one instead of declaring its own.
namespace Quillmoor::System {

class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;
    /// Raised each time the player performs the control's action; the control never clears it.
    virtual Engine::Signal<>& OnTutorialCompleteCallback() = 0;
};

}  // namespace Quillmoor::System
