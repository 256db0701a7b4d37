// Costs of the recycling scroll list: one frame of the loop while the content of a
// 10 000-row list moves by a step each frame (the list follows through the scroll view's
// value-changed event), as one column, as a three-column grid and with cells of two lengths.
// "cells_created" stays at the ring's size however far the list scrolls; "informed" counts the
// cells handed an item per frame. The still frame is the same scene without scrolling.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystems.h"
#include "framework/ui/TamselLoopScroll.h"

namespace {

using TamselFramework::UI::IScrollCell;
using TamselFramework::UI::IScrollMultiSizeCell;
using TamselFramework::UI::TamselLoopScroll;

constexpr int ROWS = 10000;
constexpr const char* CELL = "Bench/LoopCell";

int g_created = 0;
int g_informed = 0;

class BenchCell final : public Engine::Component, public IScrollCell {
public:
    BenchCell() { ++g_created; }
    void UpdateInfo(const std::any& data) override {
        ++g_informed;
        shown = data.has_value() ? 1 : 0;
    }
    int shown = 0;
};

struct Row final : IScrollMultiSizeCell {
    explicit Row(float length) : _length(length) {}
    float CellSize() const override { return _length; }
    float _length;
};

enum class Shape { Column, Grid, MultiSize };

// A 1080 x 1920 screen with a canvas and a 1000-high scroll view of 100-high cells.
struct ListScene {
    explicit ListScene(Shape shape) {
        Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
        loop = std::make_unique<Engine::Loop>();
        Engine::EnsureUiSystems();
        auto& assets = Engine::Assets::Main();
        if (!assets.IsValidKey(CELL)) {
            (void)assets.RegisterTemplate(CELL, [](Engine::GameObject& root) {
                root.AddComponent<Engine::RectTransform>()->SetSizeDelta({300.0f, 100.0f});
                root.AddComponent<BenchCell>();
            });
        }
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<Engine::Canvas>();
        auto* view = Engine::GameObject::Create("ScrollView", canvasObject);
        view->AddComponent<Engine::RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
        auto* contentObject = Engine::GameObject::Create("Content", view);
        content = contentObject->AddComponent<Engine::RectTransform>();
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 0.0f});
        auto* scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        list = view->AddComponent<TamselLoopScroll>();
        list->cellTemplate = CELL;
        list->spacing = {10.0f, 4.0f};
        g_created = 0;
        switch (shape) {
            case Shape::Column:
                ints.assign(ROWS, 0);
                list->SetData(&ints);
                break;
            case Shape::Grid:
                list->gridCount = 3;
                ints.assign(ROWS * 3, 0);
                list->SetData(&ints);
                break;
            case Shape::MultiSize:
                list->multiSize = true;
                for (int i = 0; i < ROWS; ++i)
                    rows.emplace_back(i % 3 == 0 ? 160.0f : 80.0f);
                list->SetData(&rows);
                break;
        }
        list->UpdateAll();
        loop->Tick();
        end = content->GetRect().height - 1000.0f;
    }
    ~ListScene() {
        loop.reset();
        Engine::Platform::SetScreen(nullptr);
    }

    /// Moves the content on by `step`, back to the top at the end, and runs one frame.
    void Frame(float step) {
        offset += step;
        if (offset > end)
            offset = 0.0f;
        content->SetAnchoredPosition({0.0f, offset});
        loop->Tick();
    }

    std::unique_ptr<Engine::Loop> loop;
    Engine::RectTransform* content = nullptr;
    TamselLoopScroll* list = nullptr;
    std::vector<int> ints;
    std::vector<Row> rows;
    float offset = 0.0f;
    float end = 0.0f;
};

void ScrollFrames(benchmark::State& state, Shape shape, float step) {
    ListScene scene(shape);
    const int createdAtFill = g_created;
    g_informed = 0;
    for (auto _ : state)
        scene.Frame(step);
    state.counters["cells_created"] = g_created;
    state.counters["created_while_scrolling"] = g_created - createdAtFill;
    state.counters["informed"] = benchmark::Counter(g_informed, benchmark::Counter::kAvgIterations);
}

void BM_LoopScrollColumn(benchmark::State& state) {
    ScrollFrames(state, Shape::Column, static_cast<float>(state.range(0)));
}
BENCHMARK(BM_LoopScrollColumn)->Arg(0)->Arg(37)->Arg(1200);

void BM_LoopScrollGrid(benchmark::State& state) {
    ScrollFrames(state, Shape::Grid, static_cast<float>(state.range(0)));
}
BENCHMARK(BM_LoopScrollGrid)->Arg(37)->Arg(1200);

// Positions of cells of several lengths are sums over the items before them, so the cost
// grows with how far down the list is.
void BM_LoopScrollMultiSize(benchmark::State& state) {
    ScrollFrames(state, Shape::MultiSize, static_cast<float>(state.range(0)));
}
BENCHMARK(BM_LoopScrollMultiSize)->Arg(37)->Arg(1200);

}  // namespace
