// Costs of the per-frame UI work: a pointer raycast through a screen full of graphics, the
// tween phase with many running tweens, the animator phase with many animators, and the layout
// pass over a settled list of card grids (a deck page with nothing changing).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

// Builds a scene for one UI phase per benchmark, then times only that phase by calling its static
// entry point directly instead of ticking a whole frame. Each benchmark starts with its own Loop
// and creates its objects after it, so the loop outlives the other locals. Set-up brings the scene
// to a steady state first, and the item counts turn the times into a cost per graphic, tween,
// animator or card.
void BM_RaycastThroughGraphics(benchmark::State& state) {
    Engine::Loop loop;
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    // No frame is ticked in this benchmark, so the canvas is laid out by hand before the raycasts.
    canvas->UpdateRootLayout();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Slot", root);
        auto* rect = go->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({100, 100});
        // Ten columns from -450 to 450 and nineteen rows from -900 to 900. Slot 123 lands in
        // column 3, row 12, at (-150, 300). Rows wrap after slot 189, so with 500 slots the later
        // ones lie on top of earlier ones, while 100 slots fill ten rows without overlap.
        rect->SetAnchoredPosition({static_cast<float>((i % 10) * 100 - 450),
                                   static_cast<float>((i / 10) % 19 * 100 - 900)});
        go->AddComponent<Engine::Image>();
    }
    for (auto _ : state) {
        auto hits = Engine::EventSystem::Current().RaycastAll({540, 960});
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RaycastThroughGraphics)->Arg(100)->Arg(500);

void BM_TweenPhase(benchmark::State& state) {
    Engine::Loop loop;
    const int count = static_cast<int>(state.range(0));
    // Sized once before the tweens start; their setters keep a reference to this vector and write
    // by index.
    std::vector<float> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A one-second tween would be through after about 60 updates of 1/60 s. Looping with -1
        // keeps the number of running tweens at count for the whole measurement.
        Engine::Tweens::Value(0.0f, 1.0f, 1.0f, [&values, i](float v) {
            values[i] = v;
        }).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto _ : state)
        Engine::Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    // The tweens are reached through static calls, not through a local, and their setters refer to
    // values, so they are dropped while that vector still exists.
    Engine::Tweens::Clear();
}
BENCHMARK(BM_TweenPhase)->Arg(1000)->Arg(10000);

void BM_AnimatorPhase(benchmark::State& state) {
    Engine::Loop loop;
    // One clip and one controller serve all the animators. The event sits halfway through the 0.5
    // s clip, so the measured phase includes calling handlers.
    auto clip = std::make_shared<Engine::AnimationClip>("Move", 0.5f, true);
    clip->AddEvent({0.25f, "Step", ""});
    auto controller = std::make_shared<Engine::AnimatorController>("Unit");
    controller->AddState("Move", clip);
    const int count = static_cast<int>(state.range(0));
    std::vector<Engine::Connection> connections;
    int steps = 0;
    for (int i = 0; i < count; ++i) {
        auto* animator =
            Engine::GameObject::Create("Unit")->AddComponent<Engine::Animator>(controller);
        connections.push_back(animator->AddEventHandler("Step", [&steps](auto&) { ++steps; }));
    }
    loop.Tick();  // the clock now holds a frame's delta time
    for (auto _ : state)
        Engine::Animator::UpdateAll();
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorPhase)->Arg(500);

void BM_LayoutPassSettled(benchmark::State& state) {
    Engine::Loop loop;
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    root->AddComponent<Engine::Canvas>()->UpdateRootLayout();
    Engine::GameObject* content = Engine::GameObject::Create("Content", root);
    content->AddComponent<Engine::RectTransform>()->SetSizeDelta({1000, 100});
    auto* list = content->AddComponent<Engine::VerticalLayoutGroup>();
    list->SetSpacing(10);
    list->SetFitHeightToContent(true);
    const int cardsPerGrid = static_cast<int>(state.range(0));
    for (int g = 0; g < 2; ++g) {
        Engine::GameObject* header = Engine::GameObject::Create("Header", content);
        header->AddComponent<Engine::RectTransform>()->SetSizeDelta({1000, 40});
        Engine::GameObject* gridObject = Engine::GameObject::Create("Grid", content);
        gridObject->AddComponent<Engine::RectTransform>()->SetSizeDelta({1000, 0});
        auto* grid = gridObject->AddComponent<Engine::GridLayoutGroup>();
        // Five columns need 5 * 180 + 4 * 20 = 980 of the 1000 width. Twenty cards make 4 rows, 4
        // * 210 + 3 * 20 = 900 high; sixty make 12 rows, 2740 high. The height of 0 set above is
        // only a start value for the fit.
        grid->SetCellSize({180, 210});
        grid->SetSpacing({20, 20});
        grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount, 5);
        grid->SetFitHeightToContent(true);
        for (int i = 0; i < cardsPerGrid; ++i) {
            // A card: frame, portrait, level and name, as the deck page's cells have.
            Engine::GameObject* card = Engine::GameObject::Create("Card", gridObject);
            card->AddComponent<Engine::RectTransform>();
            card->AddComponent<Engine::Image>();
            for (const char* part : {"Portrait", "Level", "Name", "Dim"}) {
                Engine::GameObject* go = Engine::GameObject::Create(part, card);
                go->AddComponent<Engine::RectTransform>()->SetSizeDelta({160, 40});
                go->AddComponent<Engine::Image>();
            }
        }
    }
    // The list's height depends on the grids' heights, which are themselves fitted to their cards.
    // These untimed passes let the sizes settle, so the loop below measures passes with nothing
    // left to change.
    for (int i = 0; i < 3; ++i)
        Engine::LayoutGroup::LayoutAll();
    for (auto _ : state)
        Engine::LayoutGroup::LayoutAll();
    // Counts cards over both grids; the four parts inside each card are not counted separately.
    state.SetItemsProcessed(state.iterations() * 2 * cardsPerGrid);
}
BENCHMARK(BM_LayoutPassSettled)->Arg(20)->Arg(60);

}  // namespace
