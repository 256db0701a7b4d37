#include "lobby/tutorial/TutorialHandlerBase.h"

namespace Quillmoor::System {

void TutorialHandlerBase::Initialize(const TutorialData* data) {
    (void)data;
    _tcs = Engine::TaskCompletionSource<bool>();
    _isCompleted = false;
}

void TutorialHandlerBase::Complete() {
    if (_isCompleted)
        return;
    _isCompleted = true;
    // A copy: the popup's loop resumes inside TrySetResult, and whatever it runs may replace
    // the callback.
    std::function<void()> completed = onCompleted;
    _tcs.TrySetResult(true);
    if (completed)
        completed();
}

}  // namespace Quillmoor::System
