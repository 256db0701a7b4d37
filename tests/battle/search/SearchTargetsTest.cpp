// Target searches over the character manager's snapshots: living units of a team within the
// distance (the limit included), in the searcher's order, ties in spawn order, at most count.
#include "battle/search/SearchTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include "battle/search/SearchTargetHelper.h"
#include "tests/battle/BattleFixture.h"

namespace {

using namespace BattleTest;
using Quillmoor::Character::SearchTargetHelper;
using Tamsel::Zqv::SearchType;
using Tamsel::Zqv::TargetType;

// A test fills the board with labelled units and then compares lists of labels, so one comparison
// checks both who was found and in which order, and a failure prints readable names.
class SearchTargetsTest : public BattleFixture {
protected:
    // gtest calls only the most derived SetUp, so this override has to run the base one itself,
    // and does so before it boots the battle.
    void SetUp() override {
        BattleFixture::SetUp();
        MountAndBootBattle();
    }

    // Works for hits that are TestUnit objects: the cast gives null for another IHittable, and the
    // label is read straight from its result.
    static std::vector<std::string> Labels(const std::vector<IHittable*>& units) {
        std::vector<std::string> out;
        for (IHittable* unit : units)
            out.push_back(dynamic_cast<TestUnit*>(unit)->label);
        return out;
    }

    // The default origin makes a unit's distance the length of its spawn position, so a unit at
    // {-1, 0, 0} is at distance 1.
    static std::vector<std::string> Search(SearchType type, int count, float distance,
                                           CharacterTeam team = CharacterTeam::Enemy,
                                           Engine::Vector3 from = {}) {
        return Labels(
            SearchTargetHelper::GetSearcher(type)->SearchTargets(from, team, count, distance));
    }
};

// right1 and left1 are both at distance 1 and deep2 lies on another axis at 2, so ordering by one
// coordinate would not give the expected lists. right1 was spawned before left1 and therefore wins
// the tie.
TEST_F(SearchTargetsTest, TheNearestSearcherOrdersByDistanceWithSpawnOrderOnTies) {
    TestUnit::Spawn(CharacterTeam::Enemy, {3, 0, 0}, 10, "at3");
    TestUnit::Spawn(CharacterTeam::Enemy, {1, 0, 0}, 10, "right1");
    // Just beyond the limit of 3 that at3 meets exactly, so this unit is what separates the
    // limited result from the unlimited one.
    TestUnit::Spawn(CharacterTeam::Enemy, {3.001f, 0, 0}, 10, "past3");
    TestUnit::Spawn(CharacterTeam::Enemy, {-1, 0, 0}, 10, "left1");
    TestUnit::Spawn(CharacterTeam::Enemy, {0, 0, 2}, 10, "deep2");
    // The fallen unit and the ally are the two closest to the origin. If the health or the team
    // filter let one through, it would head the list.
    TestUnit::Spawn(CharacterTeam::Enemy, {0.5f, 0, 0}, 0, "fallen");
    TestUnit::Spawn(CharacterTeam::Player, {0.2f, 0, 0}, 10, "ally");

    struct Case {
        const char* name;
        int count;
        float distance;
        std::vector<std::string> expected;
    };
    // In the last case the reach of 0.5 still covers the ally at 0.2 and, with the limit included,
    // the fallen unit at 0.5. The empty result thus comes from the filters and not from an empty
    // area.
    const std::vector<Case> cases = {
        {"within 3, the limit included", 10, 3.0f, {"right1", "left1", "deep2", "at3"}},
        {"ties come in spawn order", 2, 3.0f, {"right1", "left1"}},
        {"unlimited", 10, FLT_MAX, {"right1", "left1", "deep2", "at3", "past3"}},
        {"count 0", 0, FLT_MAX, {}},
        {"a negative count", -1, FLT_MAX, {}},
        {"nothing in reach", 5, 0.5f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search(SearchType::Nearest, c.count, c.distance), c.expected);
    }
    // The same board searched for the other team: five living enemies are in reach and none of
    // them may appear.
    EXPECT_EQ(Search(SearchType::Nearest, 5, FLT_MAX, CharacterTeam::Player),
              (std::vector<std::string>{"ally"}));
}

TEST_F(SearchTargetsTest, TheRandomSearcherDrawsOncePerCandidateFromTheSeededStream) {
    for (int i = 0; i < 6; ++i)
        TestUnit::Spawn(CharacterTeam::Enemy, {static_cast<float>(i), 0, 0}, 10,
                        "u" + std::to_string(i));
    // Out of reach at 100 against the limit of 10. It must neither be returned nor use up a draw.
    TestUnit::Spawn(CharacterTeam::Enemy, {100, 0, 0}, 10, "far");

    Engine::Random::InitState(42);
    const auto first = Search(SearchType::Random, 6, 10.0f);
    // The value drawn right after the search marks where the search left the stream. It is
    // compared below with the seventh value of a fresh stream.
    const float next = Engine::Random::Gameplay().Value();
    Engine::Random::InitState(42);
    EXPECT_EQ(Search(SearchType::Random, 6, 10.0f), first) << "the same seed, the same order";

    // Six candidates in reach, six draws: the stream is where six draws leave it.
    Engine::Random::InitState(42);
    // Replays six plain draws from the same seed. A draw for the unit out of reach, or a second
    // one per candidate, would leave the search at another position and the next values would
    // differ.
    for (int i = 0; i < 6; ++i)
        (void)Engine::Random::Gameplay().Value();
    EXPECT_EQ(Engine::Random::Gameplay().Value(), next);

    // Which order the seed gives is not fixed here. Six results without the far unit are enough,
    // and the size check also rules out an empty list matching itself above.
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(std::count(first.begin(), first.end(), "far"), 0);
    EXPECT_EQ(Search(SearchType::Random, 2, 10.0f).size(), 2u);
    EXPECT_TRUE(Search(SearchType::Random, 0, 10.0f).empty());
}

TEST_F(SearchTargetsTest, TheHPSearchersLeaveUnitsAtFullHealthOut) {
    // Maximum HP is the unit's final stat: units made from the 20-HP test row.
    auto spawn = [](const char* label, float hp) {
        // Built by hand because units from TestUnit::Spawn count as being at full health, as the
        // next test shows, and these searches would skip them.
        auto* unit = dynamic_cast<TestUnit*>(Engine::Assets::Main()
                                                 .Instantiate(TEST_UNIT_KEY, nullptr)
                                                 .Value()
                                                 ->GetComponent<TestUnit>());
        // Label and HP are set before Initialize so that they are in place when it runs. The value
        // ends up as the current HP: 10 of 20 is found as wounded, 20 of 20 is not.
        unit->label = label;
        unit->maxHp = hp;
        unit->Initialize(TEST_MINION, CharacterTeam::Enemy);
        // Enters the unit in the character manager, which is where the searches look. The shared
        // position {} keeps distance out of the result.
        Quillmoor::InGame::InGameCharacterManager::Instance().BindCharacter(unit, nullptr, {},
                                                                            CharacterTeam::Enemy);
        return unit;
    };
    spawn("full", 20);
    spawn("half", 10);
    spawn("quarter", 5);
    spawn("alsoHalf", 10);
    // Below the maximum but not alive: with 0 HP it would come first in the MinCurrentHP result if
    // it counted.
    spawn("fallen", 0);

    EXPECT_EQ(Search(SearchType::MinCurrentHP, 5, FLT_MAX),
              (std::vector<std::string>{"quarter", "half", "alsoHalf"}));
    // Not the reverse of the list above, which would put alsoHalf before half. Units with equal HP
    // keep spawn order in both directions.
    EXPECT_EQ(Search(SearchType::MaxCurrentHP, 5, FLT_MAX),
              (std::vector<std::string>{"half", "alsoHalf", "quarter"}));
    EXPECT_EQ(Search(SearchType::MaxCurrentHP, 1, FLT_MAX), (std::vector<std::string>{"half"}));
}

// Units from Spawn start at their own maximum, so nobody qualifies even though both are alive and
// in reach.
TEST_F(SearchTargetsTest, TheHPSearchersFindNobodyOnATeamAtFullHealth) {
    TestUnit::Spawn(CharacterTeam::Enemy, {}, 10, "a");
    TestUnit::Spawn(CharacterTeam::Enemy, {}, 10, "b");
    EXPECT_TRUE(Search(SearchType::MinCurrentHP, 5, FLT_MAX).empty());
    EXPECT_TRUE(Search(SearchType::MaxCurrentHP, 5, FLT_MAX).empty());
}

TEST_F(SearchTargetsTest, EverySearchTypeButNoneHasASearcher) {
    EXPECT_EQ(SearchTargetHelper::GetSearcher(SearchType::None), nullptr);
    // The cast gives null both for a missing searcher and for one of another class, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<Quillmoor::Character::SearchTarget_Nearest*>(
                  SearchTargetHelper::GetSearcher(SearchType::Nearest)),
              nullptr);
    EXPECT_NE(dynamic_cast<Quillmoor::Character::SearchTarget_Random*>(
                  SearchTargetHelper::GetSearcher(SearchType::Random)),
              nullptr);
    EXPECT_NE(dynamic_cast<Quillmoor::Character::SearchTarget_MinCurrentHP*>(
                  SearchTargetHelper::GetSearcher(SearchType::MinCurrentHP)),
              nullptr);
    EXPECT_NE(dynamic_cast<Quillmoor::Character::SearchTarget_MaxCurrentHP*>(
                  SearchTargetHelper::GetSearcher(SearchType::MaxCurrentHP)),
              nullptr);
    EXPECT_EQ(SearchTargetHelper::GetSearcher(SearchType::Nearest),
              SearchTargetHelper::GetSearcher(SearchType::Nearest))
        << "one shared instance";
}

TEST_F(SearchTargetsTest, ATargetTypeMeansATeamForTheOwner) {
    struct Case {
        TargetType type;
        CharacterTeam owner;
        CharacterTeam expected;
    };
    // Only Enemy turns the owner's team around. None, Hero, Ally and Self hand it back unchanged,
    // whichever side the owner is on.
    const std::vector<Case> cases = {
        {TargetType::None, CharacterTeam::Player, CharacterTeam::Player},
        {TargetType::Hero, CharacterTeam::Enemy, CharacterTeam::Enemy},
        {TargetType::Ally, CharacterTeam::Player, CharacterTeam::Player},
        {TargetType::Self, CharacterTeam::Enemy, CharacterTeam::Enemy},
        {TargetType::Enemy, CharacterTeam::Player, CharacterTeam::Enemy},
        {TargetType::Enemy, CharacterTeam::Enemy, CharacterTeam::Player},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(SearchTargetHelper::GetCharacterTeam(c.type, c.owner), c.expected);
    }
    // Has to be checked before the Minion call below, which logs this very message.
    EXPECT_FALSE(log.Contains("not a valid target type"));
    // A type that is not valid still yields a team, here Enemy for a Player owner, next to the
    // logged error.
    EXPECT_EQ(SearchTargetHelper::GetCharacterTeam(TargetType::Minion, CharacterTeam::Player),
              CharacterTeam::Enemy);
    EXPECT_TRUE(log.Contains("Minion is not a valid target type", Engine::LogLevel::Error));
    EXPECT_EQ(SearchTargetHelper::GetOppositeTeam(CharacterTeam::Player), CharacterTeam::Enemy);
    EXPECT_EQ(SearchTargetHelper::GetOppositeTeam(CharacterTeam::Enemy), CharacterTeam::Player);
}

// Both units stand on the same spot, so only the transform and the team can tell them apart.
TEST_F(SearchTargetsTest, AColliderTransformFindsItsUnitInTheTeam) {
    TestUnit* enemy = TestUnit::Spawn(CharacterTeam::Enemy, {}, 10, "enemy");
    TestUnit* player = TestUnit::Spawn(CharacterTeam::Player, {}, 10, "player");
    EXPECT_EQ(SearchTargetHelper::FindCharacter(CharacterTeam::Enemy, enemy->transform()), enemy);
    // A transform that belongs to a unit of the other team finds nobody, just like a null one.
    EXPECT_EQ(SearchTargetHelper::FindCharacter(CharacterTeam::Enemy, player->transform()),
              nullptr);
    EXPECT_EQ(SearchTargetHelper::FindCharacter(CharacterTeam::Player, player->transform()),
              player);
    EXPECT_EQ(SearchTargetHelper::FindCharacter(CharacterTeam::Player, nullptr), nullptr);
}

}  // namespace
