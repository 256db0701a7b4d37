/*
 * Drives a scrolling list that shows many items with a small ring of reused cells, and checks cell
 * count, placement, scrolling, jumps, per-item lengths and failed set-ups. Build makes a scroll
 * view from a Layout and remembers its content and scroll rect, which the helper methods then
 * read. A test hands over items with SetData and calls UpdateAll or Move before it expects cells
 * to show them. TestCell records the item it was last given, so results are read from the cells
 * and from the content's size and position.
 */
#include "framework/ui/TamselLoopScroll.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/framework/ui/FrameworkUiFixture.h"

namespace {

using Engine::Vector2;
using TamselFramework::UI::IScrollCell;
using TamselFramework::UI::IScrollMultiSizeCell;
using TamselFramework::UI::RectOffset;
using TamselFramework::UI::TamselLoopScroll;

// An item with no length of its own. Being polymorphic, it can share a list of base pointers with
// SizedItem, which gives a list where only some items report a length.
struct ItemBase {
    virtual ~ItemBase() = default;
    int id = 0;
};
// An item that tells its cell's length.
struct SizedItem final : ItemBase, IScrollMultiSizeCell {
    SizedItem(int itemId, float itemSize) : size(itemSize) { id = itemId; }
    float size;
    float CellSize() const override { return size; }
};

// Counts cells constructed and UpdateInfo calls. The first shows that scrolling reuses cells, the
// second that only the needed cells are told; SetUp resets both.
int g_created = 0;
int g_informs = 0;

// Shows the id of its item: an int, a SizedItem or a shared ItemBase; -1 for an empty entry.
class TestCell final : public Engine::Component, public IScrollCell {
public:
    TestCell() { ++g_created; }
    void UpdateInfo(const std::any& data) override {
        ++g_informs;
        ++informs;
        // The pointer form of any_cast gives null for another type instead of throwing, so the
        // types can be tried in turn. The match is on the exact stored type.
        if (const int* value = std::any_cast<int>(&data)) {
            shown = *value;
        } else if (const auto* sized = std::any_cast<SizedItem>(&data)) {
            shown = sized->id;
        } else if (const auto* shared = std::any_cast<std::shared_ptr<ItemBase>>(&data)) {
            shown = (*shared)->id;
        } else {
            shown = -1;
        }
    }
    int shown = -2;  // never informed
    int informs = 0;
};

constexpr const char* CELL = "Test/LoopCell";           // 200 x 100
constexpr const char* FLAT_CELL = "Test/FlatLoopCell";  // 200 x 0
// Has the normal size but no TestCell, for the set-up that must be refused.
constexpr const char* PLAIN_CELL = "Test/PlainLoopCell";

// The defaults describe a plain vertical list, 1000 long with cells of 100, so a test names only
// what differs. Padding is given in the order left, right, top, bottom.
struct Layout {
    bool vertical = true;
    float view = 1000.0f;  // along the scroll direction
    int gridCount = 0;
    RectOffset padding{};
    Vector2 spacing{};
    bool multiSize = false;
    bool cancelDragIfFits = false;
    std::string cell = CELL;
};

// Each value equals its index, so the number a cell shows is also the position of its item.
std::vector<int> Range(int count) {
    std::vector<int> items(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        items[static_cast<std::size_t>(i)] = i;
    return items;
}

class TamselLoopScrollTest : public FrameworkTest::FrameworkUiFixture {
protected:
    void SetUp() override {
        FrameworkUiFixture::SetUp();
        g_created = 0;
        g_informs = 0;
        EnsureTemplate(CELL, [](Engine::GameObject& root) {
            root.AddComponent<Engine::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
            root.AddComponent<TestCell>();
        });
        EnsureTemplate(FLAT_CELL, [](Engine::GameObject& root) {
            root.AddComponent<Engine::RectTransform>()->SetSizeDelta({200.0f, 0.0f});
            root.AddComponent<TestCell>();
        });
        EnsureTemplate(PLAIN_CELL, [](Engine::GameObject& root) {
            root.AddComponent<Engine::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
        });
        _canvas = MakeCanvas("Canvas", 0);
    }

    /// A scroll view with its content and the list on it, as a screen authors them.
    TamselLoopScroll* Build(const Layout& layout) {
        // The list component goes on the same object as the scroll rect and is added last, once
        // the content is attached. Its fields are filled in before any SetData call.
        auto* view = Engine::GameObject::Create("ScrollView", _canvas->gameObject());
        auto* viewRect = view->AddComponent<Engine::RectTransform>();
        viewRect->SetSizeDelta(layout.vertical ? Vector2{600.0f, layout.view}
                                               : Vector2{layout.view, 600.0f});
        auto* content = Engine::GameObject::Create("Content", view);
        _content = content->AddComponent<Engine::RectTransform>();
        if (layout.vertical) {
            // The content hangs from the top edge and stretches across the view, so scrolling down
            // raises its y while cells sit at negative y.
            _content->SetAnchorMin({0.0f, 1.0f});
            _content->SetAnchorMax({1.0f, 1.0f});
            _content->SetPivot({0.5f, 1.0f});
        } else {
            // The content is fixed to the left edge here, so scrolling right moves its x below
            // zero. ScrollTo and Offset hide this difference in sign.
            _content->SetAnchorMin({0.0f, 0.0f});
            _content->SetAnchorMax({0.0f, 1.0f});
            _content->SetPivot({0.0f, 0.5f});
        }
        _content->SetSizeDelta({0.0f, 0.0f});
        _scroll = view->AddComponent<Engine::ScrollRect>();
        _scroll->SetContent(_content);
        _scroll->SetVertical(layout.vertical);
        _scroll->SetHorizontal(!layout.vertical);
        auto* loop = view->AddComponent<TamselLoopScroll>();
        loop->cellTemplate = layout.cell;
        loop->padding = layout.padding;
        loop->spacing = layout.spacing;
        loop->gridCount = layout.gridCount;
        loop->multiSize = layout.multiSize;
        loop->cancelDragIfFits = layout.cancelDragIfFits;
        _vertical = layout.vertical;
        return loop;
    }

    // Includes inactive cells, in child order. The order need not match the items once the ring
    // has turned.
    std::vector<TestCell*> Cells() const {
        std::vector<TestCell*> cells;
        for (Engine::GameObject* child : _content->gameObject()->Children())
            cells.push_back(child->GetComponent<TestCell>());
        return cells;
    }
    /// The active cell showing item `id`, or null.
    TestCell* CellOf(int id) const {
        // An inactive cell keeps the last id it was given, so only active ones count as a match.
        for (TestCell* cell : Cells()) {
            if (cell->gameObject()->ActiveSelf() && cell->shown == id)
                return cell;
        }
        return nullptr;
    }
    /// What the active cells show, in item order.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (TestCell* cell : Cells()) {
            if (cell->gameObject()->ActiveSelf())
                shown.push_back(cell->shown);
        }
        // Sorting makes the result independent of which cell in the ring holds which item. Empty
        // entries, shown as -1, come first.
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    static Vector2 Position(const TestCell* cell) {
        return static_cast<Engine::RectTransform*>(cell->transform())->AnchoredPosition();
    }
    float ContentLength() const {
        Engine::Rect r = _content->GetRect();
        return _vertical ? r.height : r.width;
    }
    /// Scrolls the content to `offset` along the scroll direction, as a drag would.
    void ScrollTo(float offset) {
        // The frame after the move gives the list its chance to notice the new position; tests
        // that only ask for the top index set the position directly.
        _content->SetAnchoredPosition(_vertical ? Vector2{0.0f, offset} : Vector2{-offset, 0.0f});
        Frames(1);
    }
    float Offset() const {
        Vector2 p = _content->AnchoredPosition();
        return _vertical ? p.y : -p.x;
    }

    Engine::Canvas* _canvas = nullptr;
    Engine::RectTransform* _content = nullptr;
    Engine::ScrollRect* _scroll = nullptr;
    bool _vertical = true;
};

// Checks cell count, content length and the place of one item per layout. The counts match the
// view divided by the step (length plus spacing), rounded to the nearest whole number, plus two
// lines: 950 / 105 is about 9.05 and gives 9 + 2 = 11, while 1000 / 105 is about 9.52 and gives 10
// + 2 = 12 lines, or 36 cells in three columns.
TEST_F(TamselLoopScrollTest, TheCellsAndTheirPlacesFollowTheLayout) {
    struct Case {
        const char* name;
        Layout layout;
        int items;
        int cells;
        float contentLength;
        int probe;  // an item whose place is checked
        Vector2 place;
    };
    // Lengths count lines, not items: ten items in three columns fill 4 lines, so 4 * 100 + 3 * 5
    // = 415 before padding. An empty grid still has the length of one line, 100 + 30 = 130. In the
    // two-row case item 7 is in column 7 / 2 = 3, at x = 600, and in the second row, at y = 50.
    const Case cases[] = {
        {"one column", {.padding = {0, 0, 20, 10}}, 100, 12, 10030.0f, 5, {0.0f, -520.0f}},
        {"column with spacing",
         {.view = 950.0f, .spacing = {0.0f, 5.0f}},
         10,
         11,
         1045.0f,
         3,
         {0.0f, -315.0f}},
        // Three columns 200 wide with 10 between: E = 210, columns at -210, 0, 210.
        {"grid",
         {.gridCount = 3, .padding = {0, 0, 20, 10}, .spacing = {10.0f, 5.0f}},
         10,
         36,
         4 * 100.0f + 3 * 5.0f + 30.0f,
         5,
         {210.0f, -(20.0f + 105.0f)}},
        {"grid, first column",
         {.gridCount = 3, .spacing = {10.0f, 5.0f}},
         10,
         36,
         415.0f,
         9,
         {-210.0f, -315.0f}},
        {"empty grid", {.gridCount = 3, .padding = {0, 0, 20, 10}}, 0, 36, 130.0f, -1, {}},
        // Along x the template is 200 long; the list runs left to right.
        {"one row",
         {.vertical = false, .padding = {15, 5, 0, 0}, .spacing = {10.0f, 0.0f}},
         20,
         7,
         20 * 200.0f + 19 * 10.0f + 20.0f,
         3,
         {15.0f + 3 * 210.0f, 0.0f}},
        // Two rows 100 high: E = 100, rows at -50 and 50.
        {"two rows", {.vertical = false, .gridCount = 2}, 9, 14, 5 * 200.0f, 7, {600.0f, 50.0f}},
    };
    for (const Case& c : cases) {
        TamselLoopScroll* loop = Build(c.layout);
        std::vector<int> items = Range(c.items);
        loop->SetData(&items);
        loop->UpdateAll();
        EXPECT_EQ(loop->CellCount(), c.cells) << c.name;
        EXPECT_EQ(static_cast<int>(Cells().size()), c.cells) << c.name;
        EXPECT_FLOAT_EQ(ContentLength(), c.contentLength) << c.name;
        if (c.probe >= 0) {
            TestCell* cell = CellOf(c.probe);
            ASSERT_NE(cell, nullptr) << c.name;
            EXPECT_FLOAT_EQ(Position(cell).x, c.place.x) << c.name;
            EXPECT_FLOAT_EQ(Position(cell).y, c.place.y) << c.name;
        }
        // Equal to the number of cells in use, so none was constructed in excess.
        EXPECT_EQ(g_created, c.cells) << c.name;
        // The view is removed at once so that it cannot affect the next case; Build then points
        // the fixture at new objects.
        Engine::DestroyImmediate(loop->gameObject());
        g_created = 0;
    }
}

TEST_F(TamselLoopScrollTest, FewerItemsThanCellsShowEachItemOnceWhateverTheOffset) {
    TamselLoopScroll* loop = Build({});
    std::vector<int> items = Range(5);
    loop->SetData(&items);
    loop->UpdateAll();
    std::vector<TestCell*> cells = Cells();
    ASSERT_EQ(cells.size(), 12u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // All twelve cells exist even for five items; the spare ones are merely inactive.
        EXPECT_EQ(cells[i]->gameObject()->ActiveSelf(), i < 5) << i;
        if (i < 5) {
            EXPECT_EQ(cells[i]->shown, static_cast<int>(i));
        }
    }
    // With fewer items than cells there is no later window to move to, so the top index stays 0
    // for far too large and for negative offsets alike.
    for (float offset : {0.0f, 300.0f, 5000.0f, -200.0f}) {
        _content->SetAnchoredPosition({0.0f, offset});
        EXPECT_EQ(loop->GetTopCellDataIndex(), 0) << offset;
    }
}

TEST_F(TamselLoopScrollTest, TheTopIndexFollowsTheOffsetUpToTheLastWindow) {
    struct Case {
        float offset;
        int top;
    };
    // 100 items, 12 cells, a step of 100 after a top padding of 20.
    const Case cases[] = {{0.0f, 0},   {119.0f, 0},   {120.0f, 1},  {520.0f, 5},
                          {-50.0f, 0}, {8819.0f, 87}, {9900.0f, 88}};
    // The padding comes off before dividing: (119 - 20) / 100 is below 1 and gives 0, while 120
    // gives exactly 1. At 9900 the result would be 98, but the last window of 12 starts at 100 -
    // 12 = 88.
    TamselLoopScroll* loop = Build({.padding = {0, 0, 20, 0}});
    std::vector<int> items = Range(100);
    loop->SetData(&items);
    for (const Case& c : cases) {
        // No frame runs here, so the index must be worked out from the content's position at the
        // time of the call.
        _content->SetAnchoredPosition({0.0f, c.offset});
        EXPECT_EQ(loop->GetTopCellDataIndex(), c.top) << c.offset;
    }
}

TEST_F(TamselLoopScrollTest, ScrollingReusesTheRingOfCellsAndInformsOnlyTheCellsThatMoved) {
    TamselLoopScroll* loop = Build({});
    std::vector<int> items = Range(1000);
    loop->SetData(&items);
    loop->UpdateAll();
    Frames(1);
    EXPECT_EQ(Shown(), Range(12));
    const int created = g_created;
    EXPECT_EQ(created, 12);

    // One row down: the cell of item 0 becomes the cell of item 12, and no other is told.
    TestCell* first = CellOf(0);
    // Cleared after the first fill, so that the count covers only the scrolling below.
    g_informs = 0;
    ScrollTo(100.0f);
    EXPECT_EQ(g_informs, 1);
    EXPECT_EQ(first->shown, 12);
    // Item 12 belongs at 12 * 100 below the top; the cell was moved as well as given a new item.
    EXPECT_FLOAT_EQ(Position(first).y, -1200.0f);

    // Within a row nothing happens.
    ScrollTo(150.0f);
    EXPECT_EQ(g_informs, 1);

    // Down the whole list a few rows per frame, then a jump back to the start.
    for (float offset = 150.0f; offset < 99000.0f; offset += 370.0f)
        ScrollTo(offset);
    // The largest regular offset: 1000 * 100 long minus the view of 1000. The top index is held at
    // 1000 - 12 = 988, so the twelve cells show 988 to 999.
    ScrollTo(99000.0f);
    std::vector<int> last(12);
    for (int i = 0; i < 12; ++i)
        last[static_cast<std::size_t>(i)] = 988 + i;
    EXPECT_EQ(Shown(), last);
    // This jump leaves no overlap between the old and new windows, so every cell has to change at
    // once.
    ScrollTo(0.0f);
    EXPECT_EQ(Shown(), Range(12));
    EXPECT_EQ(g_created, created);
    EXPECT_EQ(static_cast<int>(Cells().size()), 12);
}

TEST_F(TamselLoopScrollTest, AfterSetDataOnlyAnUpdateTellsTheCellsTheirItems) {
    TamselLoopScroll* loop = Build({});
    std::vector<int> items = Range(30);
    loop->SetData(&items);
    // SetData alone gives no cell its item; the twelve calls come with the first UpdateAll.
    EXPECT_EQ(g_informs, 0);
    loop->UpdateAll();
    EXPECT_EQ(g_informs, 12);
    loop->UpdateAll();  // forced: every cell again, though nothing moved
    EXPECT_EQ(g_informs, 24);

    std::vector<int> others = {100, 101, 102};
    loop->SetData(&others);
    // Until the next update the cells have not been told about the new list. The update then also
    // has to switch off the nine cells that three items leave over.
    EXPECT_EQ(g_informs, 24);
    loop->UpdateAll();
    EXPECT_EQ(Shown(), (std::vector<int>{100, 101, 102}));
}

TEST_F(TamselLoopScrollTest, EmptyEntriesAfterTheItemsGetCellsOfTheirOwn) {
    TamselLoopScroll* loop = Build({});
    std::vector<int> items = Range(3);
    // The second argument adds two entries without data behind the three items: five entries, so
    // 500 long, and the extra cells report -1.
    loop->SetData(&items, 2);
    loop->UpdateAll();
    EXPECT_EQ(Shown(), (std::vector<int>{-1, -1, 0, 1, 2}));
    EXPECT_FLOAT_EQ(ContentLength(), 500.0f);

    // The collection form counts only the items given.
    loop->SetData(&items);
    loop->UpdateAll();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
}

TEST_F(TamselLoopScrollTest, AListThatFitsSwitchesTheScrollViewOffOnlyWhenAskedTo) {
    struct Case {
        bool cancelDragIfFits;
        int items;
        bool enabled;
    };
    // The view is 1000 long. Ten items fill it exactly and still count as fitting, while eleven
    // make 1100 and need scrolling. Without the option even three items leave the scroll view on.
    const Case cases[] = {{true, 3, false}, {true, 10, false}, {true, 11, true}, {false, 3, true}};
    for (const Case& c : cases) {
        TamselLoopScroll* loop = Build({.cancelDragIfFits = c.cancelDragIfFits});
        std::vector<int> items = Range(c.items);
        loop->SetData(&items);
        EXPECT_EQ(loop->IsEnableDrag(), c.enabled) << c.items;
        EXPECT_EQ(_scroll->Enabled(), c.enabled) << c.items;
        Engine::DestroyImmediate(loop->gameObject());
    }
}

TEST_F(TamselLoopScrollTest, MoveJumpsToAnItemWithinTheContent) {
    struct Case {
        bool vertical;
        int index;
        float offset;
        int top;
    };
    // 100 items of 100 after a padding of 20 and before one of 10: 10030 long, 1000 shown.
    // A negative index is the first item.
    const Case cases[] = {
        {true, -3, 20.0f, 0},    {true, 0, 20.0f, 0},      {true, 50, 5020.0f, 50},
        {true, 99, 9030.0f, 88}, {false, 10, 2020.0f, 10}, {false, 99, 19030.0f, 93},
    };
    for (const Case& c : cases) {
        // The padding has to lie along the scroll direction to count, so it moves from top and
        // bottom to left and right.
        TamselLoopScroll* loop =
            Build({.vertical = c.vertical,
                   .padding = c.vertical ? RectOffset{0, 0, 20, 10} : RectOffset{20, 10, 0, 0}});
        std::vector<int> items = Range(100);
        loop->SetData(&items);
        loop->Move(c.index, false, 0.0f);
        EXPECT_FLOAT_EQ(Offset(), c.offset) << c.index;
        if (!c.vertical) {
            EXPECT_FLOAT_EQ(_content->AnchoredPosition().x, -c.offset);
        }
        EXPECT_EQ(loop->GetTopCellDataIndex(), c.top) << c.index;
        // UpdateAll is never called in this test, so Move itself must have given the cells their
        // items.
        EXPECT_NE(CellOf(c.top), nullptr) << c.index;
        Engine::DestroyImmediate(loop->gameObject());
    }
}

TEST_F(TamselLoopScrollTest, AnAnimatedMoveGlidesAndTheCellsFollowOnTheWay) {
    TamselLoopScroll* loop = Build({});
    std::vector<int> items = Range(100);
    loop->SetData(&items);
    loop->UpdateAll();
    Frames(1);
    loop->Move(70, true, 1.0f);
    loop->Move(40, true, 0.5f);  // the earlier glide is dropped where it is
    // Fifteen frames are 0.25 s, about half of the second glide's 0.5 s, so the offset must lie
    // strictly between start and target.
    Frames(15);
    EXPECT_GT(Offset(), 0.0f);
    EXPECT_LT(Offset(), 4000.0f);
    // The cells must keep up during the glide, not only once it has arrived.
    EXPECT_NE(CellOf(loop->GetTopCellDataIndex()), nullptr);
    Frames(20);
    // 35 frames in total are about 0.58 s, past the end of the glide. Item 40 at a step of 100
    // gives 4000; the dropped move would have led towards 7000.
    EXPECT_FLOAT_EQ(Offset(), 4000.0f);
    std::vector<int> window(12);
    for (int i = 0; i < 12; ++i)
        window[static_cast<std::size_t>(i)] = 40 + i;
    EXPECT_EQ(Shown(), window);
}

TEST_F(TamselLoopScrollTest, MultiSizeCellsTakeTheLengthsOfTheirItems) {
    TamselLoopScroll* loop = Build(
        {.view = 500.0f, .padding = {0, 0, 10, 0}, .spacing = {0.0f, 4.0f}, .multiSize = true});
    std::vector<SizedItem> items;
    for (int i = 0; i < 40; ++i)
        items.emplace_back(i, i % 2 == 0 ? 50.0f : 150.0f);
    loop->SetData(&items);
    loop->UpdateAll();
    // The number of cells still comes from the template's length and not from the items: 500 / 104
    // is about 4.8, which gives 5 + 2 = 7.
    EXPECT_EQ(loop->CellCount(), 7);
    // Forty items have 39 gaps; no spacing is added after the last one.
    EXPECT_FLOAT_EQ(ContentLength(), 20 * 50.0f + 20 * 150.0f + 39 * 4.0f + 10.0f);
    EXPECT_FLOAT_EQ(loop->GetCellPos(3), 10.0f + 50 + 4 + 150 + 4 + 50 + 4);
    ASSERT_NE(CellOf(3), nullptr);
    // A cell sits at the negative of its GetCellPos value: 10 + 262 = 272 below the top.
    EXPECT_FLOAT_EQ(Position(CellOf(3)).y, -(10.0f + 262.0f));

    struct Case {
        float offset;
        int top;
    };
    // The first item whose running sum of length + spacing (54, 208, 262, 416, ... after the
    // padding of 10) reaches the offset.
    const Case cases[] = {{0.0f, 0},   {64.0f, 0},  {65.0f, 1},
                          {218.0f, 1}, {219.0f, 2}, {3000.0f, 29}};
    for (const Case& c : cases) {
        _content->SetAnchoredPosition({0.0f, c.offset});
        EXPECT_EQ(loop->GetTopCellDataIndex(), c.top) << c.offset;
    }
}

TEST_F(TamselLoopScrollTest, AMultiSizeOffsetPastTheEndKeepsTheLastWindow) {
    TamselLoopScroll* loop = Build({.view = 500.0f, .multiSize = true});
    std::vector<SizedItem> items;
    for (int i = 0; i < 40; ++i)
        items.emplace_back(i, 100.0f);
    loop->SetData(&items);
    loop->UpdateAll();
    Frames(1);
    // Pulled past the end, as an elastic scroll view allows for a moment.
    _content->SetAnchoredPosition({0.0f, 4200.0f});
    // The items end at 4000, so no running sum reaches 4200. The answer must then be the last full
    // window, 40 - 7 = 33, rather than an index past the list or a fall back to 0.
    EXPECT_EQ(loop->GetTopCellDataIndex(), 33);
    // The update is forced while the content is still too far out, so the cells have to show items
    // 33 to 39 from this position.
    loop->UpdateAll();
    std::vector<int> window(7);
    for (int i = 0; i < 7; ++i)
        window[static_cast<std::size_t>(i)] = 33 + i;
    EXPECT_EQ(Shown(), window);
}

TEST_F(TamselLoopScrollTest, ItemsWithoutALengthTurnMultiSizeOffForGood) {
    TamselLoopScroll* loop = Build({.multiSize = true});
    // Only the middle item lacks a length, so a single such item is enough to switch the whole
    // list over.
    std::vector<std::shared_ptr<ItemBase>> items = {std::make_shared<SizedItem>(0, 300.0f),
                                                    std::make_shared<ItemBase>(),
                                                    std::make_shared<SizedItem>(2, 300.0f)};
    items[1]->id = 1;
    Engine::Log::Capture capture;
    loop->SetData(&items);
    EXPECT_TRUE(capture.Contains("MultiSize 속성은 IScrollMultiSizeCell을 상속해야 합니다.",
                                 Engine::LogLevel::Error));
    // The list clears its own public field, which is why later calls are affected too.
    EXPECT_FALSE(loop->multiSize);
    loop->UpdateAll();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(ContentLength(), 300.0f);  // the template's length
    // Two template lengths of 100, although item 0 asks for 300.
    EXPECT_FLOAT_EQ(loop->GetCellPos(2), 200.0f);

    std::vector<SizedItem> sized = {{0, 300.0f}};
    loop->SetData(&sized);
    // Every item has a length this time, yet the content is 100 and not 300: nothing turns the
    // option back on.
    EXPECT_FLOAT_EQ(ContentLength(), 100.0f);
}

TEST_F(TamselLoopScrollTest, ASetUpThatFailsIsLoggedAndLaterCallsAnswerNotInit) {
    struct Case {
        const char* name;
        std::string cell;
        const char* error;
    };
    // Each row breaks a different requirement: a template that can be found, a cell component on
    // it, and a length above zero along the scroll direction.
    const Case cases[] = {
        {"no template", "", "[ TamselLoopScroll ] cellTemplate is null."},
        {"unknown template", "Test/NoSuchCell", "[ TamselLoopScroll ] cellTemplate is null."},
        {"no cell component", PLAIN_CELL, "Test/PlainLoopCell is not IScrollCell."},
        {"no length", FLAT_CELL,
         "[ TamselLoopScroll ] Test/FlatLoopCell must be longer than 0 along the scroll"},
    };
    for (const Case& c : cases) {
        TamselLoopScroll* loop = Build({.cell = c.cell});
        Engine::Log::Capture capture;
        std::vector<int> items = Range(10);
        loop->SetData(&items);
        EXPECT_TRUE(capture.Contains(c.error, Engine::LogLevel::Error)) << c.name;
        EXPECT_FALSE(loop->IsReady()) << c.name;
        // The failing SetData logs the specific reason and also one "Not Init."; UpdateAll and
        // Move then add one each, which makes the three checked below.
        EXPECT_EQ(Errors(capture, "Not Init."), 1) << c.name;
        loop->UpdateAll();
        loop->Move(3, true, 0.2f);
        EXPECT_EQ(Errors(capture, "Not Init."), 3) << c.name;
        EXPECT_EQ(loop->GetTopCellDataIndex(), 0) << c.name;
        // The frame lets any deferred destruction finish, so the count shows that a failed set-up
        // leaves no cell behind under the content.
        Frames(1);
        EXPECT_EQ(_content->gameObject()->ChildCount(), 0) << c.name;
        Engine::DestroyImmediate(loop->gameObject());
    }
}

TEST_F(TamselLoopScrollTest, AMissingListIsLoggedAndChangesNothing) {
    TamselLoopScroll* loop = Build({});
    std::vector<int> items = Range(4);
    loop->SetData(&items);
    Engine::Log::Capture capture;
    // The cast gives the null pointer a list type, so the call goes to the form of SetData that
    // takes a vector.
    loop->SetData(static_cast<const std::vector<int>*>(nullptr));
    EXPECT_TRUE(capture.Contains("List is null.", Engine::LogLevel::Error));
    // The earlier list must still be in place after the refused call, so the update shows its four
    // items.
    loop->UpdateAll();
    EXPECT_EQ(Shown(), Range(4));
}

}  // namespace
