/*
 * Builds small scenes, runs one frame and checks the flat list of items that DrawList::Collect
 * makes of them: order, shape, screen rectangle, colour and label. The screen is 1080 x 1920
 * pixels with y growing upwards, so a graphic placed at (0, 0) on a canvas is centred on (540,
 * 960) and a rectangle's x and y are its lower left corner. Collect reads the live scene, so loops
 * that expect an exact number of items remove their canvas after each case. The last tests call
 * the label, plain text and radial fan helpers without a scene.
 */
#include "engine/present/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Color;
using Engine::DrawItem;
using Engine::DrawList;
using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;

class DrawListTest : public QuillmoorTest::UiFixture {
protected:
    static Engine::Camera* MakeMainCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->SetMainCamera(true);
        // The orthographic size is half the height of the view, so 10 units fill 1920 pixels.
        camera->SetOrthographicSize(5);  // 192 pixels per unit on a 1080 x 1920 screen
        return camera;
    }
    static Engine::SpriteRenderer* MakeSprite(const std::string& name, Engine::Vector3 at,
                                              int sortingOrder) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(std::make_shared<Engine::Sprite>(Engine::Sprite{.name = name}));
        renderer->SetSortingOrder(sortingOrder);
        return renderer;
    }
    static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> names;
        for (const DrawItem& item : items)
            names.push_back(item.objectName);
        return names;
    }
};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

TEST_F(DrawListTest, BackToFrontIsTheReverseOfWhereTouchesLand) {
    Engine::Camera* camera = MakeMainCamera();
    // Made first but drawn last of the three: sorting order comes before creation order. Low and
    // Tie share order 0, and there the one made first is drawn first.
    MakeSprite("SpriteHigh", {0, 0, 0}, 5);
    MakeSprite("SpriteLow", {0, 0, 0}, 0);
    MakeSprite("SpriteTie", {0, 0, 0}, 0);

    // Top is made before Bottom but has the higher order, so it is drawn after it. Inside Bottom
    // the tree decides: BottomA, then its Child, then BottomB.
    Engine::Canvas* top = MakeCanvas("Top", 10);
    MakeImage("TopImage", top->gameObject(), {0, 0}, {100, 100});
    Engine::Canvas* bottom = MakeCanvas("Bottom", 0);
    Engine::Image* a = MakeImage("BottomA", bottom->gameObject(), {0, 0}, {100, 100});
    MakeImage("Child", a->gameObject(), {0, 0}, {100, 100});
    MakeImage("BottomB", bottom->gameObject(), {0, 0}, {100, 100});
    GameObject* nested = GameObject::Create("Nested", bottom->gameObject());
    nested->AddComponent<Engine::RectTransform>();
    auto* nestedCanvas = nested->AddComponent<Engine::Canvas>();
    // With its own order of 20 the nested canvas leaves its parent's place and is drawn even after
    // Top with 10. Sorted with its parent, NestedImage would come right after BottomB.
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(20);
    nested->AddComponent<Engine::GraphicRaycaster>();
    MakeImage("NestedImage", nested, {0, 0}, {100, 100});
    // A camera-space canvas stays under every overlay, whatever its order.
    Engine::Canvas* world = MakeCanvas("WorldUi", 100);
    world->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    world->SetPlaneDistance(10);
    MakeImage("CameraImage", world->gameObject(), {0, 0}, {100, 100});
    Frames(1);

    std::vector<DrawItem> items = DrawList::Collect();
    const std::vector<std::string> expected{"SpriteLow",   "SpriteTie", "SpriteHigh",
                                            "CameraImage", "BottomA",   "Child",
                                            "BottomB",     "TopImage",  "NestedImage"};
    EXPECT_EQ(Names(items), expected);

    // Every UI graphic covers the centre: the hits, top first, are the drawing reversed.
    std::vector<std::string> hits;
    for (const auto& hit : Engine::EventSystem::Current().RaycastAll({540, 960})) {
        hits.push_back(hit.gameObject->Name());
    }
    // The first three names are world sprites, which the UI raycast does not report.
    std::vector<std::string> ui(expected.begin() + 3, expected.end());
    std::reverse(ui.begin(), ui.end());
    EXPECT_EQ(hits, ui);
}

TEST_F(DrawListTest, ShapesFollowTheirComponents) {
    struct Case {
        const char* name;
        std::function<void(Engine::Image&)> setUp;
        DrawItem::Shape shape;
        Rect rect;
        Color color;
        std::string label;
    };
    const Color tint{0.2f, 0.4f, 0.6f, 0.8f};
    auto sprite = [](const char* key) {
        return std::make_shared<Engine::Sprite>(Engine::Sprite{.name = key});
    };
    const Case cases[] = {
        {"no sprite: a plain box",
         [](Engine::Image&) {},
         DrawItem::Shape::Box,
         {440, 910, 200, 100},
         tint,
         ""},
        {"a sprite: a rounded box with its label",
         [&](Engine::Image& i) { i.SetSprite(sprite("UI_Icon_Gold_Coin")); },
         DrawItem::Shape::RoundedBox,
         {440, 910, 200, 100},
         tint,
         "Icon_Gold_Coin"},
        {"a quarter horizontal fill from the right",
         [](Engine::Image& i) {
             i.SetType(Engine::Image::Type::Filled);
             i.SetFillMethod(Engine::Image::FillMethod::Horizontal);
             // Origin 1 is the right side. A quarter of 200 is 50, and it must end at 640, so the
             // box starts at 590.
             i.SetFillOrigin(1);
             i.SetFillAmount(0.25f);
         },
         DrawItem::Shape::Box,
         {590, 910, 50, 100},
         tint,
         ""},
        {"a vertical fill from the bottom",
         [](Engine::Image& i) {
             i.SetType(Engine::Image::Type::Filled);
             // No origin is set, and the default fills from the bottom: y stays at 910 and the
             // height is halved.
             i.SetFillMethod(Engine::Image::FillMethod::Vertical);
             i.SetFillAmount(0.5f);
         },
         DrawItem::Shape::Box,
         {440, 910, 200, 50},
         tint,
         ""},
        {"a radial fill: a fan",
         [](Engine::Image& i) {
             // The fill method is left at its default, which is radial. The rectangle stays that
             // of the whole image; just the points describe the filled part.
             i.SetType(Engine::Image::Type::Filled);
             i.SetFillAmount(0.5f);
         },
         DrawItem::Shape::Fan,
         {440, 910, 200, 100},
         tint,
         ""},
        {"a canvas group halves the alpha",
         [](Engine::Image& i) {
             i.gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
         },
         DrawItem::Shape::Box,
         {440, 910, 200, 100},
         tint.WithAlpha(0.4f),
         ""},
        {"a disabled control's tint",
         [](Engine::Image& i) {
             auto* toggle = i.gameObject()->AddComponent<Engine::Toggle>();
             toggle->SetTargetGraphic(&i);
             // The disabled state multiplies the image's colour by 0.784 and its alpha by 0.5, so
             // 0.8 becomes 0.4. It reaches the image because the toggle has it as its target
             // graphic.
             toggle->SetInteractable(false);
         },
         DrawItem::Shape::Box,
         {440, 910, 200, 100},
         Color(0.2f * 0.784f, 0.4f * 0.784f, 0.6f * 0.784f, 0.4f),
         ""},
        {"scaled by the parent",
         [](Engine::Image& i) {
             // The scale works around the centre: 200 x 2 = 400 wide from 540 - 200 = 340, and 100
             // x 0.5 = 50 high from 960 - 25 = 935.
             i.transform()->SetLocalScale({2, 0.5f, 1});
         },
         DrawItem::Shape::Box,
         {340, 935, 400, 50},
         tint,
         ""},
    };
    for (const Case& c : cases) {
        Engine::Canvas* canvas = MakeCanvas("Canvas", 0);
        Engine::Image* image = MakeImage(c.name, canvas->gameObject(), {0, 0}, {200, 100});
        image->SetColor(tint);
        c.setUp(*image);
        Frames(1);
        std::vector<DrawItem> items = DrawList::Collect();
        ASSERT_EQ(items.size(), 1u) << c.name;
        const DrawItem& item = items[0];
        EXPECT_EQ(item.shape, c.shape) << c.name;
        ExpectRect(item.rect, c.rect, c.name);
        ExpectColor(item.color, c.color, c.name);
        EXPECT_EQ(item.text, c.label) << c.name;
        if (c.shape == DrawItem::Shape::RoundedBox) {
            EXPECT_NEAR(item.fontSize, 30.0f, 1e-3f) << c.name;  // 30% of a 100-pixel box
            EXPECT_GT(item.cornerRadius, 0.0f) << c.name;
        }
        if (c.shape == DrawItem::Shape::Fan) {
            ASSERT_GE(item.points.size(), 3u) << c.name;
            // The fan starts with its centre, here the middle of the image; the outline points
            // follow.
            EXPECT_EQ(item.points[0], (Vector2{540, 960})) << c.name;
        }
        // Removed at once, or the next case would collect this image too and find two items.
        Engine::Object::DestroyImmediate(canvas->gameObject());
    }
}

// A white number over a white, art-less frame (a reward slot's "x120") must stay readable: an
// untinted sprite is drawn in a muted tone of its own, a tinted one keeps its tint.
TEST_F(DrawListTest, UntintedSpritesGetAStandInToneThatWhiteTextShowsOn) {
    // The usual weights for perceived brightness. They add up to 1, so white gives 1 and black 0.
    auto luminance = [](const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
    Engine::Canvas* canvas = MakeCanvas("Canvas", 0);
    auto frameSprite = std::make_shared<Engine::Sprite>(Engine::Sprite{.name = "Frame_Slot_1"});
    Engine::Image* frame = MakeImage("Frame", canvas->gameObject(), {0, 0}, {160, 160});
    frame->SetSprite(frameSprite);
    // Only the alpha changes. The colour stays white, so the sprite still counts as untinted, and
    // both the box and its label must carry the 0.5.
    frame->SetAlpha(0.5f);
    Engine::Image* again = MakeImage("SameKey", canvas->gameObject(), {300, 0}, {160, 160});
    again->SetSprite(frameSprite);
    Engine::Image* other = MakeImage("OtherKey", canvas->gameObject(), {-300, 0}, {160, 160});
    other->SetSprite(std::make_shared<Engine::Sprite>(Engine::Sprite{.name = "Icon_Gold"}));
    GameObject* amount = GameObject::Create("Amount", frame->gameObject());
    amount->AddComponent<Engine::RectTransform>()->SetSizeDelta({160, 40});
    amount->AddComponent<Engine::Text>()->SetText("x120");
    Frames(1);

    std::vector<DrawItem> items = DrawList::Collect();
    // The amount is a child of the frame and so comes right after it, which puts the image with
    // the same sprite at index 2 and the other one at 3.
    ASSERT_EQ(items.size(), 4u);
    const DrawItem& box = items[0];
    ASSERT_EQ(box.objectName, "Frame");
    EXPECT_EQ(box.shape, DrawItem::Shape::RoundedBox);
    EXPECT_LT(luminance(box.color), 0.6f) << "white text shows on it";
    EXPECT_GT(luminance(box.color), 0.2f) << "and it is no black hole either";
    EXPECT_NEAR(box.color.a, 0.5f, 1e-4f) << "the tint's alpha stays";
    ExpectColor(box.textColor, Color::White().WithAlpha(0.5f), "its label");
    EXPECT_EQ(items[1].objectName, "Amount");
    ExpectColor(items[1].color, Color::White(), "the number");
    ExpectColor(items[2].color, box.color.WithAlpha(1.0f), "the same key, the same tone");
    EXPECT_NE(items[3].color, items[2].color) << "another key, another tone";
}

// A card not owned is shaded by a dark translucent copy of its frame: the shade carries no
// label of its own, so the card's id under it stays readable; opaque, light or untinted
// sprites keep theirs.
TEST_F(DrawListTest, ATranslucentTintedSpriteShadesWithoutALabel) {
    Engine::Canvas* canvas = MakeCanvas("Canvas", 0);
    auto frameSprite = std::make_shared<Engine::Sprite>(Engine::Sprite{.name = "Char_Rare"});
    struct Case {
        const char* name;
        Color tint;
        bool labelled;
    };
    // A label goes only when the tint is both dark and translucent. OpaqueTint is fairly dark but
    // solid, TranslucentColour lets some light through but is not dark enough, and FadingWhite is
    // as clear as the shade but light, so these three keep theirs.
    const Case cases[] = {
        {"Shade", Color(0.0f, 0.0f, 0.0f, 0.55f), false},
        {"OpaqueTint", Color(0.2f, 0.4f, 0.8f, 1.0f), true},
        {"TranslucentColour", Color(0.2f, 0.4f, 0.6f, 0.8f), true},
        {"FadingWhite", Color(1.0f, 1.0f, 1.0f, 0.5f), true},
    };
    // Places the four images at -450, -150, 150 and 450; at 160 wide they do not overlap.
    float x = -450;
    for (const Case& c : cases) {
        Engine::Image* image = MakeImage(c.name, canvas->gameObject(), {x, 0}, {160, 160});
        image->SetSprite(frameSprite);
        image->SetColor(c.tint);
        x += 300;
    }
    Frames(1);

    std::vector<DrawItem> items = DrawList::Collect();
    ASSERT_EQ(items.size(), std::size(cases));
    for (const Case& c : cases) {
        auto item = std::find_if(items.begin(), items.end(),
                                 [&](const DrawItem& i) { return i.objectName == c.name; });
        ASSERT_NE(item, items.end()) << c.name;
        EXPECT_EQ(item->shape, DrawItem::Shape::RoundedBox) << c.name;
        EXPECT_EQ(!item->text.empty(), c.labelled) << c.name;
    }
}

TEST_F(DrawListTest, HiddenThingsAreNotDrawn) {
    struct Case {
        const char* name;
        std::function<void(Engine::Image&)> hide;
    };
    const Case cases[] = {
        {"transparent", [](Engine::Image& i) { i.SetAlpha(0.0f); }},
        {"disabled", [](Engine::Image& i) { i.SetEnabled(false); }},
        {"inactive", [](Engine::Image& i) { i.gameObject()->SetActive(false); }},
        {"collapsed",
         [](Engine::Image& i) {
             // A width of 0 leaves no area to draw.
             i.transform()->SetLocalScale({0, 1, 1});
         }},
        {"empty fill",
         [](Engine::Image& i) {
             i.SetType(Engine::Image::Type::Filled);
             i.SetFillAmount(0.0f);
         }},
        {"faded group",
         [](Engine::Image& i) {
             i.gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0);
         }},
        {"canvas disabled", [](Engine::Image& i) { i.GetCanvas()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        Engine::Canvas* canvas = MakeCanvas("Canvas", 0);
        Engine::Image* image = MakeImage(c.name, canvas->gameObject(), {0, 0}, {200, 100});
        c.hide(*image);
        Frames(1);
        EXPECT_TRUE(DrawList::Collect().empty()) << c.name;
        Engine::Object::DestroyImmediate(canvas->gameObject());
    }
    // Without a main camera there is no world to draw.
    MakeSprite("Orphan", {0, 0, 0}, 0);
    // The canvases of the loop are destroyed by now, so the sprite is the one thing that could be
    // drawn.
    Frames(1);
    EXPECT_TRUE(DrawList::Collect().empty());
}

TEST_F(DrawListTest, SpritesAndTextsInScreenPixels) {
    MakeMainCamera();
    Engine::SpriteRenderer* hero = MakeSprite("Hero_Knight_Idle_01", {1, 2, 0}, 0);
    hero->SetColor({0.1f, 0.8f, 0.2f, 1.0f});
    // A canvas at half the reference resolution draws its units two pixels wide.
    GameObject* go = GameObject::Create("HalfCanvas");
    go->AddComponent<Engine::Canvas>();
    auto* scaler = go->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The screen is twice this size in both directions, so the scale is 2: the 300 x 50 text box
    // becomes 600 x 100 around (540, 960), and font size 20 becomes 40.
    scaler->SetReferenceResolution({540, 960});
    GameObject* label = GameObject::Create("Title", go);
    label->AddComponent<Engine::RectTransform>()->SetSizeDelta({300, 50});
    auto* text = label->AddComponent<Engine::Text>();
    // Bold and colour tags must vanish from the drawn text, while the "<3" at the end is no tag
    // and stays.
    text->SetText("<b>전투</b> <color=#ff0000>시작</color> <3");
    text->SetFontSize(20);
    text->SetAlignment(Engine::TextAnchor::UpperRight);
    Frames(1);

    std::vector<DrawItem> items = DrawList::Collect();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].shape, DrawItem::Shape::RoundedBox);
    // One unit is 192 pixels, so (1, 2) lands at 540 + 192 = 732 and 960 + 384 = 1344. The sprite
    // is one unit wide and high, hence 96 to either side.
    ExpectRect(items[0].rect, {732 - 96, 1344 - 96, 192, 192}, "sprite");
    EXPECT_EQ(items[0].text, "Knight_Idle_01");
    ExpectColor(items[0].textColor, Color::White(), "label over green");

    EXPECT_EQ(items[1].shape, DrawItem::Shape::Text);
    EXPECT_EQ(items[1].text, "전투 시작 <3");
    ExpectRect(items[1].rect, {240, 910, 600, 100}, "text");
    EXPECT_NEAR(items[1].fontSize, 40.0f, 1e-3f);
    EXPECT_EQ(items[1].alignment, Engine::TextAnchor::UpperRight);
}

TEST(DrawListText, ShortLabels) {
    // The cases fix a limit of 14 characters. Folder and extension go first; then leading parts
    // are dropped at the underscores until the rest fits. UI_Icon_Gold has 12 and stays whole,
    // UI_Button_Close has 15 and loses "UI", and Spark_Large_Blue would still have 16, so
    // Large_Blue is left. With no underscore to cut at, 13 characters and an ellipsis remain.
    // Korean counts by characters, not bytes: the label expected for the Korean name has exactly
    // 14.
    const std::pair<const char*, const char*> cases[] = {
        {"Coin", "Coin"},
        {"UI_Icon_Gold", "UI_Icon_Gold"},
        {"UI_Icon_Gold_Coin", "Icon_Gold_Coin"},
        {"Hero_Knight_Idle_01", "Knight_Idle_01"},
        {"Fx_Hit_Spark_Large_Blue", "Large_Blue"},
        {"Atlas/UI_Button_Close.png", "Button_Close"},
        {"AVeryLongSpriteNameWithoutBreaks", "AVeryLongSpri\u2026"},
        {"캐릭터_기사_대기_애니메이션_01", "기사_대기_애니메이션_01"},
        {"", ""},
    };
    for (const auto& [name, label] : cases)
        EXPECT_EQ(DrawList::ShortLabel(name), label) << name;
}

TEST(DrawListText, PlainTextDropsRichTextTagsOnly) {
    // A tag is dropped when its name is known, with or without a value, and the text between the
    // tags stays. Unknown names, plain comparisons and a tag that is never closed are left as
    // written, so a lone "<" cannot swallow the text after it.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"<b>굵게</b> and <i>slanted</i>", "굵게 and slanted"},
        {"<size=32>큰</size><color=#FFCC00>금</color>", "큰금"},
        {"<material=2>m</material><quad size=10 x=0.1>", "m"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<unknown>kept</unknown>", "<unknown>kept</unknown>"},
        {"open <b", "open <b"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(DrawList::PlainText(text), plain) << text;
}

// The area of a fan (the centre first) by the shoelace formula over its triangles.
float FanArea(const std::vector<Vector2>& fan) {
    float area = 0.0f;
    // Fewer than three points make no triangle, so the area is 0 and the loop does not run.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        Vector2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        // Taking the absolute value per triangle makes the result the same for both windings.
        // Triangles that overlap are counted twice, so a fan that folds back on itself shows up as
        // too large.
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

bool FanContains(const std::vector<Vector2>& fan, Vector2 p) {
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
        // The cross product of o to u and o to v: its sign tells on which side of the line o-u the
        // point v lies, and 0 means on the line.
        auto side = [](Vector2 o, Vector2 u, Vector2 v) {
            return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
        };
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // Inside a triangle the three signs agree, whichever way it winds; a mix of signs means
        // outside. Zeros belong to neither sign, so a point on an edge counts as inside.
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive))
            return true;
    }
    return false;
}

TEST(DrawListFan, RadialFillsCoverTheirShareFromTheirOrigin) {
    using Method = Engine::Image::FillMethod;
    const Rect square{0, 0, 100, 100};
    struct Case {
        Method method;
        int origin;
        bool clockwise;
        float amount;
        float share;  // of the square's area
        Vector2 inside;
        Vector2 outside;
    };
    // Radial360 turns about the square's centre and its origins 0 to 3 are bottom, right, top and
    // left. The sweeps end at a corner or in the middle of a side, where symmetry makes the share
    // of the area equal to the amount. For example, an eighth counterclockwise from the right is
    // the triangle (50, 50), (100, 50), (100, 100), with area 1250 of 10000. The outside points at
    // 101 check that a full fill stops at the square's edge.
    const Case cases[] = {
        // From the bottom, clockwise: the left half first.
        {Method::Radial360, 0, true, 0.5f, 0.5f, {25, 50}, {75, 50}},
        {Method::Radial360, 0, false, 0.5f, 0.5f, {75, 50}, {25, 50}},
        {Method::Radial360, 2, true, 0.25f, 0.25f, {75, 75}, {25, 75}},
        {Method::Radial360, 1, false, 0.125f, 0.125f, {90, 60}, {90, 40}},
        {Method::Radial360, 3, true, 1.0f, 1.0f, {1, 1}, {101, 50}},
        // From the bottom-left corner, clockwise: from the top edge towards the right one.
        {Method::Radial90, 0, true, 0.5f, 0.5f, {20, 80}, {80, 20}},
        {Method::Radial90, 2, true, 0.5f, 0.5f, {80, 20}, {20, 80}},
        // From the bottom edge, clockwise: the left half first.
        {Method::Radial180, 0, true, 0.5f, 0.5f, {25, 50}, {75, 50}},
        {Method::Radial180, 1, true, 0.5f, 0.5f, {75, 90}, {75, 10}},
        {Method::Radial180, 2, false, 1.0f, 1.0f, {50, 1}, {50, 101}},
    };
    for (const Case& c : cases) {
        auto fan = DrawList::RadialFan(square, c.method, c.origin, c.clockwise, c.amount);
        std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                           std::to_string(c.origin) + (c.clockwise ? " cw " : " ccw ") +
                           std::to_string(c.amount);
        // The square has an area of 10000, so the tolerance is a hundredth of a percent of it.
        EXPECT_NEAR(FanArea(fan), c.share * 10000.0f, 1.0f) << what;
        EXPECT_TRUE(FanContains(fan, c.inside)) << what;
        EXPECT_FALSE(FanContains(fan, c.outside)) << what;
    }
    // Nothing filled, or a rectangle without width, must give no points at all rather than a flat
    // fan.
    EXPECT_TRUE(DrawList::RadialFan(square, Method::Radial360, 0, true, 0.0f).empty());
    EXPECT_TRUE(DrawList::RadialFan({0, 0, 0, 10}, Method::Radial360, 0, true, 1.0f).empty());
}

}  // namespace
