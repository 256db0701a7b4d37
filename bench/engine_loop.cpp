// The cost of the frame loop: an empty frame, and a frame with 10 000 active components and
// 10 000 pending delays (waiting, or firing and re-arming). `allocs_per_frame` counts heap
// allocations per frame; the steady state must show 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"

namespace {

constexpr int COUNT = 10000;

struct Mover : Engine::Component {
    float x = 0.0f;
    void Update() override { x += Engine::Time::DeltaTime(); }
};

Engine::Task<void> Wait(int ms) {
    for (;;)
        co_await Engine::Delay(ms);
}

void Measure(benchmark::State& state, Engine::Loop& loop) {
    for (int i = 0; i < 120; ++i)
        loop.Tick();  // warm up: vectors reach their steady size
    long before = Bench::AllocationCount();
    for (auto _ : state)
        loop.Tick();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_EmptyFrame(benchmark::State& state) {
    Engine::Loop loop;
    Measure(state, loop);
}
BENCHMARK(BM_EmptyFrame);

/// Arg 0: the delays stay pending; arg 1: every delay is 100 ms, so a sixth fire and re-arm
/// each frame.
void BM_TenThousandComponentsAndDelays(benchmark::State& state) {
    Engine::Loop loop;
    Engine::Scope scope;
    for (int i = 0; i < COUNT; ++i) {
        Engine::GameObject::Create("unit")->AddComponent<Mover>();
        scope.Run(Wait(state.range(0) == 0 ? 1000000000 : 100));
    }
    Measure(state, loop);
    state.counters["pending"] = static_cast<double>(loop.Scheduler().PendingCount());
}
BENCHMARK(BM_TenThousandComponentsAndDelays)->Arg(0)->Arg(1);

void BM_WaitUntilChecks(benchmark::State& state) {
    Engine::Loop loop;
    Engine::Scope scope;
    bool never = false;
    for (int i = 0; i < COUNT; ++i) {
        scope.Run([](bool& flag) -> Engine::Task<void> {
            co_await Engine::WaitUntil([&flag] { return flag; });
        }(never));
    }
    Measure(state, loop);
}
BENCHMARK(BM_WaitUntilChecks);

}  // namespace
