// A unit's animator wrapper: the state named after the unit's action plays at a speed made of
// the unit's own attack or move speed (never below 1) times the game speed.
#include "battle/unit/CharacterAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/unit/CharacterInGameStat.h"
#include "core/data/GetData.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "tests/battle/unit/UnitTestSupport.h"

namespace {

using Quillmoor::Character::CharacterAnimator;
using Quillmoor::Character::CharacterInGameStat;
using Quillmoor::Character::CharacterState;

// A controller with every state but Skill.
std::shared_ptr<Engine::AnimatorController> UnitController() {
    // All clips last 0.5 s, which is 30 frames at speed 1. The tests below choose their frame
    // counts from that.
    auto controller = std::make_shared<Engine::AnimatorController>("TestUnit");
    for (const char* state : {"Idle", "Move", "Attack", "Hit", "CannotAction"})
        controller->AddState(state, std::make_shared<Engine::AnimationClip>(state, 0.5f));
    return controller;
}

// The animator and the stat are made once for a test and outlive the wrappers built on them.
// Wrappers keep plain pointers to both, so the fixture has to own them for the length of the test.
class CharacterAnimatorTest : public UnitTest::UnitFixture {
protected:
    void SetUp() override {
        UnitTest::UnitFixture::SetUp();
        animator =
            Engine::GameObject::Create("unit")->AddComponent<Engine::Animator>(UnitController());
        stat = std::make_unique<CharacterInGameStat>(
            Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::Find(UnitTest::FIGHTER));
    }

    Engine::Animator* animator = nullptr;
    std::unique_ptr<CharacterInGameStat> stat;
};

TEST_F(CharacterAnimatorTest, AStatePlaysAtItsUnitsSpeedTimesTheGameSpeed) {
    struct Case {
        const char* what;
        CharacterState state;
        float atkSpeedPercent;
        float moveSpeedPercent;
        float gameSpeed;
        float expected;
    };
    // The expected speed is the percent of the matching stat, raised to at least 1, times the game
    // speed: 1.5 x 0.2 = 0.3, and 0.8 becomes 1. The floor applies before the game speed does, so
    // slow motion and a full stop still get through.
    const Case cases[] = {
        {"a slowed attack plays at 1", CharacterState::Attack, 0.8f, 1, 1, 1},
        {"a hastened attack", CharacterState::Attack, 1.5f, 1, 1, 1.5f},
        {"a hastened attack while a card is aimed", CharacterState::Attack, 1.5f, 1, 0.2f, 0.3f},
        {"a hastened walk", CharacterState::Move, 1, 2, 1, 2},
        {"the attack speed does not touch the walk", CharacterState::Move, 3, 1, 1, 1},
        {"idle follows only the game speed", CharacterState::Idle, 2, 2, 0.5f, 0.5f},
        {"everything stops at game speed 0", CharacterState::Attack, 1.5f, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The game speed is set before the wrapper exists and the percents after it, both ahead of
        // the state change. The wrapper must therefore pick up a speed it never heard announced,
        // and read the stat when the state starts.
        flow->SetUpdateSpeed(c.gameSpeed);
        CharacterAnimator wrapper(animator, stat.get());
        stat->SetAtkSpeedPercent(c.atkSpeedPercent);
        stat->SetMoveSpeedPercent(c.moveSpeedPercent);
        wrapper.ChangeAnimationState(c.state);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(
            c.state == CharacterState::Attack ? "Attack"
            : c.state == CharacterState::Move ? "Move"
                                              : "Idle"));
        // No frame has run since the change, so 0 means that the state was started from its
        // beginning.
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
        EXPECT_FLOAT_EQ(animator->Speed(), c.expected);
    }
    // The speed goes back to 1 so that the slowed value of the last case is not left behind.
    flow->SetUpdateSpeed(1);
}

TEST_F(CharacterAnimatorTest, TheGameSpeedStopsTheClipAndBringsBackTheStatesOwnSpeed) {
    CharacterAnimator wrapper(animator, stat.get());
    stat->SetAtkSpeedPercent(1.5f);
    wrapper.ChangeAnimationState(CharacterState::Attack);
    flow->SetUpdateSpeed(0);
    EXPECT_FLOAT_EQ(animator->Speed(), 0);
    // Twenty frames at speed 0 must not move the clip. The same twenty frames after the speed
    // returns do, so the freeze is not just a clip that never plays.
    loop.RunHeadless(20);
    EXPECT_FLOAT_EQ(wrapper.CurrentStateInfo().normalizedTime, 0) << "frozen";
    flow->SetUpdateSpeed(1);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.5f);
    loop.RunHeadless(20);
    EXPECT_GT(wrapper.CurrentStateInfo().normalizedTime, 0);

    // Once cleared (the unit's release) the wrapper no longer follows.
    wrapper.Clear();
    flow->SetUpdateSpeed(0.5f);
    // A wrapper that still listened would have set 1.5 x 0.5 = 0.75.
    EXPECT_FLOAT_EQ(animator->Speed(), 1.5f);
    flow->SetUpdateSpeed(1);
}

TEST_F(CharacterAnimatorTest, AStateTheControllerLacksChangesNothing) {
    CharacterAnimator wrapper(animator, stat.get());
    stat->SetMoveSpeedPercent(2);
    wrapper.ChangeAnimationState(CharacterState::Move);
    // The clip has to be under way before the missing state is asked for. At time 0 a restart of
    // Move could not be told from no change.
    loop.RunHeadless(10);
    const float before = wrapper.CurrentStateInfo().normalizedTime;

    wrapper.ChangeAnimationState(CharacterState::Skill);
    EXPECT_TRUE(wrapper.IsAnimationState(CharacterState::Move));
    EXPECT_FLOAT_EQ(wrapper.CurrentStateInfo().normalizedTime, before) << "not restarted";
    // The current state is still Move: a game-speed change applies Move's factor.
    flow->SetUpdateSpeed(0.5f);
    // Move's factor 2 times 0.5 gives 1. Had Skill been taken as the current state with a factor
    // of 1, the speed would be 0.5.
    EXPECT_FLOAT_EQ(animator->Speed(), 1);
    flow->SetUpdateSpeed(1);
}

TEST_F(CharacterAnimatorTest, ThePlayedStatesClipTellsWhenItIsDone) {
    CharacterAnimator wrapper(animator, stat.get());
    wrapper.ChangeAnimationState(CharacterState::Hit);
    EXPECT_FALSE(wrapper.IsAnimationDone());
    loop.RunHeadless(31);  // the 0.5 s clip and a frame
    EXPECT_TRUE(wrapper.IsAnimationDone());
    // A finished clip does not change the state: the wrapper stays on Hit until another state is
    // asked for.
    EXPECT_TRUE(wrapper.IsAnimationState(CharacterState::Hit));
    EXPECT_FALSE(wrapper.IsAnimationState(CharacterState::Idle));
}

}  // namespace
