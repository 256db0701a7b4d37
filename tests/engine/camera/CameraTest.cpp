/*
 * Checks the camera's conversions between world, screen and viewport, a canvas drawn in a camera's
 * space, and follow cameras that steer the main camera. Tests build their scene from the UI
 * fixture's helpers plus MakeMain. Conversions are read directly after set-up, while canvas layout
 * and follow cameras are read after Frames(1) has let the engine update them. Follow cameras
 * compete by priority, and the live one sets the main camera's position and orthographic size.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include "engine/camera/FollowCamera.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

class CameraTest : public QuillmoorTest::UiFixture {
protected:
    // The size is half the view's height in world units; the width follows from the screen's
    // aspect. For 9.6 that is 19.2 high and 19.2 * 1080 / 1920 = 10.8 wide.
    Engine::Camera* MakeMain(Vector3 position, float size) {
        Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->SetMainCamera(true);
        camera->SetOrthographicSize(size);
        go->transform()->SetPosition(position);
        return camera;
    }
};

// Compares axis by axis with non-fatal checks, so one failing case can report several axes and the
// test goes on.
void ExpectNear(Vector3 a, Vector3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(CameraTest, WorldScreenWorldRoundTrips) {
    struct Case {
        Vector3 cameraPosition;
        float size;
        Vector3 world;
        Vector3 screen;  // z: distance in front of the camera
    };
    // 1080 x 1920: size 9.6 shows 10.8 x 19.2 units, 100 pixels per unit.
    const Case cases[] = {
        {{0, 0, -10}, 9.6f, {0, 0, 0}, {540, 960, 10}},
        {{0, 0, -10}, 9.6f, {-5.4f, -9.6f, 0}, {0, 0, 10}},
        {{0, 0, -10}, 9.6f, {5.4f, 9.6f, 0}, {1080, 1920, 10}},
        {{3, 40, -10}, 9.6f, {4, 39, 0}, {640, 860, 10}},
        {{0, 0, -10}, 4.8f, {1, 1, 2}, {740, 1160, 12}},
    };
    // Fourth case: the point is (1, -1) from the camera, so at 100 pixels per unit it lands at
    // (540 + 100, 960 - 100). In the last, size 4.8 doubles that to 200 pixels per unit, giving
    // (740, 1160), and the depth is 2 - (-10) = 12.
    for (const Case& c : cases) {
        Engine::Camera* camera = MakeMain(c.cameraPosition, c.size);
        // At 100 pixels per unit, 0.01 pixel equals 0.0001 unit, so the screen and world
        // tolerances match.
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f, "to screen");
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-4f, "to world");
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(c.world)), c.world, 1e-4f,
                   "round trip");
        Vector3 viewport = camera->WorldToViewportPoint(c.world);
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world, 1e-4f, "viewport");
        EXPECT_NEAR(camera->Aspect(), 1080.0f / 1920.0f, 1e-6f);
        // No frame runs in this loop, so the camera is removed immediately, before the next case
        // makes its own main camera.
        Engine::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, CameraSpaceCanvasMatchesItsCamerasView) {
    Engine::Camera* camera = MakeMain({2, 30, -10}, 9.6f);
    Engine::Canvas* canvas = MakeCanvas("RootCanvas", 0);
    canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // From a camera at z = -10, a distance of 10 puts the canvas plane at z = 0, the depth
    // expected of the marker below.
    canvas->SetPlaneDistance(10);
    Engine::Image* image = MakeImage("Marker", canvas->gameObject(), {-270, 480}, {10, 10});
    Frames(1);
    // The marker's centre is a quarter screen left and up of the centre, in pixels and world.
    Vector3 world = image->transform()->Position();
    // 100 canvas pixels are one unit here, so (-270, 480) becomes (-2.7, 4.8) away from the
    // camera's (2, 30).
    ExpectNear(world, {2 - 2.7f, 30 + 4.8f, 0}, 1e-3f, "world");
    Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    // Screen points count from the bottom left: 540 - 270 = 270 and 960 + 480 = 1440.
    EXPECT_NEAR(screen.x, 270, 1e-2f);
    EXPECT_NEAR(screen.y, 1440, 1e-2f);
    // The way back must return the marker's anchored offset, since the canvas measures local
    // points from its centre.
    Vector2 local = Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *canvas->GetRectTransform(), screen, camera);
    EXPECT_NEAR(local.x, -270, 1e-2f);
    EXPECT_NEAR(local.y, 480, 1e-2f);
    // And it takes pointer hits there.
    auto hits = Engine::EventSystem::Current().RaycastAll(screen);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->Name(), "Marker");
}

// Pins the final x, as the battle's cameras need.
class PinX : public Engine::FollowCameraExtension {
public:
    explicit PinX(float x) : _x(x) {}
    // Called with a pipeline stage; stages other than Finalize leave the state untouched.
    void PostPipelineStageCallback(Engine::FollowCamera&, Engine::CameraStage stage,
                                   Engine::CameraState& state, float) override {
        if (stage == Engine::CameraStage::Finalize) {
            // The correction is the difference to the target, so raw plus correction gives the
            // pinned x: for a raw x of -2 and a target of 0 it is 2. The raw position itself is
            // not written.
            state.positionCorrection = {_x - state.rawPosition.x, 0, 0};
        }
    }

private:
    float _x;
};

TEST_F(CameraTest, TheLiveFollowCameraDrivesTheMainCamera) {
    // Position and size differ from what either follow camera asks for, so the checks below cannot
    // pass on the starting values.
    Engine::Camera* main = MakeMain({0, 0, -10}, 5);
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    hero->transform()->SetPosition({1, 2, 0});

    Engine::GameObject* playerGo = Engine::GameObject::Create("PlayerCamera");
    auto* player = playerGo->AddComponent<Engine::FollowCamera>();
    player->SetFollow(hero->transform());
    player->SetTrackedObjectOffset({0, 3.5f, 0});
    player->SetLensOrthographicSize(8);
    Engine::GameObject* actionGo = Engine::GameObject::Create("ActionCamera");
    auto* action = actionGo->AddComponent<Engine::FollowCamera>();
    action->SetFollow(hero->transform());
    action->SetTrackedObjectOffset({0, 1.5f, 0});
    action->SetLensOrthographicSize(6);
    // Higher than the player camera's untouched priority, so the action camera wins while both are
    // active.
    action->SetPriority(20);

    Frames(1);
    EXPECT_TRUE(action->IsLive());
    // The hero's (1, 2) plus the action offset of 1.5 gives y = 3.5. The camera arrives within one
    // frame.
    ExpectNear(main->transform()->Position(), {1, 3.5f, -10}, 1e-5f, "action");
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 6);

    // Switching the action camera off hands over to the player camera.
    actionGo->SetActive(false);
    // Moved together with the switch: y must become 10 + 3.5 = 13.5, where the action camera's
    // offset would have given 11.5.
    hero->transform()->SetPosition({-2, 10, 0});
    Frames(1);
    EXPECT_TRUE(player->IsLive());
    ExpectNear(main->transform()->Position(), {-2, 13.5f, -10}, 1e-5f, "player");
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 8);

    // An extension corrects the final position; the raw position is kept apart.
    playerGo->AddComponent<PinX>(0.0f);
    Frames(1);
    // The raw x is still the hero's -2; the extension's correction of 2 brings the final x to 0.
    ExpectNear(main->transform()->Position(), {0, 13.5f, -10}, 1e-5f, "pinned");
    EXPECT_FLOAT_EQ(player->State().rawPosition.x, -2);
    // Equal priorities: the one enabled last is live.
    actionGo->SetActive(true);
    // Lowered from 20 so that priority no longer decides. The player camera's priority was never
    // set, so the tie relies on 10 being the default.
    action->SetPriority(10);
    Frames(1);
    EXPECT_TRUE(action->IsLive());
}

}  // namespace
