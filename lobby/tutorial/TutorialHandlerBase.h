// The base of the tutorial popup's three step handlers (dialog, focus, execute). The popup
// activates one handler per row, calls Initialize with the row and awaits GetAwaiter(); the
// handler completes once, however often its trigger fires.
//
//   TutorialHandlerBase* handler = SetupTutorial(row);
//   bool done = co_await handler->GetAwaiter();
#pragma once
#include <functional>

#include "core/data/rows/TutorialData.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/TaskCompletionSource.h"

namespace Quillmoor::System {

class TutorialHandlerBase : public Engine::Component {
public:
    using TutorialData = Tamsel::Zqv::TutorialData;

    /// Invoked once when the step completes; nothing in the game sets it, the dialog handler
    /// clears it at each set-up.
    std::function<void()> onCompleted;

    /// Begins a step for `data` (null: no row, logged): a fresh completion, not completed.
    /// Overrides call the base first.
    virtual void Initialize(const TutorialData* data);
    /// Completes the step: the awaiter yields true and onCompleted runs. Later calls do nothing.
    virtual void Complete();

    /// Finishes with true when the current step completes.
    Engine::Task<bool> GetAwaiter() const { return _tcs.GetTask(); }
    bool IsCompleted() const { return _isCompleted; }

protected:
    TutorialHandlerBase() = default;

    bool _isCompleted = false;
    Engine::TaskCompletionSource<bool> _tcs;
};

}  // namespace Quillmoor::System
