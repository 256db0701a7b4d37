/*
 * Covers and uncovers the screen by stepping the alpha of one dim image a little each frame. The
 * factory instantiates the object from a template and keeps it across scene loads, so it lives
 * until FadeOutAsync is called with deletion. Both fades start from the image's present alpha.
 */
#include "core/scene/SceneTransitionFX_FadeInOut.h"

#include "core/system/ManagerHub.h"
#include "core/ui/UIManager.h"
#include "core/util/AddressableUtil.h"
#include "engine/Await.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Quillmoor::System {

SceneTransitionFX_FadeInOut* SceneTransitionFX_FadeInOut::CreateInstance(
    std::string_view templateKey) {
    auto* fx =
        Common::AddressableUtil::Instantiate<SceneTransitionFX_FadeInOut>(templateKey, nullptr);
    if (fx == nullptr) {
        Engine::Log::Error("[SceneTransitionFX_FadeInOut] No transition from " +
                           std::string(templateKey) + "; the scene change goes without a fade");
        return nullptr;
    }
    // Without a UI manager this step is skipped and the object is still returned.
    if (UIManager* ui = ManagerHub::UI())
        ui->AddCanvas(fx->gameObject(), true);
    Engine::DontDestroyOnLoad(fx->gameObject());
    return fx;
}

Engine::Canvas* SceneTransitionFX_FadeInOut::Canvas() {
    // The handle is tested rather than a flag, so a canvas that was destroyed is looked up again.
    if (!_canvas)
        _canvas = GetComponent<Engine::Canvas>();
    return _canvas.Get();
}

Engine::Task<void> SceneTransitionFX_FadeInOut::FadeInAsync() {
    // Only handles are used after a wait: the object may be destroyed meanwhile.
    Engine::Ref<Engine::Image> image = dim;
    if (!image) {
        Engine::Log::Error("[SceneTransitionFX_FadeInOut] " + Name() + " has no dim image");
        co_return;
    }
    const float duration = _fadeOutDuration;
    Engine::Color color = image->GetColor();
    while (color.a < 1.0f) {
        // With 0.5 s and frames of 0.1 s, each step adds 0.2, so a full cover takes about five
        // frames.
        color.a += Engine::Time::DeltaTime() / duration;
        image->SetColor(color);
        co_await Engine::NextFrame();
        if (!image)
            co_return;
    }
    // The last step may overshoot, for example 0.9 + 0.2 = 1.1, so the exact end value is written.
    color.a = 1.0f;
    image->SetColor(color);
}

Engine::Task<void> SceneTransitionFX_FadeInOut::FadeOutAsync(bool withDelete) {
    // Taken before the first wait, because `this` must not be touched after one until the handle
    // shows it still exists.
    Engine::Ref<SceneTransitionFX_FadeInOut> self = this;
    Engine::Ref<Engine::Image> image = dim;
    if (image) {
        const float duration = _fadeInDuration;
        Engine::Color color = image->GetColor();
        while (color.a > 0.0f) {
            color.a -= Engine::Time::DeltaTime() / duration;
            image->SetColor(color);
            co_await Engine::NextFrame();
            if (!image)
                break;
        }
        if (Engine::Image* alive = image.Get()) {
            color.a = 0.0f;
            alive->SetColor(color);
        }
    } else {
        Engine::Log::Error("[SceneTransitionFX_FadeInOut] " + Name() + " has no dim image");
    }
    // Reached even when the image is missing or was destroyed midway, so the kept object is not
    // left behind.
    if (withDelete) {
        if (SceneTransitionFX_FadeInOut* alive = self.Get())
            Common::AddressableUtil::Release(alive->gameObject());
    }
}

}  // namespace Quillmoor::System
