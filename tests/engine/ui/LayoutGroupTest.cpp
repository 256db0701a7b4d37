/*
 * Checks how vertical lists and grids place and size their children, alone and nested. The first
 * tests call a group's layout directly and compare each child's box, measured from the parent's
 * top-left corner, with hand-worked corners. The nested fixtures build a list holding two grids
 * that fit their height to their cards, so a change inside a grid can reach the list. They compare
 * an immediate rebuild with the pass that runs in each frame, and count layouts to show that
 * groups untouched by a change stay idle.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::GameObject;
using Engine::GridLayoutGroup;
using Engine::LayoutRebuilder;
using Engine::RectTransform;
using Engine::TextAnchor;
using Engine::Vector2;
using Engine::VerticalLayoutGroup;

class LayoutGroupTest : public QuillmoorTest::UiFixture {
protected:
    // The base fixture must be set up before MakeCanvas is called, and MakeRect in turn needs the
    // canvas as its default parent.
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas", 0);
    }

    // A rectangle of `size` at the canvas centre.
    RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 size,
                            Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go =
            GameObject::Create(name, parent != nullptr ? parent : canvas->gameObject());
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        return rect;
    }

    // The child's top-left corner relative to the parent rectangle's top-left corner (x right,
    // y down), and its size.
    static Engine::Rect Box(const RectTransform& child) {
        // The child must sit directly under a RectTransform; the cast result is used without a
        // check.
        const auto* parent = dynamic_cast<const RectTransform*>(child.Parent());
        const Engine::Rect parentRect = parent->GetRect();
        const Engine::Rect own = child.GetRect();
        const Engine::Vector3 local = child.LocalPosition();
        // GetRect is relative to the pivot and y points up, so the pivot's local position is added
        // and y is flipped. A centred 100-wide child at local x -140 in a 400-wide centred parent
        // gives -140 - 50 + 200 = 10, the left padding.
        return {local.x + own.xMin() - parentRect.xMin(),
                parentRect.yMax() - (local.y + own.yMax()), own.width, own.height};
    }

    Engine::Canvas* canvas = nullptr;
};

TEST_F(LayoutGroupTest, AVerticalListStacksItsActiveChildrenInsideThePaddingAndAligns) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        bool controlWidth;
        // Expected top-left corners of the three active children.
        std::vector<Vector2> corners;
        float widthOfAll;  // 0: each keeps its own width
    };
    // A 400 x 600 list, padding 10 left, 30 right, 20 top, 40 bottom (inside: 360 x 540),
    // spacing 5; children 100x50, 200x60 (inactive), 300x70, 50x80: content 50+70+80+10 = 210.
    const Case cases[] = {
        {"upper left", TextAnchor::UpperLeft, false, {{10, 20}, {10, 75}, {10, 150}}, 0},
        {"upper centre", TextAnchor::UpperCenter, false, {{140, 20}, {40, 75}, {165, 150}}, 0},
        {"lower right", TextAnchor::LowerRight, false, {{270, 350}, {70, 405}, {320, 480}}, 0},
        {"middle, widths driven",
         TextAnchor::MiddleLeft,
         true,
         {{10, 185}, {10, 240}, {10, 315}},
         360},
    };
    // The inside of the list starts at (10, 20). Upper centre puts the 100-wide child at 10 + (360
    // - 100) / 2 = 140; lower right puts it at 370 - 100 = 270 and starts the stack at 560 - 210 =
    // 350; middle starts it at 20 + (540 - 210) / 2 = 185. From there the steps down are 50 + 5
    // and 70 + 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* list = MakeRect(std::string("List ") + c.name, nullptr, {400, 600});
        auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->SetPadding({10, 30, 20, 40});
        group->SetSpacing(5);
        group->SetChildAlignment(c.alignment);
        group->SetChildControlWidth(c.controlWidth);
        RectTransform* a = MakeRect("A", list->gameObject(), {100, 50});
        RectTransform* hidden = MakeRect("Hidden", list->gameObject(), {200, 60});
        // The inactive child stands between A and B, so giving it a place would push B and D down
        // by 65.
        hidden->gameObject()->SetActive(false);
        // B and D have corner pivots, so their boxes come out right only if the layout allows for
        // each child's pivot.
        RectTransform* b = MakeRect("B", list->gameObject(), {300, 70}, {0.0f, 1.0f});
        RectTransform* d = MakeRect("D", list->gameObject(), {50, 80}, {1.0f, 0.0f});
        GameObject::Create("Plain", list->gameObject());  // no rectangle: no place

        group->SetLayout();
        const std::vector<RectTransform*> placed{a, b, d};
        const float heights[] = {50, 70, 80};
        const float widths[] = {100, 300, 50};
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Engine::Rect box = Box(*placed[i]);
            EXPECT_FLOAT_EQ(box.x, c.corners[i].x) << placed[i]->Name();
            EXPECT_FLOAT_EQ(box.y, c.corners[i].y) << placed[i]->Name();
            EXPECT_FLOAT_EQ(box.height, heights[i]);
            EXPECT_FLOAT_EQ(box.width, c.widthOfAll > 0 ? c.widthOfAll : widths[i]);
        }
        // The preferred height includes the padding and is reported even though the list does not
        // resize itself to it.
        EXPECT_FLOAT_EQ(group->PreferredHeight(), 20 + 210 + 40);
        EXPECT_FLOAT_EQ(list->GetRect().height, 600) << "not fitting: the list keeps its height";
    }
}

TEST_F(LayoutGroupTest, AGridFillsRowsLeftToRightWithFixedOrFittingColumns) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        int children;
        TextAnchor alignment;
        int expectedColumns;
        // Corners of the first child, the last of the first row and the last child.
        Vector2 first, endOfRow, last;
    };
    // A 1000-wide grid, padding 10 left and right (inside: 980), cells 180 x 210, spacing
    // 20 x 20: five columns fit 980 exactly (5 * 180 + 4 * 20).
    const Case cases[] = {
        {"fixed five",
         GridLayoutGroup::Constraint::FixedColumnCount,
         5,
         12,
         TextAnchor::UpperLeft,
         5,
         {10, 0},
         {810, 0},
         {210, 460}},
        {"flexible fits five",
         GridLayoutGroup::Constraint::Flexible,
         1,
         7,
         TextAnchor::UpperLeft,
         5,
         {10, 0},
         {810, 0},
         {210, 230}},
        {"fixed three, centred",
         GridLayoutGroup::Constraint::FixedColumnCount,
         3,
         4,
         TextAnchor::UpperCenter,
         3,
         {210, 0},
         {610, 0},
         {210, 230}},
        {"one row narrower than the columns, centred",
         GridLayoutGroup::Constraint::Flexible,
         1,
         2,
         TextAnchor::UpperCenter,
         2,
         {310, 0},
         {510, 0},
         {510, 0}},
    };
    // Columns are 200 apart and rows 230. With five columns the twelfth card is in the third row,
    // second column: (10 + 200, 2 * 230). Three columns take 580 of the 980, so centring starts
    // them at 10 + 200 = 210, and the lone fourth card keeps that left edge instead of being
    // centred by itself. Two children in a flexible grid make two columns, which take 380 and
    // start at 10 + 300 = 310.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* cards = MakeRect(std::string("Cards ") + c.name, nullptr, {1000, 300});
        auto* grid = cards->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetPadding({10, 10, 0, 0});
        grid->SetCellSize({180, 210});
        grid->SetSpacing({20, 20});
        grid->SetConstraint(c.constraint, c.count);
        grid->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> items;
        // The cards start at 10 x 10, so a final size of 180 x 210 can only come from the grid.
        for (int i = 0; i < c.children; ++i)
            items.push_back(MakeRect("Card" + std::to_string(i), cards->gameObject(), {10, 10}));
        grid->SetFitHeightToContent(true);

        grid->SetLayout();
        // ColumnCount is given the width inside the padding, 1000 - 10 - 10.
        EXPECT_EQ(grid->ColumnCount(c.children, 980), c.expectedColumns);
        // Division rounded up: 12 children in 5 columns give (12 + 4) / 5 = 3 rows, so the height
        // is 3 * 210 + 2 * 20 = 670. The vertical padding is zero and adds nothing.
        const int rows = (c.children + c.expectedColumns - 1) / c.expectedColumns;
        EXPECT_FLOAT_EQ(cards->GetRect().height, rows * 210.0f + (rows - 1) * 20.0f)
            << "fitting: as tall as its rows";
        const Engine::Rect first = Box(*items.front());
        const Engine::Rect endOfRow = Box(*items[static_cast<std::size_t>(c.expectedColumns - 1)]);
        const Engine::Rect last = Box(*items.back());
        EXPECT_EQ((Vector2{first.x, first.y}), c.first);
        EXPECT_EQ((Vector2{endOfRow.x, endOfRow.y}), c.endOfRow);
        EXPECT_EQ((Vector2{last.x, last.y}), c.last);
        EXPECT_EQ((Vector2{last.width, last.height}), (Vector2{180, 210})) << "cells are sized";
    }
}

TEST_F(LayoutGroupTest, AnEmptyFittingListIsAsTallAsItsPadding) {
    RectTransform* list = MakeRect("List", nullptr, {300, 500});
    auto* vertical = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    vertical->SetPadding({0, 0, 15, 25});
    vertical->SetSpacing(8);
    vertical->SetFitHeightToContent(true);
    vertical->SetLayout();
    // 15 + 25: with no children there is no gap to count, so the spacing of 8 leaves no trace.
    EXPECT_FLOAT_EQ(list->GetRect().height, 40);

    RectTransform* cards = MakeRect("Cards", nullptr, {300, 500});
    auto* grid = cards->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetPadding({0, 0, 10, 10});
    grid->SetFitHeightToContent(true);
    grid->SetLayout();
    EXPECT_FLOAT_EQ(cards->GetRect().height, 20);
}

// A scroll list of two fitting grids under headers: the case of a page that moves a card from
// one grid to the other and must know the list's size in the same frame.
class NestedListTest : public LayoutGroupTest {
protected:
    void SetUp() override {
        LayoutGroupTest::SetUp();
        // Pivot and anchors sit at the top edge, so the content grows downwards and its top stays
        // put when its height changes.
        content = MakeRect("Content", nullptr, {1000, 100}, {0.5f, 1.0f});
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        list->SetSpacing(10);
        list->SetFitHeightToContent(true);
        // The order of creation is the order in the list: owned header, owned grid, other header,
        // other grid. `grids[0]` is therefore the owned one, and the content's first child is its
        // header.
        for (const char* name : {"Owned", "NotOwned"}) {
            MakeRect(std::string(name) + "Header", content->gameObject(), {1000, 40});
            RectTransform* grid = MakeRect(name, content->gameObject(), {1000, 0});
            auto* cells = grid->gameObject()->AddComponent<GridLayoutGroup>();
            cells->SetCellSize({180, 200});
            cells->SetSpacing({20, 30});
            cells->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 5);
            cells->SetFitHeightToContent(true);
            grids.push_back(grid);
        }
        // All twelve cards start in the other grid, so the owned grid begins empty.
        for (int i = 0; i < 12; ++i)
            cards.push_back(MakeRect("Card" + std::to_string(i), grids[1]->gameObject(), {1, 1}));
    }

    // 12 cards: the owned grid with `owned` of them, the other with the rest.
    float ExpectedHeight(int owned) const {
        // The empty case is separate because the formula would give -30 for zero rows. Six cards
        // give (6 + 4) / 5 = 2 rows and 2 * 200 + 30 = 430.
        auto gridHeight = [](int n) {
            const int rows = (n + 4) / 5;
            return n == 0 ? 0.0f : rows * 200.0f + (rows - 1) * 30.0f;
        };
        // Two headers of 40 and three gaps of 10 make 110; an empty grid still has its gaps. With
        // no owned cards the total is 110 + 0 + 660 = 770, and with six it is 110 + 430 + 430 =
        // 970.
        return 40 + 10 + gridHeight(owned) + 10 + 40 + 10 + gridHeight(12 - owned);
    }

    RectTransform* content = nullptr;
    std::vector<RectTransform*> grids;
    std::vector<RectTransform*> cards;
};

TEST_F(NestedListTest, AnImmediateRebuildGivesTheFinalSizesInTheSameFrame) {
    // No frame runs in this test, so the sizes can only come from the immediate rebuild.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->GetRect().height, ExpectedHeight(0));

    // Six cards become owned; before the rebuild nothing has moved.
    for (int i = 0; i < 6; ++i)
        cards[static_cast<std::size_t>(i)]->gameObject()->SetParent(grids[0]->gameObject(), false);
    EXPECT_FLOAT_EQ(content->GetRect().height, ExpectedHeight(0));
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->GetRect().height, ExpectedHeight(6))
        << "the inner grids are sized before the outer list adds them up";
    // The second grid lies below the first header, the owned grid's new height of 430 and the
    // second header, each followed by a gap.
    EXPECT_FLOAT_EQ(Box(*grids[1]).y, 40 + 10 + 430 + 10 + 40 + 10);
    EXPECT_FLOAT_EQ(Box(*cards[5]).y, 0 + 230) << "the sixth owned card starts the second row";
    // World positions are current too: the sixth card sits one row (230) below the first.
    EXPECT_NEAR(cards[0]->Position().y - cards[5]->Position().y, 230.0f, 1e-3);
}

TEST_F(NestedListTest, WithoutARebuildTheFramesLayoutPassLaysEveryActiveGroupOutInnermostFirst) {
    for (int i = 0; i < 3; ++i)
        cards[static_cast<std::size_t>(i)]->gameObject()->SetParent(grids[0]->gameObject(), false);
    // The groups were made outer first; one frame is enough because the pass goes innermost
    // first.
    Frames(1);
    EXPECT_FLOAT_EQ(content->GetRect().height, ExpectedHeight(3));

    // An inactive list is left alone by the pass, and picked up when it is active again.
    content->gameObject()->SetActive(false);
    for (int i = 3; i < 8; ++i)
        cards[static_cast<std::size_t>(i)]->gameObject()->SetParent(grids[0]->gameObject(), false);
    Frames(1);
    EXPECT_FLOAT_EQ(content->GetRect().height, ExpectedHeight(3));
    content->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(content->GetRect().height, ExpectedHeight(8));
}

TEST_F(NestedListTest, ALaidOutCardTakesTheTapAtItsPlace) {
    // Under a scroll view, the card's button is where the layout put it.
    RectTransform* viewport = MakeRect("Viewport", nullptr, {1000, 1200});
    // The content is anchored to the top centre of its parent, so under the viewport its top edge
    // meets the viewport's top.
    content->gameObject()->SetParent(viewport->gameObject(), false);
    auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Only this card is moved, so it takes the first cell of the owned grid whatever its number.
    cards[7]->gameObject()->SetParent(grids[0]->gameObject(), false);
    auto* button = cards[7]->gameObject()->AddComponent<Engine::Button>();
    // Cards are bare rectangles; the image gives this one a graphic that the tap can hit.
    button->SetTargetGraphic(cards[7]->gameObject()->AddComponent<Engine::Image>());
    int clicks = 0;
    Engine::Connection click = button->OnClick.Connect([&] { ++clicks; });
    // The layout has to run before the tap, or the card would not yet be at the place computed
    // below.
    Frames(2);

    // The canvas is 1080 x 1920, the viewport 1200 tall around the centre: its top is at
    // 960 + 600; the owned grid starts 50 below it, the only card there is centred 100 lower.
    const Vector2 tap{540.0f - 500.0f + 90.0f, 960.0f + 600.0f - 50.0f - 100.0f};
    auto script = Script();
    const double t = NextFrameTime();
    script->Tap(t, tap);
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

// Every rectangle under `root`: what a layout writes and where it ends up.
struct Placement {
    std::string name;
    Vector2 anchorMin, anchorMax, sizeDelta, anchoredPosition;
    Engine::Vector3 local;
    // Compares every field exactly, with no tolerance, so a layout that drifts slightly when
    // repeated counts as a difference.
    bool operator==(const Placement&) const = default;
};

// The rectangles are listed in the order they are found, so comparing two lists also notices a
// change in the order of children.
std::vector<Placement> Placements(const RectTransform& root) {
    std::vector<Placement> out;
    for (RectTransform* rect : root.gameObject()->GetComponentsInChildren<RectTransform>(true))
        out.push_back({rect->Name(), rect->AnchorMin(), rect->AnchorMax(), rect->SizeDelta(),
                       rect->AnchoredPosition(), rect->LocalPosition()});
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Placement; failures then print readable text instead of raw bytes.
void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name << " size " << p.sizeDelta.x << "x" << p.sizeDelta.y << " at "
        << p.anchoredPosition.x << "," << p.anchoredPosition.y;
}

// Makes the inherited protected members public, because the changes in the table below are free
// lambdas and not members of the fixture.
class SettledListTest : public NestedListTest {
public:
    using NestedListTest::cards;
    using NestedListTest::content;
    using NestedListTest::grids;

    // The list, the owned grid and the other grid.
    std::vector<Engine::LayoutGroup*> Groups() const {
        // The expected counts in the tests follow this order, so the two must change together.
        return {content->GetComponent<VerticalLayoutGroup>(),
                grids[0]->GetComponent<GridLayoutGroup>(),
                grids[1]->GetComponent<GridLayoutGroup>()};
    }
    // The counts are running totals since each group was made; a test of one change has to
    // subtract what was there before it.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const Engine::LayoutGroup* group : Groups())
            counts.push_back(group->LayoutCount());
        return counts;
    }
};

TEST_F(SettledListTest, ASettledLayoutIsNotLaidOutAgainOnFramesWhereNothingChanged) {
    Frames(1);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1})) << "one frame lays each group out once";
    EXPECT_FLOAT_EQ(content->GetRect().height, ExpectedHeight(0));
    // The snapshot sits beside the counters because an unchanged count alone would not show that
    // the rectangles kept their places.
    const std::vector<Placement> settled = Placements(*content);

    Frames(5);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Placements(*content), settled);
}

// `apply` is a plain function pointer, so a change can capture nothing and reaches the scene
// through its argument.
struct Change {
    const char* name;
    void (*apply)(SettledListTest& list);
    // Layouts each group (list, owned grid, other grid) does in the next two frames.
    std::vector<int> relaid;
};

void PrintTo(const Change& change, std::ostream* os) {
    *os << change.name;
}

// The parameter comes from WithParamInterface and not TestWithParam, since the fixture already
// derives from a GoogleTest test class and must not gain a second such base.
class ChangedListTest : public SettledListTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangedListTest, AChangeLaysOutOnlyTheGroupsItTouchesAndEndsAsAFullRebuildWould) {
    // Lets the first layout settle, so the counts taken next contain nothing that is still
    // pending.
    Frames(2);
    const std::vector<int> before = Counts();
    GetParam().apply(*this);
    // Two frames, so that a layout which sets itself off again by its own writes would show up as
    // a count of 2.
    Frames(2);
    std::vector<int> relaid = Counts();
    for (std::size_t i = 0; i < relaid.size(); ++i)
        relaid[i] -= before[i];
    EXPECT_EQ(relaid, GetParam().relaid);

    // Must be taken before the forced rebuild, which would otherwise correct any group the frames
    // had wrongly skipped.
    const std::vector<Placement> afterFrames = Placements(*content);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_EQ(afterFrames, Placements(*content));
}

// The list is laid out again only when a direct child changes size or its own settings change.
// Hiding one card of twelve leaves three rows, so the grid keeps its height and the list stays
// idle.
const Change CHANGES[] = {
    {"ACardBecomesOwned",
     [](SettledListTest& t) {
         // The owned grid grows from 0 to 200, which brings in the list; the other grid has to
         // close the gap although eleven cards still make three rows.
         t.cards[0]->gameObject()->SetParent(t.grids[0]->gameObject(), false);
     },
     {1, 1, 1}},
    {"ACardIsHidden",
     [](SettledListTest& t) { t.cards[11]->gameObject()->SetActive(false); },
     {0, 0, 1}},
    {"TheLastRowIsHidden",
     [](SettledListTest& t) {
         // Two rows of five and two cards: hiding the last two drops the third row.
         t.cards[10]->gameObject()->SetActive(false);
         // The grid shrinks from 660 to 430, so the list must move up what follows and shrink too.
         t.cards[11]->gameObject()->SetActive(false);
     },
     {1, 0, 1}},
    {"ACardMovesToTheFront",
     [](SettledListTest& t) { t.cards[7]->SetAsFirstSibling(); },
     {0, 0, 1}},
    {"ACardIsPushedByHand",
     [](SettledListTest& t) {
         // The grid owns its cards' positions and puts the card back into its cell.
         t.cards[3]->SetAnchoredPosition({5, 5});
     },
     {0, 0, 1}},
    {"ACardTurnsOnItsCorner",
     [](SettledListTest& t) {
         t.cards[3]->SetPivot({0, 0});
     },
     {0, 0, 1}},
    {"AFittingGridIsStretchedByHand",
     [](SettledListTest& t) {
         // The empty grid fits itself back to height 0 before the list is looked at, so the list
         // finds the height it already knew and is not laid out.
         t.grids[0]->SetSizeDelta({1000, 999});
     },
     {0, 1, 0}},
    {"AHeaderGrows",
     [](SettledListTest& t) {
         // The first child is the owned grid's header. The grids below it move but keep their
         // size, so their own contents need no new layout.
         dynamic_cast<RectTransform*>(t.content->GetChild(0))->SetSizeDelta({1000, 80});
     },
     {1, 0, 0}},
    {"TheGridSpacingChanges",
     [](SettledListTest& t) {
         // Three rows now take 3 * 200 + 2 * 50 = 700 instead of 660, and the list has to follow.
         t.grids[1]->GetComponent<GridLayoutGroup>()->SetSpacing({20, 50});
     },
     {1, 0, 1}},
    {"TheListPaddingChanges",
     [](SettledListTest& t) {
         // Left padding 5 and top padding 12 shift the grids as a whole, and their cards move
         // along with them.
         t.content->GetComponent<VerticalLayoutGroup>()->SetPadding({5, 0, 12, 0});
     },
     {1, 0, 0}},
    {"TheGridIsNarrowed",
     [](SettledListTest& t) {
         auto* grid = t.grids[1]->GetComponent<GridLayoutGroup>();
         // In 700 three columns fit (580) but four do not (780), so twelve cards need four rows
         // and 4 * 200 + 3 * 30 = 890. The new constraint and the new width together cost the grid
         // one layout, not two.
         grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
         t.grids[1]->SetSizeDelta({700, t.grids[1]->SizeDelta().y});
     },
     {1, 0, 1}},
};

// The entry's name becomes part of the test's name, so each must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Changes, ChangedListTest, ::testing::ValuesIn(CHANGES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
