// The game's own content, packed with the project's table key and read back through the data,
// save and localization managers as the game boots: the facts later code relies on.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/GetData.h"
#include "core/data/SheetRows.h"
#include "tests/core/data/GameDataFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Tamsel::Zqv;
using Tamsel::DataControl::GetData;

// Splits the tile text at ';' and keeps the order and the zeros, so "11;0;12" gives 11, 0, 12. An
// empty text still gives one id, 0, because the loop body runs before the end is noticed.
std::vector<std::int32_t> FieldIds(const TileData& tile) {
    std::vector<std::int32_t> ids;
    std::string_view text = tile.TileType;
    // cut starts at 0 only to let the first pass in. After each piece the view drops that piece
    // and its ';'. The last piece has no ';', so substr takes the whole rest and the loop ends.
    for (std::size_t cut = 0; cut != std::string_view::npos; text.remove_prefix(cut + 1)) {
        cut = text.find(';');
        const std::string_view piece = text.substr(0, cut);
        std::int32_t id = 0;
        // from_chars leaves id untouched when the piece does not start with a number, so an empty
        // piece counts as 0. It does not skip leading spaces, so " 12" would also read as 0.
        std::from_chars(piece.data(), piece.data() + piece.size(), id);
        ids.push_back(id);
        if (cut == std::string_view::npos)
            break;
    }
    return ids;
}

// Follows the wave to its tile row and from there to the character rows, and tells whether at
// least one of them has the given type.
bool FieldHolds(const WaveData& wave, CharacterType type) {
    const auto ids = FieldIds(GetData<TileData>::Find(wave.TileId));
    return std::any_of(ids.begin(), ids.end(), [&](std::int32_t id) {
        // 0 stands for no character here, and the test comes first so that it is not looked up as
        // a character id.
        return id != 0 && GetData<CharacterData>::Find(id).CharacterType == type;
    });
}

// GoogleTest builds a new fixture object and runs SetUp for each test, so the content is packed,
// mounted and booted again every time. The order is fixed: the base set-up, then the data, then
// the boot that reads it.
class ContentFactsTest : public GameDataTest::GameDataFixture {
protected:
    // Packs data/sheets as the build does, mounts it and data/settings, and boots the hub for a
    // new player.
    void SetUp() override {
        GameDataFixture::SetUp();
        // A fatal failure inside a called function leaves only that function. The wrapper makes
        // SetUp return as well, so Boot does not run without its data.
        ASSERT_NO_FATAL_FAILURE(MountShippedData());
        Boot();
    }
};

TEST_F(ContentFactsTest, ThreeStagesOfFifteenWavesEachEndingInABoss) {
    const auto stages = GetData<StageData>::FindAll();
    ASSERT_EQ(stages.size(), 3u);
    for (const StageData& stage : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage.ID));
        const auto& waves = Data()->GetWaveData(stage.ID);
        // Fatal, because the fixed indices 4 and 9 and back() below rely on the 15 rows.
        ASSERT_EQ(waves.size(), 15u);
        EXPECT_EQ(Data()->GetStartWaveId(stage.ID), waves.front().ID)
            << "the battle starts at the stage's first wave row";
        for (std::size_t i = 0; i < waves.size(); ++i) {
            const WaveData& wave = waves[i];
            EXPECT_EQ(wave.WaveNumber, static_cast<std::int32_t>(i + 1));
            // 15 is also a multiple of 5, so the boss test has to come before the elite one. Waves
            // 5 and 10 come out as Elite, 15 as Boss and the rest as None.
            const WaveType expected = i + 1 == 15        ? WaveType::Boss
                                      : (i + 1) % 5 == 0 ? WaveType::Elite
                                                         : WaveType::None;
            EXPECT_EQ(wave.WaveType, expected) << "wave " << i + 1;
            EXPECT_FALSE(FieldIds(GetData<TileData>::Find(wave.TileId)).empty());
        }
        // The wave's type is only a label; these lines check that the field behind it really holds
        // such a character. Index 4 is wave 5 and index 9 is wave 10.
        EXPECT_TRUE(FieldHolds(waves.back(), CharacterType::Boss));
        EXPECT_TRUE(FieldHolds(waves[4], CharacterType::Elite));
        EXPECT_TRUE(FieldHolds(waves[9], CharacterType::Elite));
        // StageName is an id into the localization rows, not the text itself.
        EXPECT_FALSE(GetData<LocalizationData>::Find(stage.StageName).EN.empty());
    }
}

TEST_F(ContentFactsTest, ANewPlayerStartsAtTheFirstStageWithTheDefaultDeckOwned) {
    EXPECT_EQ(Save()->Gold().Value(), 2250);
    EXPECT_EQ(GetData<CharacterData>::Find(Save()->HeroID().Value()).CharacterType,
              CharacterType::Hero);
    // With nothing cleared yet, the save already points at the first stage row, and the next line
    // uses the same value to find the starting wave.
    EXPECT_EQ(Save()->ClearStageId().Value(), GetData<StageData>::FindAll().front().ID);
    EXPECT_EQ(Data()->GetStartWaveId(Save()->ClearStageId().Value()), 1);
    // Copies the ids out of the container that the property points to, so the checks below work on
    // a fixed list.
    const std::vector<std::int32_t> deck = *Save()->EquipDeckIds().Value();
    EXPECT_EQ(deck, GetData<CommonData>::Find("Default_Deck").IntArray);
    // The set removes duplicates, so five distinct cards are needed: three in hand, one in the
    // preview and one to refill from. A deck of five ids with one repeated would fail.
    EXPECT_GE(std::set<std::int32_t>(deck.begin(), deck.end()).size(), 5u)
        << "a hand of three, the preview and a card to refill from";
    EXPECT_FALSE(Save()->GetCharacterDecks().empty()) << "the first battle leads with a character";
    for (std::int32_t id : deck) {
        auto growth = Save()->GetGrowthData(id);
        // Fatal, since the next line dereferences the pointer.
        ASSERT_NE(growth, nullptr) << id;
        EXPECT_EQ(growth->Level, 1) << id;
    }
    // Characters and skills are kept in two containers; together they must have as many entries as
    // there are card rows.
    EXPECT_EQ(Save()->HasChars().Value()->Size() + Save()->HasSkills().Value()->Size(),
              GetData<ItemSkillData>::FindAll().size());
}

TEST_F(ContentFactsTest, EveryCardsSkillResolves) {
    const auto cards = GetData<ItemSkillData>::FindAll();
    ASSERT_EQ(cards.size(), 24u) << "nine characters and one card per item-skill class";
    for (const ItemSkillData& card : cards) {
        SCOPED_TRACE("card " + std::to_string(card.ID));
        const SkillData& cast = GetData<SkillData>::Find(card.ActiveSkillId);
        // Find gives a reference, so there is no null to test. Comparing the row's id with the id
        // asked for shows that the right row came back.
        ASSERT_EQ(cast.ID, card.ActiveSkillId);
        EXPECT_TRUE(cast.SkillFxKey.starts_with("ItemSkill_")) << cast.SkillFxKey;
        // Fatal, because front() is read below for character cards.
        ASSERT_FALSE(cast.SkillValue.empty());
        EXPECT_EQ(GetData<ItemData>::Find(card.ID).ID, card.ID);
        EXPECT_EQ(Data()->GetMaxLevel(card.ID), 5);
        const auto levels = Data()->GetLevelDatas(card.ID);
        // Level 1 is where a card starts and needs no row, so a maximum of 5 means four rows, for
        // the levels 2 to 5.
        ASSERT_EQ(levels.size(), 4u);
        for (std::int32_t level = 2; level <= 5; ++level) {
            const LevelData* row = Data()->GetLevelData(card.ID, level);
            ASSERT_NE(row, nullptr) << "level " << level;
            ASSERT_FALSE(row->SkillId.empty());
            EXPECT_EQ(GetData<SkillData>::Find(row->SkillId.front()).ID, row->SkillId.front());
        }
        if (card.ItemSkillType == ItemSkillType::Character) {
            // The card summons the character of its own id.
            EXPECT_EQ(static_cast<std::int32_t>(cast.SkillValue.front()), card.ID);
            EXPECT_EQ(GetData<CharacterData>::Find(card.ID).Grade, card.Grade);
        }
    }
}

TEST_F(ContentFactsTest, TheIdsTheGamesCodeNamesHaveTheirRows) {
    EXPECT_EQ(GetData<ItemData>::Find(41001).ItemType, ItemType::Gold);
    // These ids are written out as numbers, so renumbering a sheet row shows up here.
    for (std::int32_t id : {11101, 43101, 11301, 11303, 11202})
        EXPECT_EQ(GetData<ItemSkillData>::Find(id).ID, id) << "tutorial card " << id;
    EXPECT_EQ(GetData<ItemSkillData>::Find(11402).ItemSkillType, ItemSkillType::Character);
    for (std::int32_t id : {1, 2, 5, 7, 9})
        EXPECT_EQ(GetData<GachaData>::Find(id).ID, id) << "tutorial draw " << id;
    // The tutorial's ten-draw grants the character its deck lesson equips.
    EXPECT_EQ(GetData<GachaData>::Find(7).RewardItem, 11402);
    for (std::int32_t id : {20002, 20008})
        EXPECT_FALSE(GetData<LocalizationData>::Find(id).KO.empty()) << id;
}

TEST_F(ContentFactsTest, DrawsWeighEveryGradeOfBothPackages) {
    const auto& weights = Data()->GachaProbabilities();
    ASSERT_EQ(weights.size(), 5u);
    // Grades count from 1 and weights from 0, so grade 1 uses weights[0] and grade 5 uses
    // weights[4]. A grade with a positive weight but no row in a package would leave a draw of
    // that grade with nothing to choose.
    for (std::size_t grade = 1; grade <= weights.size(); ++grade) {
        EXPECT_GT(weights[grade - 1], 0.0f);
        for (std::int32_t package : {1001, 1002}) {
            // Held in a local so that begin and end come from the same container.
            const auto rows = GetData<GachaData>::FindAll();
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                    [&](const GachaData& d) {
                                        return d.GachaGroupId == package &&
                                               d.GachaGrade == static_cast<std::int32_t>(grade);
                                    }))
                << "package " << package << " grade " << grade;
        }
    }
}

TEST_F(ContentFactsTest, SettingsMakeTheBattleRun) {
    // The speed is a divisor, so zero would give no usable interval.
    EXPECT_GT(Quillmoor::StatCalculator::CalculateAtkSpeed(0.0f, 1.0f), 0.0f)
        << "every unit attacks on a timer of 1 / attack speed";
    EXPECT_GT(Quillmoor::StatCalculator::GlobalMovePower(), 0) << "or nothing moves";
    EXPECT_GT(GetData<CommonData>::Find("Cost_Regeneration_Speed").Float, 0.0f);
    const auto& system = Data()->SystemData();
    EXPECT_EQ(system.ExpAmounts.size(), 3u) << "one amount per stone kind";
    EXPECT_GT(system.InitExp, 0);
    EXPECT_GT(system.InGameTileSize.x, 0.0f);
    EXPECT_GT(system.InGameTileSize.y, 0.0f);
}

TEST_F(ContentFactsTest, EveryFieldFitsTheViewOfItsWave) {
    const Engine::Vector2 tile = Data()->SystemData().InGameTileSize;
    for (const TileData& field : GetData<TileData>::FindAll()) {
        SCOPED_TRACE("field " + std::to_string(field.ID));
        // The camera size is Camera × 0.5 × height / width, so Camera is the view's width in
        // world units; the grid spans (count - 1) tiles around the field's centre.
        EXPECT_LE(static_cast<float>(field.GridCountX - 1) * tile.x,
                  static_cast<float>(field.Camera));
        // Length counts as half the visible height, hence the factor 2. With Length 5 and tiles 1
        // high, 11 rows span 10 and just fit.
        EXPECT_LE(static_cast<float>(field.GridCountY - 1) * tile.y, 2.0f * field.Length);
        // A field lists at most one id per cell, so a grid of 3 by 4 takes up to 12. Fewer ids are
        // accepted.
        EXPECT_LE(FieldIds(field).size(),
                  static_cast<std::size_t>(field.GridCountX * field.GridCountY));
    }
}

TEST_F(ContentFactsTest, TextsReadInBothLanguages) {
    using Quillmoor::System::Language;
    auto* local = Quillmoor::System::ManagerHub::Local();
    ASSERT_NE(local, nullptr);
    const std::int32_t name = GetData<StageData>::Find(1).StageName;
    EXPECT_EQ(local->GetLocalizedString(name), "Misty Moor");
    // The id stays the same and only the language changes, so the second lookup shows that texts
    // are resolved at the time of the call. The first lookup relies on English being the language
    // after the boot.
    local->ChangeLanguage(Language::KO);
    EXPECT_EQ(local->GetLocalizedString(name), "안개 낀 황야");
}

}  // namespace
