// The unit base: its sorted action list, its death, and a pooled unit that comes back fresh.
#include "battle/unit/CharacterBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/unit/CharacterAnimator.h"
#include "battle/unit/SpriteRendererGroup.h"
#include "core/pool/TemplatePool.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/SpriteRenderer.h"
#include "tests/battle/unit/UnitTestSupport.h"

namespace {

using Quillmoor::Character::CharacterBase;
using Quillmoor::Character::CharacterState;
using Quillmoor::System::GameFlowManager;
using UnitTest::CharacterTeam;
using UnitTest::FIGHTER;
using UnitTest::TestUnit;

// Clips that keep a unit busy: nothing but an action that takes action runs for 0.5 s.
const std::map<std::string, float> CLIPS = {
    {"Idle", 0.5f}, {"Move", 0.5f}, {"Attack", 0.5f}, {"Skill", 0.5f}, {"Hit", 0.3f}};

// The plain test template has no animator, so its actions never wait for a clip. This fixture adds
// a template with clips for the tests that need the waiting.
class CharacterBaseTest : public UnitTest::UnitFixture {
protected:
    void SetUp() override {
        UnitTest::UnitFixture::SetUp();
        UnitTest::RegisterTestTemplate(UnitTest::TestTemplate("TestUnit_Animated", CLIPS));
    }
};

TEST_F(CharacterBaseTest, TheActionListKeepsTheHighestStateFirst) {
    struct Push {
        CharacterState state;
        bool overWrite;
        bool canTakeAction;
        bool playAnim;
        int tag;  // what its callback records
    };
    // This is what should be left of a push once it is in the list. The overwrite flag is missing
    // because it only steers how a push enters.
    struct Queued {
        CharacterState state;
        bool canTakeAction;
        bool playAnim;
    };
    struct Case {
        const char* what;
        std::vector<Push> pushes;
        std::vector<Queued> expected;  // head first
        std::vector<int> tags;  // the callbacks queued, head first; equal states in any order
    };
    using S = CharacterState;
    // The order is Skill, Attack, Move, Idle, whatever the order of the pushes. The overwrite flag
    // of the incoming push decides: in the last case the queued Idle was pushed with it, the
    // second one without, and both stay. In the second case tag 2 replaces tag 1 while the flags
    // stay at false and true.
    const Case cases[] = {
        {"the head is the highest state",
         {{S::Idle, false, false, true, 1},
          {S::Attack, false, true, true, 2},
          {S::Move, false, false, true, 3},
          {S::Skill, false, true, false, 4}},
         {{S::Skill, true, false},
          {S::Attack, true, true},
          {S::Move, false, true},
          {S::Idle, false, true}},
         {4, 2, 3, 1}},
        {"an overwrite takes the new callback and keeps the flags",
         {{S::Move, true, false, true, 1}, {S::Move, true, true, false, 2}},
         {{S::Move, false, true}},
         {2}},
        {"two skills queued at once both stay",
         {{S::Skill, false, true, true, 1}, {S::Skill, false, true, true, 2}},
         {{S::Skill, true, true}, {S::Skill, true, true}},
         {1, 2}},
        {"without an overwrite an equal state is added",
         {{S::Idle, true, true, true, 1}, {S::Idle, false, true, true, 2}},
         {{S::Idle, true, true}, {S::Idle, true, true}},
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUnit* unit = Spawn(FIGHTER, CharacterTeam::Player);
        int ran = 0;
        for (const Push& p : c.pushes) {
            // The tag is copied into the callback, while `ran` is shared by reference. Running an
            // entry's callback therefore writes down which push it came from.
            unit->PushAction(
                p.state, [&ran, tag = p.tag] { ran = tag; }, p.overWrite, p.canTakeAction,
                p.playAnim);
        }
        const auto& list = unit->PendingActions();
        ASSERT_EQ(list.Count(), static_cast<int>(c.expected.size()));
        std::vector<int> tags;
        for (int i = 0; i < list.Count(); ++i) {
            SCOPED_TRACE(i);
            const Queued& e = c.expected[static_cast<std::size_t>(i)];
            EXPECT_EQ(list[i]->State, e.state);
            EXPECT_EQ(list[i]->CanTakeAction, e.canTakeAction);
            EXPECT_EQ(list[i]->PlayAnim, e.playAnim);
            // The callbacks are run straight from the list, without a frame step, because a step
            // would take entries off it and run just one.
            list[i]->Action();
            tags.push_back(ran);
        }
        // Two entries of the same state have no promised order, so their tags are sorted before
        // the comparison. With different states the order is part of the check and is left alone.
        if (c.expected.size() == 2 && c.expected[0].state == c.expected[1].state)
            std::sort(tags.begin(), tags.end());
        EXPECT_EQ(tags, c.tags);
        Engine::Object::Destroy(unit->gameObject());
    }
}

TEST_F(CharacterBaseTest, RemoveActionTakesEveryQueuedActionOfThatState) {
    TestUnit* unit = Spawn(FIGHTER, CharacterTeam::Player);
    // The two walks differ in their flags and are pushed without overwrite, so both are queued.
    // Removal goes by state alone and has to take both while leaving the Idle.
    unit->PushAction(CharacterState::Move, {}, false, false, true);
    unit->PushAction(CharacterState::Idle, {}, false, false, true);
    unit->PushAction(CharacterState::Move, {}, false, true, true);
    unit->RemoveAction(CharacterState::Move);
    ASSERT_EQ(unit->PendingActions().Count(), 1);
    EXPECT_EQ(unit->PendingActions()[0]->State, CharacterState::Idle);
    unit->ClearActions();
    EXPECT_EQ(unit->PendingActions().Count(), 0);
}

TEST_F(CharacterBaseTest, OneActionRunsAFrameAndOnlyATakingOneWhileTheClipPlays) {
    TestUnit* unit = Spawn(FIGHTER, CharacterTeam::Player, {}, "TestUnit_Animated");
    std::vector<std::string> ran;
    unit->PushAction(
        CharacterState::Idle, [&] { ran.push_back("idle"); }, false, false, true);
    unit->PushAction(
        CharacterState::Move, [&] { ran.push_back("move"); }, false, false, true);
    unit->PushAction(
        CharacterState::Attack, [&] { ran.push_back("attack"); }, false, true, true);

    // The list is sorted, so the attack runs first although it was pushed last. The other two stay
    // queued.
    Fight(unit, 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"attack"})) << "one action in a frame";
    EXPECT_EQ(unit->CurrentState(), CharacterState::Attack);
    EXPECT_TRUE(unit->Animator()->IsAnimationState(CharacterState::Attack));

    // 21 frames have run by now and the 0.5 s attack clip needs 30, so the move, which may not
    // interrupt, still waits. The next 15 bring the total to 36, past the end of the clip. The
    // idle then waits behind the move's own clip.
    Fight(unit, 20);
    EXPECT_EQ(ran.size(), 1u) << "the move waits for the attack clip";
    Fight(unit, 15);
    EXPECT_EQ(ran, (std::vector<std::string>{"attack", "move"}));
    EXPECT_EQ(unit->CurrentState(), CharacterState::Move);

    // Without an animator nothing waits.
    TestUnit* plain = Spawn(FIGHTER, CharacterTeam::Player);
    // This action may not interrupt a clip either, yet it runs on the very first step, because
    // there is no animator to wait for.
    plain->PushAction(
        CharacterState::Idle, [&] { ran.push_back("plain"); }, false, false, true);
    Fight(plain, 1);
    EXPECT_EQ(ran.back(), "plain");
}

TEST_F(CharacterBaseTest, ADeathHidesTheSpritesMarksTheUnitAndRaisesItsDeathOnce) {
    struct Case {
        const char* what;
        CharacterTeam team;
        bool tombStone;  // a fallen player unit shows its tombstone
    };
    const Case cases[] = {
        {"a player unit", CharacterTeam::Player, true},
        {"an enemy", CharacterTeam::Enemy, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUnit* unit = Spawn(FIGHTER, c.team);
        int deaths = 0;
        Engine::Connection listening = unit->OnDieActionHandler.Connect([&](CharacterBase* dead) {
            EXPECT_EQ(dead, unit);
            EXPECT_TRUE(dead->IsDead()) << "raised after the flags";
            ++deaths;
        });
        // A queued walk is there so that the empty list after the death shows that dying clears
        // it.
        unit->PushAction(CharacterState::Move, {}, false, false, true);

        unit->Die(nullptr);
        // The second call must return without raising the event again, or listeners would count
        // one death twice.
        unit->Die(nullptr);
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(unit->IsDead());
        EXPECT_FALSE(unit->IsActive());
        // With no killer given, the unit itself becomes the one it last interacted with.
        EXPECT_EQ(unit->CurrentInteract(), unit);
        EXPECT_EQ(unit->PendingActions().Count(), 0);
        EXPECT_FALSE(unit->SpriteRendererGroup()->Renderers().front()->Enabled())
            << "no Death skills: hidden at once";
        // Both teams have the tombstone object. Only its renderer differs, so the test checks the
        // renderer and not whether the child exists.
        auto* tomb = unit->gameObject()->transform()->Find("TombStone");
        ASSERT_NE(tomb, nullptr);
        EXPECT_EQ(tomb->gameObject()->GetComponent<Engine::SpriteRenderer>()->Enabled(),
                  c.tombStone);
    }
}

TEST_F(CharacterBaseTest, APooledUnitComesBackFreshAndNobodyOfItsLastSpawnReachesIt) {
    Quillmoor::Pool::TemplatePool<TestUnit> pool;
    pool.Bind("TestUnit_Animated", nullptr, Quillmoor::Pool::PoolMode::Stack,
              Quillmoor::Pool::TemplatePool<TestUnit>::DEFAULT_MAXCAPACITY);
    // The speed event is static and may already have listeners, so the test compares against this
    // starting count instead of fixed numbers.
    const std::size_t speedListeners = GameFlowManager::OnChangedUpdateSpeed.Count();

    TestUnit* unit = pool.Get();
    ASSERT_NE(unit, nullptr);
    unit->Initialize(FIGHTER, CharacterTeam::Enemy);
    unit->SetIsActive(true);
    unit->SetupCombat();
    EXPECT_EQ(GameFlowManager::OnChangedUpdateSpeed.Count(), speedListeners + 2)
        << "the unit and its animator wrapper";

    // What others kept of the first spawn.
    Engine::Ref<TestUnit> heldByAnEnemy = unit;
    int hitsHeard = 0;
    int deathsHeard = 0;
    int moveFlagsHeard = 0;
    Engine::Connection field = unit->OnHitCallback().Connect([&] { ++hitsHeard; });
    Engine::Connection aura =
        unit->OnDieActionHandler.Connect([&](CharacterBase*) { ++deathsHeard; });
    Engine::Connection flags =
        unit->Status()->IsMovable.OnValueChanged.Connect([&](bool) { ++moveFlagsHeard; });
    // The first spawn is left as changed as possible: a raised attack percent, a queued skill,
    // lost HP and a death. The checks on fresh records below look for these traces.
    unit->InGameStat()->SetAtkPercent(3);
    unit->PushAction(CharacterState::Skill, {}, false, true, true);
    loop.RunHeadless(40);  // past the spawn invincibility
    unit->Hit(nullptr, 30);
    ASSERT_EQ(hitsHeard, 1);
    unit->Die(nullptr);
    ASSERT_EQ(deathsHeard, 1);

    // The unit's own Release comes before the pool takes the object. Afterwards both speed
    // listeners must be gone and handles to this spawn must read as null, although the object
    // still exists.
    unit->Release();
    pool.Release(unit);
    EXPECT_EQ(GameFlowManager::OnChangedUpdateSpeed.Count(), speedListeners)
        << "a parked unit does not follow the game speed";
    EXPECT_EQ(heldByAnEnemy.Get(), nullptr);

    TestUnit* again = pool.Get();
    ASSERT_EQ(again, unit) << "the same object";
    again->Initialize(FIGHTER, CharacterTeam::Player);
    again->SetIsActive(true);
    again->SetupCombat();
    // The object sits at the same address and is alive again, so a handle has to tell the spawns
    // apart by more than its pointer.
    EXPECT_EQ(heldByAnEnemy.Get(), nullptr) << "old handles stay dead";
    EXPECT_EQ(GameFlowManager::OnChangedUpdateSpeed.Count(), speedListeners + 2);
    EXPECT_EQ(again->OnDieActionHandler.Count(), 1u) << "only its death-event list listens";

    // Fresh records.
    EXPECT_FALSE(again->IsDead());
    EXPECT_EQ(again->CurrentInteract(), nullptr);
    EXPECT_FLOAT_EQ(again->HPCur(), 100);
    EXPECT_FLOAT_EQ(again->InGameStat()->AtkPercent(), 1);
    EXPECT_TRUE(again->Status()->IsInvincible.Value());
    EXPECT_EQ(again->PendingActions().Count(), 0);
    EXPECT_EQ(again->CurrentState(), CharacterState::Idle);
    EXPECT_TRUE(again->SpriteRendererGroup()->Renderers().front()->Enabled());

    // The last spawn's listeners hear nothing of this one.
    loop.RunHeadless(40);
    // This changes the movement flag, which the old listener on IsMovable would hear if it were
    // still connected.
    again->Status()->SetAnything(false);
    again->Hit(nullptr, 30);
    again->Die(nullptr);
    EXPECT_EQ(hitsHeard, 1);
    EXPECT_EQ(deathsHeard, 1);
    EXPECT_EQ(moveFlagsHeard, 0);
    pool.Clear();
}

TEST_F(CharacterBaseTest, TheGameSpeedReachesTheUnitsAgent) {
    TestUnit* unit = Spawn(FIGHTER, CharacterTeam::Player);
    flow->SetUpdateSpeed(0.2f);
    EXPECT_FLOAT_EQ(unit->MoveSpeed(), 0.6f) << "final move speed 3 times the game speed";
    // No frame runs after the speed change, so the agent must be updated by the event itself: 3 x
    // 0.2 = 0.6.
    EXPECT_FLOAT_EQ(unit->Agent()->Speed(), 0.6f);
    flow->SetUpdateSpeed(1);
    // Back at 1 the agent has its full 3 again, so the speed is worked out from the unit's final
    // move speed. Scaling the agent's current value would leave it at 0.6.
    EXPECT_FLOAT_EQ(unit->Agent()->Speed(), 3);
}

}  // namespace
