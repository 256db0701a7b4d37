// A wave lays its enemies out on the tile grid of its tile row and wakes the whole field on the
// first hit; the layouts are pure functions of the grid, so they are checked as a table.
#include "battle/field/InGameField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/field/InGameWave.h"
#include "core/data/GetData.h"
#include "core/data/rows/TileData.h"
#include "core/data/rows/WaveData.h"
#include "tests/battle/BattleFixture.h"

namespace {

using namespace BattleTest;
using Quillmoor::InGame::InGameField;
using Quillmoor::InGame::InGameWave;

// Spacing between neighbouring cells in both layout tests. The two sides differ so that a swap of
// width and height shows in the results: three by five starts at x = -2 * 1.1 = -2.2 and y = 1 *
// 1.3 = 1.3.
constexpr Engine::Vector2 TILE{1.1f, 1.3f};

void ExpectPositions(const std::vector<Engine::Vector3>& actual,
                     const std::vector<Engine::Vector3>& expected) {
    // A fatal assertion leaves only this helper, so the caller goes on with its next case. It has
    // to precede the loop, which indexes actual by the size of expected.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        // A layout that divides by the number of gaps would give NaN or infinity for a single row
        // or column; this check reports that directly instead of as a wrong distance.
        EXPECT_TRUE(std::isfinite(actual[i].x) && std::isfinite(actual[i].y));
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f);
        EXPECT_EQ(actual[i].z, 0.0f);
    }
}

// The grid size is given as rows first, then columns, while BootWithTile below takes columns
// (gridX) first. The count is the number of ids, which need not equal row * col; the length of
// expected says how many positions must come back.
struct LayoutCase {
    const char* name;
    int row;
    int col;
    int count;
    std::vector<Engine::Vector3> expected;
};

TEST(InGameFieldLayout, StaticLayoutPlacesRowsTopDownAndColumnsLeftToRight) {
    // Both axes are centred on the origin: x = (column - (col - 1) / 2) * 1.1 and y = ((row - 1) /
    // 2 - line) * 1.3, so two by two starts at (-0.55, 0.65). The result holds the smaller of
    // count and row * col positions: one by two with 5 ids gives 2, two by two with 3 ids gives 3,
    // and a grid with a zero side gives none.
    const std::vector<LayoutCase> cases = {
        {"three by five, full",
         3,
         5,
         15,
         {{-2.2f, 1.3f},
          {-1.1f, 1.3f},
          {0, 1.3f},
          {1.1f, 1.3f},
          {2.2f, 1.3f},
          {-2.2f, 0},
          {-1.1f, 0},
          {0, 0},
          {1.1f, 0},
          {2.2f, 0},
          {-2.2f, -1.3f},
          {-1.1f, -1.3f},
          {0, -1.3f},
          {1.1f, -1.3f},
          {2.2f, -1.3f}}},
        {"one row stands on the centre line", 1, 3, 3, {{-1.1f, 0}, {0, 0}, {1.1f, 0}}},
        {"one column stands on the centre line", 3, 1, 3, {{0, 1.3f}, {0, 0}, {0, -1.3f}}},
        {"one cell", 1, 1, 1, {{0, 0}}},
        {"no ids", 3, 5, 0, {}},
        {"no rows", 0, 5, 4, {}},
        {"no columns", 2, 0, 4, {}},
        {"ids past the grid are not placed", 1, 2, 5, {{-0.55f, 0}, {0.55f, 0}}},
        {"a short list leaves the last cells empty",
         2,
         2,
         3,
         {{-0.55f, 0.65f}, {0.55f, 0.65f}, {-0.55f, -0.65f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPositions(InGameField::StaticLayout(c.row, c.col, TILE, c.count), c.expected);
    }
}

TEST(InGameFieldLayout, DynamicLayoutPacksCentredRowsFromTheTop) {
    // Here each line is centred on the units it really holds: 4 ids in 3 columns fill the top
    // line, and the one left over stands at x = 0 rather than at -1.1. No id is dropped either: 6
    // ids in a two by two grid give 6 positions, the third pair sharing y = -1.3 with the second.
    // Two rows stand at 1.3 and -1.3, not at 0.65 and -0.65 as in the static layout.
    const std::vector<LayoutCase> cases = {
        {"a full row, then a partial one centred",
         3,
         3,
         4,
         {{-1.1f, 1.3f}, {0, 1.3f}, {1.1f, 1.3f}, {0, 0}}},
        {"a partial row of two is centred by halves", 3, 3, 2, {{-0.55f, 1.3f}, {0.55f, 1.3f}}},
        // One row: the row fraction is 0 instead of 0 / 0.
        {"one row", 1, 3, 2, {{-0.55f, 0}, {0.55f, 0}}},
        {"rows past the grid stay on the last",
         2,
         2,
         6,
         {{-0.55f, 1.3f},
          {0.55f, 1.3f},
          {-0.55f, -1.3f},
          {0.55f, -1.3f},
          {-0.55f, -1.3f},
          {0.55f, -1.3f}}},
        {"no ids", 3, 3, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPositions(InGameField::DynamicLayout(c.row, c.col, TILE, c.count), c.expected);
    }
}

// The helpers build on one another in a fixed order: boot the battle with the wanted tile row,
// make the wave, call SetupCharacters on it, then read the units through Units. The boot has to
// come first because MakeWave looks its wave row up in the tables.
class InGameWaveTest : public BattleFixture {
protected:
    // Tile row 101 (wave 1 of stage 1) with its ids and grid replaced.
    void BootWithTile(std::string tileType, int gridX, int gridY) {
        // The edit captures by copy, so it owns its tile string and sizes whenever the boot
        // applies it. Only the row with ID 101 changes; the other tile rows keep the game's
        // values.
        MountAndBootBattle({{"TileData", [=](nlohmann::json& rows) {
                                 for (auto& row : rows) {
                                     if (row["ID"] == 101) {
                                         row["TileType"] = tileType;
                                         row["GridCountX"] = gridX;
                                         row["GridCountY"] = gridY;
                                     }
                                 }
                             }}});
    }

    InGameWave* MakeWave(int waveId, Engine::Vector3 at) {
        // The fatal gtest assertions need a function returning void, so a failed load is recorded
        // with EXPECT and answered with a null pointer. Each caller therefore asserts that the
        // wave is not null before using it.
        auto made = Engine::Assets::Main().Instantiate(InGameWave::TEMPLATE_KEY, nullptr);
        EXPECT_TRUE(made) << made.Error();
        if (!made)
            return nullptr;
        (*made)->transform()->SetPosition(at);
        auto* wave = (*made)->GetComponent<InGameWave>();
        // The wave already stands at its place when it gets its row, and long before
        // SetupCharacters makes units around it: a wave at y = 10 is expected to have its units at
        // y = 10.
        wave->Initialize(Tamsel::DataControl::GetData<Tamsel::Zqv::WaveData>::Find(waveId));
        return wave;
    }

    // A snapshot of the field's units. The field's entries are handles that can stop resolving,
    // and those are skipped; the others keep their order, which is why tests can take units[0] for
    // the first filled cell.
    static std::vector<CharacterBase*> Units(const InGameWave& wave) {
        std::vector<CharacterBase*> units;
        for (const auto& entry : wave.EnemyField()->GetAllCharacters()) {
            if (CharacterBase* unit = entry.Get())
                units.push_back(unit);
        }
        return units;
    }
};

TEST_F(InGameWaveTest, TheTileIdsSplitAtSemicolonsSkippingWhatIsNoInteger) {
    // Eight pieces, of which five survive. The blanks around 0, the minus and the plus sign are
    // accepted; "abc", the empty piece between the two semicolons and 99999999999, which is beyond
    // the int maximum of 2147483647, are reported and left out.
    BootWithTile("12101; 0 ;abc;12102;;-3;99999999999;+7", 5, 3);
    // Guards the set-up: if wave 1 pointed at another tile row, the edited ids would not be the
    // ones under test.
    ASSERT_EQ(Tamsel::DataControl::GetData<Tamsel::Zqv::WaveData>::Find(1).TileId, 101);
    EXPECT_EQ(InGameWave::GetWaveEnemyUnitData(1), (std::vector<int>{12101, 0, 12102, -3, 7}));
    EXPECT_TRUE(log.Contains("Failed to parse 'abc' as an integer.", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Failed to parse '' as an integer.", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Failed to parse '99999999999' as an integer."));
}

TEST_F(InGameWaveTest, AZeroLeavesItsCellEmptyOnARowOfThree) {
    // The 0 counts as an id when the cells are dealt out but makes no unit. Three ids on three
    // columns get x = -1.1, 0 and 1.1, so the second unit stands at 1.1, not at 0 where it would
    // be if the list closed up.
    BootWithTile("90002;0;90002", 3, 1);
    InGameWave* wave = MakeWave(1, {0, 10, 0});
    ASSERT_NE(wave, nullptr);
    wave->SetupCharacters();
    EXPECT_TRUE(wave->IsSetup());
    const auto units = Units(*wave);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_NEAR(units[0]->transform()->Position().x, -1.1f, 1e-5f);
    EXPECT_NEAR(units[1]->transform()->Position().x, 1.1f, 1e-5f);
    for (CharacterBase* unit : units) {
        EXPECT_NEAR(unit->transform()->Position().y, 10.0f, 1e-5f);
        EXPECT_EQ(unit->Team(), CharacterTeam::Enemy);
        EXPECT_EQ(unit->transform()->Parent(), wave->EnemyField()->transform());
        EXPECT_FALSE(unit->IsActive()) << "made asleep";
    }
}

TEST_F(InGameWaveTest, ANonNumberIdShiftsTheLaterIdsOneCellBack) {
    // In contrast to 0, a piece that is no integer is gone before the layout. Four pieces become
    // three ids and fill all three cells; if "abc" held a cell, there would be two units, and the
    // last id would lie past the grid.
    BootWithTile("90002;abc;90002;90002", 3, 1);
    InGameWave* wave = MakeWave(1, {0, 0, 0});
    ASSERT_NE(wave, nullptr);
    wave->SetupCharacters();
    const auto units = Units(*wave);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_NEAR(units[0]->transform()->Position().x, -1.1f, 1e-5f);
    EXPECT_NEAR(units[1]->transform()->Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(units[2]->transform()->Position().x, 1.1f, 1e-5f);
}

TEST_F(InGameWaveTest, AWaveShowsItsTileMapAndKnowsItsSizes) {
    MountAndBootBattle();
    InGameWave* wave = MakeWave(1, {0, 0, 0});
    ASSERT_NE(wave, nullptr);
    EXPECT_FALSE(wave->IsActive());
    EXPECT_FALSE(wave->IsSetup());
    EXPECT_FLOAT_EQ(wave->StageHalfOfHeight(), 6.5f);
    EXPECT_FLOAT_EQ(wave->CameraTransitionSize(), 8 * 0.5f * 1920.0f / 1080.0f);
    ASSERT_EQ(wave->transform()->ChildCount(), 2) << "the field and the tile map";
    Engine::GameObject* map = wave->transform()->GetChild(1)->gameObject();
    EXPECT_NE(map->Name().find("TileMap_Moor_01"), std::string::npos) << map->Name();

    // The handles are taken while both objects exist. After Clear and a tick the raw pointers may
    // dangle, so only the handles are asked whether the objects live.
    Engine::Ref<Engine::GameObject> waveObject = wave->gameObject();
    Engine::Ref<Engine::GameObject> mapObject = map;
    wave->Clear();
    Tick();
    EXPECT_FALSE(mapObject.IsAlive());
    EXPECT_FALSE(waveObject.IsAlive());
}

TEST_F(InGameWaveTest, TheFirstHitWakesTheWholeFieldOnce) {
    BootWithTile("90002;90002;90002", 3, 1);
    InGameWave* wave = MakeWave(1, {0, 0, 0});
    ASSERT_NE(wave, nullptr);
    wave->SetupCharacters();
    const auto units = Units(*wave);
    ASSERT_EQ(units.size(), 3u);
    // CharacterBase does not itself offer the hit signal, so the unit is cast across to IHittable;
    // the result is null for a unit that cannot be hit. The middle unit is used so that waking
    // both of its neighbours shows the effect reaching the whole field.
    auto* first = dynamic_cast<IHittable*>(units[1]);
    ASSERT_NE(first, nullptr);

    first->OnHitCallback().Raise();  // what a damaging hit raises
    for (CharacterBase* unit : units)
        EXPECT_TRUE(unit->IsActive());

    // Later hits wake nothing again.
    units[0]->SetIsActive(false);
    // units[0], put to sleep by hand, is the probe. The hit comes once from the unit that woke the
    // field and once from another one, so the rule is shown to hold per field and not per unit.
    first->OnHitCallback().Raise();
    dynamic_cast<IHittable*>(units[0])->OnHitCallback().Raise();
    EXPECT_FALSE(units[0]->IsActive());
}

TEST_F(InGameWaveTest, AHitOnAWaveTheCameraWokeSetsNoCombatUpAgain) {
    BootWithTile("90002;90002", 2, 1);
    InGameWave* wave = MakeWave(1, {0, 0, 0});
    ASSERT_NE(wave, nullptr);
    wave->SetupCharacters();
    const auto units = Units(*wave);
    ASSERT_EQ(units.size(), 2u);

    wave->SetActive(true);  // the camera reached the wave
    // SetActive has already set each unit up for combat once. With one unit put back to sleep, a
    // second wake would show twice: setupCombats would reach 2, and units[0] would be active
    // again.
    units[0]->SetIsActive(false);
    dynamic_cast<IHittable*>(units[1])->OnHitCallback().Raise();
    for (CharacterBase* unit : units)
        EXPECT_EQ(dynamic_cast<TestMinion*>(unit)->setupCombats, 1) << unit->Name();
    EXPECT_FALSE(units[0]->IsActive()) << "the hit woke nothing";
}

TEST_F(InGameWaveTest, AUnitBackInItsPoolLeavesTheFieldList) {
    BootWithTile("90002;90002", 2, 1);
    InGameWave* wave = MakeWave(1, {0, 0, 0});
    ASSERT_NE(wave, nullptr);
    wave->SetupCharacters();
    auto units = Units(*wave);
    ASSERT_EQ(units.size(), 2u);
    // Returning the unit to its pool ends the handle the field holds, but the object itself lives
    // on, so its address can still be compared below.
    Quillmoor::InGame::InGameCharacterManager::Instance().RemoveCharacter(units[0]);
    EXPECT_EQ(Units(*wave), (std::vector<CharacterBase*>{units[1]}));

    // Made again by another field, the pooled unit does not count for the first one.
    InGameField* other = Engine::GameObject::Create("Other")->AddComponent<InGameField>();
    // The same address comes back from the pool. The first field must still not list it, which
    // works only because its entries are handles tied to one use of the object, not bare pointers.
    EXPECT_EQ(other->CreateCharacter({0, 0, 0}, TEST_MINION), units[0]) << "the pooled one";
    EXPECT_EQ(Units(*wave), (std::vector<CharacterBase*>{units[1]}));
}

TEST_F(InGameWaveTest, TheWaveRaisesItsEnemiesStatsOnceWhenTheyAreMade) {
    // BootWithTile edits the tile table alone, so this test boots with both edits itself. It picks
    // rows by position: the first wave row and the first tile row have to be wave 1 and its tile
    // row. The two increases differ, so mixing up attack and HP would show.
    MountAndBootBattle({{"WaveData",
                         [](nlohmann::json& rows) {
                             rows[0]["AtkInc"] = 0.25f;
                             rows[0]["HpInc"] = 0.5f;
                         }},
                        {"TileData", [](nlohmann::json& rows) {
                             rows[0]["TileType"] = "90002";
                             rows[0]["GridCountX"] = 1;
                             rows[0]["GridCountY"] = 1;
                         }}});
    InGameWave* wave = MakeWave(1, {0, 0, 0});
    ASSERT_NE(wave, nullptr);
    wave->SetupCharacters();
    const auto units = Units(*wave);
    ASSERT_EQ(units.size(), 1u);
    // Percents start at 1 (100 %); the wave adds its increases to them.
    EXPECT_FLOAT_EQ(units[0]->InGameStat()->AtkPercent(), 1.25f);
    EXPECT_FLOAT_EQ(units[0]->InGameStat()->HPMaxPercent(), 1.5f);

    // This unit is made straight through the field after SetupCharacters. The raise belongs to the
    // wave's own set-up, so being a child of the same field is not enough to get it.
    CharacterBase* joined = wave->EnemyField()->CreateCharacter({1, 0, 0}, TEST_MINION);
    ASSERT_NE(joined, nullptr);
    EXPECT_FLOAT_EQ(joined->InGameStat()->AtkPercent(), 1.0f) << "joined later: not raised";
    EXPECT_FLOAT_EQ(joined->InGameStat()->HPMaxPercent(), 1.0f);
}

}  // namespace
