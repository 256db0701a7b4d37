// The pick-ups' flights on the real tween manager, taken from the real pick-up pool with the
// game's templates: when each credits its value, how it flies, that it stands still at game
// speed 0, and that a view handed back at the battle's teardown credits nothing afterwards.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>

#include "battle/pickup/CostCollectView.h"
#include "battle/pickup/ExpCollectView.h"
#include "battle/pickup/GoldCollectView.h"
#include "battle/pool/BattlePools.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "tests/battle/ui/HudFixture.h"

namespace {

using namespace HudTest;
using Engine::Vector3;
using Quillmoor::Pool::CollectViewPool;

class PickUpViewsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        StartBattle();
        CollectViewPool::Instance().ResetRegistry();
    }
    void TearDown() override {
        // The pool is a singleton and outlasts the test. Its views are cleared while the fixture
        // is still standing, so none is left over for the next test to pick up.
        CollectViewPool::ClearPool();
        HudFixture::TearDown();
    }

    // A view taken from the pool at the drop point, as the stage makes one.
    template <typename T>
    static T* Drop(Vector3 at) {
        // A pooled view may still lie where its last flight ended. Its position is therefore set
        // here, before a test starts the flight that sets out from it.
        T* view = CollectViewPool::Get<T>();
        EXPECT_NE(view, nullptr);
        view->transform()->SetPosition(at);
        return view;
    }
    static Engine::Transform* MakeTarget(Vector3 at) {
        Engine::GameObject* target = Engine::GameObject::Create("Target");
        target->transform()->SetPosition(at);
        return target->transform();
    }
    // Compares x and y only. The default tolerance leaves room for positions being read at frame
    // ends, not at the exact moment a tween reaches its value.
    static void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what,
                           float tolerance = 0.02f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    }
};

TEST_F(PickUpViewsTest, ACostPickUpCreditsItsAmountAfterOneAndAHalfSecondsWhateverTheCost) {
    // The two waits bracket the credit at 1.5 s: nothing at 1.45 s, everything at 1.55 s. No
    // target is ever set, so the credit does not depend on one, and 99 + 3 has to give 102.
    for (int start : {0, 7, 99}) {
        SCOPED_TRACE(start);
        Stage().Cost().SetValue(start);
        auto* view = Drop<InGame::CostCollectView>({1.0f, 2.0f, 0.0f});
        view->Initialize(std::any(3));
        EXPECT_EQ(view->amount, 3);
        Seconds(1.45);
        EXPECT_EQ(Stage().Cost().Value(), start) << "still flying";
        Seconds(0.1);
        EXPECT_EQ(Stage().Cost().Value(), start + 3) << "no cap";
        // Handing the view back lets the next start value use it again, so a repeated Initialize
        // has to begin a full new flight.
        CollectViewPool::Release(view);
    }
}

TEST_F(PickUpViewsTest, ACostPickUpRisesDipsAndFollowsItsMovingTarget) {
    auto* view = Drop<InGame::CostCollectView>({1.0f, 2.0f, 0.0f});
    view->Initialize(std::any(1));
    Engine::Transform* target = MakeTarget({-2.0f, -3.0f, 0.0f});
    view->MoveToTarget(target);  // the gauge, here a point on the field
    Seconds(0.4);
    ExpectNear(view->transform()->Position(), {1.0f, 2.5f, 0.0f}, "risen 0.5");
    Seconds(0.1);
    ExpectNear(view->transform()->Position(), {1.0f, 2.4f, 0.0f}, "dipped 0.1");
    Seconds(0.5);
    // The target jumps at 1.0 s, in the middle of the approach. A view that had read the target
    // only once would head for x = -2. The check at 1.45 s comes just before the arrival, hence
    // the wider tolerance of 0.15.
    target->SetPosition({-4.0f, -3.0f, 0.0f});
    Seconds(0.45);
    ExpectNear(view->transform()->Position(), {-4.0f, -3.0f, 0.0f}, "met where it went", 0.15f);
}

TEST_F(PickUpViewsTest, AGoldPickUpPopsInWhileItFliesAndCreditsAfterEightTenthsOfASecond) {
    Stage().Gold().SetValue(10);
    auto* view = Drop<InGame::GoldCollectView>({0.0f, 0.0f, 0.0f});
    view->Initialize(std::any(25));
    // Initialize shrinks the view to nothing; it is back at full size by 0.26 s, while it is
    // already on its way.
    EXPECT_FLOAT_EQ(view->transform()->LocalScale().x, 0.0f);
    Engine::Transform* target = MakeTarget({3.0f, 6.0f, 0.0f});
    view->MoveToTarget(target);
    Seconds(0.26);
    EXPECT_NEAR(view->transform()->LocalScale().x, 1.0f, 1e-4f) << "popped in";
    EXPECT_NE(view->transform()->Position(), Vector3{}) << "already moving";
    EXPECT_EQ(Stage().Gold().Value(), 10);
    // The checks fall at 0.26, 0.76 and 0.83 s, so the credit at 0.8 s lies between the last two,
    // and 10 becomes 10 + 25 = 35.
    Seconds(0.5);
    EXPECT_EQ(Stage().Gold().Value(), 10);
    Seconds(0.07);
    EXPECT_EQ(Stage().Gold().Value(), 35);
    ExpectNear(view->transform()->Position(), {3.0f, 6.0f, 0.0f}, "at the gold icon");
}

TEST_F(PickUpViewsTest, TheGoldCurveIsTheQuadraticBezier) {
    // With weights (1 - t)^2, 2t(1 - t) and t^2, t = 0.25 gives x = 0.375 * 2 + 0.0625 * 4 = 1 and
    // y = 0.375 * 4 = 1.5. The curve meets p0 and p2 but not p1: at t = 0.5 it reaches y = 2, half
    // the height of the control point.
    const Vector3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 0};
    const std::pair<float, Vector3> cases[] = {
        {0.0f, p0}, {1.0f, p2}, {0.5f, {2.0f, 2.0f, 0.0f}}, {0.25f, {1.0f, 1.5f, 0.0f}}};
    for (const auto& [t, expected] : cases)
        ExpectNear(InGame::GoldCollectView::CalculateQuadraticBezierPoint(t, p0, p1, p2), expected,
                   "t " + std::to_string(t), 1e-5f);
}

TEST_F(PickUpViewsTest, AStoneWaitsAQuarterSecondBacksOffAndFliesIntoTheHeroByItsDistance) {
    // Four units from the hero's anchor (half a unit above its feet): 0.35 s back, 0.5 s in.
    Engine::Transform* hero = MakeTarget({0.0f, 0.0f, 0.0f});
    auto* view = Drop<InGame::ExpCollectView>({0.0f, 4.5f, 0.0f});
    const double from = Engine::Time::UnscaledElapsedTime();
    // The flight is a task run by the battle's scope, so it advances with the frames stepped
    // below.
    Stage().BattleScope().Run(view->MoveToTargetWithDelay(hero, 0.25f));
    float farthest = 0.0f;
    double farthestAt = 0.0;
    double arrivedAt = -1.0;
    double leftAt = -1.0;
    // Each frame is sampled and the first departure, the highest point and the first arrival are
    // noted. The -1 start values mean "not seen yet", so an event that never happens fails its
    // time check.
    while (Engine::Time::UnscaledElapsedTime() - from < 1.5) {
        Frames(1);
        const double now = Engine::Time::UnscaledElapsedTime() - from;
        const float y = view->transform()->Position().y;
        if (leftAt < 0.0 && std::fabs(y - 4.5f) > 1e-4f)
            leftAt = now;
        if (y > farthest) {
            farthest = y;
            farthestAt = now;
        }
        // The stone goes from 4.5 up to 5.5 and then down, so y = 0.5 is met only at the end,
        // after about 1.1 s. The loop runs on to 1.5 s to show that it stays there.
        if (arrivedAt < 0.0 && std::fabs(y - 0.5f) < 1e-3f)
            arrivedAt = now;
    }
    EXPECT_NEAR(leftAt, 0.25, 0.05) << "waits a quarter second";
    EXPECT_NEAR(farthest, 5.5f, 1e-3f) << "one unit back";
    EXPECT_NEAR(farthestAt, 0.25 + 0.35, 0.05);
    EXPECT_NEAR(arrivedAt, 0.25 + 0.35 + 0.5, 0.05) << "at the hero's anchor";
    ExpectNear(view->transform()->Position(), {0.0f, 0.5f, 0.0f}, "and there it ends", 1e-3f);
}

TEST_F(PickUpViewsTest, AStoneShowsTheSpriteOfItsKind) {
    auto* view = Drop<InGame::ExpCollectView>({0.0f, 0.0f, 0.0f});
    auto* renderer = view->GetComponent<Engine::SpriteRenderer>();
    // One view goes through all the cases, so their order matters: the last one expects the sprite
    // left by the one before it.
    const std::pair<std::any, const char*> cases[] = {
        {std::any(InGame::ExpStoneType::large), "Exp_Large"},
        {std::any(InGame::ExpStoneType::small), "Exp_Small"},
        {std::any(InGame::ExpStoneType::medium), "Exp_Medium"},
        {std::any(std::string("not a kind")), "Exp_Medium"},  // logged; the sprite stays
    };
    for (const auto& [data, sprite] : cases) {
        view->Initialize(data);
        EXPECT_EQ(renderer->GetSprite()->name, sprite);
    }
}

TEST_F(PickUpViewsTest, AtGameSpeedZeroEveryPickUpInFlightStandsStill) {
    Stage().Cost().SetValue(0);
    Stage().Gold().SetValue(0);
    auto* cost = Drop<InGame::CostCollectView>({1.0f, 1.0f, 0.0f});
    cost->Initialize(std::any(2));
    auto* gold = Drop<InGame::GoldCollectView>({-1.0f, 1.0f, 0.0f});
    gold->Initialize(std::any(5));
    gold->MoveToTarget(MakeTarget({2.0f, 8.0f, 0.0f}));
    // By now the cost pick-up has 1.2 s left to fly and the gold 0.5 s, so neither has credited
    // anything yet.
    Seconds(0.3);
    Flow()->SetUpdateSpeed(0.0f);  // a level-up choice
    Frames(1);
    // Read one frame after the stop, so that a last movement in the frame of the change does not
    // count; from then on the positions must be exactly equal.
    const Vector3 costAt = cost->transform()->Position();
    const Vector3 goldAt = gold->transform()->Position();
    Seconds(3.0);
    EXPECT_EQ(cost->transform()->Position(), costAt);
    EXPECT_EQ(gold->transform()->Position(), goldAt);
    EXPECT_EQ(Stage().Cost().Value(), 0);
    EXPECT_EQ(Stage().Gold().Value(), 0);
    Flow()->SetupDefaultUpdateSpeed();
    // Enough for what was left of each flight but less than a whole 1.5 s cost flight, so the
    // credit of 2 shows that it went on from where it stopped and did not start over.
    Seconds(1.3);
    EXPECT_EQ(Stage().Cost().Value(), 2);
    EXPECT_EQ(Stage().Gold().Value(), 5);
}

TEST_F(PickUpViewsTest, AViewHandedBackAtTheTeardownCreditsNothingLaterAndServesTheNextBattle) {
    Stage().Cost().SetValue(4);
    Stage().Gold().SetValue(50);
    auto* cost = Drop<InGame::CostCollectView>({0.0f, 0.0f, 0.0f});
    cost->Initialize(std::any(3));
    auto* gold = Drop<InGame::GoldCollectView>({0.0f, 0.0f, 0.0f});
    gold->Initialize(std::any(20));
    auto* stone = Drop<InGame::ExpCollectView>({0.0f, 3.0f, 0.0f});
    Stage().BattleScope().Run(stone->MoveToTargetWithDelay(MakeTarget({}), 0.25f));
    // All three are still pending at 0.2 s: the stone waits until 0.25 s, the gold credits at 0.8
    // s and the cost at 1.5 s.
    Seconds(0.2);
    // The teardown hands every live view back to the pool.
    CollectViewPool::Release(cost);
    CollectViewPool::Release(gold);
    CollectViewPool::Release(stone);
    // Longer than any of the flights, so a tween or a delayed task that outlived the release would
    // show in the values or in the stone's position.
    Seconds(2.0);
    EXPECT_EQ(Stage().Cost().Value(), 4);
    EXPECT_EQ(Stage().Gold().Value(), 50);
    EXPECT_EQ(stone->transform()->Position(), (Vector3{0.0f, 3.0f, 0.0f})) << "never flew";

    // The next battle takes the same objects again: each credits its new value, once.
    auto* again = Drop<InGame::CostCollectView>({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(again, cost);
    again->Initialize(std::any(1));
    Seconds(2.0);
    // 4 + 1 = 5. Had the amount of 3 from the first use survived in the reused view, the total
    // would be higher.
    EXPECT_EQ(Stage().Cost().Value(), 5);
}

TEST_F(PickUpViewsTest, APickUpFliesToWhereTheCameraShowsAHudElement) {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetOrthographicSize(5.0f);
    // A gauge at the bottom centre of the overlay canvas.
    Engine::GameObject* gauge = Quillmoor::UI::TemplateKit::Centred(
        *UI()->MainCanvas(), "Gauge", {100.0f, 100.0f}, {0.0f, -760.0f});
    // A frame passes so that the canvas has placed the gauge before its position is read.
    Frames(1);
    // On an overlay canvas the position is in screen pixels, so it has to go through the camera
    // before it can be compared with a place on the field.
    const Vector3 screen = gauge->transform()->Position();
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // With an orthographic size of 5 the view reaches from -5 to 5. On a screen 1920 pixels high,
    // 200 pixels are about 1.04 units, which puts the gauge near -3.96.
    EXPECT_NEAR(world.y, -4.0f, 0.05f) << "200 pixels above the bottom of a 10-unit view";

    auto* view = Drop<InGame::CostCollectView>({1.0f, 1.0f, 0.0f});
    view->Initialize(std::any(1));
    // The view is given the gauge itself, not the world point worked out above, so turning screen
    // into field coordinates is up to the view.
    view->MoveToTarget(gauge->transform());
    Seconds(1.55);
    ExpectNear(view->transform()->Position(), {world.x, world.y, 0.0f}, "at the gauge");
}

}  // namespace
