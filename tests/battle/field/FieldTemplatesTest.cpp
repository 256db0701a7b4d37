// The field files of data/fields: each tile map of the content is a template with a walkable
// floor and blocked boxes that the navigation mesh walks around; a bad file is refused by name.
#include "battle/field/templates/FieldTemplates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/field/FieldMapData.h"
#include "battle/field/InGameField.h"
#include "battle/field/InGameWave.h"
#include "core/data/GetData.h"
#include "core/data/rows/TileData.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshModifier2D.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "tests/battle/BattleFixture.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace BattleTest;
using Quillmoor::InGame::FieldMapData;
using Quillmoor::InGame::FieldTemplates;

// Builds a map in memory, so the checks and the box building can be tested without a file. An
// empty cell list stands for a fully open field, and cells are one unit wide and high unless a
// case says otherwise.
FieldMapData Map(Engine::Vector2 size, std::vector<std::string> cells,
                 Engine::Vector2 cellSize = {1, 1}) {
    FieldMapData map;
    map.size = size;
    map.cellSize = cellSize;
    map.cells = std::move(cells);
    return map;
}

// The grid must have size divided by cellSize columns and rows. With half cells, a size of 2 by 1
// needs 4 columns and 2 rows, while a width of 4.5 with whole cells gives no whole number of
// columns and is refused.
TEST(FieldMapData, AMapIsCheckedAgainstItsSize) {
    struct Case {
        const char* name;
        FieldMapData map;
        const char* error;  // null: valid
    };
    const std::vector<Case> cases = {
        {"an open field", Map({8, 13}, {}), nullptr},
        {"a grid that fits", Map({4, 2}, {"#..#", "...."}), nullptr},
        {"half cells", Map({2, 1}, {"..#.", "...."}, {0.5f, 0.5f}), nullptr},
        {"no width", Map({0, 13}, {}), "size must be above 0"},
        {"no cell", Map({8, 13}, {}, {0, 1}), "cellSize must be above 0"},
        {"a size of no whole cells", Map({4.5f, 2}, {"...."}), "no whole number of cells"},
        {"a row short", Map({4, 3}, {"....", "...."}), "cells has 2 rows, the size needs 3"},
        {"a row too wide", Map({4, 2}, {"....", "....."}),
         "cells row 1 has 5 cells, the size needs 4"},
        {"a cell of no kind", Map({4, 1}, {"..x."}), "cells row 0 has the cell 'x'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto valid = c.map.Validate();
        if (c.error == nullptr) {
            EXPECT_TRUE(valid) << valid.Error();
        } else {
            ASSERT_FALSE(valid);
            // Only a part of the message is matched, so the text around it may change, but the row
            // index and the counts in it may not.
            EXPECT_NE(valid.Error().find(c.error), std::string::npos) << valid.Error();
        }
    }
}

// The field is centred on the origin and row 0 is its top. A 4 by 3 map spans x -2..2 and y
// -1.5..1.5, so the first cell has its centre at (-1.5, 1). The run of three in the last row spans
// x -2..1, which gives centre -0.5 and width 3.
TEST(FieldMapData, EachRunOfBlockedCellsIsOneBox) {
    const auto boxes = Map({4, 3}, {"#..#", "....", "###."}).BlockedBoxes();
    // The open cells between the two blocked ones in row 0 split them into two boxes. Boxes come
    // row by row from the top and left to right, and the index checks below rely on that.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].center, (Engine::Vector2{-1.5f, 1.0f}));
    EXPECT_EQ(boxes[0].size, (Engine::Vector2{1, 1}));
    EXPECT_EQ(boxes[1].center, (Engine::Vector2{1.5f, 1.0f}));
    EXPECT_EQ(boxes[2].center, (Engine::Vector2{-0.5f, -1.0f}));
    EXPECT_EQ(boxes[2].size, (Engine::Vector2{3, 1}));
    EXPECT_TRUE(Map({8, 13}, {}).BlockedBoxes().empty());
}

TEST(FieldMapData, AFileThatDoesNotReadOrFitIsNamedInTheError) {
    EngineTest::TempFolder folder;
    // The check inside is an EXPECT because a gtest ASSERT can only be used in a function that
    // returns void, and this one returns the path.
    const auto write = [&](const char* name, const char* text) {
        const auto file = folder.Path() / name;
        EXPECT_TRUE(Engine::AtomicFile::Write(file, text));
        return file;
    };
    // The file gives no cellSize, so the check further down that it is 1 by 1 covers the default.
    auto good = FieldMapData::Load(
        write("TileMap_Good.json", R"({"size": {"x": 2, "y": 1}, "cells": ["#."]})"));
    ASSERT_TRUE(good) << good.Error();
    EXPECT_EQ(good->cells, (std::vector<std::string>{"#."}));
    EXPECT_EQ(good->cellSize, (Engine::Vector2{1, 1}));

    // Here size is a number and not an object with x and y, so the file fails while it is being
    // read.
    auto wrongType = FieldMapData::Load(write("TileMap_Type.json", R"({"size": 3})"));
    ASSERT_FALSE(wrongType);
    EXPECT_NE(wrongType.Error().find("TileMap_Type.json"), std::string::npos) << wrongType.Error();
    // This one reads well but does not fit: a 2 by 1 size needs one row of two cells, and the file
    // has two rows of one. Load must therefore check the map as well as parse it.
    auto wrongSize = FieldMapData::Load(
        write("TileMap_Size.json", R"({"size": {"x": 2, "y": 1}, "cells": ["#", "."]})"));
    ASSERT_FALSE(wrongSize);
    EXPECT_NE(wrongSize.Error().find("TileMap_Size.json"), std::string::npos) << wrongSize.Error();
    auto missing = FieldMapData::Load(folder.Path() / "TileMap_None.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("TileMap_None.json"), std::string::npos) << missing.Error();
}

// TileMap_A is valid and TileMap_B has no width. Registration is all or nothing: the good map and
// the wave template must be absent too, so a caller never gets half of the fields.
TEST(FieldTemplates, ABadFileRegistersNothing) {
    Engine::Loop loop;
    EngineTest::TempFolder folder;
    ASSERT_TRUE(Engine::AtomicFile::Write(folder.Path() / "TileMap_A.json",
                                          R"({"size": {"x": 2, "y": 2}})"));
    ASSERT_TRUE(Engine::AtomicFile::Write(folder.Path() / "TileMap_B.json",
                                          R"({"size": {"x": 0, "y": 2}})"));
    // A separate Assets object keeps the keys of this test apart from those in Assets::Main().
    Engine::Assets assets;
    auto registered = FieldTemplates::Register(assets, folder.Path());
    ASSERT_FALSE(registered);
    EXPECT_NE(registered.Error().find("TileMap_B.json"), std::string::npos) << registered.Error();
    EXPECT_FALSE(assets.IsValidKey("TileMap_A"));
    EXPECT_FALSE(assets.IsValidKey(Quillmoor::InGame::InGameWave::TEMPLATE_KEY));

    auto noFolder = FieldTemplates::Register(assets, folder.Path() / "none");
    ASSERT_FALSE(noFolder);
    EXPECT_NE(noFolder.Error().find("missing"), std::string::npos);
}

class FieldTemplatesTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        MountAndBootBattle();
    }
};

TEST_F(FieldTemplatesTest, EveryTileMapOfTheContentHasAFieldTemplate) {
    // Several tile rows may name the same map, and the set reduces them to one entry for each
    // template.
    std::set<std::string> keys;
    for (const auto& tile : Tamsel::DataControl::GetData<Tamsel::Zqv::TileData>::FindAll())
        keys.insert(tile.TileMap);
    // The count is tied to the content, so adding or dropping a tile map means changing this
    // number.
    ASSERT_EQ(keys.size(), 12u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        auto made = Engine::Assets::Main().Instantiate(key, nullptr);
        ASSERT_TRUE(made) << made.Error();
        const auto modifiers = (*made)->GetComponentsInChildren<Engine::NavMeshModifier2D>();
        ASSERT_FALSE(modifiers.empty());
        // The floor has to be the first modifier found, since the height check below reads index 0
        // as well. Blocked boxes may only follow it.
        EXPECT_EQ(modifiers[0]->Area(), Engine::NavArea::Walkable);
        EXPECT_EQ((*made)->Layer(), static_cast<int>(Quillmoor::InGame::BattleLayer::Field));
        // The walkable floor is the wave's height: twice its tile row's length.
        for (const auto& tile : Tamsel::DataControl::GetData<Tamsel::Zqv::TileData>::FindAll()) {
            if (tile.TileMap == key) {
                // The check runs for every tile row that uses the map, so rows sharing a map must
                // also have the same Length.
                EXPECT_FLOAT_EQ(modifiers[0]->Size().y, 2 * tile.Length) << tile.ID;
            }
        }
        // Each field is destroyed before the next key is tried, so the maps do not pile up in the
        // scene.
        Engine::Destroy(made->Get());
    }
    auto wave = Engine::Assets::Main().Instantiate(Quillmoor::InGame::InGameWave::TEMPLATE_KEY);
    ASSERT_TRUE(wave);
    auto* component = (*wave)->GetComponent<Quillmoor::InGame::InGameWave>();
    ASSERT_NE(component, nullptr);
    // A wave made from the template must already have its enemy field, without any further set-up.
    EXPECT_NE(component->EnemyField(), nullptr);
}

TEST_F(FieldTemplatesTest, TheNavigationMeshWalksAroundTheBlockedCells) {
    // TileMap_Moor_01: boulders at the corners of rows 1 and 11 (y = 5 and y = -5).
    auto map = Engine::Assets::Main().Instantiate("TileMap_Moor_01", nullptr);
    ASSERT_TRUE(map);
    // The surface is built only after the map has been instantiated, because the mesh is made from
    // the modifiers present at that moment.
    auto* surface = Engine::GameObject::Create("NavMesh")->AddComponent<Engine::NavMeshSurface2D>();
    ASSERT_TRUE(surface->Build());

    // From below the boulder at x -4..-3, y 4.5..5.5 to above it: around its right side.
    Engine::NavMeshPath path;
    // Both ends have x -3.5, so the straight line between them would cross the boulder's centre at
    // (-3.5, 5). A complete path must bend.
    ASSERT_TRUE(Engine::NavMesh::CalculatePath({-3.5f, 3.5f, 0}, {-3.5f, 6.0f, 0}, path));
    EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_NEAR(path.corners.back().y, 6.0f, 0.05f);
    // The boulder's right edge is at x -3, so one corner beyond it proves the detour.
    bool around = false;
    for (const auto& corner : path.corners)
        around = around || corner.x > -3.0f;
    EXPECT_TRUE(around) << "not through the boulder";
    // The point is the centre of a one-unit box, so the nearest edge is 0.5 away and a search
    // radius of 0.1 cannot reach walkable ground. The same y at x 0 is open, which shows that the
    // row is not blocked as a whole.
    EXPECT_FALSE(Engine::NavMesh::SamplePosition({-3.5f, 5.0f, 0}, 0.1f).has_value());
    EXPECT_TRUE(Engine::NavMesh::SamplePosition({0, 5.0f, 0}, 0.1f).has_value());
}

}  // namespace
