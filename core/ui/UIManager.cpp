/*
 * Shows and hides screens, reusing hidden ones, and sets up the canvases they hang under. StartUp
 * fills the type table from the screen registry and must run before anything is shown. ShowUIAsync
 * takes a screen from its type's queue or loads it by asset key, then activates it and starts its
 * enter animation. HideUI queues the screen at once, but parks its object under the pool only when
 * the exit animation ends. A screen can therefore be shown again while it is still leaving, and
 * _showCount tells the old exit that it no longer applies.
 */
#include "core/ui/UIManager.h"

#include <algorithm>
#include "core/system/Debug.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/util/AddressableUtil.h"
#include "engine/Assets.h"
#include "engine/Await.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/CanvasScaler.h"

namespace Quillmoor::System {

using Quillmoor::UI::UIScreenRegistry;

namespace {

const char* const MISSING_ATTRIBUTE = "에 UIPropertyAttribute가 없습니다.";

// type.name() is implementation-defined text, so it is just the fallback for types the registry
// does not know.
std::string NameOf(std::type_index type) {
    if (const auto* entry = UIScreenRegistry::Find(type))
        return entry->name;
    return StripNamespaces(type.name());
}

// Looks one level deep and returns the first match; an object of that name further down is not
// found.
Engine::GameObject* DirectChild(Engine::GameObject* parent, std::string_view name) {
    if (parent == nullptr)
        return nullptr;
    for (Engine::GameObject* child : parent->Children())
        if (child->Name() == name)
            return child;
    return nullptr;
}

}  // namespace

Engine::Task<void> UIManager::StartUp() {
    _uiProperties.clear();
    _uiPool.clear();
    Engine::GameObject* pool = Engine::GameObject::Create("Pool");
    pool->SetParent(gameObject(), false);
    _uiPoolParent = pool;
    // AddCanvas hands out rising sorting orders, so the pool's canvas gets a lower one than the
    // canvases created after it. It takes no input and needs no raycaster.
    AddCanvas(pool, false);
    for (const auto& entry : UIScreenRegistry::Entries()) {
        // A skipped type has no entry in _uiProperties, so showing it later logs an error and
        // returns null.
        if (!entry.property) {
            Debug::Log(entry.name + MISSING_ATTRIBUTE);
            continue;
        }
        _uiProperties.emplace_back(
            entry.type,
            UIProperty(entry.property->uiType, std::string(entry.property->addressableKey)));
    }
    ResetRefs();
    co_return;
}

// The result points into _uiProperties and is not valid after another StartUp, which clears the
// table.
const UIManager::UIProperty* UIManager::FindProperty(std::type_index type) const {
    for (const auto& [t, property] : _uiProperties)
        if (t == type)
            return &property;
    return nullptr;
}

std::deque<Engine::Ref<UIManager::UIBase>>* UIManager::FindQueue(std::type_index type) {
    for (auto& [t, queue] : _uiPool)
        if (t == type)
            return &queue;
    return nullptr;
}

const std::deque<Engine::Ref<UIManager::UIBase>>* UIManager::FindQueue(std::type_index type) const {
    for (const auto& [t, queue] : _uiPool)
        if (t == type)
            return &queue;
    return nullptr;
}

// Counts living screens, not queue entries, since screens destroyed elsewhere stay queued until
// UnPoolingUI meets them. A count above 0 thus means UnPoolingUI will find a screen.
int UIManager::PooledCount(std::type_index type) const {
    const auto* queue = FindQueue(type);
    if (queue == nullptr)
        return 0;
    return static_cast<int>(
        std::count_if(queue->begin(), queue->end(), [](const auto& ui) { return ui.IsAlive(); }));
}

Engine::Task<UIManager::UIBase*> UIManager::ShowUIAsync(std::string_view typeName, std::any data,
                                                        bool isMain, Callback start, Callback end) {
    const auto* entry = UIScreenRegistry::Find(typeName);
    if (entry == nullptr) {
        Debug::LogError(std::string(typeName) + MISSING_ATTRIBUTE);
        co_return nullptr;
    }
    auto shown =
        ShowUIAsync(entry->type, std::move(data), isMain, std::move(start), std::move(end));
    UIBase* ui = co_await shown;
    co_return ui;
}

Engine::Task<UIManager::UIBase*> UIManager::ShowUIAsync(std::type_index type, std::any data,
                                                        bool isMain, Callback start, Callback end) {
    if (FindProperty(type) == nullptr) {
        Debug::LogError(NameOf(type) + MISSING_ATTRIBUTE);
        co_return nullptr;
    }
    UIBase* ui = nullptr;
    // Loading suspends, so two shows of one type that both find the pool empty each load an
    // instance of their own.
    if (PooledCount(type) > 0) {
        ui = UnPoolingUI(type);
    } else {
        auto loading = LoadUI(type);
        ui = co_await loading;
    }
    if (ui == nullptr)
        co_return nullptr;

    // The raw pointer may dangle after the wait below; this handle can be tested.
    Engine::Ref<UIBase> screen = ui;
    Engine::GameObject* go = ui->gameObject();
    // Scale 0 keeps the screen out of sight for its first frame, while OnEnter and the first step
    // of the animation already run. The real scale is set one frame later.
    go->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::GameObject* parent = isMain ? _mainCanvas.Get() : _floatingCanvas.Get();
    go->SetParent(parent, false);
    // Puts the newest screen last, and so in front of the others under the same parent.
    go->SetAsLastSibling();
    go->SetName(NameOf(type));
    // Marks a new showing. A screen hidden at count 1 and shown again has count 2, so the end of
    // the earlier exit sees a mismatch and leaves it active.
    ++ui->_showCount;
    go->SetActive(true);
    // Comes before the animation because, without an enter clip, the callbacks run inside
    // StartEnterAnimation and should find the screen already filled with its data.
    ui->OnEnter(data);
    ui->StartEnterAnimation(std::move(start), std::move(end));

    co_await Engine::NextFrame();
    // The handle is also empty when the screen was hidden during this frame, because PoolingUI
    // renews the handles. The caller then gets null instead of a screen that sits in the pool.
    if (!screen)
        co_return nullptr;  // destroyed meanwhile (a scene change)
    screen->gameObject()->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    co_return screen.Get();
}

Engine::Task<UIManager::UIBase*> UIManager::LoadUI(std::type_index type) {
    const UIProperty* property = FindProperty(type);
    if (property == nullptr) {
        Debug::LogError(NameOf(type) + MISSING_ATTRIBUTE);
        co_return nullptr;
    }
    // Copied, because the coroutine suspends below and property points into a table that may
    // change meanwhile.
    std::string key = property->AddressableKey;
    // Each instance is first made under the main canvas; ShowUIAsync moves it to the floating one
    // when isMain is false.
    Engine::Ref<Engine::GameObject> parent = _mainCanvas;
    auto instantiating = Engine::Assets::Main().InstantiateAsync(key, parent);
    auto made = co_await instantiating;
    if (!made || !*made) {
        Debug::LogError("Failed to load the screen " + NameOf(type) + " from " + key);
        co_return nullptr;
    }
    Engine::GameObject* instance = made->Get();
    for (UIBase* ui : instance->GetComponents<UIBase>()) {
        // Demands the exact class: a component of a derived type does not match, just as the pool
        // is keyed by exact type.
        if (std::type_index(typeid(*ui)) == type)
            co_return ui;
    }
    Debug::LogError(key + " has no " + NameOf(type) + "; the instance is released");
    // Without this, an instance nobody can reach would stay under the main canvas.
    Common::AddressableUtil::Release(instance);
    co_return nullptr;
}

bool UIManager::PoolingUI(UIBase* ui) {
    if (ui == nullptr)
        return false;
    // The dynamic type, so a hide through a UIBase pointer ends up in the queue of the concrete
    // class.
    std::type_index type(typeid(*ui));
    auto* queue = FindQueue(type);
    if (queue == nullptr) {
        _uiPool.emplace_back(type, std::deque<Engine::Ref<UIBase>>{});
        queue = &_uiPool.back().second;
    }
    // A second hide during the exit animation must not queue the screen twice, or two later shows
    // would receive the same object. HideUI stops on false, so OnExit is not repeated either.
    if (std::find(queue->begin(), queue->end(), Engine::Ref<UIBase>(ui)) != queue->end()) {
        Debug::LogWarning(NameOf(type) + " is already hidden; the hide is ignored");
        return false;
    }
    // Whoever held the screen lets go of it here: its handles read as null from now on.
    ui->gameObject()->RenewHandles();
    // Queued after the renewal: a handle made before it would read as null, and the pool would
    // lose the screen.
    queue->push_back(ui);
    return true;
}

UIManager::UIBase* UIManager::UnPoolingUI(std::type_index type) {
    auto* queue = FindQueue(type);
    if (queue == nullptr) {
        Debug::Log(NameOf(type) + " 풀이 없습니다.");
        return nullptr;
    }
    // Screens destroyed elsewhere are dropped on the way.
    while (!queue->empty()) {
        // First in, first out: the screen hidden longest ago is reused first, which leaves one
        // that is still animating out for last.
        Engine::Ref<UIBase> oldest = queue->front();
        queue->pop_front();
        if (oldest)
            return oldest.Get();
    }
    Debug::Log(NameOf(type) + " 풀이 비어있습니다.");
    return nullptr;
}

void UIManager::HideUI(UIBase* ui, Callback startCallback, Callback endCallback) {
    if (ui == nullptr)
        return;
    // Has to come before the handle below is made, since it voids the existing handles.
    if (!PoolingUI(ui))
        return;
    ui->OnExit();
    // Fixes which showing this hide belongs to; the lambda compares it when the exit ends.
    const int showCount = ui->_showCount;
    Engine::Ref<UIBase> screen = ui;
    Engine::Ref<Engine::GameObject> poolParent = _uiPoolParent;
    // The lambda holds handles and copies but not the manager, so a late end of the exit does not
    // depend on the manager still being there.
    ui->StartExitAnimation(std::move(startCallback),
                           [screen, poolParent, showCount, endCallback](UIBase*) {
                               UIBase* target = screen.Get();
                               // Shown again during its exit: the old exit ends nothing.
                               if (target == nullptr || target->_showCount != showCount)
                                   return;
                               // Runs while the object is still active and in its old place.
                               if (endCallback)
                                   endCallback(target);
                               target->gameObject()->SetActive(false);
                               target->gameObject()->SetParent(poolParent.Get(), false);
                           });
}

// Adds just what is absent, so it can be called on an object that already has a canvas. An
// existing canvas keeps its settings and uses up no sorting order.
Engine::Canvas* UIManager::AddCanvas(Engine::GameObject* target, bool hasRayCaster) {
    if (target == nullptr)
        return nullptr;
    Engine::Canvas* canvas = target->GetComponent<Engine::Canvas>();
    if (canvas == nullptr) {
        canvas = target->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceOverlay);
        canvas->SetSortingOrder(_sortingOrder);
        ++_sortingOrder;
    }
    if (target->GetComponent<Engine::CanvasScaler>() == nullptr) {
        auto* scaler = target->AddComponent<Engine::CanvasScaler>();
        scaler->SetReferenceResolution(SetupResolution);
        // 0 scales by width and 1 by height, so portrait layouts keep the reference width and
        // landscape layouts the reference height.
        scaler->SetMatchWidthOrHeight(IsPortrait() ? 0.0f : 1.0f);
    }
    if (hasRayCaster && target->GetComponent<Engine::GraphicRaycaster>() == nullptr)
        target->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

void UIManager::ResetRefs() {
    if (Engine::Scene* scene = Engine::SceneManager::GetActiveScene()) {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            // A substring test, so a root made below as "(Create)RootCanvas" is found again by a
            // later call. If the first match has no Canvas, the handle ends up empty and a new
            // root is created.
            if (root->Name().find("RootCanvas") != std::string::npos) {
                _rootCanvas = root->GetComponent<Engine::Canvas>();
                break;
            }
        }
    }
    if (!_rootCanvas) {
        Engine::GameObject* created = Engine::GameObject::Create("(Create)RootCanvas");
        _rootCanvas = AddCanvas(created, true);
    }
    Engine::GameObject* root = _rootCanvas->gameObject();

    _mainCanvas = DirectChild(root, "MainCanvas");
    if (!_mainCanvas) {
        Engine::GameObject* created = Engine::GameObject::Create("(Create)MainCanvas");
        created->SetParent(root, false);
        AddCanvas(created, true);
        _mainCanvas = created;
    }
    _floatingCanvas = DirectChild(root, "FloatingCanvas");
    if (!_floatingCanvas) {
        Engine::GameObject* created = Engine::GameObject::Create("(Create)FloatingCanvas");
        created->SetParent(root, false);
        _floatingCanvas = created;
    }
}

// Starts the screens that already stand under the main canvas, without going through ShowUIAsync;
// _showCount is not raised.
void UIManager::InitAllUIBase(const std::any& data) {
    Engine::GameObject* main = _mainCanvas.Get();
    if (main == nullptr)
        return;
    // Collected as handles first, because one screen's OnEnter may destroy another; those are then
    // skipped.
    std::vector<Engine::Ref<UIBase>> screens;
    for (UIBase* ui : main->GetComponentsInChildren<UIBase>())
        screens.emplace_back(ui);
    for (auto& screen : screens) {
        if (UIBase* ui = screen.Get()) {
            ui->OnEnter(data);
            ui->StartEnterAnimation({}, {});
        }
    }
}

// Releases hidden screens only. One still playing its exit is queued too and goes with the rest,
// while visible screens are left alone.
void UIManager::ClearUIPool() {
    for (auto& [type, queue] : _uiPool) {
        for (auto& ui : queue) {
            if (UIBase* alive = ui.Get())
                Common::AddressableUtil::Release(alive->gameObject());
        }
    }
    _uiPool.clear();
}

Engine::RectTransform* UIManager::RootRtr() const {
    Engine::Canvas* root = _rootCanvas.Get();
    if (root == nullptr)
        return nullptr;
    // Null as well when the root's transform is not a RectTransform, so callers must check.
    return dynamic_cast<Engine::RectTransform*>(root->transform());
}

// Measured from the centre of the root canvas: a height of 1920 gives (0, -960). Without a root
// the centre itself is returned.
Engine::Vector2 UIManager::BottomCenter() const {
    Engine::RectTransform* rtr = RootRtr();
    if (rtr == nullptr)
        return {0.0f, 0.0f};
    return {0.0f, -rtr->GetRect().height * 0.5f};
}

}  // namespace Quillmoor::System
