/*
 * Holds one registry of updaters, built on first use, that are handed to the notice and event
 * handlers once and stay there. Recording is switched on, redirected and switched off by swapping
 * the callbacks inside those updaters, so no handler is asked to remove anything.
 */
#include "tests/integration/support/RecordingUpdaters.h"

#include <map>

#include <gtest/gtest.h>

#include "integration/logic/EventHandler.h"
#include "integration/logic/NoticeHandler.h"

namespace QuillmoorTest {
namespace {

using Network::Logic::EventHandler;
using Network::Logic::EventState;
using Network::Logic::NewEventUpdater;
using Network::Logic::Notice;
using Network::Logic::NoticeHandler;
using Network::Logic::NoticeLineUpdater;
using Network::Logic::NoticePopupUpdater;

struct Registered {
    std::map<std::string, std::shared_ptr<NewEventUpdater>> events;
    std::shared_ptr<NoticeLineUpdater> line;
    std::shared_ptr<NoticePopupUpdater> popup;
};

Registered& Updaters() {
    // The lambda runs on the first call only, so the two notice updaters are added once however
    // many tests record.
    static Registered registered = [] {
        Registered made;
        made.line = std::make_shared<NoticeLineUpdater>();
        made.popup = std::make_shared<NoticePopupUpdater>();
        EXPECT_TRUE(NoticeHandler::Instance().AddNoticeLineUpdater(made.line));
        EXPECT_TRUE(NoticeHandler::Instance().AddNoticePopupUpdater(made.popup));
        return made;
    }();
    return registered;
}

// State appears only inside the lambda and cannot be deduced, so callers name both types.
template <typename Updater, typename State>
void Point(Updater& updater, const std::function<void(const std::string&)>& record,
           std::string what) {
    // An empty record clears both callbacks; a lambda wrapped around it would throw
    // std::bad_function_call when run.
    if (!record) {
        updater.ActivateAction = nullptr;
        updater.DeactivateAction = nullptr;
        return;
    }
    auto action = [record, what](const State&) { record(what); };
    updater.ActivateAction = action;
    updater.DeactivateAction = action;
}

}  // namespace

void RecordUpdates(const std::vector<std::string>& eventCodes,
                   std::function<void(const std::string&)> record) {
    Registered& updaters = Updaters();
    for (const std::string& code : eventCodes) {
        if (!updaters.events.contains(code)) {
            auto updater = std::make_shared<NewEventUpdater>();
            EXPECT_TRUE(EventHandler::Instance().Add(code, updater)) << code;
            updaters.events.emplace(code, updater);
        }
    }
    // Covers the codes of earlier calls too: after {"E1"} and then {"E2"}, both report to the
    // newer record. This is how StopRecordingUpdates, which passes no codes, reaches them all.
    for (auto& [code, updater] : updaters.events)
        Point<NewEventUpdater, EventState>(*updater, record, "E:" + code);
    Point<NoticeLineUpdater, Notice>(*updaters.line, record, "N:Line");
    Point<NoticePopupUpdater, Notice>(*updaters.popup, record, "N:Popup");
}

void StopRecordingUpdates() {
    RecordUpdates({}, nullptr);
}

std::shared_ptr<NewEventUpdater> RecordedEventUpdater(const std::string& eventCode) {
    auto& events = Updaters().events;
    auto found = events.find(eventCode);
    return found == events.end() ? nullptr : found->second;
}

}  // namespace QuillmoorTest
