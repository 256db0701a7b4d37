/*
 * Ties a progress view to one load. Initialize stores the wrapper, connects to its completion and
 * starts the per-frame wait; the completion signal, not the end of that wait, releases the view.
 */
#include "core/scene/SceneProgress_RotateCircle.h"

#include "core/system/Debug.h"
#include "core/util/AddressableUtil.h"
#include "engine/Await.h"
#include "engine/GameObject.h"

namespace Quillmoor::System {

namespace {
const char* const NOT_A_WRAPPER = "SceneLoadAsyncOperationWrapper가 아닙니다.";
const char* const NO_WRAPPER = "SceneLoadAsyncOperationWrapper가 없습니다.";
}  // namespace

SceneProgress_RotateCircle* SceneProgress_RotateCircle::CreateInstance() {
    return Common::AddressableUtil::Instantiate<SceneProgress_RotateCircle>(TEMPLATE_KEY, nullptr);
}

void SceneProgress_RotateCircle::Initialize(const std::any& data) {
    SceneProgress_Base::Initialize(data);
    // Only this exact shared_ptr type matches. The base call has already activated the object, so
    // after a mismatch or a null wrapper the view stays visible.
    const auto* given = std::any_cast<std::shared_ptr<SceneLoadAsyncOperationWrapper>>(&data);
    if (given == nullptr || *given == nullptr) {
        Debug::LogError(NOT_A_WRAPPER);
        return;
    }
    // Stored before connecting and starting the coroutine, because both OnComplete and
    // OnProgressAsync give up when it is null.
    wrapper = *given;
    _completed = wrapper->Completed.Connect([this] { OnComplete(); });
    StartCoroutine(OnProgressAsync(), "OnProgressAsync");
}

Engine::Task<void> SceneProgress_RotateCircle::OnProgressAsync() {
    if (!wrapper) {
        Debug::LogError(NO_WRAPPER);
        co_return;
    }
    // A copy: the coroutine belongs to this view, yet the wrapper must outlive each check.
    std::shared_ptr<SceneLoadAsyncOperationWrapper> followed = wrapper;
    // An already finished load ends the loop without waiting a frame.
    while (!followed->IsDone())
        co_await Engine::NextFrame();
}

void SceneProgress_RotateCircle::OnComplete() {
    if (!wrapper) {
        Debug::LogError(NO_WRAPPER);
        return;
    }
    if (!gameObject()->IsPendingDestroy())  // the loader may have removed it already
        Common::AddressableUtil::Release(gameObject());
}

}  // namespace Quillmoor::System
