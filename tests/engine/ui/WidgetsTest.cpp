/*
 * Covers character counting in UTF-8 text and the behaviour of text, images, buttons, scroll
 * views, sprite renderers and raw images. Some tests read computed values straight after a setter,
 * such as draw rectangles, colours and bounds. Others script a tap or set a scroll velocity and
 * then tick the loop, because clicks and gliding happen during frames. The fixture gives those
 * tests a 1080 by 1920 screen, which matches the canvas reference size, so one canvas unit is one
 * pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/present/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Rect;
using Engine::Vector2;

class WidgetsTest : public QuillmoorTest::UiFixture {};

// Uses no fixture, since these are plain string functions that need neither a loop nor a screen.
TEST(Utf8, CountsAndCutsByCharacterKoreanIncluded) {
    struct Case {
        const char* text;
        std::size_t length;
        std::size_t prefixChars;
        const char* prefix;
    };
    // Markup counts like other characters: 9 for the opening tag, 2 for the word and 7 for the
    // closing tag make 18. A prefix longer than the text returns the whole text. The last literal
    // is split in two because the letter a is a hex digit and would otherwise join the escape
    // before it.
    const Case cases[] = {
        {"", 0, 3, ""},
        {"Gold", 4, 2, "Go"},
        {"미보유", 3, 2, "미보"},
        {"x10 골드!", 7, 5, "x10 골"},
        {"<size=32>승리</size>", 18, 11, "<size=32>승리"},
        {"\xFF\xFE"
         "a",
         3, 1, "\xFF"},  // malformed bytes count one each
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::Utf8::Length(c.text), c.length) << c.text;
        EXPECT_EQ(Engine::Utf8::Prefix(c.text, c.prefixChars), c.prefix) << c.text;
    }
}

TEST_F(WidgetsTest, TextAndImageDrawingData) {
    Engine::Canvas* canvas = MakeCanvas("Root", 0);
    Engine::GameObject* labelGo = Engine::GameObject::Create("Label", canvas->gameObject());
    auto* label = labelGo->AddComponent<Engine::Text>();
    label->SetText("튜토리얼 완료");
    label->SetColor(Engine::Color::Red());
    // Four syllables, a space and two more syllables make 7; a byte count would be far higher.
    EXPECT_EQ(label->CharacterCount(), 7u);
    // The object was created without a rect transform, so adding the text must have given it one.
    EXPECT_NE(dynamic_cast<Engine::RectTransform*>(labelGo->transform()), nullptr);

    Engine::Image* icon = MakeImage("Icon", canvas->gameObject(), {0, 0}, {10, 10});
    icon->SetSprite(std::make_shared<Engine::Sprite>(
        Engine::Sprite{.name = "UI_Icon_Gold", .width = 128, .height = 64, .pixelsPerUnit = 100}));
    icon->SetNativeSize();
    EXPECT_EQ(icon->GetRectTransform()->SizeDelta(), (Vector2{128, 64}));

    icon->GetRectTransform()->SetSizeDelta({100, 100});
    icon->SetPreserveAspect(true);
    // The sprite is twice as wide as it is high, so in a 100 by 100 box it keeps the width,
    // shrinks to 50 high and is centred from y = -25.
    EXPECT_EQ(icon->DrawRect(), (Rect{-50, -25, 100, 50}));
    // Aspect fitting is switched off so that the fill below is measured on the full box: a quarter
    // of 100 is 25, starting at the left edge.
    icon->SetPreserveAspect(false);
    icon->SetType(Engine::Image::Type::Filled);
    icon->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    icon->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(icon->FillAmount(), 1.0f);
    icon->SetFillAmount(0.25f);
    EXPECT_EQ(icon->DrawRect(), (Rect{-50, -50, 25, 100}));

    // Canvas groups multiply their alpha into what is drawn.
    auto* outer = canvas->gameObject()->AddComponent<Engine::CanvasGroup>();
    outer->SetAlpha(0.5f);
    icon->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    icon->SetColor(Engine::Color::White().WithAlpha(0.8f));
    // Both groups and the image's own colour count: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(icon->DrawColor().a, 0.2f);
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhileInteractable) {
    Engine::Canvas* canvas = MakeCanvas("Root", 0);
    Engine::Image* image = MakeImage("Continue", canvas->gameObject(), {0, 0}, {300, 100});
    auto* button = image->gameObject()->AddComponent<Engine::Button>();
    int clicks = 0;
    Engine::Connection c = button->OnClick.Connect([&] { ++clicks; });
    auto script = Script();

    struct Case {
        const char* name;
        bool interactable;
        bool groupInteractable;
        int clicks;
    };
    for (const Case& k :
         {Case{"interactable", true, true, 1}, Case{"not interactable", false, true, 0},
          Case{"group locked", true, false, 0}}) {
        // The button, group and counter are shared by the cases, so the count restarts and both
        // flags are set again each time round.
        clicks = 0;
        button->SetInteractable(k.interactable);
        auto* group = canvas->GetComponent<Engine::CanvasGroup>();
        // The first case adds the group and later ones reuse it, so the canvas never carries two.
        if (group == nullptr)
            group = canvas->gameObject()->AddComponent<Engine::CanvasGroup>();
        group->SetInteractable(k.groupInteractable);
        // Either flag alone is enough to disable the button; the group sits on the canvas, above
        // the button, and still reaches it.
        EXPECT_EQ(button->CurrentSelectionState() == Engine::Selectable::SelectionState::Disabled,
                  !(k.interactable && k.groupInteractable))
            << k.name;
        script->Tap(NextFrameTime(), {540, 960});
        Frames(2);
        EXPECT_EQ(clicks, k.clicks) << k.name;
    }
}

TEST_F(WidgetsTest, ScrollViewGlidesSpringsBackAndReportsItsPosition) {
    Engine::Canvas* canvas = MakeCanvas("Root", 0);
    Engine::Image* view = MakeImage("View", canvas->gameObject(), {0, 0}, {800, 800});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    auto* content = Engine::GameObject::Create("Content", view->gameObject())
                        ->AddComponent<Engine::RectTransform>();
    // Content of 2400 in a view of 800 leaves 1600 to scroll, so y runs from -800 with the top in
    // view to 800 with the bottom in view.
    content->SetSizeDelta({800, 2400});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    std::vector<Vector2> heard;
    Engine::Connection c = scroll->OnValueChanged.Connect([&](Vector2 p) { heard.push_back(p); });
    Frames(1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);

    scroll->SetVerticalNormalizedPosition(1.0f);  // the top end in view
    EXPECT_NEAR(content->AnchoredPosition().y, -800.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 800.0f, 1e-3f);

    // A fling glides on and slows down.
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Lets the jump to the middle settle and be reported before the list is cleared, so that what
    // is heard afterwards comes from the fling.
    Frames(1);
    heard.clear();
    scroll->SetVelocity({0, 600});
    Frames(1);
    float first = content->AnchoredPosition().y;
    // The middle position is y = 0, so a positive value shows that one frame was enough to start
    // moving.
    EXPECT_GT(first, 0.0f);
    Frames(30);
    float later = content->AnchoredPosition().y;
    EXPECT_GT(later, first);
    EXPECT_LT(scroll->Velocity().y, 600.0f);
    EXPECT_FALSE(heard.empty());
    Frames(600);
    // The speed must reach zero itself after a long glide, not just become small.
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.0f);

    // Pulled past its end, an elastic view springs back to the edge.
    scroll->StopMovement();
    content->SetAnchoredPosition({0, 1200});
    Frames(120);
    EXPECT_NEAR(content->AnchoredPosition().y, 800.0f, 0.5f);
}

TEST_F(WidgetsTest, SpriteRendererBoundsFollowTheTransform) {
    Engine::GameObject* unit = Engine::GameObject::Create("Unit");
    auto* sprite = unit->AddComponent<Engine::SpriteRenderer>();
    // Without a sprite there is nothing to measure, and the bounds are an empty rectangle.
    EXPECT_EQ(sprite->WorldBounds(), Rect{});
    sprite->SetSprite(std::make_shared<Engine::Sprite>(Engine::Sprite{
        .name = "Hero_Idle", .width = 200, .height = 100, .pivotX = 0.5f, .pivotY = 0.0f}));
    unit->transform()->SetPosition({3, 4, 0});
    // 200 by 100 pixels become 2 by 1 world units. The pivot is at the middle of the bottom edge,
    // so the box starts at x = 3 - 1 = 2 and y = 4.
    EXPECT_EQ(sprite->WorldBounds(), (Rect{2, 4, 2, 1}));
    unit->transform()->SetLocalScale({-1, 1, 1});  // facing left
    // Mirroring about a centred pivot covers the same area, and the width must stay positive under
    // the negative scale.
    EXPECT_EQ(sprite->WorldBounds(), (Rect{2, 4, 2, 1}));
}

TEST_F(WidgetsTest, RawImageCarriesItsTextureRectAndIsDrawnOverItsRectangle) {
    Engine::Canvas* canvas = MakeCanvas("Root", 0);
    Engine::GameObject* go = Engine::GameObject::Create("Sky", canvas->gameObject());
    go->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 100});
    auto* raw = go->AddComponent<Engine::RawImage>();
    raw->SetTextureName("BG_Sky");
    EXPECT_EQ(raw->UvRect(), (Rect{0, 0, 1, 1})) << "the whole texture";

    // Expects a single draw item, so the canvas itself must add none. A failed EXPECT doesn't stop
    // the test, hence the check for an empty list before front() is called.
    auto drawn = [] {
        std::vector<Engine::DrawItem> items = Engine::DrawList::Collect();
        EXPECT_EQ(items.size(), 1u);
        return items.empty() ? Rect{} : items.front().rect;
    };
    const Rect before = drawn();
    // Pixels are not drawn, so a scrolled window of the texture leaves the box where it was.
    raw->SetUvRect({0.75f, -2.5f, 0.5f, 2.0f});
    // A window that starts below zero is kept as given, neither clamped nor wrapped.
    EXPECT_EQ(raw->UvRect(), (Rect{0.75f, -2.5f, 0.5f, 2.0f}));
    EXPECT_EQ(drawn(), before);
    EXPECT_NEAR(before.width, 200.0f, 0.01f);
    EXPECT_NEAR(before.height, 100.0f, 0.01f);
}

}  // namespace
