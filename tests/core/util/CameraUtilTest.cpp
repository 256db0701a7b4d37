/*
 * Checks CameraUtil's conversions between world, screen and canvas positions, and its timed zoom
 * and pan. The fixture sets up a main camera at a known place and size, so expected values can be
 * worked out by hand from the screen size. Zooms and pans start in the call itself and move on
 * with each loop tick, so the tests check the first step, then the end value. CameraUtil is
 * reached through static calls, so the fixture clears it before and after each test.
 */
#include "core/util/CameraUtil.h"

#include <gtest/gtest.h>

#include "core/system/Debug.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace {

using Quillmoor::Common::CameraUtil;

// Places the main camera at (2, 3, -10) with orthographic size 5. The position is off the origin
// so that a conversion which ignores the camera's place gives a wrong number.
class CameraUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Quillmoor::Debug::SetEnabled(true);
        CameraUtil::Clear();
        auto* go = Engine::GameObject::Create("Main Camera");
        go->transform()->SetPosition({2.0f, 3.0f, -10.0f});
        main = go->AddComponent<Engine::Camera>();
        main->SetMainCamera(true);
        main->SetOrthographicSize(5.0f);
        screen = Engine::Camera::ScreenSize();
        // Orthographic size is half the view height, so half the width is that size times the
        // aspect ratio. A 1080 by 1920 screen would give 5 * 1080 / 1920 = 2.8125.
        halfWidth = 5.0f * screen.x / screen.y;
        loop.Tick();
    }
    void TearDown() override {
        CameraUtil::Clear();
        Quillmoor::Debug::SetEnabled(false);
    }

    Engine::Loop loop;
    Engine::Log::Capture log;
    Engine::Camera* main = nullptr;
    Engine::Vector2 screen;
    float halfWidth = 0.0f;
};

TEST_F(CameraUtilTest, ConversionsMatchHandComputedValues) {
    ASSERT_EQ(CameraUtil::Main(), main);
    EXPECT_EQ(CameraUtil::MainVc(), nullptr);
    EXPECT_FLOAT_EQ(CameraUtil::CameraWidth(), 5.0f);
    EXPECT_FLOAT_EQ(CameraUtil::CameraHeight(), 5.0f * screen.y / screen.x);
    EXPECT_FLOAT_EQ(CameraUtil::CameraPosition().x, 2.0f);

    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::RectTransform>();
    canvas->SetSizeDelta({1080.0f, 1920.0f});
    struct Case {
        Engine::Vector3 world;
        float ax, ay;
    };
    // The camera's centre maps to the canvas centre, the right edge of the view to half of 1080,
    // which is 540, and the bottom edge to minus half of 1920, which is -960.
    for (const Case& c :
         {Case{{2.0f, 3.0f, 0.0f}, 0.0f, 0.0f}, Case{{2.0f + halfWidth, 3.0f, 0.0f}, 540.0f, 0.0f},
          Case{{2.0f, 3.0f - 5.0f, 0.0f}, 0.0f, -960.0f}}) {
        Engine::Vector3 a = CameraUtil::WorldToAnchoredPosition(canvas, c.world);
        EXPECT_NEAR(a.x, c.ax, 1e-3f);
        EXPECT_NEAR(a.y, c.ay, 1e-3f);
        EXPECT_EQ(a.z, 0.0f);
    }
    Engine::Vector2 s = CameraUtil::WorldToScreenPosition({2.0f, 3.0f, 0.0f});
    EXPECT_NEAR(s.x, screen.x / 2, 1e-3f);
    EXPECT_NEAR(s.y, screen.y / 2, 1e-3f);

    Engine::Vector3 w = CameraUtil::ScreenToWorldPoint({screen.x / 2, screen.y / 2});
    EXPECT_NEAR(w.x, 2.0f, 1e-4f);
    EXPECT_NEAR(w.y, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(w.z, 10.0f);
    // The right edge lies at 2 + halfWidth, beyond half the view width either side of 0.
    Engine::Vector3 clamped = CameraUtil::ScreenToWorldPointInCamera({screen.x, screen.y / 2});
    EXPECT_FLOAT_EQ(clamped.x, 2.5f);
    EXPECT_EQ(clamped.z, 0.0f);

    // The argument is a full view width. The height for it is 4 * y / x, and half of that is the
    // orthographic size, about 3.56 on a 1080 by 1920 screen.
    CameraUtil::SetCameraOrthographicSize(4.0f);
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 4.0f * 0.5f * screen.y / screen.x);
}

// A zoom needs a FollowCamera. Without one the task is already done on return, and the main camera
// keeps its size.
TEST_F(CameraUtilTest, ZoomWithoutAFollowCameraLogsAndDoesNothing) {
    auto zoom = CameraUtil::ChangeCameraSize(8.0f, 0.5f, true);
    EXPECT_TRUE(zoom.IsDone());
    EXPECT_TRUE(log.Contains("no follow camera"));
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 5.0f);
}

TEST_F(CameraUtilTest, ZoomRunsItsCurveAndANewZoomCancelsTheRunningOne) {
    auto* vc = Engine::GameObject::Create("VC")->AddComponent<Engine::FollowCamera>();
    vc->SetLensOrthographicSize(5.0f);
    ASSERT_EQ(CameraUtil::MainVc(), vc);
    EXPECT_FLOAT_EQ(CameraUtil::CameraWidth(), 5.0f);

    // A duration of 0 sets the target inside the call, with no tick needed.
    auto atOnce = CameraUtil::ChangeCameraSize(8.0f, 0.0f, true);
    EXPECT_TRUE(atOnce.IsDone());
    EXPECT_FLOAT_EQ(vc->LensOrthographicSize(), 8.0f);

    const float dt = Engine::Time::DeltaTime();
    // The expected first steps below are built from this frame time, so a zero would make them
    // meaningless.
    ASSERT_GT(dt, 0.0f);
    struct Case {
        bool smoothly;
        float first;  // the size after the step made in the starting frame
    };
    // From 8 to 10 with t = dt / 0.5, the plain zoom is at 8 + 2t and the smooth one at 8 + 2(1 -
    // (1 - t)^2). For t = 0.1 that is 8.2 against 8.38.
    for (const Case& c :
         {Case{false, 8.0f + 2.0f * (dt / 0.5f)},
          Case{true, 8.0f + 2.0f * (1.0f - (1.0f - dt / 0.5f) * (1.0f - dt / 0.5f))}}) {
        vc->SetLensOrthographicSize(8.0f);
        auto zoom = CameraUtil::ChangeCameraSize(10.0f, 0.5f, c.smoothly);
        // Read before any tick, because the first step belongs to the frame that starts the zoom.
        EXPECT_NEAR(vc->LensOrthographicSize(), c.first, 1e-4f);
        for (int i = 0; i < 60 && !zoom.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(zoom.IsDone());
        EXPECT_FLOAT_EQ(vc->LensOrthographicSize(), 10.0f);
    }

    auto running = CameraUtil::ChangeCameraSize(20.0f, 1.0f, false);
    loop.Tick();
    // The new zoom ends at once on 4. The frames after it would let the old zoom climb towards 20
    // if it were still running, and the cancelled task must count as done.
    auto replacing = CameraUtil::ChangeCameraSize(4.0f, 0.0f, false);
    for (int i = 0; i < 90; ++i)
        loop.Tick();
    EXPECT_TRUE(running.IsDone());
    EXPECT_FLOAT_EQ(vc->LensOrthographicSize(), 4.0f);

    auto cleared = CameraUtil::ChangeCameraSize(12.0f, 1.0f, true);
    CameraUtil::Clear();
    loop.Tick();
    // Taken one frame after Clear, then compared after 90 more, so it shows that the zoom stopped
    // part of the way and stayed there.
    const float stopped = vc->LensOrthographicSize();
    for (int i = 0; i < 90; ++i)
        loop.Tick();
    EXPECT_FLOAT_EQ(vc->LensOrthographicSize(), stopped);
    EXPECT_LT(stopped, 12.0f);
}

}  // namespace

namespace {

// The flag works the other way round from ChangeCameraSize: true gives the linear pan and false
// the eased one. With dt = 0.1 the first x would be 0.6 for true and 1.14 for false.
TEST_F(CameraUtilTest, PanIsLinearWhenSmoothAndEasedOtherwise) {
    auto* vc = Engine::GameObject::Create("VC")->AddComponent<Engine::FollowCamera>();
    const float dt = Engine::Time::DeltaTime();
    struct Case {
        bool smoothly;
        float firstX;
    };
    for (const Case& c :
         {Case{true, 6.0f * dt}, Case{false, 6.0f * (1.0f - (1.0f - dt) * (1.0f - dt))}}) {
        vc->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto pan = CameraUtil::ChangeCameraPosition(Engine::Vector2{6.0f, 3.0f}, 1.0f, c.smoothly);
        EXPECT_NEAR(vc->transform()->Position().x, c.firstX, 1e-4f);
        for (int i = 0; i < 120 && !pan.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(pan.IsDone());
        EXPECT_FLOAT_EQ(vc->transform()->Position().x, 6.0f);
        // The target has only x and y, so the timed pan must leave the follow camera's depth
        // alone.
        EXPECT_FLOAT_EQ(vc->transform()->Position().z, -10.0f);
    }
    // The form without a duration acts at once on the main camera and gives it z 0.
    CameraUtil::ChangeCameraPosition(Engine::Vector2{1.0f, 2.0f});
    EXPECT_FLOAT_EQ(main->transform()->Position().x, 1.0f);
    EXPECT_FLOAT_EQ(main->transform()->Position().z, 0.0f);
}

}  // namespace
