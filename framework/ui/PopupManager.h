// The game's popup manager: one component, kept across scene loads, sorting its popups from
// 100 up. The first read finds a PopupManager in the loaded scenes or makes one on a new
// object named "PopupManager".
#pragma once
#include "engine/Ref.h"
#include "framework/ui/TamselPopupManager.h"

class PopupManager final : public TamselFramework::UI::TamselPopupManager {
public:
    PopupManager() = default;

    /// The one manager; never null. Main thread.
    static PopupManager& Instance();

    int SORT_ORDER() const override { return 100; }

private:
    static inline Engine::Ref<PopupManager> _instance;
};
