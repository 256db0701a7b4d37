// Game time as the battle uses it: waits and delayed calls that follow the game speed and the
// update loop's pause, and animators and agents that are handed the game speed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/system/GameFlowManager.h"
#include "core/system/GameSpeedFollower.h"
#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

namespace {

using Quillmoor::System::GameFlowManager;
using Quillmoor::System::GameSpeedFollower;

Engine::Task<void> MarkAfterGameSeconds(float seconds, std::int64_t& frame) {
    co_await Engine::WaitForGameSeconds(seconds);
    frame = Engine::Time::FrameCount();
}

class GameTimeTest : public ::testing::Test {
protected:
    void SetUp() override { GameFlowManager::ResetForTesting(); }
    void TearDown() override { GameFlowManager::ResetForTesting(); }

    Engine::Loop loop;
};

TEST_F(GameTimeTest, GameTimeWaitsFollowTheGameSpeedAndThePause) {
    struct Case {
        const char* title;
        float speed;
        int pauseFrom, pauseFrames;  // frames of the loop's pause, from that frame on
        std::int64_t dueFrame;       // a 1 s wait (and delayed call) of game time; 0 = never
    };
    const Case cases[] = {
        {"normal speed", 1.0f, 0, 0, 60},
        {"a card being aimed", 0.2f, 0, 0, 300},
        {"a level-up choice", 0.0f, 0, 0, 0},
        {"paused for 100 frames after 30", 1.0f, 30, 100, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameFlowManager::ResetForTesting();
        GameFlowManager* flow = GameFlowManager::Instance();
        ASSERT_NE(flow, nullptr);
        flow->Initialize();
        flow->SetUpdateSpeed(c.speed);
        std::int64_t waited = 0;
        std::int64_t invoked = 0;
        std::int64_t engineWaited = 0;
        const std::int64_t start = Engine::Time::FrameCount();
        auto framesUntil = [start](std::int64_t frame) { return frame == 0 ? 0 : frame - start; };
        Engine::Scope battle;
        battle.Run(MarkAfterGameSeconds(1.0f, waited));
        battle.InvokeGameTime("skill", 1.0f, [&] { invoked = Engine::Time::FrameCount(); });
        battle.Invoke("popup", 1.0f, [&] { engineWaited = Engine::Time::FrameCount(); });
        for (int frame = 1; frame <= 400; ++frame) {
            if (c.pauseFrames > 0 && frame == c.pauseFrom + 1)
                flow->Pause();
            if (c.pauseFrames > 0 && frame == c.pauseFrom + c.pauseFrames + 1)
                flow->Resume();
            loop.Tick();
        }
        EXPECT_EQ(framesUntil(waited), c.dueFrame);
        EXPECT_EQ(framesUntil(invoked), c.dueFrame);
        EXPECT_EQ(framesUntil(engineWaited), 60) << "engine-time waits ignore the game speed";
        Engine::Object::DestroyImmediate(flow->gameObject());
    }
}

// A unit's animator and agent, handed the game speed on top of their own speeds.
TEST_F(GameTimeTest, AFollowerHandsTheGameSpeedToAnAnimatorAndAnAgent) {
    GameFlowManager* flow = GameFlowManager::Instance();
    ASSERT_NE(flow, nullptr);
    flow->Initialize();
    Engine::GameObject* unit = Engine::GameObject::Create("unit");
    auto* animator = unit->AddComponent<Engine::Animator>();
    auto* agent = unit->AddComponent<Engine::NavMeshAgent>();
    float attackSpeed = 1.5f;
    const float moveSpeed = 3.0f;

    flow->SetUpdateSpeed(0.2f);  // already slowed when the unit spawns
    auto follower = std::make_unique<GameSpeedFollower>();
    follower->FollowAnimator(animator, [&] { return attackSpeed; });
    follower->FollowAgent(agent, [&] { return moveSpeed; });
    EXPECT_TRUE(follower->IsFollowing());
    EXPECT_FLOAT_EQ(animator->Speed(), 1.5f * 0.2f) << "applied at once";
    EXPECT_FLOAT_EQ(agent->Speed(), 3.0f * 0.2f);

    struct Step {
        float speed;
        float animatorSpeed;
        float agentSpeed;
    };
    for (const Step& step :
         {Step{0.0f, 0.0f, 0.0f}, Step{0.2f, 0.3f, 0.6f}, Step{1.0f, 1.5f, 3.0f}}) {
        SCOPED_TRACE(step.speed);
        flow->SetUpdateSpeed(step.speed);
        EXPECT_FLOAT_EQ(animator->Speed(), step.animatorSpeed);
        EXPECT_FLOAT_EQ(agent->Speed(), step.agentSpeed);
    }
    // A pause of the update loop is no speed change: what runs on engine time runs on.
    flow->Pause();
    EXPECT_FLOAT_EQ(animator->Speed(), 1.5f);
    flow->Resume();

    attackSpeed = 2.0f;
    follower->Refresh();
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);

    // Stopped (the unit's release), or gone: later changes reach nothing.
    follower->Stop();
    EXPECT_FALSE(follower->IsFollowing());
    flow->SetUpdateSpeed(0.0f);
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
    follower->FollowAnimator(animator);
    EXPECT_FLOAT_EQ(animator->Speed(), 0.0f) << "a base speed of 1 unless given";
    follower.reset();
    flow->SetUpdateSpeed(1.0f);
    EXPECT_FLOAT_EQ(animator->Speed(), 0.0f) << "destroying the follower ends it";

    GameSpeedFollower other;
    other.FollowAgent(agent);  // the agent's own speed now, 3
    Engine::Object::DestroyImmediate(unit);
    flow->SetUpdateSpeed(0.5f);  // the agent is gone: skipped
    EXPECT_TRUE(other.IsFollowing());
}

}  // namespace
