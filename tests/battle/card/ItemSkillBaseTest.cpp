// A played card pays once and repeats its effect; what it does to a unit follows its skill row;
// the summoning card lands below its dim; what a card sends onto the field (meteors, waves,
// delayed strikes) goes on after the card's object is released, reading nothing of it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/buff/BuffContainer.h"
#include "battle/card/Create_Character.h"
#include "battle/card/Meteor.h"
#include "battle/card/WaterWave.h"
#include "battle/card/itemskills/ItemSkill_Meteor.h"
#include "battle/skill/SkillContainer.h"
#include "tests/battle/card/CardFixture.h"

namespace {

using namespace CardTest;
using Character::CharacterTeam;
using Engine::Vector2;

// Card ids of the content (their skill rows are the card id x 10 + level).
constexpr int CROSS_BOMB = 43101;
constexpr int THORN = 43102;
constexpr int VINE = 43103;
constexpr int WATER_CANNON = 43104;
constexpr int ADVANCE = 43201;
constexpr int BLIZZARD = 43301;
constexpr int WATER_WAVE = 43302;
constexpr int THUNDERBOLT = 43401;
constexpr int METEOR = 43501;
constexpr int SUMMON_KNIGHT = 11101;

// A skill row edited in place: the first row with that ID.
void EditSkill(nlohmann::json& rows, int id, const std::function<void(nlohmann::json&)>& edit) {
    // Edits the first match and stops, so a later row with the same ID keeps its values.
    for (auto& row : rows) {
        if (row["ID"] == id) {
            edit(row);
            return;
        }
    }
    // A missing row has to fail, or the test would run on unedited content. FAIL() leaves only
    // this function, so a test has to look at HasFatalFailure() once the battle has started.
    FAIL() << "no skill row " << id;
}

// The battle is not started here, because the data edits a test wants have to be in the Battle it
// hands to StartBattle(). Each test that uses this class directly therefore starts its own.
class ItemSkillBaseTest : public CardFixture {
protected:
    // Moves the camera through the object named PlayerCamera, then runs one frame so that the new
    // position takes effect before a test aims or reads anything that depends on the view.
    void MoveCamera(Vector2 to) {
        Engine::GameObject* follow = Engine::GameObject::Find("PlayerCamera");
        ASSERT_NE(follow, nullptr);
        follow->transform()->SetPosition({to.x, to.y, 0.0f});
        Frames(1);
    }
};

TEST_F(ItemSkillBaseTest, OnePaymentCastsTheRepeatCountRoundedUpAllInTheSameFrame) {
    // The expected number of casts is the repeat value rounded up, with nothing cast at zero or
    // below: 2.5 gives 3, 1.0 gives 1, and -1.0 gives 0.
    struct Case {
        int card;
        float repeat;
        int casts;
    };
    const Case cases[] = {
        {CROSS_BOMB, 2.5f, 3}, {THORN, 1.0f, 1},
        {VINE, 3.0f, 3},       {WATER_CANNON, 0.0f, 0},  // paid, nothing cast
        {ADVANCE, -1.0f, 0},
    };
    Battle battle;
    battle.hand = false;
    // The table is captured by reference, so it must stay alive until the edits have been applied.
    battle.edits["SkillData"] = [&cases](nlohmann::json& rows) {
        for (const Case& c : cases) {
            // Times ten plus one picks the row of level 1: card 43101 edits skill row 431011. The
            // effect key is swapped for the test skill's, so the casts end up in its journal,
            // where they can be counted.
            EditSkill(rows, c.card * 10 + 1, [&c](nlohmann::json& row) {
                row["SkillScriptValue"] = c.repeat;
                row["SkillFxKey"] = TestItemSkill::KEY;
            });
        }
    };
    StartBattle(battle);
    ASSERT_FALSE(HasFatalFailure());

    for (const Case& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.card) + " repeat " + std::to_string(c.repeat));
        // The journal is shared by all cases, so it is emptied before each one; otherwise the
        // casts of the previous card would be counted again.
        TestItemSkill::Journal() = {};
        // The balance is reset as well, so that 10 - NeedMp is the right expectation for each
        // card, whatever the one before it spent.
        Cost().SetValue(10);
        InGame::ItemSkillBase* card = MakeCard(c.card);
        ASSERT_NE(card, nullptr);
        const int needMp =
            Tamsel::DataControl::GetData<Tamsel::Zqv::ItemSkillData>::Find(c.card).NeedMp;
        card->Execute({500.0f, 900.0f});
        EXPECT_EQ(Cost().Value(), 10 - needMp) << "paid once";
        // No frame has run since Execute(), so a repeat put off to a later frame would be missing
        // from this count.
        ASSERT_EQ(static_cast<int>(TestItemSkill::Journal().casts.size()), c.casts);
        // Each cast noted the balance it saw. A payment made after the casts, or once per repeat,
        // would show up here even if the final balance happened to be right. With no casts the
        // loop has nothing to check, and the payment is covered above.
        for (int cost : TestItemSkill::Journal().costAtCast)
            EXPECT_EQ(cost, 10 - needMp) << "the cost is paid before the casts";
        for (Vector2 at : TestItemSkill::Journal().casts)
            EXPECT_EQ(at, (Vector2{500.0f, 900.0f}));
        card->Clear();
        Frames(1);
    }
}

TEST_F(ItemSkillBaseTest, ASkillCardCastsTheSkillOfTheLevelThePlayerOwns) {
    struct Case {
        const char* what;
        int card;
        int level;  // 0: as the new player owns it
        int skill;
    };
    // The expected row is the card id times ten plus the level: 43101 at level 3 gives 431013, and
    // the character card 11101 at level 1 gives 111011.
    const Case cases[] = {
        {"a character card casts its own skill", SUMMON_KNIGHT, 0, 111011},
        {"a skill card at its first level", CROSS_BOMB, 0, 431011},
        {"a skill card grown to level 3", CROSS_BOMB, 3, 431013},
        {"a skill card at its last level", CROSS_BOMB, 5, 431015},
    };
    Battle battle;
    battle.hand = false;
    StartBattle(battle);
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is written into the player's own growth record and is not put back. The cases
        // that rely on the starting level must therefore come before those that raise it.
        if (c.level > 0) {
            auto growth = Save()->GetGrowthData(c.card);
            ASSERT_NE(growth, nullptr) << "the new player owns the card";
            growth->Level = c.level;
        }
        // The card is made after the level has been set, so it cannot pick up the level of the
        // previous case.
        InGame::ItemSkillBase* card = MakeCard(c.card);
        ASSERT_NE(card, nullptr);
        const InGame::CastContext cast = card->TakeCastContext();
        ASSERT_NE(cast.skillData, nullptr);
        EXPECT_EQ(cast.skillData->ID, c.skill);
        EXPECT_EQ(cast.itemSkillData->ID, c.card);
        card->Clear();
        Frames(1);
    }
}

TEST_F(ItemSkillBaseTest, ASummonLandsBelowTheDimWhereverTheCameraIs) {
    Battle battle;
    battle.hand = false;
    StartBattle(battle);
    ASSERT_FALSE(HasFatalFailure());
    // The landing keeps the aimed x and takes the lower of the aimed y and the camera's y plus
    // 1.5. With the camera at y 20 an aim at 26 lands at 21.5, while an aim at 18 stays where it
    // is.
    struct Case {
        Vector2 camera;
        Vector2 aim;
        Vector2 lands;
    };
    // The dim covers the view from 1.5 above the camera centre up.
    const Case cases[] = {
        {{0.0f, 0.0f}, {1.0f, -3.0f}, {1.0f, -3.0f}},
        {{0.0f, 0.0f}, {-2.0f, 1.5f}, {-2.0f, 1.5f}},
        {{0.0f, 0.0f}, {2.0f, 5.0f}, {2.0f, 1.5f}},
        {{0.0f, 20.0f}, {0.5f, 26.0f}, {0.5f, 21.5f}},
        {{0.0f, 20.0f}, {0.5f, 18.0f}, {0.5f, 18.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("camera y " + std::to_string(c.camera.y) + ", aim " + std::to_string(c.aim.x) +
                     ", " + std::to_string(c.aim.y));
        MoveCamera(c.camera);
        InGame::ItemSkillBase* card = MakeCard(SUMMON_KNIGHT);
        // Checks that the summon row yields the class whose landing rule is tested, so the numbers
        // below cannot come from another card's indicator.
        ASSERT_NE(dynamic_cast<InGame::Create_Character*>(card), nullptr);
        card->SetActive(true);
        // The returned point is compared without playing the card; this covers where the indicator
        // is drawn, not the unit that would land there.
        const Vector2 drawn = card->UpdateIndicatorPosition(c.aim);
        EXPECT_NEAR(drawn.x, c.lands.x, 1e-4f);
        EXPECT_NEAR(drawn.y, c.lands.y, 1e-4f);
        card->Clear();
        Frames(1);
    }
}

TEST_F(ItemSkillBaseTest, AMeteorCardWithNoEnemyDropsTwelveMeteorsAroundTheCameraCentre) {
    Battle battle;
    battle.hand = false;
    StartBattle(battle);
    ASSERT_FALSE(HasFatalFailure());
    // Moving the camera off the origin separates the two possible centres: the landings are
    // expected between y 4 and y 16, not around y 0.
    MoveCamera({0.0f, 10.0f});
    InGame::ItemSkillBase* card = AimAt(METEOR, {0.0f, 12.0f});
    ASSERT_NE(card, nullptr);
    Play(card, {0.0f, 12.0f});

    // Each meteor's last place before it went (a landing releases it).
    std::map<const InGame::Meteor*, Vector2> seen;
    // Landings are found by comparing two frames: a meteor that was in the previous map and is
    // missing from the current one has landed, and its last known position is kept.
    std::vector<Vector2> landed;
    std::vector<double> started;
    // At 60 frames a second this is six seconds. Twelve starts a quarter second apart take 2.75 s,
    // which leaves the last meteor about three seconds to fall.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        // The pointers serve as keys only. A meteor that has landed is released, so its position
        // is copied while it is still there and is not read through the pointer later.
        std::map<const InGame::Meteor*, Vector2> now;
        for (InGame::Meteor* meteor : Engine::Object::FindObjectsOfType<InGame::Meteor>()) {
            const Engine::Vector3 p = meteor->transform()->Position();
            now[meteor] = {p.x, p.y};
            if (!seen.contains(meteor))
                started.push_back(Engine::Time::UnscaledElapsedTime());
        }
        for (const auto& [meteor, at] : seen) {
            if (!now.contains(meteor))
                landed.push_back(at);
        }
        // The maps change over only after both comparisons. Done earlier, the two would be equal
        // and no start or landing would be noticed.
        seen = std::move(now);
        Frames(1);
    }
    EXPECT_TRUE(seen.empty()) << "every meteor has landed";
    // The count is asserted before the loop, because a loop over an empty list would pass without
    // checking a position.
    ASSERT_EQ(landed.size(), 12u);
    for (Vector2 at : landed) {
        EXPECT_LE(std::abs(at.x - 0.0f), 6.0f);
        EXPECT_LE(std::abs(at.y - 10.0f), 6.0f);
    }
    ASSERT_EQ(started.size(), 12u);
    // Starts are noticed once per frame, and a frame lasts about 0.017 s, so the tolerance of 0.02
    // allows for a start seen one frame late.
    for (std::size_t i = 1; i < started.size(); ++i)
        EXPECT_NEAR(started[i] - started[i - 1], 0.25, 0.02) << "one every quarter second";
    EXPECT_EQ(InGame::InGameStageManager::Instance().BattleScope().TaskCount(), 0);
}

TEST_F(ItemSkillBaseTest, DelayedCastsRunToTheirEndAfterTheCardsObjectIsReleased) {
    Battle battle;
    battle.hand = false;
    StartBattle(battle);
    ASSERT_FALSE(HasFatalFailure());
    // The cards run one after another in the same battle. Each has to bring the task count back to
    // zero, or its leftovers would be blamed on the next card.
    for (int id : {BLIZZARD, METEOR, THUNDERBOLT, WATER_CANNON, WATER_WAVE}) {
        SCOPED_TRACE("card " + std::to_string(id));
        InGame::ItemSkillBase* card = AimAt(id, {0.5f, 2.0f});
        ASSERT_NE(card, nullptr);
        // This handle does not keep the object alive; it only tells whether it still exists. After
        // the release the plain pointer must not be used.
        Engine::Ref<InGame::ItemSkillBase> held = card;
        Play(card, {0.5f, 2.0f});
        Frames(1);
        EXPECT_FALSE(held.IsAlive()) << "released when the drag ends";
        // Under the address sanitizer a read of the released object fails here.
        Seconds(6.0);
        EXPECT_EQ(InGame::InGameStageManager::Instance().BattleScope().TaskCount(), 0);
        EXPECT_TRUE(Engine::Object::FindObjectsOfType<InGame::Meteor>().empty());
        EXPECT_TRUE(Engine::Object::FindObjectsOfType<InGame::WaterWave>().empty())
            << "a wave ends above the view";
    }
}

TEST_F(ItemSkillBaseTest, TheBattlesTeardownEndsDelayedCastsMidWay) {
    Battle battle;
    battle.hand = false;
    StartBattle(battle);
    ASSERT_FALSE(HasFatalFailure());
    // The cards are played back to back, so their delayed parts are pending together when the
    // scope is cancelled.
    for (int id : {BLIZZARD, METEOR, THUNDERBOLT, WATER_CANNON})
        Play(AimAt(id, {0.0f, 1.0f}), {0.0f, 1.0f});
    // After 0.3 s work is still outstanding: the water cannon strikes at 0.75 s and most of the
    // meteors have yet to start. The check that follows proves there is something to cancel.
    Seconds(0.3);
    EXPECT_GT(InGame::InGameStageManager::Instance().BattleScope().TaskCount(), 0);
    InGame::InGameStageManager::Instance().BattleScope().Cancel();
    // Frames keep running after Cancel(), so a cast that went on regardless would act on the
    // battle here. The count is read afterwards, which leaves the tasks time to unwind.
    Seconds(4.0);
    EXPECT_EQ(InGame::InGameStageManager::Instance().BattleScope().TaskCount(), 0);
}

// ---- with the units, the roster and the skill records of the battle ------------------------

class ItemSkillHitTest : public ItemSkillBaseTest {
protected:
    // The battle starts here with the content unedited, so these tests only have to place units
    // and play.
    void SetUp() override {
        ItemSkillBaseTest::SetUp();
        Battle battle;
        battle.hand = false;
        StartBattle(battle);
    }
};

TEST_F(ItemSkillHitTest, OnlyASurvivorKeepsTheCardsBuffsAndSkills) {
    // The thorn card hits for 45 and adds buff 6001.
    struct Case {
        const char* what;
        float hp;
        int hits;
        bool buffed;
    };
    // The hit comes first and the buff depends on what is left: 100 - 45 leaves 55 and the buff is
    // added, 30 - 45 falls below zero and it is not. At 0 HP even the hit is skipped.
    const Case cases[] = {
        {"a unit that survives", 100.0f, 1, true},
        {"a unit the hit fells", 30.0f, 1, false},
        {"a unit already at 0 HP", 0.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUnit* unit = Spawn(12101, CharacterTeam::Enemy, {0.0f, 2.0f}, c.hp);
        ASSERT_NE(unit, nullptr);
        Frames(1);
        InGame::ItemSkillBase* card = AimAt(THORN, {0.0f, 2.0f});
        ASSERT_NE(card, nullptr);
        // HitSkill() is called directly with the card's context, so exactly one application is
        // tested, without the indicator or the repeat count having a say.
        InGame::ItemSkillBase::HitSkill(card->TakeCastContext(), unit);
        ASSERT_EQ(static_cast<int>(unit->hits.size()), c.hits);
        if (c.hits > 0) {
            EXPECT_FLOAT_EQ(unit->hits[0], 45.0f) << "SkillBaseDamage x SkillValue[0]";
        }
        ASSERT_NE(unit->Buff(), nullptr);
        EXPECT_EQ(unit->Buff()->HasBuff(6001), c.buffed);
        card->Clear();
        // The unit is removed before the next case, which spawns its own on the same spot.
        Engine::Object::Destroy(unit->gameObject());
        Frames(1);
    }
}

TEST_F(ItemSkillHitTest, AWaveHitsAndPushesEachUnitItCrossesOnce) {
    // Two enemies on the wave's column, one beside it, a player unit on it.
    TestUnit* first = Spawn(12101, CharacterTeam::Enemy, {0.0f, -1.0f});
    TestUnit* second = Spawn(12101, CharacterTeam::Enemy, {0.0f, 3.0f});
    TestUnit* beside = Spawn(12101, CharacterTeam::Enemy, {3.0f, 3.0f});
    // The ally stands on the column between the two enemies, so the wave has to pass it; only its
    // team can spare it.
    TestUnit* ally = Spawn(12101, CharacterTeam::Player, {0.0f, 1.0f});
    ASSERT_TRUE(first && second && beside && ally);
    Frames(1);
    Play(AimAt(WATER_WAVE, {0.0f, 0.0f}), {0.0f, 0.0f});
    // The wave crosses the view in about a second; the second unit steps out of its way and
    // back every frame, so it meets the wave again and again.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        // Even steps put the unit at x 3, odd ones back at x 0, after the frame has run. Ninety
        // frames are 1.5 s, longer than the crossing, so a wave that forgot a unit on leaving it
        // would hit it again.
        second->transform()->SetPosition({i % 2 == 0 ? 3.0f : 0.0f, 3.0f, 0.0f});
    }
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_EQ(second->hits.size(), 1u) << "once per unit";
    EXPECT_TRUE(beside->hits.empty());
    EXPECT_TRUE(ally->hits.empty()) << "the card's target type is the enemy";
}

TEST_F(ItemSkillHitTest, AMeteorLandsOnItsTargetAndHitsWhatItsCircleCovers) {
    // The screen's edge: the meteor still lands there.
    TestUnit* edge = Spawn(12101, CharacterTeam::Enemy, {3.9f, 6.5f});
    TestUnit* near = Spawn(12101, CharacterTeam::Enemy, {3.9f, 5.9f});
    TestUnit* far = Spawn(12101, CharacterTeam::Enemy, {-3.0f, -2.0f});
    ASSERT_TRUE(edge && near && far);
    // The meteor is made straight from its prefab, without a card, so the target is exact and no
    // random spread is involved.
    auto* meteor = Quillmoor::Common::AddressableUtil::Instantiate<InGame::Meteor>(
        InGame::ItemSkill_Meteor::PrefabKey, nullptr);
    ASSERT_NE(meteor, nullptr);
    std::vector<Character::IHittable*> struck;
    // The meteor reports what it strikes through this callback, which here only records. The list
    // is captured by reference and must outlive the fall.
    meteor->Initialize({3.9f, 6.5f},
                       [&struck](Character::IHittable* unit) { struck.push_back(unit); });
    Seconds(2.1);
    // The unit 0.6 below the target is inside the circle, the one about 11 away is not. The
    // comparison also fixes the order of the reports.
    EXPECT_EQ(struck, (std::vector<Character::IHittable*>{edge, near}));
}

}  // namespace
