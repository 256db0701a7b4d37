// One frame of a battle of the real game (the whole loop: the combat step, the stage's
// tracking, navigation, physics, the HUD), played by the battle harness on the shipped data:
// with the densest wave of the content entered as its first wave, and with a synthetic field of
// 200 fighting units (100 a side) that cannot fall, so the fight stays as dense. Aim: the
// 200-unit frame under 1 ms on one core, and `allocs_per_frame` 0 in that steady state.
// `units` is how many units the frame ran (0 until the game's units exist).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/field/InGameCharacterManager.h"
#include "battle/field/InGameWave.h"
#include "battle/flow/InGameCombatState.h"
#include "battle/stage/InGameStarter.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterInterfaces.h"
#include "bench/support/AllocationCounter.h"
#include "core/data/GetData.h"
#include "core/data/rows/StageData.h"
#include "core/data/rows/WaveData.h"
#include "core/system/GameFlowManager.h"
#include "tests/app/harness/BattleHarness.h"

namespace {

using BattleTest::BattleHarness;
using Quillmoor::Character::CharacterTeam;
using Quillmoor::InGame::InGameCharacterManager;
using Tamsel::DataControl::GetData;

constexpr int WARM_UP_FRAMES = 120;
constexpr int FRAMES = 600;
/// Enough HP that no unit of the synthetic field falls during the run.
constexpr float UNBREAKABLE_HP = 1.0e9f;
/// A minion of the content for either side.
constexpr int FIELD_MINION = 12101;

struct Wave {
    int stageId = 0;
    int waveId = 0;
    int units = 0;
};

/// The wave of the content with the most units on its grid, and its stage; the first wave of
/// the first stage while no wave reads any unit.
Wave DensestWave() {
    Wave best{1, 1, 0};
    for (const auto& stage : GetData<Tamsel::Zqv::StageData>::FindAll()) {
        for (const auto& wave : GetData<Tamsel::Zqv::WaveData>::FindAll()) {
            if (wave.GroupId != stage.WaveGroupId)
                continue;
            const std::vector<int> ids =
                Quillmoor::InGame::InGameWave::GetWaveEnemyUnitData(wave.ID);
            const int units = static_cast<int>(
                std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; }));
            if (units > best.units)
                best = {stage.ID, wave.ID, units};
        }
    }
    return best;
}

bool EnterCombat(const std::string& scene, int stageId, int waveId) {
    if (!BattleHarness::EnterBattle(scene, stageId, waveId) ||
        !BattleHarness::WaitForBattleScreen())
        return false;
    return BattleHarness::TickUntil(
        [] {
            return Quillmoor::System::GameFlowManager::Instance()
                ->CheckState<Quillmoor::InGame::InGameCombatState>();
        },
        600);
}

void MakeUnbreakable() {
    for (auto* unit : InGameCharacterManager::Instance().GetAllCharacters()) {
        if (auto* hittable = dynamic_cast<Quillmoor::Character::IHittable*>(unit))
            hittable->SetHPCur(UNBREAKABLE_HP);
    }
}

void RunFrames(benchmark::State& state) {
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        BattleHarness::Tick();
    const long before = Bench::AllocationCount();
    for (auto _ : state)
        BattleHarness::Tick();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["units"] =
        static_cast<double>(InGameCharacterManager::Instance().GetAllCharacters().size());
}

void BM_BattleFrame_DensestWave(benchmark::State& state) {
    if (std::string failed = BattleHarness::Boot(true); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    const Wave wave = DensestWave();
    state.SetLabel("stage " + std::to_string(wave.stageId) + ", wave " +
                   std::to_string(wave.waveId) + ": " + std::to_string(wave.units) +
                   " units on its grid");
    if (!EnterCombat("InGameScene", wave.stageId, wave.waveId)) {
        state.SkipWithError("the battle did not start");
        return;
    }
    RunFrames(state);
    BattleHarness::LeaveBattle();
}
BENCHMARK(BM_BattleFrame_DensestWave)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame_200Units(benchmark::State& state) {
    if (std::string failed = BattleHarness::Boot(true); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    // The first wave of the first stage, its own enemies kept, with 100 units a side added.
    if (!EnterCombat("InGameScene", 1, 1)) {
        state.SkipWithError("the battle did not start");
        return;
    }
    auto& characters = InGameCharacterManager::Instance();
    for (int i = 0; i < 200; ++i) {
        const bool player = i < 100;
        const int column = i % 10;
        const int row = (i % 100) / 10;
        const Engine::Vector3 at{-3.15f + 0.7f * static_cast<float>(column),
                                 (player ? -5.0f : 1.0f) + 0.4f * static_cast<float>(row), 0.0f};
        characters.CreateCharacter(FIELD_MINION, nullptr, at,
                                   player ? CharacterTeam::Player : CharacterTeam::Enemy, true);
    }
    MakeUnbreakable();
    RunFrames(state);
    BattleHarness::LeaveBattle();
}
BENCHMARK(BM_BattleFrame_200Units)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

}  // namespace
