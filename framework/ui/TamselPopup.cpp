/*
 * Runs opening and closing as a step before, an animation and a step after, the last one driven by
 * the animation's callback. The base animations call back before returning, so with them Show and
 * Close complete in one call.
 */
#include "framework/ui/TamselPopup.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/PopupManager.h"

namespace TamselFramework::UI {

void TamselPopup::Show() {
    PrevOpen();
    Engine::Ref<TamselPopup> self = this;
    AnimationOpen([self] {
        if (TamselPopup* popup = self.Get())
            popup->PostOpen();
    });
}

void TamselPopup::Close() {
    PrevClose();
    // Runs before the animation, so listeners are called without waiting for it to end.
    if (OnClosed)
        OnClosed();
    // An animation may call back frames later; the popup may be gone by then.
    Engine::Ref<TamselPopup> self = this;
    AnimationClose([self] {
        TamselPopup* popup = self.Get();
        if (popup == nullptr)
            return;
        // PostClose comes before the destroy request, so it still works on a popup the manager has
        // not been told to destroy.
        popup->PostClose();
        if (popup->IsDestroyImmediatelyWhenClose())
            PopupManager::Instance().DestroyPopup(popup);
    });
}

void TamselPopup::SetSortingOrder(int order) {
    if (auto* canvas = GetComponent<Engine::Canvas>())
        canvas->SetSortingOrder(order);
}

void TamselPopup::AnimationOpen(std::function<void()> callback) {
    gameObject()->SetActive(true);
    if (callback)
        callback();
}

void TamselPopup::AnimationClose(std::function<void()> callback) {
    gameObject()->SetActive(false);
    if (callback)
        callback();
}

}  // namespace TamselFramework::UI
