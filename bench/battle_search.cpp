// Per-frame cost of target search: every unit of a field looks for its nearest enemy once, as
// the combat step does, over the roster's snapshots. Two fields: the densest wave of the game's
// content on its tile grid (with the hero and a few summons facing it), and a synthetic field of
// 200 units, 100 a side. Reported per frame (one search per unit) and per search.
//
// The content comes from the build tree's packed tables (build/<preset>/data, found beside the
// program, or QUILLMOOR_DATA_DIR).
//   bench_battle_search --benchmark_filter=Densest
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "battle/field/InGameCharacterManager.h"
#include "battle/field/InGameField.h"
#include "battle/field/InGameWave.h"
#include "battle/search/SearchTargetHelper.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/BytesController.h"
#include "core/data/DataLoader.h"
#include "core/data/DataManager.h"
#include "core/data/GetData.h"
#include "core/data/TableKey.h"
#include "core/data/rows/TileData.h"
#include "core/data/rows/WaveData.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Settings.h"
#include "engine/TextAsset.h"

namespace {

using Quillmoor::Character::CharacterBase;
using Quillmoor::Character::CharacterTeam;
using Quillmoor::Character::IHittable;
using Quillmoor::Character::SearchTargetHelper;
using Quillmoor::InGame::InGameCharacterManager;

// A unit as the searches see it: a team, a place and HP.
class BenchUnit final : public CharacterBase, public IHittable {
public:
    Quillmoor::Character::CharacterInGameStat* InGameStat() override { return nullptr; }
    Quillmoor::Character::IHaveSkillBuff* SkillBuff() override { return this; }
    CharacterTeam Team() const override { return team; }
    bool IsActive() const override { return true; }
    Engine::Transform* Transform() override { return transform(); }
    Engine::Signal<>& OnHitCallback() override { return onHit; }
    float HPCur() const override { return 10.0f; }
    void SetHPCur(float) override {}
    bool IsCanGetSkillBuff() const override { return true; }
    void Hit(Quillmoor::Character::IAttacker*, float) override {}
    void Die(Quillmoor::Character::IAttacker*) override {}

    CharacterTeam team = CharacterTeam::Enemy;
    Engine::Signal<> onHit;
};

std::filesystem::path DataFolder() {
    if (const char* dir = std::getenv("QUILLMOOR_DATA_DIR"))
        return dir;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return exe.parent_path().parent_path() / "data";  // build/<preset>/bench -> build/<preset>
}

bool LoadContent() {
    static const bool loaded = [] {
        const auto data = DataFolder();
        auto key = Tamsel::Zqv::LoadTableKeyFile(data / "settings" / "TableKey.json");
        if (!key) {
            Engine::Log::Error("bench_battle_search: " + key.Error());
            return false;
        }
        Tamsel::Zqv::BytesController::SetKeys(*key);
        std::vector<Engine::TextAsset> tables;
        for (const auto& entry : std::filesystem::directory_iterator(data / "sheets")) {
            auto bytes = Engine::AtomicFile::Read(entry.path());
            if (bytes)
                tables.push_back({entry.path().stem().string(), std::move(*bytes)});
        }
        auto result = Tamsel::DataControl::DataLoader::LoadData(tables);
        if (!result)
            Engine::Log::Error("bench_battle_search: " + result.Error());
        return result.Ok();
    }();
    return loaded;
}

void Bind(CharacterTeam team, Engine::Vector3 at) {
    auto* unit = Engine::GameObject::Create("Unit")->AddComponent<BenchUnit>();
    unit->team = team;
    InGameCharacterManager::Instance().BindCharacter(unit, nullptr, at, team);
}

// The wave whose tile row lists the most units, laid out on its grid at the origin, with the
// hero below it and four summons beside the hero.
int PlaceDensestWave() {
    int densest = 0;
    std::size_t most = 0;
    for (const auto& wave : Tamsel::DataControl::GetData<Tamsel::Zqv::WaveData>::FindAll()) {
        const auto ids = Quillmoor::InGame::InGameWave::GetWaveEnemyUnitData(wave.ID);
        const auto units = static_cast<std::size_t>(
            std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; }));
        if (units > most) {
            most = units;
            densest = wave.ID;
        }
    }
    const auto& wave = Tamsel::DataControl::GetData<Tamsel::Zqv::WaveData>::Find(densest);
    const auto& tile = Tamsel::DataControl::GetData<Tamsel::Zqv::TileData>::Find(wave.TileId);
    const auto ids = Quillmoor::InGame::InGameWave::GetWaveEnemyUnitData(densest);
    Quillmoor::System::SystemDataSO system;
    auto settings = Engine::Settings::LoadFile<Quillmoor::System::SystemDataSO>(
        DataFolder() / "settings" / "SystemDataSO.json");
    if (settings)
        system = *settings;
    const auto cells = Quillmoor::InGame::InGameField::StaticLayout(
        tile.GridCountY, tile.GridCountX, system.InGameTileSize, static_cast<int>(ids.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (ids[i] != 0)
            Bind(CharacterTeam::Enemy, cells[i]);
    }
    Bind(CharacterTeam::Player, {0.01f, -4.0f, 0.0f});
    for (float x : {-1.5f, -0.75f, 0.75f, 1.5f})
        Bind(CharacterTeam::Player, {x, -3.5f, 0.0f});
    return densest;
}

void PlaceSyntheticField(int perTeam) {
    std::mt19937 rng(20);
    std::uniform_real_distribution<float> x(-4.0f, 4.0f);
    std::uniform_real_distribution<float> enemyY(0.0f, 40.0f);
    std::uniform_real_distribution<float> playerY(-10.0f, 10.0f);
    for (int i = 0; i < perTeam; ++i) {
        Bind(CharacterTeam::Enemy, {x(rng), enemyY(rng), 0.0f});
        Bind(CharacterTeam::Player, {x(rng), playerY(rng), 0.0f});
    }
}

// One frame of the combat step's searches: each unit, its nearest enemy.
void SearchEveryUnit(benchmark::State& state) {
    auto* nearest = SearchTargetHelper::GetSearcher(Tamsel::Zqv::SearchType::Nearest);
    std::int64_t searches = 0;
    for (auto _ : state) {
        for (CharacterBase* unit : InGameCharacterManager::Instance().GetAllCharacters()) {
            auto found = nearest->SearchTargets(unit->transform()->Position(),
                                                SearchTargetHelper::GetOppositeTeam(unit->Team()),
                                                1, FLT_MAX);
            benchmark::DoNotOptimize(found.data());
            ++searches;
        }
    }
    const auto units = InGameCharacterManager::Instance().GetAllCharacters().size();
    state.counters["units"] = static_cast<double>(units);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(searches);
}

void BM_SearchDensestWave(benchmark::State& state) {
    if (!LoadContent()) {
        state.SkipWithError("the game's packed tables were not found");
        return;
    }
    Engine::Loop loop;
    InGameCharacterManager::Instance().Initialize();
    const int wave = PlaceDensestWave();
    state.SetLabel("wave " + std::to_string(wave));
    SearchEveryUnit(state);
    InGameCharacterManager::Instance().Initialize();
}
BENCHMARK(BM_SearchDensestWave);

void BM_SearchSyntheticField(benchmark::State& state) {
    Engine::Loop loop;
    InGameCharacterManager::Instance().Initialize();
    PlaceSyntheticField(static_cast<int>(state.range(0)) / 2);
    SearchEveryUnit(state);
    InGameCharacterManager::Instance().Initialize();
}
BENCHMARK(BM_SearchSyntheticField)->Arg(200);

}  // namespace
