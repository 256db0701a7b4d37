// Notices reach the owner's "Line" or "Popup" updater on the main thread, each logged with its
// code; a notice of another kind is logged as undefined and runs nothing.
#include "integration/logic/NoticeHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "tests/integration/support/RecordingUpdaters.h"

namespace {

using Network::Logic::Notice;
using Network::Logic::NoticeHandler;
using Network::Logic::NoticeLineUpdater;
using Network::Logic::NoticePopupUpdater;

// The code decides which updater a notice reaches. The description is the same for all notices, so
// the tests tell them apart by code and order alone.
Notice MakeNotice(std::string code, bool active) {
    Notice notice;
    notice.NoticeCode = std::move(code);
    notice.Description = "점검 안내";
    notice.Active = active;
    return notice;
}

class NoticeHandlerTest : public ::testing::Test {
protected:
    // Binding makes the test's own thread the main one, so the tests decide when notices run by
    // calling Drain. The queue is shared by the whole process, so it is cleared before recording
    // starts.
    void SetUp() override {
        queue.BindToCurrentThread();
        queue.Clear();
        QuillmoorTest::RecordUpdates({}, [this](const std::string& what) {
            ran.push_back(what);
            // Sticky on purpose: a single update on another thread leaves the flag false for the
            // rest of the test, so one check at the end covers all of them.
            onMain = onMain && std::this_thread::get_id() == mainThread;
        });
    }
    // Recording stops first because its callback captures this fixture. Clearing the queue then
    // keeps undrained notices out of the next test.
    void TearDown() override {
        QuillmoorTest::StopRecordingUpdates();
        queue.Clear();
    }

    // Sends the notices in order from a second thread. A refused notice fails the test but returns
    // only from the lambda, so the remaining notices are not sent while the calling test runs on.
    void UpdateFromAnotherThread(const std::vector<Notice>& notices) {
        std::thread hub([&] {
            for (const Notice& notice : notices)
                ASSERT_TRUE(NoticeHandler::Instance().Update(notice));
        });
        // Joining here means all sending is over when the caller goes on to drain.
        hub.join();
    }

    Engine::MainThreadQueue& queue = Engine::MainThreadQueue::Main();
    // Taken while the fixture is constructed, on the thread that also runs the test body and
    // drains the queue.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    bool onMain = true;
};

TEST_F(NoticeHandlerTest, ANoticeGoesToTheUpdaterOfItsKindAndIsLogged) {
    struct Case {
        const char* code;
        bool active;
        std::vector<std::string> ran;
        bool undefined;
    };
    // The Popup row is inactive and still expects its updater to run, so the active flag does not
    // decide the delivery.
    const Case cases[] = {
        {"Line", true, {"N:Line"}, false},
        {"Popup", false, {"N:Popup"}, false},
        {"Banner", true, {}, true},
        {"line", true, {}, true},  // codes are compared exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ran.clear();
        // A new capture for each row, so the entry counts below cover that row alone.
        Engine::Log::Capture log;
        UpdateFromAnotherThread({MakeNotice(c.code, c.active)});
        EXPECT_TRUE(ran.empty()) << "nothing runs before the main thread drains its queue";
        // An undefined kind also takes one place in the queue: "Banner" drains one item although
        // no updater runs.
        EXPECT_EQ(queue.Drain(), 1u);
        EXPECT_EQ(ran, c.ran);
        const auto entries = log.Entries();
        // Asserted because the entries are indexed next: "Banner" must give two, the notice and
        // the error, and "Line" only one.
        ASSERT_EQ(entries.size(), c.undefined ? 2u : 1u);
        EXPECT_EQ(entries[0].message, std::string("notice.NoticeType ") + c.code);
        if (c.undefined) {
            EXPECT_EQ(entries[1].level, Engine::LogLevel::Error);
            EXPECT_EQ(entries[1].message, std::string("정의되지 않은 이벤트 ") + c.code);
        }
    }
    EXPECT_TRUE(onMain);
}

TEST_F(NoticeHandlerTest, NoticesApplyInTheOrderTheyCame) {
    UpdateFromAnotherThread(
        {MakeNotice("Popup", true), MakeNotice("Line", true), MakeNotice("Popup", false)});
    queue.Drain();
    // Both Popup notices appear, with Line between them: repeats are neither merged nor grouped by
    // kind.
    EXPECT_EQ(ran, (std::vector<std::string>{"N:Popup", "N:Line", "N:Popup"}));
}

TEST_F(NoticeHandlerTest, ASecondUpdaterOfAKindIsRefusedAndTheFirstStays) {
    auto line = std::make_shared<NoticeLineUpdater>();
    auto popup = std::make_shared<NoticePopupUpdater>();
    bool secondRan = false;
    line->ActivateAction = [&](const Notice&) { secondRan = true; };
    popup->ActivateAction = [&](const Notice&) { secondRan = true; };
    // The recording begun in SetUp already holds both places, so each add returns false.
    EXPECT_FALSE(NoticeHandler::Instance().AddNoticeLineUpdater(line));
    EXPECT_FALSE(NoticeHandler::Instance().AddNoticePopupUpdater(popup));
    UpdateFromAnotherThread({MakeNotice("Line", true), MakeNotice("Popup", true)});
    queue.Drain();
    // Both halves matter: the first updaters still receive the notices, and the refused ones are
    // not called alongside them.
    EXPECT_EQ(ran, (std::vector<std::string>{"N:Line", "N:Popup"}));
    EXPECT_FALSE(secondRan);
}

}  // namespace
