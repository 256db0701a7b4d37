/*
 * Checks how a rect transform turns anchors, pivot, size delta and anchored position into a
 * rectangle and a local position, and how those values come back after later changes. The tests
 * hang children under one parent of 1000 by 2000 and compare results with numbers worked out by
 * hand. Later tests go on from there to offsets, a resized or replaced parent, and hit tests under
 * a scaled parent. No frame is ticked, so the values must be right as soon as the setters return.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

class RectTransformTest : public QuillmoorTest::UiFixture {
protected:
    void SetUp() override {
        // The base set-up must run first, since it creates the screen and the loop before any
        // object is made.
        UiFixture::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create("Parent");
        _parent = go->AddComponent<RectTransform>();
        // With its pivot at the centre, the parent spans -500 to 500 across and -1000 to 1000
        // upwards; the expected numbers below build on these edges.
        _parent->SetSizeDelta({1000, 2000});
    }
    // Makes a fresh child on every call, so one table case can't leave anchors or sizes behind for
    // the next.
    RectTransform* Child() {
        return Engine::GameObject::Create("Child", _parent->gameObject())
            ->AddComponent<RectTransform>();
    }
    RectTransform* _parent = nullptr;
};

struct GeometryCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // The origin is minus pivot times size: a 100 by 50 box with a centre pivot starts at (-50,
    // -25), and with pivot (1, 1) a 200 by 100 box starts at (-200, -100).
    Rect rect;      // in the child's own space
    Vector2 local;  // the child's local position in the parent
};

TEST_F(RectTransformTest, RectAndPlacementFromAnchorsPivotAndSize) {
    // Size is the anchor span times the parent's size, plus the size delta: the inset case gives
    // 1000 - 40 = 960 by 2000 - 100 = 1900. Local position is the anchor point plus the anchored
    // position: the corner case gives -500 + 5 = -495 and -1000 + 5 = -995.
    const GeometryCase cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20}},
        {"bottom-left point, corner pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {100, 50},
         {0, 0, 100, 50},
         {-495, -995}},
        {"top-right point",
         {1, 1},
         {1, 1},
         {1, 1},
         {0, 0},
         {200, 100},
         {-200, -100, 200, 100},
         {500, 1000}},
        {"full stretch",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-500, -1000, 1000, 2000},
         {0, 0}},
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -100},
         {-480, -950, 960, 1900},
         {0, 0}},
        {"horizontal band at the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {0, 200},
         {-500, 0, 1000, 200},
         {0, -970}},
    };
    for (const GeometryCase& c : cases) {
        RectTransform* child = Child();
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child->GetRect(), c.rect) << c.name;
        EXPECT_EQ(child->LocalPosition().XY(), c.local) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsParkAStretchedPageOneParentHeightLower) {
    RectTransform* page = Child();
    page->SetAnchorMin({0, 0});
    page->SetAnchorMax({1, 1});
    page->SetOffsetMin({0, -2000});
    page->SetOffsetMax({0, -2000});
    // Equal offsets shift both edges alike, so the stretched size stays 1000 by 2000.
    EXPECT_EQ(page->GetRect().size(), (Vector2{1000, 2000}));
    EXPECT_EQ(page->AnchoredPosition(), (Vector2{0, -2000}));
    EXPECT_EQ(page->LocalPosition().XY(), (Vector2{0, -2000}));
    EXPECT_EQ(page->OffsetMin(), (Vector2{0, -2000}));
    EXPECT_EQ(page->OffsetMax(), (Vector2{0, -2000}));
    auto corners = page->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right: -1000 - 2000 = -3000 and 1000 -
    // 2000 = -1000.
    EXPECT_EQ(corners[0].XY(), (Vector2{-500, -3000}));
    EXPECT_EQ(corners[2].XY(), (Vector2{500, -1000}));
}

TEST_F(RectTransformTest, ChildrenKeepAnchoredPositionsWhenTheParentChanges) {
    RectTransform* corner = Child();
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    EXPECT_EQ(corner->LocalPosition().XY(), (Vector2{490, 990}));

    _parent->SetSizeDelta({500, 500});
    EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-10, -10}));
    // The top-right anchor is now at (250, 250), so the kept offset of -10 lands on 240.
    EXPECT_EQ(corner->LocalPosition().XY(), (Vector2{240, 240}));

    // A write of the local position (a tween, a layout) moves the anchored position.
    corner->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-250, -250}));

    // Moving to another parent without keeping the world place keeps the anchored position.
    RectTransform* other = Engine::GameObject::Create("Other")->AddComponent<RectTransform>();
    other->SetSizeDelta({100, 100});
    corner->gameObject()->SetParent(other->gameObject(), false);
    EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-250, -250}));
    EXPECT_EQ(corner->LocalPosition().XY(), (Vector2{-200, -200}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndWorldPointContainment) {
    RectTransform* band = Child();
    band->SetAnchorMin({0, 0.5f});
    band->SetAnchorMax({1, 0.5f});
    band->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 800);
    band->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    // The anchors already span the parent's full width, so 800 is stored as 800 - 1000 = -200.
    // Vertically they coincide, and the delta is the height itself.
    EXPECT_EQ(band->SizeDelta(), (Vector2{-200, 100}));
    EXPECT_EQ(band->GetRect().size(), (Vector2{800, 100}));

    _parent->SetLocalScale({2, 2, 1});
    _parent->SetLocalPosition({100, 0, 0});
    // Doubled by the parent, the band reaches 800 to either side of x = 100 and 100 above and
    // below zero.
    EXPECT_TRUE(band->ContainsWorldPoint({100 + 799, 99, 0}));
    EXPECT_TRUE(band->ContainsWorldPoint({100 - 800, -100, 0}));  // the edge counts
    EXPECT_FALSE(band->ContainsWorldPoint({100, 101, 0}));
}

}  // namespace
