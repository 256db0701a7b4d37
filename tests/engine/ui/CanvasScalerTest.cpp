/*
 * Checks how a canvas derives its scale factor from the screen and a reference size, first as a
 * pure calculation and then on live canvases. In the live test the root rectangle is the screen
 * size divided by that factor, recomputed either by a direct layout call or by the next frame.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Vector2;

// `match` blends the width ratio (0) with the height ratio (1) as powers, not as a plain average.
// For 1080 x 2340 over 1080 x 1920 the ratios are 1 and 1.21875, and halfway gives sqrt(1 *
// 1.21875) = 1.10397, where an average would give 1.109375.
struct ScalerCase {
    const char* name;
    Vector2 screen;
    Vector2 reference;
    float match;
    float factor;
};

TEST(CanvasScaler, ScaleFactorTable) {
    const ScalerCase cases[] = {
        // Portrait reference.
        {"same size", {1080, 1920}, {1080, 1920}, 0, 1.0f},
        {"same size, match height", {1080, 1920}, {1080, 1920}, 1, 1.0f},
        {"smaller, same aspect", {720, 1280}, {1080, 1920}, 0, 2.0f / 3.0f},
        {"taller phone, match width", {1080, 2340}, {1080, 1920}, 0, 1.0f},
        {"taller phone, match height", {1080, 2340}, {1080, 1920}, 1, 1.21875f},
        {"taller phone, halfway", {1080, 2340}, {1080, 1920}, 0.5f, 1.1039701f},
        {"tablet, match width", {1536, 2048}, {1080, 1920}, 0, 1.4222222f},
        {"tablet, match height", {1536, 2048}, {1080, 1920}, 1, 1.0666667f},
        // Landscape reference.
        {"landscape same", {1920, 1080}, {1920, 1080}, 1, 1.0f},
        {"wide, match width", {2340, 1080}, {1920, 1080}, 0, 1.21875f},
        {"wide, match height", {2340, 1080}, {1920, 1080}, 1, 1.0f},
        {"landscape small", {1280, 720}, {1920, 1080}, 1, 2.0f / 3.0f},
    };
    for (const ScalerCase& c : cases) {
        EXPECT_NEAR(Engine::CanvasScaler::ScaleFactorFor(c.screen, c.reference, c.match), c.factor,
                    1e-5f)
            << c.name;
    }
}

class CanvasLayoutTest : public QuillmoorTest::UiFixture {};

TEST_F(CanvasLayoutTest, RootCanvasIsTheScreenOverTheScaleFactor) {
    Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 2340));
    Engine::Canvas* canvas = MakeCanvas("RootCanvas", 0);
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();

    // Matching width gives 1080 / 1080 = 1, so canvas units equal pixels.
    scaler->SetMatchWidthOrHeight(0);
    canvas->UpdateRootLayout();
    EXPECT_NEAR(canvas->GetRectTransform()->GetRect().width, 1080, 1e-2f);
    EXPECT_NEAR(canvas->GetRectTransform()->GetRect().height, 2340, 1e-2f);

    // Matching height gives 2340 / 1920 = 1.21875: the canvas becomes 1920 tall and only about 886
    // wide. The setter is followed by a frame because the root rectangle is brought up to date
    // there.
    scaler->SetMatchWidthOrHeight(1);
    Frames(1);  // the input phase lays the canvases out
    EXPECT_NEAR(canvas->ScaleFactor(), 1.21875f, 1e-5f);
    EXPECT_NEAR(canvas->GetRectTransform()->GetRect().width, 1080 / 1.21875f, 1e-2f);
    EXPECT_NEAR(canvas->GetRectTransform()->GetRect().height, 1920, 1e-2f);
    // Overlay: the canvas centre is the screen centre in pixels.
    EXPECT_EQ(canvas->transform()->Position().XY(), (Vector2{540, 1170}));

    // Without a scaler a canvas counts pixels.
    Engine::GameObject* plain = Engine::GameObject::Create("Plain");
    auto* bare = plain->AddComponent<Engine::Canvas>();
    bare->UpdateRootLayout();
    EXPECT_EQ(bare->GetRectTransform()->GetRect().size(), (Vector2{1080, 2340}));
}

}  // namespace
