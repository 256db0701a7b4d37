/*
 * Runs the toast through real frames in a booted lobby scene and checks its text, its place on the
 * floating canvas, its countdown and its way back to the pool. The tests get a toast from one
 * helper, which creates it, steps frames until the task is done and returns a plain pointer. They
 * then let time pass and read two separate states: the toast's own showing flag, and whether its
 * object is active under the floating canvas. One more frame is run after hiding before the canvas
 * or the pool is checked.
 */
#include "lobby/notice/FloatingNotification.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/UIScreenRegistry.h"
#include "engine/ui/Text.h"
#include "lobby/notice/templates/FloatingNotificationTemplate.h"
#include "tests/lobby/tutorial/TutorialFixture.h"

namespace {

using namespace TutorialTest;
using Quillmoor::Common::FloatingNotification;
using Quillmoor::System::GameFlowManager;

class FloatingNotificationTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the scene would be booted on a half-built fixture.
        if (HasFatalFailure())
            return;
        BootScene(LOBBY_SCENE);
    }

    // Shows a toast as the lobby does (not awaited) and runs the frame that shows it.
    FloatingNotification* Show(std::any data) {
        Engine::Task<Quillmoor::UI::UIBase*> shown =
            FloatingNotification::CreateInstance(std::move(data));
        // The limit of 10 frames turns a creation that never ends into a failed test instead of a
        // hang.
        FramesUntil([&] { return shown.IsDone(); }, 10);
        EXPECT_TRUE(shown.IsDone());
        auto* toast =
            shown.IsDone() ? dynamic_cast<FloatingNotification*>(shown.GetResult()) : nullptr;
        // Not fatal, because ASSERT macros cannot be used in a function that returns a value. The
        // null goes back to the caller, who must check it before use.
        EXPECT_NE(toast, nullptr);
        return toast;
    }
    static bool OnScreen(const FloatingNotification* toast) {
        return toast->gameObject()->ActiveInHierarchy() &&
               toast->gameObject()->Parent() == UI()->FloatingCanvas();
    }
    static std::string TextOf(const FloatingNotification* toast) {
        return toast->GetComponentInChildren<Engine::Text>()->GetText();
    }
};

TEST_F(FloatingNotificationTest, TheToastIsTheRegisteredScreenOnTheFloatingCanvas) {
    const auto* entry = Quillmoor::UI::UIScreenRegistry::Find(typeid(FloatingNotification));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, FloatingNotification::SCREEN_NAME);
    FloatingNotification* toast = Show(std::any(FloatingNotification::NoticeData{20002, 1.0f}));
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(OnScreen(toast));
    EXPECT_EQ(TextOf(toast), "Not enough resources.");
    auto* rect = dynamic_cast<Engine::RectTransform*>(toast->transform());
    // Corners 0 and 2 are diagonal, so their mean is the centre wherever the pivot lies.
    const auto corners = rect->GetWorldCorners();
    EXPECT_FLOAT_EQ((corners[0].x + corners[2].x) / 2.0f, Quillmoor::Common::NOTICE_CENTER.x);
    EXPECT_FLOAT_EQ((corners[0].y + corners[2].y) / 2.0f, Quillmoor::Common::NOTICE_CENTER.y);

    // It takes no touch: a button under it still gets the tap.
    FakeControl* below = AddControl("Under_The_Toast", Quillmoor::Common::NOTICE_CENTER);
    Tap(Quillmoor::Common::NOTICE_CENTER);
    EXPECT_EQ(below->clicks, 1);
}

// The countdown is game time: the toast goes at the first step whose summed scaled time
// reaches its duration, into the pool.
TEST_F(FloatingNotificationTest, TheToastHidesAtTheFirstStepThatReachesItsDuration) {
    // The scene stays booted over the three rounds, so the later ones also cover a toast that has
    // been used before.
    for (float duration : {1.0f, 0.5f, 2.25f}) {
        SCOPED_TRACE(duration);
        FloatingNotification* toast =
            Show(std::any(FloatingNotification::NoticeData{20008, duration}));
        ASSERT_NE(toast, nullptr);
        // The countdown restarts at each entry: from here on every step is counted below.
        toast->OnEnter(std::any(FloatingNotification::NoticeData{20008, duration}));
        float summed = 0.0f;
        int steps = 0;
        // At 60 steps a second the longest duration, 2.25 s, takes about 135 steps; 600 only stops
        // the loop for a toast that never hides.
        while (toast->IsShowing() && steps < 600) {
            EXPECT_LT(summed, duration) << "still up although its time had come";
            loop.Tick();
            summed += GameFlowManager::Instance()->ScaledDt();
            ++steps;
        }
        EXPECT_FALSE(toast->IsShowing());
        EXPECT_GE(summed, duration);
        // An overshoot of a whole step would mean the toast was already due one step earlier. The
        // 1e-4 leaves room for float rounding in the sum.
        EXPECT_LT(summed - duration, 1.0 / 60.0 + 1e-4) << "hidden at the first such step";
        Frames(1);
        EXPECT_FALSE(OnScreen(toast));
        // Still 1 in the second and third round: each takes the hidden toast out of the pool and
        // puts the same one back. A new toast per round would give 2 and 3.
        EXPECT_EQ(UI()->PooledCount(typeid(FloatingNotification)), 1);
    }
}

TEST_F(FloatingNotificationTest, AStoppedGameKeepsTheToastUp) {
    FloatingNotification* toast = Show(std::any(FloatingNotification::NoticeData{20002, 1.0f}));
    ASSERT_NE(toast, nullptr);
    GameFlowManager::Instance()->SetUpdateSpeed(0.0f);
    RunFor(3.0);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_TRUE(OnScreen(toast));
    // Half speed turns the next 1.5 s into 0.75 s of game time, and the 0.6 s after it into 0.3 s
    // more: 1.05 s in all, just past the duration of 1 s.
    GameFlowManager::Instance()->SetUpdateSpeed(0.5f);
    RunFor(1.5);
    EXPECT_TRUE(toast->IsShowing()) << "0.75 s of game time so far";
    RunFor(0.6);
    EXPECT_FALSE(toast->IsShowing());
}

TEST_F(FloatingNotificationTest, DataThatIsNoNoticeShowsTextZeroForOneSecond) {
    struct Case {
        const char* what;
        std::any data;
    };
    const Case cases[] = {{"nothing", std::any()},
                          {"an id alone", std::any(20002)},
                          {"a pair of ints", std::any(std::pair<int, int>(20002, 3))},
                          {"a text", std::any(std::string("20002"))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FloatingNotification* toast = Show(c.data);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(TextOf(toast), "") << "text 0 is no text";
        // 0.95 s and then 0.1 s more put the checks on both sides of 1 s. The gap of 0.05 s leaves
        // room for frames already run inside Show.
        RunFor(0.95);
        EXPECT_TRUE(toast->IsShowing());
        RunFor(0.1);
        EXPECT_FALSE(toast->IsShowing());
        Frames(1);
    }
}

// A toast still up when the next one comes keeps its own time; the pool serves a hidden one.
TEST_F(FloatingNotificationTest, TwoToastsAtOnceCountTheirOwnTime) {
    FloatingNotification* first = Show(std::any(FloatingNotification::NoticeData{20002, 1.0f}));
    RunFor(0.5);
    // Asked for while the first is halfway through its second, so the pool has no hidden toast to
    // offer and a separate object must appear.
    FloatingNotification* second = Show(std::any(FloatingNotification::NoticeData{20008, 1.0f}));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(OnScreen(first));
    EXPECT_TRUE(OnScreen(second));
    RunFor(0.5);
    EXPECT_FALSE(first->IsShowing());
    EXPECT_TRUE(second->IsShowing());
    // Brings the second toast to at least 1.05 s, past its own duration.
    RunFor(0.55);
    EXPECT_FALSE(second->IsShowing());
    Frames(1);
    EXPECT_EQ(UI()->PooledCount(typeid(FloatingNotification)), 2);
    FloatingNotification* third = Show(std::any(FloatingNotification::NoticeData{20002, 1.0f}));
    EXPECT_EQ(third, first) << "the oldest hidden toast comes back";
    EXPECT_EQ(TextOf(third), "Not enough resources.");
}

}  // namespace
