// Costs of the per-frame engine services: draining the main-thread queue, gameplay random
// draws and a counted asset load by key.
#include <benchmark/benchmark.h>

#include "engine/Assets.h"
#include "engine/MainThreadQueue.h"
#include "engine/Random.h"

namespace {

// Times the engine's frame services one at a time, each on an object local to its benchmark. The
// queue is measured both full and empty, so the fixed price of a drain can be told from the price
// per action; random draws and asset loads follow.
void BM_QueuePostAndDrain(benchmark::State& state) {
    Engine::MainThreadQueue queue(static_cast<std::size_t>(state.range(0)));
    int sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            (void)queue.Post([&sum, i] { sum += i; });
        queue.Drain();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QueuePostAndDrain)->Arg(1)->Arg(64)->Arg(4096);

void BM_QueueDrainEmpty(benchmark::State& state) {
    Engine::MainThreadQueue queue;
    for (auto _ : state)
        benchmark::DoNotOptimize(queue.Drain());
}
BENCHMARK(BM_QueueDrainEmpty);

void BM_RandomRange(benchmark::State& state) {
    Engine::RandomStream stream(1);
    int sum = 0;
    for (auto _ : state)
        sum += stream.Range(0, 100);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_RandomRange);

void BM_AssetLoadAndRelease(benchmark::State& state) {
    Engine::Assets assets;
    for (int i = 0; i < state.range(0); ++i) {
        (void)assets.RegisterAsset<int>("Asset/" + std::to_string(i), i);
    }
    std::vector<std::shared_ptr<int>> held;
    // Every second asset stays loaded. The timed key is the middle one, Asset/8 of 16 or Asset/512
    // of 1024; both numbers are even, so the loop asks for an asset that set-up has already
    // loaded.
    for (int i = 0; i < state.range(0); i += 2) {
        held.push_back(*assets.LoadAsset<int>("Asset/" + std::to_string(i)));
    }
    const std::string key = "Asset/" + std::to_string(state.range(0) / 2);
    for (auto _ : state) {
        auto asset = assets.LoadAsset<int>(key);
        // Pairs with the load above, so the count is the same at the start of each iteration.
        assets.Release(*asset);
    }
}
BENCHMARK(BM_AssetLoadAndRelease)->Arg(16)->Arg(1024);

}  // namespace
