/*
 * Checks the UI effect components by ticking a fixed number of frames and comparing the result
 * with a value worked out by hand. A frame is 1/60 s, so 30 frames are half a second of engine
 * time. Fade, spin and scroll have to give the same result at game speeds 1 and 0.2, while size,
 * shake and move have to slow down with the game. The fixture makes a new flow manager for each
 * test, so a speed set in one doesn't reach the next.
 */
#include <gtest/gtest.h>

#include "core/system/GameFlowManager.h"
#include "core/ui/StarSlot.h"
#include "core/ui/UIFadeEffect.h"
#include "core/ui/UIRotateEffect.h"
#include "core/ui/UIShakeEffect.h"
#include "core/ui/UISizeEffect.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using Quillmoor::System::GameFlowManager;
using Quillmoor::System::SingletonComponent;
using namespace Quillmoor::UI;

class UIEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonComponent<GameFlowManager>::ResetForTesting();
        flow = GameFlowManager::Instance();
        ASSERT_NE(flow, nullptr);
        flow->Initialize();
    }
    void TearDown() override { SingletonComponent<GameFlowManager>::ResetForTesting(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            loop.Tick();
    }

    Engine::Loop loop;
    GameFlowManager* flow = nullptr;
};

TEST_F(UIEffectsTest, FadeAndSpinRunOnEngineTimeAtAnyGameSpeed) {
    for (float speed : {1.0f, 0.2f}) {
        SCOPED_TRACE(speed);
        flow->SetUpdateSpeed(speed);
        auto* go = Engine::GameObject::Create("Star");
        // Kept inactive until the effects are set up, so that they start with these values and not
        // with their defaults.
        go->SetActive(false);
        auto* group = go->AddComponent<Engine::CanvasGroup>();
        auto* fade = go->AddComponent<UIFadeEffect>();
        fade->Setup(0.2f, 1.0f, 0.5f);
        auto* spin = go->AddComponent<UIRotateEffect>();
        spin->SetRotateSpeed(0.5f);
        go->SetActive(true);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
        Frames(30);  // 0.5 s
        EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3f);
        // Half a turn per second for half a second is a quarter turn, or 90 degrees.
        EXPECT_NEAR(go->transform()->LocalRotationZ(), 90.0f, 1e-2f);
        Frames(30);
        // The fade runs back and forth: 0.5 s up to 1.0, then 0.5 s down to 0.2.
        EXPECT_NEAR(group->Alpha(), 0.2f, 1e-3f);

        auto* star = go->AddComponent<StarSlot>();
        star->SetFadeEffect(fade);
        // Stopping the flicker disables the fade and leaves the alpha at its lower value; the ten
        // frames after it show that nothing moves it any more.
        star->SetFlickering(false);
        EXPECT_FALSE(fade->Enabled());
        EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
        Frames(10);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
        star->SetFlickering(true);
        EXPECT_TRUE(fade->Enabled());
    }
}

TEST_F(UIEffectsTest, SizePulseFollowsTheGameSpeedAndAZeroDurationHoldsTheTarget) {
    struct Case {
        float speed;
        float duration;
        float scaleAfterHalfASecond;
    };
    // At speed 0.2, half a second is 0.1 s of game time, a fifth of the 0.5 s pulse, so the scale
    // goes from 1 to 1.2. A duration of 0 can't be divided by and has to give the target itself.
    for (const Case& c : {Case{1.0f, 0.5f, 2.0f}, Case{0.2f, 0.5f, 1.2f}, Case{1.0f, 0.0f, 2.0f}}) {
        SCOPED_TRACE(c.speed);
        flow->SetUpdateSpeed(c.speed);
        auto* go = Engine::GameObject::Create("Button");
        go->SetActive(false);
        go->AddComponent<UISizeEffect>()->Setup({2.0f, 2.0f, 1.0f}, c.duration);
        go->SetActive(true);
        Frames(30);
        EXPECT_NEAR(go->transform()->LocalScale().x, c.scaleAfterHalfASecond, 1e-3f);
        Engine::Object::Destroy(go);
        loop.Tick();
    }
}

TEST_F(UIEffectsTest, ShakeDecaysOnGameTimeIgnoresARestartAndFreezesAtSpeedZero) {
    struct Case {
        float speed;
        int framesToSettle;  // 0.5 s of game time
    };
    // Half a second of game time takes 30 frames at speed 1 and 150 at speed 0.2; one more frame
    // is allowed for settling.
    for (const Case& c : {Case{1.0f, 31}, Case{0.2f, 151}}) {
        SCOPED_TRACE(c.speed);
        flow->SetUpdateSpeed(c.speed);
        auto* go = Engine::GameObject::Create("Gauge");
        go->transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
        auto* shake = go->AddComponent<UIShakeEffect>();
        shake->StartShake();
        Frames(c.framesToSettle - 2);
        EXPECT_TRUE(shake->IsShaking());
        EXPECT_FLOAT_EQ(go->transform()->LocalPosition().x, 1.0f);  // moves along y only
        // Comes two frames before the end. If it were obeyed, the shake would still be running
        // after those frames, and the displaced y could become the new origin.
        shake->StartShake();                                        // ignored: the origin stays
        Frames(2);
        EXPECT_FALSE(shake->IsShaking());
        EXPECT_FLOAT_EQ(go->transform()->LocalPosition().y, 2.0f);
    }
    auto* go = Engine::GameObject::Create("Frozen");
    auto* shake = go->AddComponent<UIShakeEffect>();
    flow->SetUpdateSpeed(1.0f);
    shake->StartShake();
    // One frame at normal speed gets the shake under way before the game is stopped.
    loop.Tick();
    flow->SetUpdateSpeed(0.0f);
    const float y = go->transform()->LocalPosition().y;
    Frames(20);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_FLOAT_EQ(go->transform()->LocalPosition().y, y);
}

// A shake is presentation: the next gameplay draw is what it would have been without it.
TEST_F(UIEffectsTest, AShakeLeavesTheGameplayDrawsAlone) {
    // Takes the first draw after the seed as reference; the same seed is set again below, so any
    // draw the shake made from this generator would change the value compared at the end.
    Engine::Random::InitState(2024);
    const float unshaken = Engine::Random::Value();

    Engine::Random::InitState(2024);
    auto* go = Engine::GameObject::Create("Gauge");
    auto* shake = go->AddComponent<UIShakeEffect>();
    shake->StartShake();
    Frames(10);
    ASSERT_TRUE(shake->IsShaking());
    // Without a visible shake the comparison below would prove nothing.
    EXPECT_NE(go->transform()->LocalPosition().y, 0.0f) << "it did shake";
    EXPECT_EQ(Engine::Random::Value(), unshaken);
}

}  // namespace

#include "core/ui/UIMoveEffect.h"
#include "engine/tween/Tweens.h"

namespace {

TEST_F(UIEffectsTest, MovePingPongsOnTweenTimeAndARestartDoesNotStack) {
    struct Case {
        float speed;
        float duration;
        float xAfterHalfASecond;
    };
    // The move goes from x = 1 to 1 + 2 = 3. At speed 0.2, half a second covers 0.1 s of the 0.5
    // s, a fifth of the way, which is 1.4. A duration of 0 puts it at the target.
    for (const Case& c : {Case{1.0f, 0.5f, 3.0f}, Case{0.2f, 0.5f, 1.4f}, Case{1.0f, 0.0f, 3.0f}}) {
        SCOPED_TRACE(c.speed);
        flow->SetUpdateSpeed(c.speed);
        auto* go = Engine::GameObject::Create("Arrow");
        go->SetActive(false);
        go->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
        go->AddComponent<UIMoveEffect>()->Setup({2.0f, 0.0f, 0.0f}, Engine::Ease::Linear,
                                                c.duration);
        go->SetActive(true);
        Frames(30);
        EXPECT_NEAR(go->transform()->LocalPosition().x, c.xAfterHalfASecond, 1e-2f);
        if (c.duration > 0.0f) {
            Frames(30);  // back again
            // After a full second, speed 1 has gone there and back to 1, while speed 0.2 is still
            // on its way out at 1 + 2 * 0.4 = 1.8.
            EXPECT_NEAR(go->transform()->LocalPosition().x, c.speed == 1.0f ? 1.0f : 1.8f, 1e-2f);
            go->SetActive(false);
            go->SetActive(true);
            // Switching off and on starts again from the original position, not from where the
            // arrow had got to; otherwise each restart would shift it further.
            EXPECT_FLOAT_EQ(go->transform()->LocalPosition().x, 1.0f);
            // Kill() returns how many tweens it ended: 1 means the restart replaced the old one
            // instead of adding a second.
            EXPECT_EQ(Engine::Tweens::Kill(go->GetComponent<UIMoveEffect>()), 1);
        }
        Engine::Object::Destroy(go);
        loop.Tick();
    }
}

}  // namespace

#include "core/ui/UIScrollRect.h"
#include "engine/ui/Image.h"

namespace {

TEST_F(UIEffectsTest, ScrollMovesTheTextureRectOnEngineTimeAtAnyGameSpeed) {
    for (float speed : {1.0f, 0.2f}) {
        SCOPED_TRACE(speed);
        flow->SetUpdateSpeed(speed);
        auto* go = Engine::GameObject::Create("Background");
        auto* img = go->AddComponent<Engine::RawImage>();
        img->SetUvRect({0.25f, 0.5f, 2.0f, 0.75f});
        go->AddComponent<UIScrollRect>()->Setup(img, 0.1f, -0.4f);
        loop.Tick();  // one frame of 1/60 s
        // The speeds are in texture units per second, so one frame adds a sixtieth of them to the
        // offset.
        EXPECT_NEAR(img->UvRect().x, 0.25f + 0.1f / 60.0f, 1e-6f);
        EXPECT_NEAR(img->UvRect().y, 0.5f - 0.4f / 60.0f, 1e-6f);
        Frames(29);  // 0.5 s in all
        const Engine::Rect uv = img->UvRect();
        EXPECT_NEAR(uv.x, 0.25f + 0.05f, 1e-5f);
        EXPECT_NEAR(uv.y, 0.5f - 0.2f, 1e-5f);
        // Scrolling moves the offset only; a changed width or height would stretch the texture.
        EXPECT_FLOAT_EQ(uv.width, 2.0f);
        EXPECT_FLOAT_EQ(uv.height, 0.75f);
        Engine::Object::Destroy(go);
        loop.Tick();
    }
    // Without an image it has nothing to move.
    Engine::GameObject::Create("Empty")->AddComponent<UIScrollRect>();
    Frames(2);
}

}  // namespace
