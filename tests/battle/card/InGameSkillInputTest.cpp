// The hand as a player meets it: cards dealt from the deck, pressed, dragged above the cancel
// line and released, all through scripted pointer events and the real event system; a played
// slot refilled from the preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/InGameReadyState.h"
#include "core/ui/UIShakeEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/battle/card/CardFixture.h"

namespace {

using namespace CardTest;
using Engine::Vector2;

// Six cards against a deal of four, three slots and the preview, leave two cards undealt, so a
// refill has something to draw that is not already in the hand.
const std::vector<std::int32_t> NEW_PLAYER_DECK{11101, 11102, 11201, 43101, 43102, 43201};

// Every card casts through the test's card object.
void EveryCardIsATestCard(nlohmann::json& rows) {
    // Only rows whose key starts with the prefix are redirected, and the rest keep their own keys.
    // Searching backwards from position 0 can match nowhere but at the start, which makes `rfind`
    // a plain prefix test.
    for (auto& row : rows) {
        // The conversion throws if a row has no string under this key, so a malformed table stops
        // the test instead of being passed over.
        const std::string key = row["SkillFxKey"];
        if (key.rfind("ItemSkill_", 0) == 0)
            row["SkillFxKey"] = TestItemSkill::KEY;
    }
}

// The price comes from the loaded skill data, so a test can check the payment for whichever card
// the deal happened to put in a slot.
int NeedMp(int id) {
    return Tamsel::DataControl::GetData<Tamsel::Zqv::ItemSkillData>::Find(id).NeedMp;
}

class HandTest : public CardFixture {
protected:
    // Fills in the default deck only when the test gave none, but replaces whatever edit the test
    // set for "SkillData". A test that needs its own edit of that table has to call StartBattle
    // directly, as ACardWhoseObjectCannotBeMadeIsNotPickedUp does.
    void Start(Battle battle = {}) {
        if (battle.deck.empty())
            battle.deck = NEW_PLAYER_DECK;
        battle.edits["SkillData"] = EveryCardIsATestCard;
        StartBattle(battle);
    }

    /// The hand's cards as the slots show them, then the preview's.
    std::vector<int> Shown() const {
        // The order matches `userItemSkillIds`, slots first and the preview at index 3, so the two
        // lists can be compared directly to show that the screen and the model agree.
        std::vector<int> ids;
        for (const auto& slot : Input()->Slots())
            ids.push_back(slot->ItemSkillId());
        ids.push_back(Input()->NextSlot()->ItemSkillId());
        return ids;
    }

    /// A finger from slot `index` to `to`, then up; returns when it is up.
    void DragSlot(int index, Vector2 to, double duration = 0.3) {
        // The two extra frames at 60 per second let the final up event be handled: a 0.3 s drag
        // waits about 0.333 s. The refill of a played slot is still under way on return, so a test
        // that reuses the slot must wait longer.
        Script()->Drag(Now(), SlotPoint(index), to, duration);
        Seconds(duration + 2.0 / 60.0);
    }

    // One point on each side of the cancel line, with y growing upwards from the bottom of the
    // screen. They share an x, so moving between them changes nothing but the height.
    static constexpr Vector2 HIGH{310.0f, 900.0f};
    static constexpr Vector2 LOW{310.0f, 200.0f};
};

// ---- the deal ---------------------------------------------------------------------------

struct DealCase {
    const char* name;
    std::vector<std::int32_t> deck;
    std::vector<std::int32_t> tutorial;  // empty: no lesson runs
    bool firstInGame = false;
    const char* scene = "InGameScene";
    /// Expected first card (0: any of the deck); how many places are filled.
    int firstCard = 0;
    int filled = 4;
    // The expected value of the save's first-battle flag after the deal. It ends false where the
    // first-battle rule was applied or the flag was never set, and stays true where the rule did
    // not apply.
    bool flagAfter = false;
};

class DealTest : public HandTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealTest, TheHandIsDealtByTheDealRules) {
    const DealCase& c = GetParam();
    Engine::Ref<TestTutorial> lesson;
    // The lesson has to be registered before Start, because the cards are dealt while the battle
    // starts and a later lesson could not influence them.
    if (!c.tutorial.empty()) {
        lesson = Engine::GameObject::Create("Tutorial")->AddComponent<TestTutorial>();
        lesson->deck = c.tutorial;
        // Keeps the lesson's object alive when the battle scene is loaded; otherwise the load
        // would destroy it before the deal could ask for its cards.
        Engine::Object::DontDestroyOnLoad(lesson->gameObject());
        InGame::InGameTutorial::Register(lesson.Get());
    }
    Battle battle;
    battle.deck = c.deck;
    battle.firstInGame = c.firstInGame;
    battle.scene = c.scene;
    Start(battle);
    // A fatal assertion inside a helper returns only from that helper, so the test has to look for
    // the failure itself before it touches a hand that may not exist.
    ASSERT_FALSE(HasFatalFailure());

    const std::vector<int> ids = Input()->userItemSkillIds;
    // Fatal because the code below indexes the list and compares it with four-entry lists.
    ASSERT_EQ(ids.size(), 4u) << "three slots and the preview";
    EXPECT_EQ(Shown(), ids);
    std::set<int> distinct;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (static_cast<int>(i) < c.filled) {
            EXPECT_NE(ids[i], 0);
            distinct.insert(ids[i]);
            if (c.tutorial.empty()) {
                // A count of exactly one says both that the card belongs to the deck and that the
                // deck lists it once. A lesson's cards are exempt, as they are checked against the
                // lesson's own list instead.
                EXPECT_TRUE(std::ranges::count(c.deck, ids[i]) == 1) << ids[i] << " is a deck card";
            }
        } else {
            EXPECT_EQ(ids[i], 0) << "an empty place";
        }
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), c.filled) << "distinct cards";
    if (!c.tutorial.empty()) {
        // The expected hand is the lesson's first `filled` cards padded with zeros, so {43101,
        // 11101} with `filled` 2 becomes {43101, 11101, 0, 0}. With the five-card lesson the fifth
        // card, 43201, is left out. `filled` must not exceed the lesson's length, or the range
        // would run past its end.
        std::vector<int> scripted(c.tutorial.begin(), c.tutorial.begin() + c.filled);
        scripted.resize(4, 0);
        EXPECT_EQ(ids, scripted) << "the lesson's cards in order";
    }
    if (c.firstCard != 0) {
        EXPECT_EQ(ids[0], c.firstCard);
    }
    EXPECT_EQ(Save()->IsFirstInGame().Value(), c.flagAfter);
    // Covers the three slots only, since the preview at index 3 has no slot to lock. With `filled`
    // 2 just slot 2 is visited, and with `filled` 4 the loop does not run.
    for (int i = c.filled; i < 3; ++i) {
        SCOPED_TRACE("empty slot " + std::to_string(i));
        EXPECT_FALSE(Slot(i)->IsUsable()) << "locked";
        EXPECT_EQ(Slot(i)->ItemSkillId(), 0);
    }
}

// Fields left off the end of a case take the struct's defaults. ANewPlayersFirstBattle therefore
// expects the flag to go from true to false, while the two cases where the rule does not apply
// must spell out the trailing true. The lambda turns each name into part of the test's name, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Deals, DealTest,
    ::testing::Values(
        DealCase{"FromTheDeck", NEW_PLAYER_DECK, {}},
        DealCase{"TheLessonsCards", NEW_PLAYER_DECK, {43101, 11101, 43102, 11102, 43201}},
        DealCase{"ANewPlayersFirstBattle", NEW_PLAYER_DECK, {}, true, "InGameScene", 11201},
        DealCase{"NoFirstBattleRuleInTheTutorialScene",
                 NEW_PLAYER_DECK,
                 {},
                 true,
                 "TutorialScene",
                 0,
                 4,
                 true},
        DealCase{"NoFirstBattleRuleWithoutACharacterCard",
                 {43101, 43102, 43103, 43104, 43201},
                 {},
                 true,
                 "InGameScene",
                 0,
                 4,
                 true},
        DealCase{"ADeckTooSmall", {43101, 43102}, {}, false, "InGameScene", 0, 2},
        DealCase{"AShortLessonDeal", NEW_PLAYER_DECK, {43101, 11101}, false, "InGameScene", 0, 2}),
    [](const ::testing::TestParamInfo<DealCase>& info) { return std::string(info.param.name); });

// ---- aiming and playing -----------------------------------------------------------------

TEST_F(HandTest, AReleaseAboveTheLinePlaysTheCardWhereTheAimIsAndPaysItsCost) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    const int card = Slot(0)->ItemSkillId();
    const int cost = Cost().Value();

    auto script = Script();
    script->Drag(Now(), SlotPoint(0), HIGH, 0.3);
    // Stops inside the 0.3 s drag, with the finger still down, so the checks below see the card
    // being aimed. The later 0.15 s brings the total to 0.35 s, past the release.
    Seconds(0.2);
    EXPECT_EQ(InGame::InGameSkillSlot::SelectedSlot(), Slot(0));
    EXPECT_FALSE(InGame::InGameSkillInput::IsCanceled());
    EXPECT_FLOAT_EQ(GameSpeed(), 0.2f) << "the battle slows while a card is aimed";
    EXPECT_EQ(TestItemSkill::Journal().made, 1);
    EXPECT_FALSE(TestItemSkill::Journal().aims.empty()) << "the indicator follows the aim";
    Seconds(0.15);

    ASSERT_EQ(TestItemSkill::Journal().casts.size(), 1u);
    // The aim runs ahead of the finger: r = |bottom centre - p| / 9000 + 1.
    const float r = Vector2::Distance({540.0f, 0.0f}, HIGH) / 9000.0f + 1.0f;
    // For HIGH the distance from (540, 0) is about 928.9, so r is about 1.103 and the aim lands
    // near (286.3, 992.9): further left and higher than the finger at (310, 900).
    const Vector2 aim{(HIGH.x - 540.0f) * r + 540.0f, HIGH.y * r};
    EXPECT_NEAR(TestItemSkill::Journal().casts[0].x, aim.x, 0.5f);
    EXPECT_NEAR(TestItemSkill::Journal().casts[0].y, aim.y, 0.5f);
    EXPECT_EQ(Cost().Value(), cost - NeedMp(card));
    EXPECT_EQ(TestItemSkill::Journal().cleared, 1) << "the card's object is released";
    EXPECT_EQ(InGame::InGameSkillSlot::SelectedSlot(), nullptr);
    EXPECT_FLOAT_EQ(GameSpeed(), 1.0f) << "the default speed after the play";
    EXPECT_FALSE(Slot(0)->gameObject()->ActiveSelf()) << "the played slot waits for its refill";
}

TEST_F(HandTest, ACardWhoseObjectCannotBeMadeIsNotPickedUp) {
    // Every card of the deck names a template the game does not have.
    Battle battle;
    // StartBattle is called below in place of Start, which would put its own "SkillData" edit over
    // this one and make every card castable again.
    battle.deck = NEW_PLAYER_DECK;
    battle.edits["SkillData"] = [](nlohmann::json& rows) {
        for (auto& row : rows) {
            const std::string key = row["SkillFxKey"];
            if (key.rfind("ItemSkill_", 0) == 0)
                row["SkillFxKey"] = "ItemSkill_NotInTheGame";
        }
    };
    StartBattle(battle);
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    const std::vector<int> dealt = Input()->userItemSkillIds;
    const int cost = Cost().Value();

    auto script = Script();
    script->Drag(Now(), SlotPoint(0), HIGH, 0.3);
    Seconds(0.2);
    // Checked while the finger is still down, so an empty selection means the card was never
    // picked up, not that it was already released.
    EXPECT_EQ(InGame::InGameSkillSlot::SelectedSlot(), nullptr);
    EXPECT_FLOAT_EQ(GameSpeed(), 1.0f) << "no slow motion for a card that cannot be aimed";
    Seconds(0.2);
    EXPECT_EQ(Cost().Value(), cost) << "nothing paid";
    EXPECT_EQ(Input()->userItemSkillIds, dealt);
    EXPECT_TRUE(Slot(0)->gameObject()->ActiveSelf());
    EXPECT_EQ(Input()->PendingRefills(), 0);
}

TEST_F(HandTest, BelowTheCancelLineTheAimIsOffAndAReleasePlaysNothing) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    const std::vector<int> dealt = Input()->userItemSkillIds;
    const int cost = Cost().Value();
    // An aimed card is moved to another parent, so comparing with the parent remembered here tells
    // whether the card is out of its place or back in it.
    Engine::Transform* home = Slot(0)->transform()->Parent();

    // Up, back down below the line, up again, down again, released there.
    auto script = Script();
    const double t = Now();
    script->Down(t, SlotPoint(0));
    // This first move is already a drag but stays below the line. The card's object must exist by
    // the first checkpoint, because `activeCalls.back()` needs at least one entry, even though the
    // aim is still off.
    script->Move(t + 0.05, {310.0f, 170.0f});
    script->Move(t + 0.10, HIGH);
    struct Checkpoint {
        double at;
        bool aimed;
    };
    script->Move(t + 0.20, LOW);
    script->Move(t + 0.30, HIGH);
    script->Move(t + 0.40, LOW);
    script->Up(t + 0.50, LOW);
    // Each time falls between two scripted moves, so the state has settled: 0.15 lies between the
    // move to HIGH at 0.10 and the one to LOW at 0.20.
    const Checkpoint checkpoints[] = {
        {0.07, false}, {0.15, true}, {0.25, false}, {0.35, true}, {0.45, false}};
    double elapsed = 0.0;
    for (const Checkpoint& check : checkpoints) {
        // Checkpoint times count from the press while Seconds advances by a length, so only the
        // difference is waited: 0.07, then 0.08, then 0.10.
        Seconds(check.at - elapsed);
        elapsed = check.at;
        SCOPED_TRACE("at " + std::to_string(check.at) + " s");
        EXPECT_EQ(InGame::InGameSkillInput::IsCanceled(), !check.aimed);
        EXPECT_FLOAT_EQ(GameSpeed(), check.aimed ? 0.2f : 1.0f);
        EXPECT_EQ(TestItemSkill::Journal().activeCalls.back(), check.aimed)
            << "the indicator shows only while aimed";
        EXPECT_EQ(Slot(0)->transform()->Parent() == home, !check.aimed)
            << "a cancelled card is back in its place";
    }
    Seconds(0.1);
    EXPECT_TRUE(TestItemSkill::Journal().casts.empty());
    EXPECT_EQ(Cost().Value(), cost) << "nothing paid";
    EXPECT_EQ(Input()->userItemSkillIds, dealt) << "the hand is unchanged";
    EXPECT_TRUE(Slot(0)->gameObject()->ActiveSelf());
    EXPECT_EQ(TestItemSkill::Journal().cleared, 1);
    EXPECT_EQ(InGame::InGameSkillSlot::SelectedSlot(), nullptr);
}

TEST_F(HandTest, AReleaseOutsideCombatOrNoLongerCoveredPlaysNothing) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    struct Case {
        const char* what;
        std::function<void()> duringTheDrag;
    };
    const Case cases[] = {
        {"the cost dropped below the card's", [] { Cost().SetValue(0); }},
        {"the wave was cleared (the ready state)",
         [] { System::GameFlowManager::Instance()->PushState<InGame::InGameReadyState>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the cost at zero, so each pass sets it again; otherwise the next
        // press would be refused before a drag could begin. The journal is emptied for the same
        // reason, as its counts add up across passes.
        Cost().SetValue(10);
        TestItemSkill::Journal() = {};
        auto script = Script();
        script->Drag(Now(), SlotPoint(1), {540.0f, 900.0f}, 0.4);
        Seconds(0.2);
        ASSERT_EQ(InGame::InGameSkillSlot::SelectedSlot(), Slot(1));
        // Happens halfway through the 0.4 s drag, after the pick-up has been confirmed, so what
        // refuses the play is the check at release and not the one at the press.
        c.duringTheDrag();
        Seconds(0.3);
        EXPECT_TRUE(TestItemSkill::Journal().casts.empty());
        EXPECT_EQ(TestItemSkill::Journal().made, TestItemSkill::Journal().cleared);
        EXPECT_EQ(InGame::InGameSkillSlot::SelectedSlot(), nullptr);
        EXPECT_FLOAT_EQ(GameSpeed(), 1.0f);
        EXPECT_TRUE(Slot(1)->gameObject()->ActiveSelf());
        EnterCombat();
    }
}

TEST_F(HandTest, APressWithoutTheCostShakesTheCardAndBeginsNoDrag) {
    Battle battle;
    battle.cost = 0;
    Start(battle);
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    int refused = 0;
    Engine::Connection heard = Slot(0)->NoCostCallback().Connect([&refused] { ++refused; });
    auto* shake = Slot(0)->GetComponentInChildren<Quillmoor::UI::UIShakeEffect>();
    ASSERT_NE(shake, nullptr);

    auto script = Script();
    script->Drag(Now(), SlotPoint(0), HIGH, 0.3);
    // Short enough to catch the shake in progress. The further 0.3 s below goes past the scripted
    // release, so a drag that began late would also be noticed.
    Seconds(0.1);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_EQ(refused, 1) << "the cost gauge's no-cost animation";
    EXPECT_FALSE(Slot(0)->IsUsable());
    Seconds(0.3);
    EXPECT_EQ(TestItemSkill::Journal().made, 0) << "no drag begins";
    EXPECT_EQ(InGame::InGameSkillSlot::SelectedSlot(), nullptr);
    EXPECT_FLOAT_EQ(GameSpeed(), 1.0f);
    EXPECT_EQ(Cost().Value(), 0);
}

TEST_F(HandTest, TheCostDecidesHowACardShows) {
    Battle battle;
    // All four cards are dealt, and only 43101 has another price. At most one of the three slots
    // can hold it, so the search below finds a slot costing 3 however the cards fall.
    battle.deck = {11201, 43201, 43104, 43101};  // every card costs 3 but the last
    Start(battle);
    ASSERT_FALSE(HasFatalFailure());
    InGame::InGameSkillSlot* slot = nullptr;
    for (const auto& s : Input()->Slots()) {
        if (NeedMp(s->ItemSkillId()) == 3)
            slot = s.Get();
    }
    ASSERT_NE(slot, nullptr);
    // The argument includes inactive children, so the label is found even if part of the slot is
    // hidden.
    auto* cost = slot->GetComponentInChildren<Engine::Text>(true);
    Engine::GameObject* lock = slot->gameObject()->FindChild("Content/IMG_Lock");
    Engine::GameObject* dim = slot->gameObject()->FindChild("Content/IMG_Dim");
    ASSERT_TRUE(cost && lock && dim);
    EXPECT_EQ(cost->GetText(), "3");
    struct Case {
        int cost;
        bool usable;
    };
    // 2 and 3 sit on either side of the price, showing that an exact match is enough. The order
    // switches the slot on, off and on again, so a display that changed in one direction only
    // would fail.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{0, false}, Case{9, true}}) {
        SCOPED_TRACE("cost " + std::to_string(c.cost));
        Cost().SetValue(c.cost);
        EXPECT_EQ(slot->IsUsable(), c.usable);
        // Green tells the two colours apart, being 1 in white and 0 in red, while the red channel
        // is 1 in both.
        EXPECT_EQ(cost->GetColor().g, c.usable ? 1.0f : 0.0f) << "white, or red";
        EXPECT_EQ(lock->ActiveSelf(), !c.usable);
        EXPECT_EQ(dim->ActiveSelf(), !c.usable);
    }
}

TEST_F(HandTest, AnEmptySlotTakesNoPressAndNoDrag) {
    Battle battle;
    // Two cards fill slots 0 and 1, leaving slot 2 with id 0. Unlike a card that costs too much,
    // the empty slot must not even report a refusal, hence the counter below.
    battle.deck = {43101, 43102};
    Start(battle);
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    ASSERT_EQ(Slot(2)->ItemSkillId(), 0);
    int refused = 0;
    Engine::Connection heard = Slot(2)->NoCostCallback().Connect([&refused] { ++refused; });
    DragSlot(2, {770.0f, 900.0f});
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(TestItemSkill::Journal().made, 0);
    EXPECT_TRUE(Slot(2)->gameObject()->FindChild("Content/IMG_Lock")->ActiveSelf());
}

// EnterCombat is left out on purpose. Being affordable (`IsUsable`) and being switched on
// (`IsActive`) are separate conditions, and this test holds the first true and the second false.
TEST_F(HandTest, ACardIsNotPickedUpBeforeTheHandTakesIt) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    // Dealt and affordable, but the combat has not switched the slots on yet.
    ASSERT_TRUE(Slot(0)->IsUsable());
    ASSERT_FALSE(Slot(0)->IsActive());
    Engine::Transform* home = Slot(0)->transform()->Parent();
    auto script = Script();
    script->Drag(Now(), SlotPoint(0), HIGH, 0.4);
    Seconds(0.2);
    EXPECT_EQ(InGame::InGameSkillSlot::SelectedSlot(), nullptr);
    EXPECT_EQ(TestItemSkill::Journal().made, 0) << "no card object for a slot off";
    EXPECT_FLOAT_EQ(GameSpeed(), 1.0f) << "the battle keeps its pace";
    EXPECT_EQ(Slot(0)->transform()->Parent(), home);
    Seconds(0.3);
    EXPECT_TRUE(TestItemSkill::Journal().casts.empty());
    EXPECT_EQ(Cost().Value(), 10);
}

TEST_F(HandTest, AReleaseWithNoMoveAfterThePickUpPlaysWhereTheFingerIs) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    // The pick-up and the release as the event system sends them, with no drag between.
    Engine::PointerEventData finger;
    // The handlers are called directly with a finger 40 units above its press point, and OnDrag is
    // never sent. The cast must therefore take its aim from the pick-up or the release, not from a
    // position stored by an earlier move.
    finger.position = SlotPoint(1) + Vector2{0.0f, 40.0f};
    finger.pressPosition = SlotPoint(1);
    Slot(1)->OnBeginDrag(finger);
    ASSERT_EQ(InGame::InGameSkillSlot::SelectedSlot(), Slot(1));
    Slot(1)->OnEndDrag(finger);
    ASSERT_EQ(TestItemSkill::Journal().casts.size(), 1u);
    const Vector2 p = finger.position;
    const float r = Vector2::Distance({540.0f, 0.0f}, p) / 9000.0f + 1.0f;
    EXPECT_NEAR(TestItemSkill::Journal().casts[0].x, (p.x - 540.0f) * r + 540.0f, 0.5f);
    EXPECT_NEAR(TestItemSkill::Journal().casts[0].y, p.y * r, 0.5f);
}

TEST_F(HandTest, TheBattleSlowsWhileACardIsAimedUnlessALessonKeepsItsPace) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    struct Case {
        const char* what;
        bool lesson, summon, useSkill;
        float aimed;
    };
    const Case cases[] = {
        {"no lesson", false, false, false, 0.2f},
        {"the summoning lesson", true, true, false, 1.0f},
        {"the skill lesson", true, false, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Ref<TestTutorial> lesson;
        if (c.lesson) {
            lesson = Engine::GameObject::Create("Tutorial")->AddComponent<TestTutorial>();
            lesson->summon = c.summon;
            lesson->useSkill = c.useSkill;
            InGame::InGameTutorial::Register(lesson.Get());
        }
        auto script = Script();
        const double t = Now();
        script->Down(t, SlotPoint(1));
        script->Move(t + 0.05, {540.0f, 600.0f});
        script->Move(t + 0.10, {540.0f, 1000.0f});
        // Going back below the line cancels the aim, so the card stays in the hand and the same
        // slot serves all three cases. The checks fall at 0.15 s while aimed, 0.25 s once
        // cancelled and 0.40 s after the release.
        script->Move(t + 0.20, {540.0f, 150.0f});
        script->Up(t + 0.30, {540.0f, 150.0f});
        Seconds(0.15);
        EXPECT_FLOAT_EQ(GameSpeed(), c.aimed);
        Seconds(0.1);
        EXPECT_FLOAT_EQ(GameSpeed(), 1.0f) << "cancelled";
        Seconds(0.15);
        EXPECT_FLOAT_EQ(GameSpeed(), 1.0f);
        EXPECT_TRUE(TestItemSkill::Journal().casts.empty());
        // Takes the lesson out again so that it cannot affect a later case or test.
        InGame::InGameTutorial::Register(nullptr);
    }
}

TEST_F(HandTest, TheAimRunsAheadOfTheFingerAlikeOnBothSidesOfTheScreen) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    // The two targets, x 240 and 840, are equally far from the bottom centre, about 1044, so both
    // get r of about 1.116. The aims come out near (205.2, 1116) and (874.8, 1116).
    DragSlot(1, {540.0f - 300.0f, 1000.0f});
    // Slot 1 is played twice, so its refill must finish before the second drag can pick up a card
    // there.
    Seconds(1.5);
    DragSlot(1, {540.0f + 300.0f, 1000.0f});
    const auto& casts = TestItemSkill::Journal().casts;
    ASSERT_EQ(casts.size(), 2u);
    EXPECT_NEAR(casts[0].x - 540.0f, -(casts[1].x - 540.0f), 0.01f) << "mirrored";
    EXPECT_NEAR(casts[0].y, casts[1].y, 0.01f) << "as far ahead";
    EXPECT_GT(casts[0].y, 1000.0f) << "ahead of the finger";
}

TEST_F(HandTest, ASecondFingerCannotDragAnotherCardWhileOneIsAimed) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    Engine::Transform* home = Slot(0)->transform()->Parent();
    auto script = Script();
    const double t = Now();
    script->Drag(t, SlotPoint(0), HIGH, 0.6, 0);
    // The second finger presses at 0.1 s and lifts at 0.4 s, entirely within the first finger's
    // drag, which lasts until 0.6 s. The last argument keeps the two pointers apart.
    script->Drag(t + 0.1, SlotPoint(1), {540.0f, 1100.0f}, 0.3, 1);
    Seconds(0.8);
    EXPECT_EQ(TestItemSkill::Journal().made, 1) << "the second card stays in the hand";
    EXPECT_EQ(TestItemSkill::Journal().casts.size(), 1u) << "only the aimed card plays";
    EXPECT_EQ(TestItemSkill::Journal().cleared, TestItemSkill::Journal().made);
    EXPECT_EQ(InGame::InGameSkillSlot::SelectedSlot(), nullptr);
    EXPECT_EQ(Slot(0)->transform()->Parent(), home);
    EXPECT_TRUE(Slot(1)->gameObject()->ActiveSelf()) << "not played";
    EXPECT_FLOAT_EQ(GameSpeed(), 1.0f);
}

TEST_F(HandTest, TheTutorialHearsAPlayBeforeTheCardsEffectAndNothingElse) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    std::vector<int> costHeard;
    std::vector<std::size_t> castsHeard;
    // The callback records the cost and the number of casts at the moment it is called. That is
    // what proves the order afterwards, since by then the card has been paid for and cast.
    Engine::Connection step = Slot(0)->OnTutorialCompleteCallback().Connect([&] {
        costHeard.push_back(Cost().Value());
        castsHeard.push_back(TestItemSkill::Journal().casts.size());
    });
    const int cost = Cost().Value();
    DragSlot(0, LOW);  // cancelled
    EXPECT_TRUE(costHeard.empty());
    DragSlot(0, HIGH);
    ASSERT_EQ(costHeard.size(), 1u);
    EXPECT_EQ(costHeard[0], cost) << "before the card is paid";
    EXPECT_EQ(castsHeard[0], 0u) << "before its effect";
    EXPECT_EQ(TestItemSkill::Journal().casts.size(), 1u);
}

// ---- refilling --------------------------------------------------------------------------

TEST_F(HandTest, APlayedSlotIsRefilledFromThePreviewWithinSevenTenthsOfASecond) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    const std::vector<int> dealt = Input()->userItemSkillIds;
    const int played = dealt[0];
    const int preview = dealt[3];
    auto* group = Slot(0)->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);

    auto script = Script();
    script->Drag(Now(), SlotPoint(0), HIGH, 0.3);
    // One frame beyond the drag, so the release has just been handled and the checkpoint times
    // below can be counted from here.
    Seconds(0.3 + 1.0 / 60.0);  // released this frame
    ASSERT_EQ(TestItemSkill::Journal().casts.size(), 1u);
    struct Checkpoint {
        double at;  // seconds after the release
        bool shown, active;
        int card;
    };
    // 250 ms, the preview's 0.15 s fade-out, 150 ms, then the slot's 0.15 s fade-in.
    const Checkpoint checkpoints[] = {
        {0.05, false, false, played},
        {0.45, false, false, played},
        {0.66, true, false, preview},
        {0.85, true, true, preview},
    };
    double elapsed = 0.0;
    // The slot reappears after 250 + 150 + 150 = 550 ms and finishes fading in at 700 ms. So 0.45
    // still finds it hidden with the old card, 0.66 finds the new card visible but not yet
    // playable, and 0.85 finds it ready.
    for (const Checkpoint& check : checkpoints) {
        Seconds(check.at - elapsed);
        elapsed = check.at;
        SCOPED_TRACE("at " + std::to_string(check.at) + " s");
        EXPECT_EQ(Slot(0)->gameObject()->ActiveSelf(), check.shown);
        EXPECT_EQ(Slot(0)->IsActive(), check.active);
        EXPECT_EQ(Slot(0)->ItemSkillId(), check.card);
        if (check.at == 0.45) {
            // The other cards stay playable meanwhile.
            EXPECT_TRUE(Slot(1)->IsActive());
            EXPECT_TRUE(Slot(1)->gameObject()->ActiveSelf());
        }
    }
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // The slot was carried away by the drag, so the refilled card must also be back at the origin
    // of its place.
    EXPECT_EQ(Slot(0)->transform()->LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    const std::vector<int> now = Input()->userItemSkillIds;
    EXPECT_EQ(now[0], preview);
    EXPECT_NE(now[3], played) << "the played card is not the very next preview";
    EXPECT_NE(now[3], 0);
    EXPECT_EQ(std::set<int>(now.begin(), now.end()).size(), 4u);
    EXPECT_EQ(Shown(), now);
}

TEST_F(HandTest, ThePlayedCardNeverComesBackAsTheNextPreview) {
    Battle battle;
    battle.deck = {11101, 11102, 11201, 43101, 43102};  // one card beyond the hand
    // Enough for all six plays, so none is refused for lack of cost.
    battle.cost = 99;
    Start(battle);
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("play " + std::to_string(round));
        const std::vector<int> before = Input()->userItemSkillIds;
        // Goes through slots 0, 1 and 2 twice. With five cards each draw is forced: playing A from
        // A, B, C with preview D and spare E gives D, B, C and must preview E, because A is the
        // only other card left and is barred.
        DragSlot(round % 3, {540.0f, 900.0f});
        Seconds(1.0);
        const std::vector<int> after = Input()->userItemSkillIds;
        EXPECT_NE(after[3], before[round % 3]);
        EXPECT_EQ(after[round % 3], before[3]);
        EXPECT_EQ(std::set<int>(after.begin(), after.end()).size(), 4u);
    }
}

TEST_F(HandTest, TwoQuickPlaysRefillInTurnWithoutDuplicatingThePreview) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    EnterCombat();
    const std::vector<int> dealt = Input()->userItemSkillIds;
    auto script = Script();
    const double t = Now();
    script->Drag(t, SlotPoint(0), HIGH, 0.2);
    // Released before the first refill has drawn its new preview.
    script->Drag(t + 0.25, SlotPoint(1), {540.0f, 900.0f}, 0.1);
    // The second slot cannot be played again while it waits.
    script->Drag(t + 0.6, SlotPoint(1), {540.0f, 900.0f}, 0.2);
    // Ends after the third drag's release at 0.8 s, so a replay of the waiting slot would already
    // show up as a third cast.
    Seconds(0.9);
    EXPECT_EQ(TestItemSkill::Journal().casts.size(), 2u);
    EXPECT_FALSE(Slot(1)->gameObject()->ActiveSelf()) << "waiting for its turn";
    Seconds(1.5);
    const std::vector<int> now = Input()->userItemSkillIds;
    EXPECT_EQ(now[0], dealt[3]) << "the first refill takes the dealt preview";
    // Both plays were made while the dealt preview was still on show, so refills that did not wait
    // for each other could put that one card into both slots.
    EXPECT_NE(now[1], dealt[3]) << "the second takes the preview the first drew";
    EXPECT_EQ(std::set<int>(now.begin(), now.end()).size(), 4u);
    EXPECT_EQ(Shown(), now);
    EXPECT_TRUE(Slot(0)->IsActive() && Slot(1)->IsActive());
    EXPECT_EQ(Input()->PendingRefills(), 0);
}

}  // namespace
