// The screen service. It keeps the registry of screen types with their asset keys, shows a
// screen by type (reusing the oldest hidden one of that type, else instantiating its asset),
// hides screens into per-type queues and holds the current scene's root, main and floating
// canvases.
//
//   UIBase* popup = co_await ManagerHub::UI()->ShowUIAsync<InGameBossPopup>(std::any(3));
//   ManagerHub::UI()->HideUI(popup);
#pragma once
#include <any>
#include <deque>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>
#include "core/system/Manager.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::System {

class UIManager final : public Manager {
public:
    using UIBase = Quillmoor::UI::UIBase;
    using UIProperty = Quillmoor::UI::UIProperty;
    using Callback = UIBase::Callback;

    /// The canvases' reference resolution (width, height), set by the boot before start-up.
    static inline Engine::Vector2 SetupResolution{1080.0f, 1920.0f};
    /// The reference width is below its height.
    static bool IsPortrait() { return SetupResolution.x < SetupResolution.y; }

    ManagerPriority Priority() const override { return ManagerPriority::UI; }
    Engine::Task<void> StartUp() override;

    /// Shows a screen of T under the main (or floating) canvas, calls OnEnter(data), starts
    /// the enter animation and completes one frame later at scale one. Null when T is not
    /// registered or cannot be made.
    template <typename T>
    Engine::Task<T*> ShowUIAsync(std::any data = {}, bool isMain = true, Callback start = {},
                                 Callback end = {}) {
        auto shown = ShowUIAsync(std::type_index(typeid(T)), std::move(data), isMain,
                                 std::move(start), std::move(end));
        UIBase* ui = co_await shown;
        co_return dynamic_cast<T*>(ui);
    }
    /// The same for a type chosen at run time.
    Engine::Task<UIBase*> ShowUIAsync(std::type_index type, std::any data, bool isMain,
                                      Callback start, Callback end);
    /// The same by the class's short name ("InGameBossPopup").
    Engine::Task<UIBase*> ShowUIAsync(std::string_view typeName, std::any data = {},
                                      bool isMain = true, Callback start = {}, Callback end = {});

    /// Pools the screen at once, calls OnExit and plays the exit animation; at its end the
    /// screen is switched off under "Pool". From the hide on, handles taken to the screen (or
    /// its parts) before it read as null; its own wiring stays. A screen already pooled is
    /// left alone.
    void HideUI(UIBase* ui, Callback startCallback = {}, Callback endCallback = {});

    /// Gives `target` a canvas (the next sorting order when it had none), a scaler and, when
    /// asked, a raycaster; yields its canvas.
    Engine::Canvas* AddCanvas(Engine::GameObject* target, bool hasRayCaster);
    /// Finds the active scene's root, main and floating canvases, creating missing ones.
    void ResetRefs();
    /// OnEnter(data) and the enter animation for every active screen under the main canvas,
    /// parents before children.
    void InitAllUIBase(const std::any& data);
    /// Destroys every pooled screen and empties the pool.
    void ClearUIPool();
    /// Renews the screen's handles and queues it; false (and a log line) for a screen already
    /// pooled.
    bool PoolingUI(UIBase* ui);
    /// The oldest pooled screen of the type, or null (logged).
    UIBase* UnPoolingUI(std::type_index type);
    /// Instantiates the type's asset under the main canvas; null when it fails.
    Engine::Task<UIBase*> LoadUI(std::type_index type);

    /// The registration of a type, or null.
    const UIProperty* FindProperty(std::type_index type) const;
    /// How many screens of the type wait in the pool.
    int PooledCount(std::type_index type) const;

    Engine::RectTransform* RootRtr() const;
    /// (0, -height/2) of the root canvas's rectangle.
    Engine::Vector2 BottomCenter() const;
    Engine::Canvas* RootCanvas() const { return _rootCanvas.Get(); }
    Engine::GameObject* MainCanvas() const { return _mainCanvas.Get(); }
    Engine::GameObject* FloatingCanvas() const { return _floatingCanvas.Get(); }
    Engine::GameObject* PoolParent() const { return _uiPoolParent.Get(); }
    int NextSortingOrder() const { return _sortingOrder; }

    bool IsLoadingUI = false;

private:
    std::deque<Engine::Ref<UIBase>>* FindQueue(std::type_index type);
    const std::deque<Engine::Ref<UIBase>>* FindQueue(std::type_index type) const;

    std::vector<std::pair<std::type_index, UIProperty>> _uiProperties;
    std::vector<std::pair<std::type_index, std::deque<Engine::Ref<UIBase>>>> _uiPool;
    Engine::Ref<Engine::GameObject> _uiPoolParent;
    int _sortingOrder = 10;
    Engine::Ref<Engine::Canvas> _rootCanvas;
    Engine::Ref<Engine::GameObject> _mainCanvas;
    Engine::Ref<Engine::GameObject> _floatingCanvas;
};

}  // namespace Quillmoor::System
