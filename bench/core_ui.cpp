// Costs of the UI framework: showing and hiding a pooled screen through the UI manager (the
// show completes a frame later, so each round trip includes one frame of the loop; the empty
// frame beside it is that frame alone), a template pool's Get/Release cycle, and one frame of
// ~200 running effect widgets.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/pool/TemplatePool.h"
#include "core/system/GameFlowManager.h"
#include "core/ui/UIFadeEffect.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIRotateEffect.h"
#include "core/ui/UIScreenRegistry.h"
#include "core/ui/UIScrollRect.h"
#include "core/ui/UISizeEffect.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Quillmoor::System::GameFlowManager;
using Quillmoor::System::SingletonComponent;
using Quillmoor::System::UIManager;
using Quillmoor::UI::UIBase;
using Quillmoor::UI::UIPropertyAttribute;
using Quillmoor::UI::UIScreenRegistry;
using Quillmoor::UI::UIType;

class BenchPopup final : public UIBase {
public:
    // The key is the one RegisterTemplates gives the popup's template, so the two strings have to
    // change together.
    static constexpr UIPropertyAttribute UI_PROPERTY{UIType::Popup, "UI/BenchPopup"};
};

// Has no state or behaviour of its own, so the pool benchmark measures the pool's handling of an
// object and not work done by the component.
class Pooled final : public Engine::Component {};

// May be called any number of times: both templates are registered together, so finding the first
// key means the second is there too. The benchmarks rely on this, as each run of one calls it
// again.
void RegisterTemplates() {
    auto& assets = Engine::Assets::Main();
    if (assets.IsValidKey("UI/BenchPopup"))
        return;
    (void)assets.RegisterTemplate("UI/BenchPopup", [](Engine::GameObject& root) {
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<BenchPopup>();
    });
    (void)assets.RegisterTemplate("Prefab/Pooled",
                                  [](Engine::GameObject& root) { root.AddComponent<Pooled>(); });
}

// A UI manager with its canvases, and a popup of BenchPopup shown once and hidden, so the
// pool holds it.
struct UIScene {
    UIScene() {
        RegisterTemplates();
        // The registry outlives a scene, so it is cleared before the popup is registered again.
        // The registration has to precede the first Show.
        UIScreenRegistry::ResetForTesting();
        UIScreenRegistry::Register<BenchPopup>();
        ui = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        auto start = ui->StartUp();
        // One full round trip during set-up, so that creating the popup isn't part of what the
        // benchmarks time.
        ui->HideUI(Show());
    }
    UIBase* Show() {
        auto task = ui->ShowUIAsync<BenchPopup>();
        // The show needs frames to complete, so the loop is ticked until the task is done: once if
        // it completes a frame later, not at all if it is done already. Ten frames without
        // completion give nullptr instead of an endless wait.
        for (int i = 0; i < 10 && !task.IsDone(); ++i)
            loop.Tick();
        if (!task.IsDone())
            return nullptr;
        return task.GetResult();
    }

    // Being a member, the loop exists before the constructor's body runs, and therefore before any
    // game object is created.
    Engine::Loop loop;
    UIManager* ui = nullptr;
};

void BM_ShowHidePooledScreen(benchmark::State& state) {
    UIScene scene;
    for (auto _ : state) {
        UIBase* popup = scene.Show();
        scene.ui->HideUI(popup);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShowHidePooledScreen);

// Uses the same scene, with the popup shown once and hidden, so that subtracting this time from
// BM_ShowHidePooledScreen leaves the cost of the show and hide themselves.
void BM_EmptyFrameBesideTheScreens(benchmark::State& state) {
    UIScene scene;
    for (auto _ : state)
        scene.loop.Tick();
}
BENCHMARK(BM_EmptyFrameBesideTheScreens);

void BM_TemplatePoolGetRelease(benchmark::State& state) {
    Engine::Loop loop;
    RegisterTemplates();
    Quillmoor::Pool::TemplatePool<Pooled> pool;
    pool.Bind("Prefab/Pooled", nullptr, Quillmoor::Pool::PoolMode::Stack,
              Quillmoor::Pool::TemplatePool<Pooled>::DEFAULT_MAXCAPACITY);
    const int count = static_cast<int>(state.range(0));
    std::vector<Pooled*> taken;
    // All objects are taken before any is returned, which makes the pool create `count` different
    // ones. With 50, the timed loop then finds 50 waiting; taking and returning them one at a time
    // would have let a single object serve every Get.
    for (int i = 0; i < count; ++i)
        taken.push_back(pool.Get());
    for (Pooled* p : taken)
        pool.Release(p);
    for (auto _ : state) {
        // Writes into the existing slots so that the vector doesn't allocate inside the timed
        // loop.
        for (int i = 0; i < count; ++i)
            taken[static_cast<size_t>(i)] = pool.Get();
        for (Pooled* p : taken)
            pool.Release(p);
    }
    // Counts one Get and Release pair as an item, which makes the runs with 1 and 50 objects
    // comparable.
    state.SetItemsProcessed(state.iterations() * count);
    pool.Clear();
}
BENCHMARK(BM_TemplatePoolGetRelease)->Arg(1)->Arg(50);

void BM_FrameWithEffectWidgets(benchmark::State& state) {
    Engine::Loop loop;
    // The manager is a singleton that would otherwise carry over from one run to the next. It is
    // reset here, after the new loop exists, and again at the end while that loop is still alive.
    SingletonComponent<GameFlowManager>::ResetForTesting();
    GameFlowManager* flow = GameFlowManager::Instance();
    flow->Initialize();
    // Four kinds of widget share the argument: 200 gives 50 of each. An argument of 0 creates none
    // and measures the frame with just the canvas and the manager.
    const int perKind = static_cast<int>(state.range(0)) / 4;
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    for (int i = 0; i < perKind; ++i) {
        auto* star = Engine::GameObject::Create("Star", canvas);
        star->AddComponent<Engine::CanvasGroup>();
        star->AddComponent<Quillmoor::UI::UIFadeEffect>()->Setup(0.2f, 1.0f, 0.5f);
        Engine::GameObject::Create("Spinner", canvas)
            ->AddComponent<Quillmoor::UI::UIRotateEffect>()
            ->SetRotateSpeed(0.5f);
        Engine::GameObject::Create("Button", canvas)
            ->AddComponent<Quillmoor::UI::UISizeEffect>()
            ->Setup({1.1f, 1.1f, 1.0f}, 0.5f);
        auto* background = Engine::GameObject::Create("Background", canvas);
        auto* raw = background->AddComponent<Engine::RawImage>();
        background->AddComponent<Quillmoor::UI::UIScrollRect>()->Setup(raw, 0.1f, 0.05f);
    }
    // A few frames run first so that the widgets' start-up work stays out of the timing.
    for (int i = 0; i < 5; ++i)
        loop.Tick();
    for (auto _ : state)
        loop.Tick();
    // Counts the widgets actually created, which is the argument rounded down to a multiple of
    // four.
    state.SetItemsProcessed(state.iterations() * perKind * 4);
    SingletonComponent<GameFlowManager>::ResetForTesting();
}
BENCHMARK(BM_FrameWithEffectWidgets)->Arg(0)->Arg(200);

}  // namespace
