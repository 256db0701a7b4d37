/*
 * Drives the gacha result popup through a booted game: summing of drawn rows per item, the timed
 * reveal of slots, the button that first completes and then closes, and reuse from the UI pool.
 * Rows go in as a std::any through the UI manager, and the tests read the outcome from the popup's
 * state and from the slots under its grid. Nothing advances between ticks of the fixture's loop,
 * so each wait is a bounded run of frames. Most tests show the popup more than once, because data
 * or a running reveal left over from an earlier showing would only surface then.
 */
#include "lobby/gacha/LobbyGachaResultPopup.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/ui/FadeSlot.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "lobby/gacha/templates/GachaResultTemplate.h"
#include "lobby/tutorial/TutorialFocusItem.h"
#include "lobby/tutorial/TutorialFocusKeys.h"
#include "tests/lobby/shop/ShopFixture.h"

namespace {

using namespace ShopTest;
using Quillmoor::Lobby::GACHA_RESULT_SKIP_AND_CLOSE_TAP;
using Quillmoor::Lobby::LobbyGachaResultPopup;
using Quillmoor::UI::FadeSlot;

using ItemAmounts = std::vector<LobbyGachaResultPopup::ItemAmount>;
using Rows = std::vector<GachaData>;

// One frame at 60 frames a second, in seconds. The timing test gives its tolerances in this unit,
// since a slot can only come up on a frame boundary.
constexpr double FRAME = 1.0 / 60.0;

class GachaResultPopupTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure has
        // to be asked for here before the game is booted on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The save goes down before the boot, so that the game starts with it in place.
        WriteSave(true, 0, 0);
        BootGame();
    }

    static Rows RowsOf(const std::vector<std::int32_t>& ids) {
        Rows rows;
        for (std::int32_t id : ids)
            rows.push_back(Row(id));
        return rows;
    }

    // Shows the popup as a draw does, with the rows or with no data (as the lesson loads it),
    // and waits until it is on screen at full size.
    LobbyGachaResultPopup* Show(std::any data) {
        // The std::any must hold exactly a vector of GachaData, or be empty. Any other element
        // type would be a different type to whoever unpacks it.
        auto shown = UI()->ShowUIAsync<LobbyGachaResultPopup>(std::move(data));
        for (int i = 0; i < SHOW_FRAMES && !shown.IsDone(); ++i)
            loop.Tick();
        // The checks are EXPECT because gtest's ASSERT macros need a function returning void. A
        // failure therefore doesn't stop the test, and callers assert on the returned pointer
        // before they use it.
        EXPECT_TRUE(shown.IsDone());
        LobbyGachaResultPopup* popup = shown.IsDone() ? shown.GetResult() : nullptr;
        EXPECT_NE(popup, nullptr);
        return popup;
    }

    // Finds the slots' parent by its object name and returns the first match. LiveSlots uses the
    // result unchecked, so the popup must have a child called "Content".
    static Engine::GameObject* Grid(LobbyGachaResultPopup* popup) {
        for (auto* rect : popup->gameObject()->GetComponentsInChildren<Engine::RectTransform>(true))
            if (rect->Name() == "Content")
                return rect->gameObject();
        return nullptr;
    }
    // The live slots under the grid (released ones go at the end of their frame).
    static std::vector<FadeSlot*> LiveSlots(LobbyGachaResultPopup* popup) {
        std::vector<FadeSlot*> slots;
        for (Engine::GameObject* child : Grid(popup)->Children())
            if (auto* slot = child->GetComponent<FadeSlot>())
                slots.push_back(slot);
        return slots;
    }
    // Runs frames until `count` slots show; false after a second without them.
    bool TickUntilSlots(LobbyGachaResultPopup* popup, std::size_t count) {
        // The count is checked before each tick, so a popup that already has enough slots costs no
        // frame, and once more after the loop so that the last tick counts too.
        for (int i = 0; i < 60 && LiveSlots(popup).size() < count; ++i)
            loop.Tick();
        return LiveSlots(popup).size() >= count;
    }
    // The texts come in child order under the grid, so comparing them with a list checks the order
    // of the slots as well as their amounts.
    static std::vector<std::string> Amounts(LobbyGachaResultPopup* popup) {
        std::vector<std::string> amounts;
        for (FadeSlot* slot : LiveSlots(popup))
            amounts.push_back(slot->AmountText()->GetText());
        return amounts;
    }

    // The lesson's ten rows: five cards.
    static Rows LessonRows() { return RowsOf({1, 1, 1, 2, 2, 5, 5, 7, 7, 9}); }
};

// CompressData is called on the class with no popup on screen. The expected amounts follow from
// the rows: row 1 gives 5 of 11101, so three of them make 15. In the ten rows of three cards, row
// 10 comes five times (25), row 11 three times (15) and row 12 twice (10). A reward with no item
// row keeps its value of 4 but is listed under id 0.
TEST_F(GachaResultPopupTest, RowsAreSummedPerItemInTheOrderItemsFirstCameUp) {
    GachaData unknown;
    unknown.ID = 900;
    unknown.RewardItem = 99999;
    unknown.RewardValue = 4;
    struct Case {
        const char* name;
        Rows rows;
        ItemAmounts expected;
    };
    const Case cases[] = {
        {"a single draw", RowsOf({3}), {{11201, 3}}},
        {"the lesson's ten",
         LessonRows(),
         {{11101, 15}, {11102, 10}, {11301, 4}, {11402, 2}, {11501, 1}}},
        {"ten rows of three cards",
         RowsOf({10, 11, 10, 12, 11, 10, 10, 12, 11, 10}),
         {{43101, 25}, {43102, 15}, {43103, 10}}},
        {"no rows", {}, {}},
        {"a reward without an item row", {Row(3), unknown, Row(3)}, {{11201, 6}, {0, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps the missing-item message of one case from satisfying
        // another. The check below works both ways: the message must appear in the last case and
        // be absent from the others.
        Engine::Log::Capture log;
        EXPECT_EQ(LobbyGachaResultPopup::CompressData(c.rows), c.expected);
        EXPECT_EQ(log.Contains("No data found for 99999 of type ItemData"),
                  std::string(c.name) == "a reward without an item row");
    }
}

TEST_F(GachaResultPopupTest, SlotsAreRevealedOneByOneOnceTheEnterAnimationCallsForThem) {
    Engine::AudioBackend::Main().Clear();
    // Taken before the popup is asked for, so the times below include the frames spent showing it.
    // That is why the first slot gets a wider tolerance than the gaps between slots.
    const double shownAt = Engine::Time::ElapsedTime();
    LobbyGachaResultPopup* popup = Show(std::any(LessonRows()));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Sounds("SFX_Gacha_Summon"), 1);
    EXPECT_EQ(popup->CompressedData().size(), 5u);

    // When each slot came up, and when the reveal was done.
    std::vector<double> appeared;
    double doneAt = 0.0;
    for (int i = 0; i < 120 && doneAt == 0.0; ++i) {
        loop.Tick();
        // Slots that arrive in the same frame get the same time, which makes their gap 0 and shows
        // up in the spacing check below.
        while (LiveSlots(popup).size() > appeared.size())
            appeared.push_back(Engine::Time::ElapsedTime() - shownAt);
        if (popup->IsPrintDone())
            doneAt = Engine::Time::ElapsedTime() - shownAt;
    }
    ASSERT_EQ(appeared.size(), 5u);
    EXPECT_NEAR(appeared[0], Quillmoor::Lobby::GACHA_RESULT_CREATE_SLOTS_TIME, 2 * FRAME);
    for (std::size_t i = 1; i < appeared.size(); ++i)
        EXPECT_NEAR(appeared[i] - appeared[i - 1], LobbyGachaResultPopup::CREATE_DELAY, 1.5 * FRAME)
            << "slot " << i;
    // The reveal counts as done one delay after the last slot, not at the moment that slot
    // appears.
    EXPECT_NEAR(doneAt - appeared.back(), LobbyGachaResultPopup::CREATE_DELAY, 1.5 * FRAME);

    EXPECT_EQ(Amounts(popup), (std::vector<std::string>{"x15", "x10", "x4", "x2", "x1"}));
    Frames(20);  // the last slot's pop-in
    const auto slots = LiveSlots(popup);
    // Positions are compared exactly because the expected ones come from the shared layout
    // function, given the slot's index and the total of five.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        auto* rect = dynamic_cast<Engine::RectTransform*>(slots[i]->transform());
        ASSERT_NE(rect, nullptr);
        const Engine::Vector2 expected =
            Quillmoor::Lobby::GachaResultSlotPosition(static_cast<int>(i), 5);
        EXPECT_EQ(rect->AnchoredPosition().x, expected.x);
        EXPECT_EQ(rect->AnchoredPosition().y, expected.y);
        EXPECT_EQ(slots[i]->transform()->LocalScale().x, 1.0f) << "the pop-in has played";
        ASSERT_NE(slots[i]->IconImg()->GetSprite(), nullptr);
    }
    EXPECT_EQ(slots[0]->IconImg()->GetSprite()->name, "ItemSkill_11101");
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "only the button closes it";
}

TEST_F(GachaResultPopupTest, APressDuringTheRevealShowsEverythingAndOnlyTheNextPressCloses) {
    LobbyGachaResultPopup* popup = Show(std::any(LessonRows()));
    ASSERT_NE(popup, nullptr);
    int raised = 0;
    Engine::Connection tutorial = popup->OnTutorialCompleteCallback().Connect([&] { ++raised; });
    // Two of five slots leaves the reveal clearly under way, so the press that follows has
    // something to complete.
    ASSERT_TRUE(TickUntilSlots(popup, 2));

    Tap(GACHA_RESULT_SKIP_AND_CLOSE_TAP);
    EXPECT_TRUE(popup->IsPrintDone());
    EXPECT_EQ(LiveSlots(popup).size(), 5u) << "the two shown were replaced by all five";
    EXPECT_EQ(popup->CreatedSlots().size(), 5u);
    EXPECT_EQ(Amounts(popup), (std::vector<std::string>{"x15", "x10", "x4", "x2", "x1"}));
    for (FadeSlot* slot : LiveSlots(popup))
        EXPECT_EQ(slot->transform()->LocalScale().x, 1.0f) << "at the end of its pop-in";
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(raised, 0) << "completing the reveal is not the lesson's press";
    Frames(60);
    EXPECT_EQ(LiveSlots(popup).size(), 5u) << "the cancelled reveal adds nothing";

    // A touch on the dim beside the button does nothing.
    Tap({100.0f, 1700.0f});
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(raised, 0);

    // The grid survives in the pool with its popup, so it can be kept over the close and asked for
    // its remaining children.
    Engine::GameObject* grid = Grid(popup);
    Tap(GACHA_RESULT_SKIP_AND_CLOSE_TAP);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ShownResults(), nullptr);
    EXPECT_EQ(UI()->PooledCount(typeid(LobbyGachaResultPopup)), 1);
    EXPECT_EQ(grid->ChildCount(), 0) << "closing releases the slots";

    // Shown again from the pool; once the reveal is done one press closes.
    LobbyGachaResultPopup* again = Show(std::any(RowsOf({3})));
    ASSERT_EQ(again, popup) << "the pooled popup is reused";
    WaitForReveal();
    ASSERT_TRUE(again->IsPrintDone());
    EXPECT_EQ(Amounts(again), (std::vector<std::string>{"x3"}));
    Tap(GACHA_RESULT_SKIP_AND_CLOSE_TAP);
    EXPECT_EQ(ShownResults(), nullptr);
    // The handler was connected before the popup went to the pool and isn't connected again, so a
    // second count shows that the connection outlasts pooling.
    EXPECT_EQ(raised, 2);
}

TEST_F(GachaResultPopupTest, TheLessonsFocusItemIsTheButtonWithThePopupAsItsCondition) {
    LobbyGachaResultPopup* popup = Show(std::any(LessonRows()));
    ASSERT_NE(popup, nullptr);
    auto items =
        popup->gameObject()->GetComponentsInChildren<Quillmoor::System::TutorialFocusItem>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Key(), Quillmoor::System::TutorialFocusKeys::LOBBY_GACHA_RESULT);
    // The cast gives both sides the interface's pointer type, which is how the item holds its
    // condition.
    EXPECT_EQ(items[0]->Condition(), static_cast<Quillmoor::System::ITutorialCondition*>(popup));
    ASSERT_NE(items[0]->UIElement(), nullptr);
    EXPECT_NE(items[0]->UIElement()->gameObject()->GetComponent<Engine::Button>(), nullptr);
    // Corners 0 and 2 lie diagonally opposite, so their difference gives the width and height of
    // the hole. The tap point the other tests use must fall inside it, or the lesson would point
    // away from the button.
    const auto corners = items[0]->UIElement()->GetWorldCorners();
    const Engine::Rect hole(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y);
    EXPECT_TRUE(hole.Contains(GACHA_RESULT_SKIP_AND_CLOSE_TAP));
    // Pooled and shown again, the item still points at the same popup.
    UI()->HideUI(popup);
    // The item pointer stays usable here because hiding pools the popup's objects instead of
    // destroying them.
    Frames(2);
    LobbyGachaResultPopup* again = Show(std::any(LessonRows()));
    ASSERT_EQ(again, popup);
    EXPECT_EQ(items[0]->Condition(), static_cast<Quillmoor::System::ITutorialCondition*>(again));
}

// Each round ends by showing and closing a one-row result, so in the second round the popup comes
// from the pool with earlier rows behind it. Rows that weren't cleared would then be heard, listed
// or built.
TEST_F(GachaResultPopupTest, ShownWithoutDataItPlaysAndBuildsNothing) {
    // First as the lesson loads it, then once more after it has shown rows.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "freshly loaded" : "after showing rows");
        Engine::AudioBackend::Main().Clear();
        LobbyGachaResultPopup* popup = Show(std::any());
        ASSERT_NE(popup, nullptr);
        // With the lesson's rows, two slots are out within the same 60 frames, so a reveal started
        // by mistake would be seen.
        Frames(60);
        EXPECT_EQ(Sounds("SFX_Gacha_Summon"), 0);
        EXPECT_TRUE(LiveSlots(popup).empty());
        EXPECT_TRUE(popup->CompressedData().empty());
        UI()->HideUI(popup);
        Frames(2);
        EXPECT_EQ(UI()->PooledCount(typeid(LobbyGachaResultPopup)), 1);

        LobbyGachaResultPopup* shown = Show(std::any(RowsOf({3})));
        ASSERT_EQ(shown, popup);
        WaitForReveal();
        EXPECT_EQ(Amounts(shown), (std::vector<std::string>{"x3"}));
        Tap(GACHA_RESULT_SKIP_AND_CLOSE_TAP);
        ASSERT_EQ(ShownResults(), nullptr);
    }
}

TEST_F(GachaResultPopupTest, AHideDuringTheRevealEndsItAndReleasesItsSlots) {
    LobbyGachaResultPopup* popup = Show(std::any(LessonRows()));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TickUntilSlots(popup, 2));
    Engine::GameObject* grid = Grid(popup);

    UI()->HideUI(popup);  // the lobby scene ends, say
    // Long enough for a reveal that outlived the hide to add its remaining slots under the pooled
    // popup.
    Frames(60);
    EXPECT_EQ(grid->ChildCount(), 0) << "no slot is left or added under the pooled popup";
    EXPECT_TRUE(popup->CreatedSlots().empty());

    // The next draw's popup shows only its own rows.
    LobbyGachaResultPopup* again = Show(std::any(RowsOf({10, 10, 14})));
    ASSERT_EQ(again, popup);
    WaitForReveal();
    // Two of row 10 at 5 each make x10, and row 14 gives 3. Anything left from the lesson's rows
    // would add entries.
    EXPECT_EQ(Amounts(again), (std::vector<std::string>{"x10", "x3"}));

    // Destroyed in the middle of a reveal, it leaves nothing running behind.
    UI()->HideUI(again);
    Frames(2);
    LobbyGachaResultPopup* third = Show(std::any(LessonRows()));
    ASSERT_EQ(third, popup);
    ASSERT_TRUE(TickUntilSlots(third, 1));
    // Destroying skips the hide and the pool, so the reveal has to end with the object itself. The
    // frames after it would run a leftover step against a popup that is gone.
    Engine::Object::Destroy(third->gameObject());
    Frames(60);
    EXPECT_EQ(ShownResults(), nullptr);
}

TEST_F(GachaResultPopupTest, ARepeatedRevealEventWhileARevealRunsIsIgnored) {
    LobbyGachaResultPopup* popup = Show(std::any(LessonRows()));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TickUntilSlots(popup, 1));
    Engine::Log::Capture log;
    // Calls the animation's handler by hand in mid-reveal, as a repeated event would. A second
    // reveal on top of the first would leave more than the five amounts expected at the end.
    popup->OnAnimCreateSlots();
    EXPECT_TRUE(log.Contains("the reveal runs already"));
    WaitForReveal();
    EXPECT_EQ(Amounts(popup), (std::vector<std::string>{"x15", "x10", "x4", "x2", "x1"}));
}

TEST_F(GachaResultPopupTest, OtherPackagesShowItByItsRegisteredName) {
    auto shown = UI()->ShowUIAsync(LobbyGachaResultPopup::SCREEN_NAME, std::any(RowsOf({3})));
    for (int i = 0; i < SHOW_FRAMES && !shown.IsDone(); ++i)
        loop.Tick();
    ASSERT_TRUE(shown.IsDone());
    // Showing by name gives back a general screen pointer, so the cast also proves that the name
    // leads to this popup class.
    auto* popup = dynamic_cast<LobbyGachaResultPopup*>(shown.GetResult());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CompressedData(), (ItemAmounts{{11201, 3}}));
}

}  // namespace
