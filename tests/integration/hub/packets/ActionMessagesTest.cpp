// Action messages: the first listener whose class name contains the action gets the message,
// contents are read from JSON as the gateway writes them, and a listener swallows its failures.
#include "integration/hub/packets/ActionMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "integration/hub/packets/Notifications.h"

namespace {

using namespace Network::RealTime::Packets;
using RealTime::Gateway::Shared::MessageNotify;

MessageNotify Message(const std::string& contents) {
    MessageNotify notify;
    notify.Contents = contents;
    return notify;
}

TEST(ActionMessages, GoToTheFirstListenerWhoseNameContainsTheAction) {
    OnActionMessage notification;
    auto duplicate = std::make_shared<OnKickoutDuplicateLogin>();
    auto version = std::make_shared<OnKickoutVersionUpdate>();
    std::vector<std::string> seen;
    duplicate->OnAction = [&](const NonContentMessage&) { seen.push_back("duplicate"); };
    version->OnAction = [&](const NonContentMessage&) { seen.push_back("version"); };
    notification.AddListener(duplicate);
    notification.AddListener(version);
    EXPECT_EQ(duplicate->Name(), "OnKickoutDuplicateLogin");

    struct Case {
        std::string action;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"Kickout", {"duplicate"}},  // in both names: the first added
        {"VersionUpdate", {"version"}},
        {"kickout", {}},  // case-sensitive
        {"", {}},
        {"OnAccountStateChange", {}},  // nobody listens for it
    };
    for (const auto& c : cases) {
        seen.clear();
        const MessageNotify notify = Message(R"({"Action":")" + c.action + R"(","Content":{}})");
        notification.Notification(&notify);
        EXPECT_EQ(seen, c.expected) << "action '" << c.action << "'";
    }
    notification.Notification(nullptr);  // nothing to do

    const MessageNotify broken = Message("{not json");
    EXPECT_THROW(notification.Notification(&broken), nlohmann::json::exception)
        << "the hub's boundary logs and drops it";
}

TEST(ActionMessages, AListenerSwallowsItsFailuresAndHandlesTheNextMessage) {
    OnAccountStateChange listener;
    std::vector<int> types;
    listener.OnAction = [&](const KickoutAccountStateChangeContents& content) {
        if (content.Type == 13)
            throw std::runtime_error("the owner's action broke");
        types.push_back(content.Type);
    };
    const std::vector<std::string> texts = {
        R"({"Action":"OnAccountStateChange","Content":{"Type":13}})",
        R"({"Action":"OnAccountStateChange","Content":{"Type":"many"}})",
        "{broken",
        R"({"Action":"OnAccountStateChange","Content":null})",
        R"({"Action":"OnAccountStateChange","content":{"type":2}})",
    };
    for (const auto& text : texts)
        EXPECT_NO_THROW(listener.TryHandle(Message(text))) << text;
    EXPECT_EQ(types, (std::vector<int>{2})) << "keys match ignoring case";
}

TEST(ActionMessages, ReadsTheContentsAsTheGatewayWritesThem) {
    GameContentBlockStateInfo blocks;
    std::optional<RealTime::Gateway::Shared::GameContentBlockStateInfo> block;
    blocks.OnAction = [&](const auto& content) { block = content; };
    blocks.TryHandle(Message(
        R"({"Action":"GameContentBlockStateInfo","Content":{"Block":true,"ContentCode":"shop"}})"));
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->Block);
    EXPECT_EQ(block->ContentCode, "shop");

    OnKickoutMaintenanceBreak maintenance;
    std::optional<KickoutMaintenanceBreakContents> breakContent;
    maintenance.OnAction = [&](const auto& content) { breakContent = content; };
    maintenance.TryHandle(
        Message(R"({"Action":"OnKickoutMaintenanceBreak","Content":)"
                R"({"message":"점검 중","endDateTime":"2024-05-01T09:00:00+09:00"}})"));
    ASSERT_TRUE(breakContent);
    EXPECT_EQ(breakContent->message, "점검 중");
    EXPECT_EQ(breakContent->endDateTime.Utc.Seconds, 1714521600);  // 2024-05-01T00:00:00Z
    EXPECT_EQ(breakContent->endDateTime.OffsetMinutes, 540);
}

TEST(ActionMessages, ParsesIsoDatesWithTheirOffset) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> utcSeconds;
        std::uint32_t nanos;
        int offset;
    };
    const std::vector<Case> cases = {
        {"1970-01-01T00:00:00Z", 0, 0, 0},
        {"2024-02-29T23:59:59.5-01:30", 1709251199 + 5400, 500000000, -90},
        {"2000-03-01 12:00:00", 951912000, 0, 0},
        {"0001-01-01T00:00:00+00:00", -62135596800, 0, 0},
        {"2023-02-29T00:00:00Z", std::nullopt, 0, 0},
        {"2024-13-01T00:00:00Z", std::nullopt, 0, 0},
        {"2024-01-01", std::nullopt, 0, 0},
        {"2024-01-01T00:00:00+0900", std::nullopt, 0, 0},
        {"2024-01-01T00:00:00Z trailing", std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        auto parsed = ParseDateTimeOffset(c.text);
        ASSERT_EQ(parsed.has_value(), c.utcSeconds.has_value()) << c.text;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->Utc.Seconds, *c.utcSeconds) << c.text;
        EXPECT_EQ(parsed->Utc.Nanoseconds, c.nanos) << c.text;
        EXPECT_EQ(parsed->OffsetMinutes, c.offset) << c.text;
    }
}

}  // namespace
