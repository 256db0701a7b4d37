// Every card of the content played onto one small field with a seeded gameplay stream: whom it
// hits, how often and how hard; then the cases that tell the family apart (the charm's count,
// the blizzard's snapshot, the thunderbolt's strikes, the summon's landing).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/buff/BuffContainer.h"
#include "tests/battle/card/CardFixture.h"

namespace {

using namespace CardTest;
using Character::CharacterTeam;
using Engine::Vector2;

constexpr int MINION = 12101;
constexpr int SUMMON = 11101;

// The row's units are made from the test's templates.
void TestTemplates(nlohmann::json& rows) {
    // Points the hero's and the summon's rows at the test prefabs. This matters where the game
    // creates the character itself, as it does for the hero of the adrenaline test and for the
    // played summon card.
    for (auto& row : rows) {
        if (row["ID"] == 10001)
            row["PrefabKey"] = TEST_HERO_KEY;
        else if (row["ID"] == SUMMON)
            row["PrefabKey"] = TEST_UNIT_KEY;
    }
}

void EditSkill(nlohmann::json& rows, int id, const std::function<void(nlohmann::json&)>& edit) {
    for (auto& row : rows) {
        if (row["ID"] == id) {
            edit(row);
            return;
        }
    }
    FAIL() << "no skill row " << id;
}

class ItemSkillsTest : public CardFixture {
protected:
    // Takes the edits by value and adds its own. An entry for CharacterData passed in by a test is
    // replaced, while other tables such as SkillData go through untouched.
    void Start(Edits edits = {}) {
        Battle battle;
        battle.hand = false;
        edits["CharacterData"] = TestTemplates;
        battle.edits = std::move(edits);
        StartBattle(battle);
    }

    // The field: two enemies close together above the hero's line, one further up and left,
    // and a unit of the player's.
    void Field() {
        // The assignment drops the entries of the previous field, whose units ClearField() has
        // removed. The assertion below leaves only this helper, so a test looping over fields
        // checks HasFatalFailure() after the call.
        units = {
            {"E1", Spawn(MINION, CharacterTeam::Enemy, {0.0f, 2.0f})},
            {"E2", Spawn(MINION, CharacterTeam::Enemy, {1.0f, 2.5f})},
            {"E3", Spawn(MINION, CharacterTeam::Enemy, {-3.0f, 5.0f})},
            {"P1", Spawn(SUMMON, CharacterTeam::Player, {0.0f, -2.0f})},
        };
        for (const auto& [name, unit] : units)
            ASSERT_NE(unit, nullptr) << name;
        Frames(1);
    }

    // Units without a hit are left out rather than listed with 0. An expected map therefore names
    // just the units that were hit, and an extra victim makes the comparison fail.
    std::map<std::string, int> HitCounts() const {
        std::map<std::string, int> counts;
        for (const auto& [name, unit] : units) {
            if (!unit->hits.empty())
                counts[name] = static_cast<int>(unit->hits.size());
        }
        return counts;
    }
    // Translates the shared hit record into names, one entry per hit, so a unit struck twice
    // appears twice. Hits on units outside the field's map are skipped.
    std::vector<std::string> HitNames() const {
        std::vector<std::string> names;
        for (const TestUnit* hit : TestUnit::HitOrder()) {
            for (const auto& [name, unit] : units) {
                if (unit == hit)
                    names.push_back(name);
            }
        }
        return names;
    }

    std::map<std::string, TestUnit*> units;
};

// One damage value stands for every hit of the card on every unit. An empty order means that the
// order is not checked, not that no hits are expected.
struct Row {
    const char* card;
    int id;
    Vector2 aim;
    std::map<std::string, int> hits;
    float damage;
    /// The first hits in order, where the card fixes it.
    std::vector<std::string> order;
};

TEST_F(ItemSkillsTest, EachCardHitsWhomItsClassAndRowSay) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    // The aims are chosen so that position decides. The water cannon's row at y 2.2 takes in E1 at
    // 2.0 and E2 at 2.5 but not E3 at 5.0; the wave up x 0 reaches E2 at x 1 but not E3 at x -3.
    const Row rows[] = {
        // Points: the detected units, the last to enter first.
        {"CrossBomb", 43101, {0.0f, 2.0f}, {{"E1", 1}, {"E2", 1}}, 60.0f, {"E2", "E1"}},
        {"Thorn", 43102, {0.0f, 2.0f}, {{"E1", 1}, {"E2", 1}}, 45.0f, {"E2", "E1"}},
        {"Vine", 43103, {0.0f, 2.0f}, {{"E1", 1}, {"E2", 1}}, 20.0f, {"E2", "E1"}},
        {"Silence", 43204, {0.0f, 2.0f}, {{"E1", 1}, {"E2", 1}}, 15.0f, {"E2", "E1"}},
        // In list order.
        {"Paralysis", 43203, {0.0f, 2.0f}, {{"E1", 1}, {"E2", 1}}, 20.0f, {"E1", "E2"}},
        // A row at the finger's height, 0.75 s later.
        {"WaterCannon", 43104, {2.0f, 2.2f}, {{"E1", 1}, {"E2", 1}}, 70.0f, {}},
        // Bars: everything on the screen of the card's side.
        {"Advance", 43201, {0.0f, 0.0f}, {{"P1", 1}}, 0.0f, {}},
        {"WoollyArmor", 43202, {0.0f, 0.0f}, {{"P1", 1}}, 0.0f, {}},
        {"Blizzard", 43301, {0.0f, 0.0f}, {{"E1", 4}, {"E2", 4}, {"E3", 4}}, 25.0f, {}},
        {"EarthQuake",
         43403,
         {0.0f, 0.0f},
         {{"E1", 1}, {"E2", 1}, {"E3", 1}},
         70.0f,
         {"E1", "E2", "E3"}},
        // A wave up the column of the finger.
        {"WaterWave", 43302, {0.0f, 0.0f}, {{"E1", 1}, {"E2", 1}}, 35.0f, {"E1", "E2"}},
        // The strike, then circles two units around it: E2 is struck by two of them and falls
        // to the second (60 x 2 > 100 - 60), so the last circle skips it.
        {"Thunderbolt", 43401, {0.0f, 2.0f}, {{"E1", 1}, {"E2", 2}}, 60.0f, {"E2", "E1", "E2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.card);
        // Seeding again for each row keeps its random draws independent of the rows before it, so
        // rows can be added or moved without changing the other results.
        Engine::Random::InitState(11);
        Field();
        ASSERT_FALSE(HasFatalFailure());
        InGame::ItemSkillBase* card = AimAt(row.id, row.aim);
        ASSERT_NE(card, nullptr);
        Play(card, row.aim);
        // Three seconds take in the latest effects of the table: the water cannon at 0.75 s and
        // the blizzard's fourth tick at about 2.25 s.
        Seconds(3.0);
        EXPECT_EQ(HitCounts(), row.hits);
        // Checks each hit rather than a sum, so a wrong first hit cannot be balanced by a later
        // one.
        for (const auto& [name, unit] : units) {
            for (float damage : unit->hits)
                EXPECT_FLOAT_EQ(damage, row.damage) << name;
        }
        if (!row.order.empty()) {
            EXPECT_EQ(HitNames(), row.order);
        }
        ClearField();
    }
}

TEST_F(ItemSkillsTest, TheAdrenalineCardStrengthensTheHero) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    // The field provides bystanders of both sides that the card must leave alone. The hero is not
    // in its map, so HitCounts() says nothing about him; his buffs are checked separately.
    Field();
    Character::CharacterBase* hero = InGame::InGameCharacterManager::Instance().CreateCharacter(
        10001, nullptr, {0.0f, -4.0f, 0.0f}, CharacterTeam::Player, true);
    ASSERT_NE(hero, nullptr) << "the hero of the content";
    Frames(1);
    Play(AimAt(43303, {0.0f, 0.0f}), {0.0f, 0.0f});
    EXPECT_TRUE(HitCounts().empty()) << "nobody but the hero";
    ASSERT_NE(hero->Buff(), nullptr);
    EXPECT_TRUE(hero->Buff()->HasBuff(6041));
    EXPECT_TRUE(hero->Buff()->HasBuff(6042));
}

TEST_F(ItemSkillsTest, TheMeteorCardHitsOnlyEnemiesAroundItsTargets) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    Engine::Random::InitState(11);
    Field();
    Play(AimAt(43501, {0.0f, 0.0f}), {0.0f, 0.0f});
    Seconds(6.0);
    const auto counts = HitCounts();
    EXPECT_FALSE(counts.empty()) << "twelve meteors at the enemies hit some";
    EXPECT_FALSE(counts.contains("P1"));
    int total = 0;
    for (const auto& [name, count] : counts)
        total += count;
    // The upper limit is each of the twelve meteors striking each of the three enemies once, 36
    // hits. The exact number depends on where they fall, so it is not fixed.
    EXPECT_LE(total, 12 * 3);
}

TEST_F(ItemSkillsTest, ACharmConvertsAsManyDetectedMinionsAsItsValueAndNoMore) {
    Edits edits;
    edits["SkillData"] = [](nlohmann::json& rows) {
        // Sets the value of the card's level 1 row (43402 x 10 + 1) to 2. The table holds it as
        // text in braces, so the edit has to keep that form.
        EditSkill(rows, 434021, [](nlohmann::json& row) { row["SkillValue"] = "{2}"; });
    };
    Start(edits);
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int minions;
        int converted;
    };
    // The result is the smaller of the two numbers: three minions with a value of 2 give two
    // conversions, a single minion gives one. The second case shows that running out of minions
    // does no harm.
    for (const Case c : {Case{3, 2}, Case{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.minions) + " minions");
        std::vector<TestUnit*> minions;
        for (int i = 0; i < c.minions; ++i)
            minions.push_back(
                Spawn(MINION, CharacterTeam::Enemy, {-1.0f + static_cast<float>(i), 2.0f}));
        // An elite under the indicator is no minion.
        TestUnit* elite = Spawn(13301, CharacterTeam::Enemy, {2.5f, 3.0f});
        Frames(1);
        Play(AimAt(43402, {0.0f, 0.0f}), {0.0f, 0.0f});
        int converted = 0;
        // A converted minion is recognised by its new team and must also have taken one hit, while
        // one left over must have taken none. Which of the three are chosen is left open.
        for (TestUnit* minion : minions) {
            if (minion->Team() == CharacterTeam::Player) {
                ++converted;
                EXPECT_TRUE(minion->IsActive());
                EXPECT_EQ(minion->hits.size(), 1u);
            } else {
                EXPECT_TRUE(minion->hits.empty());
            }
        }
        EXPECT_EQ(converted, c.converted);
        EXPECT_EQ(elite->Team(), CharacterTeam::Enemy);
        ClearField();
    }
}

TEST_F(ItemSkillsTest, ABlizzardHitsTheUnitsItWasPlayedOnFourTimesEvenAfterTheyLeave) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    // Four ticks of 25 add up to 100, so with 500 HP the unit outlives them all and a missing hit
    // cannot be put down to its death.
    TestUnit* under = Spawn(MINION, CharacterTeam::Enemy, {0.0f, 2.0f}, 500.0f);
    TestUnit* later = Spawn(MINION, CharacterTeam::Enemy, {0.0f, 40.0f}, 500.0f);
    ASSERT_TRUE(under && later);
    Frames(1);
    Play(AimAt(43301, {0.0f, 0.0f}), {0.0f, 0.0f});
    EXPECT_EQ(under->hits.size(), 1u) << "the first tick at once";
    // It walks out; the other walks in.
    under->transform()->SetPosition({0.0f, 40.0f, 0.0f});
    // The swap happens after the first tick. A blizzard that looked up its targets again on each
    // tick would now hit this unit and lose the other.
    later->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    struct Checkpoint {
        double at;
        std::size_t hits;
    };
    double elapsed = 0.0;
    // The checkpoints lie around ticks 0.75 s apart: one hit at 0.7, the second by 0.8, the third
    // by 1.55 and the fourth by 2.4. The last, at 3.5, shows that no fifth tick comes at 3.0.
    for (const Checkpoint check : {Checkpoint{0.7, 1}, Checkpoint{0.8, 2}, Checkpoint{1.55, 3},
                                   Checkpoint{2.4, 4}, Checkpoint{3.5, 4}}) {
        // The times count from the play, so only the difference is waited for: from 0.7 to 0.8
        // that is 0.1 s.
        Seconds(check.at - elapsed);
        elapsed = check.at;
        EXPECT_EQ(under->hits.size(), check.hits) << "at " << check.at << " s";
    }
    EXPECT_TRUE(later->hits.empty());
}

TEST_F(ItemSkillsTest, AThunderboltStrikeSkipsAFallenUnitUnderItsCircle) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    // Outside the point's area, each under one of the eight circles: up and right.
    TestUnit* living = Spawn(MINION, CharacterTeam::Enemy, {0.0f, 3.2f}, 500.0f);
    TestUnit* fallen = Spawn(MINION, CharacterTeam::Enemy, {3.2f, 0.0f}, 0.0f);
    ASSERT_TRUE(living && fallen);
    Frames(1);
    // The sound record is emptied just before the play, so the count below holds only what this
    // card set off.
    Engine::AudioBackend::Main().Clear();
    Play(AimAt(43401, {0.0f, 0.0f}), {0.0f, 0.0f});
    EXPECT_TRUE(living->hits.empty() && fallen->hits.empty()) << "neither is in the point's area";
    Seconds(2.0);
    EXPECT_EQ(living->hits.size(), 1u);
    EXPECT_TRUE(fallen->hits.empty());
    // Only one of the eight circles has a living unit under it, so one explosion is expected; a
    // strike that sounded over the fallen unit would make it two.
    const auto sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX_Skill_Explosion1"), 1)
        << "a strike sounds only where it strikes";
}

TEST_F(ItemSkillsTest, ASummonLandsForThePlayerBelowTheDimSetUpForCombat) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    Engine::Random::InitState(3);
    // The aim at y 6 lies inside the dimmed part of the view, so the summon has to come down to y
    // 1.5 and keep its x.
    Play(AimAt(SUMMON, {1.0f, 6.0f}), {1.0f, 6.0f});
    // The unit is looked up by team and id in the character manager, so this also proves that the
    // summon was registered on the player's side, and exactly once.
    const auto summoned =
        InGame::InGameCharacterManager::Instance().GetCharacters(CharacterTeam::Player, SUMMON);
    ASSERT_EQ(summoned.size(), 1u);
    const Engine::Vector3 at = summoned[0]->transform()->Position();
    EXPECT_NEAR(at.x, 1.0f, 0.1f);
    EXPECT_NEAR(at.y, 1.5f, 0.1f) << "the dim's lower edge";
    EXPECT_TRUE(summoned[0]->IsActive());
}

}  // namespace
