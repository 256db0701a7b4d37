// The cost of the game's update loop: one frame walking N handlers (all Normal, as the game
// registers them), and a frame in which one handler is removed and re-added, which makes the
// next walk sort. `allocs_per_frame` counts heap allocations per frame; the steady walk must
// show 0.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "core/system/GameFlowManager.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"

namespace {

using Quillmoor::System::GameFlowManager;
using Quillmoor::System::UpdateCallback;
using Quillmoor::System::UpdatePriority;

struct Timer {
    float elapsed = 0.0f;
    void ManagedUpdate(float dt) { elapsed += dt; }
};

void BM_UpdateWalk(benchmark::State& state) {
    Engine::Loop loop;
    auto* flow = Engine::GameObject::Create("flow")->AddComponent<GameFlowManager>();
    flow->Initialize();
    std::vector<Timer> timers(static_cast<std::size_t>(state.range(0)));
    for (Timer& t : timers)
        flow->AddUpdateHandler(UpdateCallback::Of<&Timer::ManagedUpdate>(&t),
                               UpdatePriority::Normal);
    bool churn = state.range(1) != 0;
    for (int i = 0; i < 10; ++i)
        loop.Tick();
    long before = Bench::AllocationCount();
    for (auto _ : state) {
        if (churn) {
            auto callback = UpdateCallback::Of<&Timer::ManagedUpdate>(&timers.front());
            flow->RemoveUpdateHandler(callback);
            flow->AddUpdateHandler(callback, UpdatePriority::Normal);
        }
        loop.Tick();
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(timers.front().elapsed);
}
BENCHMARK(BM_UpdateWalk)->Args({100, 0})->Args({2000, 0})->Args({2000, 1});

}  // namespace
