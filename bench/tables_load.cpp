// Loading the game data: a table set of about 10 MB of JSON (skills, characters and Korean and
// English texts), packed in the shipped form. Each stage is measured apart, in MB/s of its own
// input: decrypting the assets, inflating them, and parsing the text into typed rows (the cost
// to watch), then the whole load as the game runs it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/BytesController.h"
#include "core/data/DataLoader.h"
#include "core/data/RowReader.h"
#include "core/data/SheetRows.h"

namespace {

using namespace Tamsel::Zqv;
using namespace Tamsel::DataControl;

// MakeTable encrypts with this key, BM_Decrypt passes it back and BM_LoadTableSet installs it
// through SetKeys, so all three have to use the same one.
constexpr BytesController::Key KEY = {0x42, 0x65, 0x6e, 0x63, 0x68, 0x2d, 0x74, 0x61,
                                      0x62, 0x6c, 0x65, 0x2d, 0x6b, 0x65, 0x79, 0x21};

// One table at each stage of packing, kept side by side so that a benchmark can start from the
// input of its own stage.
struct Table {
    std::string name;
    std::string json;
    Bytes inflated;  // gzip stream
    Bytes packed;    // encrypted gzip stream
};

// A linear congruential generator whose state wraps modulo 2^32. The low bits of such a generator
// repeat after short periods, so the lowest 8 are dropped and a 24-bit value is returned. From
// state 1 the new state is 1015568748 and the result 3967065, so the first SkillScript value is
// 3967065 % 10 = 5.
std::uint32_t Next(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// The seed is fixed, so the rows and their JSON are the same in each run. Adding or moving a Next
// call changes the values drawn after it.
std::vector<SkillData> Skills(std::size_t count) {
    std::uint32_t s = 1;
    std::vector<SkillData> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        SkillData& r = rows[i];
        r.ID = static_cast<std::int32_t>(100000 + i);
        r.SkillScript = static_cast<SkillScript>(Next(s) % 10);
        r.SkillScriptValue = static_cast<float>(Next(s) % 100) / 10.0f;
        r.ActiveType = static_cast<ActiveType>(Next(s) % 12);
        r.ActiveValue = 1;
        r.ActiveDelay = 0.25f;
        r.Probability = static_cast<float>(Next(s) % 100) / 100.0f;
        r.SearchType = SearchType::Nearest;
        r.TargetType = TargetType::Enemy;
        r.TargetValue = 3;
        r.TargetRange = 4.5f;
        r.HitType = HitType::Circle;
        r.HitAreaX = 1.5f;
        r.HitAreaY = 2.5f;
        r.LifeTime = 3;
        r.SkillValueType = SkillValueType::AtkPerDamage;
        r.SkillValue = {1.5f, static_cast<float>(Next(s) % 50) / 10.0f, 0.25f};
        r.Projectile = static_cast<std::int32_t>(Next(s) % 500);
        r.AddBuff = {static_cast<std::int32_t>(Next(s) % 900), 12};
        // The id stays within those given out above: with 9000 rows it lies between 100000 and
        // 108999, so it names a row of this table.
        r.AddSkill = {static_cast<std::int32_t>(100000 + Next(s) % count)};
        r.AddSkillDelay = 0.1f;
        // The modulo makes names recur, which gives the gzip stage repeated text: over 9000 rows
        // an effect path appears 30 times, a hit path 75 times and a sound key 225 times.
        r.SkillFxKey = "Prefab/VFX/Skill_" + std::to_string(i % 300);
        r.HitFxKey = "Prefab/VFX/Hit_" + std::to_string(i % 120);
        r.SoundFxKey = "SFX_Skill_" + std::to_string(i % 40);
        r.IsPlaySkillAnim = (i % 2) == 0;
    }
    return rows;
}

// Name ids start at 500000, as the ids of Texts do, so the 4500 names point at rows that exist.
// The skill ids below are the first three that Skills gives out.
std::vector<CharacterData> Characters(std::size_t count) {
    std::uint32_t s = 2;
    std::vector<CharacterData> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        CharacterData& r = rows[i];
        r.ID = static_cast<std::int32_t>(1000 + i);
        r.Name = static_cast<std::int32_t>(500000 + i);
        r.Description = static_cast<std::int32_t>(600000 + i);
        r.CharacterType = static_cast<CharacterType>(Next(s) % 8);
        r.Grade = static_cast<std::int32_t>(Next(s) % 6);
        r.DroupSummonCost = {1, 2, 3};
        r.Atk = static_cast<float>(Next(s) % 1000);
        r.HPMax = static_cast<float>(Next(s) % 10000);
        r.AtkSpeed = 1.25f;
        r.BaseAttackRange = 2.5f;
        r.MoveSpeed = 3.0f;
        r.CriRate = 0.05f;
        r.CriDamage = 1.5f;
        r.BaseAttackID = {100000};
        r.BaseSkillID = {100001, 100002};
        r.LevelGroupID = {static_cast<std::int32_t>(1000 + i)};
        r.IdleSpriteKey = "Char_" + std::to_string(i) + "_Idle";
        r.ProfileKey = "Char_" + std::to_string(i) + "_Profile";
        r.PrefabKey = "Prefab/Character/Unit_" + std::to_string(i % 50);
        r.RewardItemValue = 3;
        r.ShowUI = true;
    }
    return rows;
}

std::vector<LocalizationData> Texts(std::size_t count) {
    std::vector<LocalizationData> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        rows[i].ID = static_cast<std::int32_t>(500000 + i);
        rows[i].KO = "불꽃의 정령이 적에게 " + std::to_string(i % 97) +
                     "초 동안 화상을 입힙니다. 중첩 가능.";
        rows[i].EN =
            "The fire spirit burns enemies for " + std::to_string(i % 97) + " seconds. Stacks.";
    }
    return rows;
}

// Goes the way of a load in reverse: rows to JSON, JSON to gzip, gzip to encrypted bytes.
// Compressing has to come first, since encrypted bytes hardly compress.
template <class Row>
Table MakeTable(const std::vector<Row>& rows) {
    Table t;
    t.name = std::string(RowTraits<Row>::Name);
    t.json = WriteTable<Row>(rows);
    t.inflated = BytesController::Compress(
                     {reinterpret_cast<const std::uint8_t*>(t.json.data()), t.json.size()})
                     .Value();
    t.packed = BytesController::Encrypt(t.inflated, KEY).Value();
    return t;
}

// Built once, on the first call, and then shared by reference. BM_ParseRows picks tables by
// position, so the order skills, characters, texts has to stay in step with it.
const std::vector<Table>& TableSet() {
    static const std::vector<Table> tables = [] {
        std::vector<Table> set;
        set.push_back(MakeTable(Skills(9000)));
        set.push_back(MakeTable(Characters(4500)));
        set.push_back(MakeTable(Texts(22000)));
        return set;
    }();
    return tables;
}

std::int64_t JsonBytes() {
    std::int64_t n = 0;
    for (const Table& t : TableSet())
        n += static_cast<std::int64_t>(t.json.size());
    return n;
}

void BM_Decrypt(benchmark::State& state) {
    std::int64_t bytes = 0;
    // This sum also puts the first use of the table set ahead of the timed loop. It counts packed
    // bytes, while the other benchmarks here count JSON text, so the rates do not compare
    // directly.
    for (const Table& t : TableSet())
        bytes += static_cast<std::int64_t>(t.packed.size());
    for (auto _ : state) {
        for (const Table& t : TableSet())
            benchmark::DoNotOptimize(BytesController::Decrypt(t.packed, KEY));
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_Decrypt)->Unit(benchmark::kMillisecond);

void BM_Inflate(benchmark::State& state) {
    for (auto _ : state) {
        for (const Table& t : TableSet())
            benchmark::DoNotOptimize(BytesController::Decompress(t.inflated));
    }
    state.SetBytesProcessed(state.iterations() * JsonBytes());  // bytes of text produced
}
BENCHMARK(BM_Inflate)->Unit(benchmark::kMillisecond);

void BM_ParseRows(benchmark::State& state) {
    const auto& set = TableSet();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RowReader<SkillData>::Parse(set[0].json));
        benchmark::DoNotOptimize(RowReader<CharacterData>::Parse(set[1].json));
        benchmark::DoNotOptimize(RowReader<LocalizationData>::Parse(set[2].json));
    }
    state.SetBytesProcessed(state.iterations() * JsonBytes());
}
BENCHMARK(BM_ParseRows)->Unit(benchmark::kMillisecond);

void BM_LoadTableSet(benchmark::State& state) {
    // LoadData receives only names and packed bytes, so the key has to be in place before the
    // first load.
    BytesController::SetKeys(KEY);
    std::vector<TableBytes> assets;
    for (const Table& t : TableSet())
        assets.push_back({t.name, t.packed});
    for (auto _ : state) {
        // Clearing is kept out of the timing, yet has to happen before each load so that none
        // finds rows left by the one before.
        state.PauseTiming();
        RowRegistry::Default().ClearAll();
        state.ResumeTiming();
        auto loaded = DataLoader::LoadData(assets);
        if (!loaded)
            state.SkipWithError(loaded.Error().c_str());
    }
    RowRegistry::Default().ClearAll();
    state.SetBytesProcessed(state.iterations() * JsonBytes());
    state.counters["json_MB"] = static_cast<double>(JsonBytes()) / 1e6;
}
BENCHMARK(BM_LoadTableSet)->Unit(benchmark::kMillisecond);

}  // namespace
