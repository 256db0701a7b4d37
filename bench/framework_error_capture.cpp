// The cost the error capture adds to each error-class log line: the fingerprint (SHA-256 and
// Base64 of message and stack) and the guarded set look-up, for new and repeated errors.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "framework/debug/TamselLogMessageReceived.h"

namespace {

using TamselFramework::Debug::LogType;
using TamselFramework::Debug::TamselLogMessageReceived;

const std::string STACK =
    "Quillmoor.InGame.BattleCharacter.Hit()\nQuillmoor.Skill.SkillBase.Apply()\nQuillmoor.System."
    "GameFlowManager.Update()";

void BM_Fingerprint(benchmark::State& state) {
    std::string message(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(TamselLogMessageReceived::GenerateHash(message, STACK));
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(message.size() + STACK.size()));
}
BENCHMARK(BM_Fingerprint)->Arg(32)->Arg(256)->Arg(4096);

void BM_NewErrors(benchmark::State& state) {
    Engine::Log::Capture quiet;  // keeps the repeat notes off the console
    int n = 0;
    for (auto _ : state) {
        TamselLogMessageReceived::HandleErrorLog("new error " + std::to_string(n++), STACK,
                                                 LogType::Error);
    }
}
BENCHMARK(BM_NewErrors);

void BM_RepeatedError(benchmark::State& state) {
    Engine::Log::Capture quiet;
    TamselLogMessageReceived::HandleErrorLog("the same error", STACK, LogType::Error);
    for (auto _ : state) {
        TamselLogMessageReceived::HandleErrorLog("the same error", STACK, LogType::Error);
        quiet.Clear();
    }
}
BENCHMARK(BM_RepeatedError);

}  // namespace
