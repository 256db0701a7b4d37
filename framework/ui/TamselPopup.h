// A framework screen that opens and closes through two animation steps, and sorts itself above
// other popups by its canvas. A subclass animates by overriding AnimationOpen/AnimationClose and
// calling the callback when its animation ends; the base steps only switch the object.
// Popups are made, reused and culled by a TamselPopupManager.
#pragma once
#include <functional>

#include "framework/ui/TamselUI.h"

namespace TamselFramework::UI {

class TamselPopup : public TamselUI {
public:
    TamselPopup() = default;

    /// PrevOpen, then AnimationOpen; PostOpen runs when the animation calls back.
    void Show() override;
    /// PrevClose, OnClosed, then AnimationClose; PostClose runs when the animation calls back,
    /// followed by the game's PopupManager destroying this popup when
    /// IsDestroyImmediatelyWhenClose() says so.
    void Close() override;

    /// The sorting order of the canvas on this popup's own object; nothing without one.
    void SetSortingOrder(int order);

protected:
    /// Activates the object, then calls `callback` when given.
    virtual void AnimationOpen(std::function<void()> callback);
    /// Deactivates the object, then calls `callback` when given.
    virtual void AnimationClose(std::function<void()> callback);
    /// Whether a closed popup is destroyed instead of kept for reuse.
    virtual bool IsDestroyImmediatelyWhenClose() { return false; }
};

}  // namespace TamselFramework::UI
