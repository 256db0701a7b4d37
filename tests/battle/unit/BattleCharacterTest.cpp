// The combat step of a fighting unit: it walks to its target or stops and attacks on a timer of
// 1 / attack speed; hits, heals and deaths; re-pathing when the navigation mesh is rebuilt.
#include "battle/unit/BattleCharacter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/stage/InGameStageManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier2D.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "tests/battle/unit/UnitTestSupport.h"

namespace {

using Quillmoor::Character::CharacterBase;
using UnitTest::CharacterState;
using UnitTest::CharacterTeam;
using UnitTest::FIGHTER;
using UnitTest::SLOW;
using UnitTest::TestUnit;

// Both fields point at the pair of the latest Duel call. The table tests call Duel once per case,
// so a case reads only counters and states of freshly spawned units, starting from attackStarts 0.
class BattleCharacterTest : public UnitTest::UnitFixture {
protected:
    // `attacker` at the origin facing `target` at `distance` on x, both set up for combat.
    void Duel(int attackerRow, float distance) {
        attacker = Spawn(attackerRow, CharacterTeam::Player, {0, 0, 0});
        target = Spawn(SLOW, CharacterTeam::Enemy, {distance, 0, 0});
        // The target is assigned by hand, so the outcome depends on the distance passed in and not
        // on a search for an enemy.
        attacker->target = target;
        attacker->SetupCombat();
        target->SetupCombat();
    }

    // Steps the attacker and returns the frames (from 1) in which its attacks started.
    std::vector<int> AttackFrames(int frames, int from = 1) {
        // Attack starts are found by stepping one frame at a time and comparing attackStarts
        // before and after. `from` only labels the frames and skips nothing, so successive calls
        // can keep one continuous count: 5 frames from 1, then 120 from 6, then 60 from 126.
        std::vector<int> out;
        for (int frame = from; frame < from + frames; ++frame) {
            const int before = attacker->attackStarts;
            Fight(attacker, 1);
            if (attacker->attackStarts != before)
                out.push_back(frame);
        }
        return out;
    }

    TestUnit* attacker = nullptr;
    TestUnit* target = nullptr;
};

TEST_F(BattleCharacterTest, TheFirstAttackStartsAtOnceAndTheNextAfterOneOverAttackSpeed) {
    struct Case {
        const char* what;
        int row;
        int gap;  // frames of 1/60 s between two attack starts
    };
    const Case cases[] = {
        {"two attacks a second", FIGHTER, 30},
        {"one attack a second", SLOW, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Duel(c.row, 0.5f);
        // Three gaps leave room for three starts even if each one slips by a frame: with a gap of
        // 30 they fall at 2, 33 and 64 at the latest, inside the 90 frames stepped.
        const std::vector<int> frames = AttackFrames(3 * c.gap);
        // This has to be fatal, because frames[0] is read next and an empty list would be indexed
        // out of bounds.
        ASSERT_GE(frames.size(), 3u);
        EXPECT_EQ(frames[0], 2) << "queued on the first step, started on the second";
        // The allowance is one-sided. For a gap of 30, a distance of 30 or 31 frames passes and 29
        // fails, so a unit may be a frame late but must not exceed its attack speed.
        for (std::size_t i = 1; i < frames.size(); ++i) {
            EXPECT_GE(frames[i] - frames[i - 1], c.gap) << "never sooner";
            EXPECT_LE(frames[i] - frames[i - 1], c.gap + 1);
        }
        EXPECT_EQ(attacker->CurrentState(), CharacterState::Idle) << "it stands between swings";
    }
}

TEST_F(BattleCharacterTest, TheAttackTimerWaitsWhileThereIsNoTarget) {
    Duel(FIGHTER, 0.5f);
    ASSERT_EQ(AttackFrames(5), (std::vector<int>{2}));
    attacker->target = nullptr;
    // 120 frames are four whole intervals of the fighter. A timer that kept running here would be
    // due long before the target comes back, and the next swing would follow almost at once.
    EXPECT_TRUE(AttackFrames(120, 6).empty());
    attacker->target = target;
    const std::vector<int> after = AttackFrames(60, 126);
    ASSERT_FALSE(after.empty());
    // The swing at frame 2 leaves about 27 of the 30 frames to wait when the target is taken away
    // after frame 5. The bound of 20 allows a few frames of slack and still tells a held timer
    // from one that ran out.
    EXPECT_GE(after.front() - 126, 20) << "the timer did not run without a target";
}

TEST_F(BattleCharacterTest, ATargetExactlyAtAttackRangeIsApproachedNotAttacked) {
    struct Case {
        const char* what;
        float distance;  // the fighter's range is 1.5
        CharacterState state;
        int attacks;
    };
    // The range check is strict: a distance of 1.5 against a range of 1.5 still walks, and 1.49
    // attacks. A change from less-than to less-or-equal would break the middle row.
    const Case cases[] = {
        {"beyond the range", 3.0f, CharacterState::Move, 0},
        {"exactly at the range", 1.5f, CharacterState::Move, 0},
        {"just inside", 1.49f, CharacterState::Attack, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Duel(FIGHTER, c.distance);
        // Two frames are needed because the first step only queues the action and the second runs
        // it, which is when the state and attackStarts change.
        Fight(attacker, 2);
        EXPECT_EQ(attacker->CurrentState(), c.state);
        EXPECT_EQ(attacker->attackStarts, c.attacks);
    }
}

TEST_F(BattleCharacterTest, AUnitThatCannotActHoldsItsAttackTimerAndItsSearch) {
    Duel(FIGHTER, 0.5f);
    ASSERT_EQ(AttackFrames(5), (std::vector<int>{2}));
    // Held where it is (a stun card queues CannotAction) while its target steps away.
    attacker->ClearActions();
    // The callback is empty because only the change of state matters. The flags are, in order, no
    // overwrite, may run while a clip plays, and play the animation. The list is cleared first so
    // that no walk or swing queued earlier can run after the hold.
    attacker->PushAction(CharacterState::CannotAction, {}, false, true, true);
    // At distance 3 the target is out of the range of 1.5, so a unit free to act would queue a
    // walk towards it during these 90 frames.
    target->transform()->SetPosition({3, 0, 0});
    EXPECT_TRUE(AttackFrames(90, 6).empty());
    EXPECT_EQ(attacker->CurrentState(), CharacterState::CannotAction);
    // The CannotAction entry left the list when it ran, so a count of 0 means that nothing new was
    // queued during the hold.
    EXPECT_EQ(attacker->PendingActions().Count(), 0) << "it neither walks nor swings";

    // Let go with the target back in range: the timer went on from where it stood.
    target->transform()->SetPosition({0.5f, 0, 0});
    // The hold ends when another action runs, so an Idle is pushed to replace the CannotAction
    // state. Frames 6 to 95 were spent held, hence the count resumes at 96.
    attacker->PushAction(CharacterState::Idle, {}, false, true, true);
    const std::vector<int> frames = AttackFrames(60, 96);
    ASSERT_FALSE(frames.empty());
    EXPECT_GE(frames.front() - 96, 20);
}

TEST_F(BattleCharacterTest, HitsAreIgnoredWhileInvincibleAndOnlyDamageCounts) {
    struct Case {
        const char* what;
        bool invincible;
        float damage;
        float hp;
        int heard;  // OnHitCallback
        bool attacked;
        bool dead;
    };
    const Case cases[] = {
        {"invincible: nothing at all", true, 30, 100, 0, false, false},
        {"0 damage: no damage, not attacked", false, 0, 100, 0, false, false},
        {"negative damage counts as none", false, -5, 100, 0, false, false},
        {"damage", false, 30, 70, 1, true, false},
        {"a lethal hit stops at 0", false, 250, 0, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUnit* unit = Spawn(FIGHTER, CharacterTeam::Enemy);
        unit->SetupCombat();
        // A unit is invincible for a short while after SetupCombat. 31 frames outlast that, and
        // the invincible case skips them to be hit within the window. The assertion after it makes
        // sure that each case really starts in the condition it names.
        if (!c.invincible)
            loop.RunHeadless(31);
        ASSERT_EQ(unit->Status()->IsInvincible.Value(), c.invincible);
        int heard = 0;
        Engine::Connection field = unit->OnHitCallback().Connect([&] { ++heard; });
        unit->Hit(nullptr, c.damage);
        EXPECT_FLOAT_EQ(unit->HPCur(), c.hp);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(unit->IsAttacked(), c.attacked);
        EXPECT_EQ(unit->IsDead(), c.dead);
        // The second hit matters only for the lethal case: the unit is at 0 HP and dead, so the
        // callback count must stay at 1. In the other cases its result is not checked.
        unit->Hit(nullptr, 10);
        if (c.dead) {
            EXPECT_EQ(heard, 1) << "a dead unit is hit no more";
        }
    }
}

TEST_F(BattleCharacterTest, HealingStopsAtMaxHPAndAMaxHPChangeLiftsTheHP) {
    TestUnit* unit = Spawn(FIGHTER, CharacterTeam::Player);
    // The spawn invincibility has to run out first, or the hits below would be ignored and the HP
    // would stay at 100.
    loop.RunHeadless(31);
    unit->Hit(nullptr, 90);
    unit->Heal(20);
    EXPECT_FLOAT_EQ(unit->HPCur(), 30);
    unit->Heal(500);
    EXPECT_FLOAT_EQ(unit->HPCur(), 100);

    // A percent change heals max HP times the new percent: a wave's or a buff's, even a
    // lowering one.
    unit->Hit(nullptr, 90);
    // The maximum drops from 100 to 50 and the heal is that new maximum times the percent, 50 x
    // 0.5 = 25, on top of the 10 HP left.
    unit->InGameStat()->SetHPMaxPercent(0.5f);
    EXPECT_FLOAT_EQ(unit->HPCur(), 35) << "10 + 50 x 0.5";
    // The new maximum is 120 and the heal 120 x 1.2 = 144. 35 + 144 = 179 is over the maximum, so
    // the HP ends at 120.
    unit->InGameStat()->SetHPMaxPercent(1.2f);
    EXPECT_FLOAT_EQ(unit->HPCur(), 120) << "capped at the new max";

    unit->Die(nullptr);
    // The HP is read after the death instead of being assumed, because Die is called directly here
    // and no hit has brought it to 0.
    const float hp = unit->HPCur();
    unit->Heal(10);
    EXPECT_FLOAT_EQ(unit->HPCur(), hp) << "the dead are not healed";
}

TEST_F(BattleCharacterTest, AUnitThatMayNotMoveStopsAndQueuesNoWalk) {
    Duel(FIGHTER, 3.0f);
    attacker->Move({0, 5, 0});
    ASSERT_EQ(attacker->PendingActions().Count(), 1);
    // Taking the permission away swaps the queued walk for an Idle. The count is 1 before and
    // after, so only the state of the entry shows that the walk is gone.
    attacker->Status()->SetAnything(false);
    ASSERT_EQ(attacker->PendingActions().Count(), 1);
    EXPECT_EQ(attacker->PendingActions()[0]->State, CharacterState::Idle) << "the walk was stopped";
    // The target stands at 3, beyond the range of 1.5, so a unit allowed to move would walk again
    // within these ten frames.
    Fight(attacker, 10);
    EXPECT_EQ(attacker->CurrentState(), CharacterState::Idle);
    EXPECT_EQ(attacker->PendingActions().Count(), 0);
    EXPECT_EQ(attacker->attackStarts, 0);
}

TEST_F(BattleCharacterTest, AnAttackLandingRemembersTheUnitItTouched) {
    Duel(FIGHTER, 0.5f);
    // AttackEnd is called directly, without stepping a swing, so the test covers only what the
    // landing stores. A null target clears the remembered unit instead of keeping the last one.
    attacker->AttackEnd(target);
    EXPECT_EQ(attacker->CurrentInteract(), target);
    attacker->AttackEnd(nullptr);
    EXPECT_EQ(attacker->CurrentInteract(), nullptr);
    EXPECT_FLOAT_EQ(target->DamageCreatePos().x, 0.5f)
        << "without an HP bar, numbers rise from the unit";
}

class BattleCharacterNavTest : public BattleCharacterTest {
protected:
    // The floor is created before Build so that the bake finds a walkable area. Its 10 by 20 size
    // has room for units at y -6 and 6 and for the target's later place at (3, 5). A fatal failure
    // in SetUp keeps the test body from running without a mesh.
    void SetUp() override {
        BattleCharacterTest::SetUp();
        Engine::GameObject::Create("floor")->AddComponent<Engine::NavMeshModifier2D>(
            Engine::NavArea::Walkable, Engine::Vector2{10, 20});
        ASSERT_TRUE(Engine::GameObject::Create("NavMesh")
                        ->AddComponent<Engine::NavMeshSurface2D>()
                        ->Build()
                        .Ok());
    }
};

TEST_F(BattleCharacterNavTest, AWalkingUnitRepathsToItsNearestEnemyAfterARebuild) {
    struct Case {
        const char* what;
        bool stopped;
        bool active;
        bool movable;
        bool repaths;
    };
    // The first row meets all the conditions for a new path, and each later row breaks exactly one
    // of them, so a failing row names the condition that is no longer checked.
    const Case cases[] = {
        {"walking", false, true, true, true},
        {"stopped", true, true, true, false},
        {"not in combat", false, false, true, false},
        {"held", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        attacker = Spawn(FIGHTER, CharacterTeam::Player, {0, -6, 0});
        target = Spawn(SLOW, CharacterTeam::Enemy, {0, 6, 0});
        attacker->target = target;
        attacker->SetupCombat();
        // The walk is queued and then run within these frames, which gives the agent its
        // destination. The assertions below fix the starting point: the agent heads for the
        // target's first place at y 6.
        Fight(attacker, 3);
        Engine::NavMeshAgent* agent = attacker->Agent();
        ASSERT_TRUE(agent->IsOnNavMesh());
        ASSERT_NEAR(agent->Destination().y, 6, 0.01f);

        target->transform()->SetPosition({3, 5, 0});
        if (c.stopped)
            agent->SetIsStopped(true);
        attacker->SetIsActive(c.active);
        if (!c.movable)
            attacker->Status()->IsMovable.SetValue(false);
        Quillmoor::InGame::InGameStageManager::Instance().ChangedNavMeshSurfaceOnCallback.Raise();
        // The destination's x was 0 and the moved target stands at x 3, so a value near 3 can come
        // only from a new path. One comparison covers both the rows that repath and those that
        // don't.
        EXPECT_EQ(std::abs(agent->Destination().x - 3) < 0.01f, c.repaths);
        // Both units go before the next case. An enemy left at (3, 5) would be about 11.4 away
        // from the next attacker, nearer than the new target at 12, and could be picked as the
        // nearest.
        Engine::Object::Destroy(attacker->gameObject());
        Engine::Object::Destroy(target->gameObject());
        loop.Tick();
    }
}

TEST_F(BattleCharacterNavTest, ADeadUnitLeavesTheMeshAndNoLongerRepaths) {
    Duel(FIGHTER, 3.0f);
    Fight(attacker, 3);
    ASSERT_TRUE(attacker->Agent()->Enabled());
    attacker->Die(nullptr);
    EXPECT_FALSE(attacker->Agent()->Enabled());
    // Release follows Die as it does for a pooled unit. The target is then moved and the rebuild
    // raised, so a unit still listening would have a new place to go and a reason to switch its
    // agent on.
    attacker->Release();
    target->transform()->SetPosition({0, 4, 0});
    Quillmoor::InGame::InGameStageManager::Instance().ChangedNavMeshSurfaceOnCallback.Raise();
    EXPECT_FALSE(attacker->Agent()->Enabled());
}

}  // namespace
