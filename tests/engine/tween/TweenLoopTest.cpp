/*
 * Runs tweens inside the full engine loop, where frames advance them and their targets are real
 * scene objects. The tests start a tween, step a fixed number of 1/60 s frames and compare the
 * target with the fraction of the duration that has passed. They also tie tweens to the loop's
 * time scale, to the destruction of their targets and to coroutines waiting on them.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Ease;
using Engine::Tweens;

class TweenLoopTest : public QuillmoorTest::UiFixture {};

TEST_F(TweenLoopTest, ShortcutsMoveTheirTargetsOnTheLoopsClock) {
    Engine::Canvas* canvas = MakeCanvas("Root", 0);
    Engine::Image* image = MakeImage("Preview", canvas->gameObject(), {0, -50}, {100, 100});
    auto* rect = image->GetRectTransform();
    auto* group = image->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    // The next-card preview: up 50 and fade in together over 0.15 s.
    Engine::Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::AnchorPosY(rect, 0.0f, 0.15f).SetEase(Ease::Linear))
        .Join(Tweens::Fade(group, 1.0f, 0.15f).SetEase(Ease::Linear));
    // 0.15 s is nine frames, so four frames bring both linear tweens to 4/9 of their way.
    Frames(4);
    EXPECT_NEAR(rect->AnchoredPosition().y, -50.0f + 50.0f * 4.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 4.0f / 9.0f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(rect->AnchoredPosition().y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // The handle turns inactive in the same frame that writes the end values.
    EXPECT_FALSE(seq.IsActive());

    // Scale and local move with the default ease (OutQuad).
    Tweens::Scale(image->transform(), 1.2f, 0.2f);
    Tweens::LocalMoveX(image->transform(), 100.0f, 0.2f);
    // Six frames are 0.1 s, half the duration, where OutQuad gives 0.75: scale 1.15 and x 75.
    Frames(6);
    EXPECT_NEAR(image->transform()->LocalScale().x, 1.0f + 0.2f * 0.75f, 1e-3f);
    EXPECT_NEAR(image->transform()->LocalPosition().x, 75.0f, 1e-2f);
}

TEST_F(TweenLoopTest, GlobalTimeScaleZeroFreezesAndPointTwoSlows) {
    Engine::GameObject* go = Engine::GameObject::Create("Meteor");
    Tweens::Move(go->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(go->transform()->Position().x, 0.0f);
    Tweens::SetTimeScale(0.2f);
    // Sixty frames at a fifth of the speed play 0.2 s of the one-second move, so x is 2; the 48
    // frames at full speed below play the other 0.8 s.
    Frames(60);
    EXPECT_NEAR(go->transform()->Position().x, 2.0f, 1e-3f);
    Tweens::SetTimeScale(1.0f);
    Frames(48);
    EXPECT_NEAR(go->transform()->Position().x, 10.0f, 1e-3f);

    // The engine's TimeScale 0 (the pause popup) freezes them too, unless unscaled.
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    Tweens::MoveX(go->transform(), 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveX(other->transform(), 6.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    GetLoop().SetTimeScale(0.0f);
    // 31 frames of the unscaled second cover 31/60 of the 6 units, which is 3.1.
    Frames(31);
    EXPECT_FLOAT_EQ(go->transform()->Position().x, 10.0f);
    EXPECT_NEAR(other->transform()->Position().x, 3.1f, 1e-3f);
}

TEST_F(TweenLoopTest, ATweenDiesWithItsTargetWithoutCompleting) {
    Engine::GameObject* go = Engine::GameObject::Create("CollectView");
    bool completed = false;
    bool killed = false;
    Engine::Tween tween = Tweens::Move(go->transform(), {5, 5, 0}, 0.5f)
                              .OnComplete([&] { completed = true; })
                              .OnKill([&] { killed = true; });
    Engine::Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::Scale(go->transform(), 2.0f, 0.5f)).AppendCallback([&] {
        completed = true;
    });
    Frames(5);
    Engine::Destroy(go);
    // Sixty frames outlast both half-second animations, so a completion that was merely late would
    // still be caught.
    Frames(60);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // Kill by the object reaches tweens of its components.
    Engine::GameObject* view = Engine::GameObject::Create("View");
    Tweens::LocalMove(view->transform(), {1, 0, 0}, 1.0f);
    // The tween was started on the transform, yet killing by the game object finds and counts it.
    EXPECT_EQ(Tweens::Kill(view), 1);
}

TEST_F(TweenLoopTest, WaitForCompletionResumesAfterTheTweenEnds) {
    Engine::GameObject* go = Engine::GameObject::Create("Slot");
    bool resumed = false;
    // The coroutine reads its captures through this closure, so `run` must stay alive until the
    // coroutine has finished.
    auto run = [&]() -> Engine::Task<void> {
        co_await Tweens::WaitForCompletion(Tweens::Scale(go->transform(), 2.0f, 0.15f));
        resumed = true;
    };
    go->GetScope().Run(run());
    Frames(9);
    EXPECT_FALSE(resumed);  // the tween ends in frame 9's tween phase, after the task phase
    Frames(1);
    EXPECT_TRUE(resumed);
}

}  // namespace
