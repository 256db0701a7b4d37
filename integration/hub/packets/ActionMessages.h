// Action messages: JSON texts pushed in a MessageNotify, {"Action": name, "Content": {...}}, and
// the typed listeners that read them. Keys match as the gateway's JSON writer expects: exactly
// first, otherwise ignoring case. A listener swallows every failure (a text that is not JSON,
// a content of the wrong shape, its own action throwing) without a log.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "integration/hub/HubRecords.h"
#include "integration/hub/packets/ClassName.h"

namespace Network::RealTime::Packets {

/// The content of an account-state kick-out.
struct KickoutAccountStateChangeContents {
    std::int32_t Type = 0;
};

/// The content of a message that carries none.
struct NonContentMessage {};

/// The content of a maintenance kick-out: a text and when the maintenance ends.
struct KickoutMaintenanceBreakContents {
    std::string message;
    ::RealTime::Gateway::Shared::DateTimeOffset endDateTime;
};

/// The member of a JSON object by name: the exact key, or else the first key equal to it
/// ignoring ASCII case. Null when absent or when `object` is not an object.
const nlohmann::json* FindJsonMember(const nlohmann::json& object, std::string_view name);

/// An ISO 8601 date and time with an optional fraction and offset ("2024-05-01T09:00:00+09:00");
/// nullopt for any other text. Without an offset the time is taken as UTC.
std::optional<::RealTime::Gateway::Shared::DateTimeOffset> ParseDateTimeOffset(
    std::string_view text);

// Contents read from JSON; each throws for a value of the wrong type.
void ReadJson(const nlohmann::json& json,
              ::RealTime::Gateway::Shared::GameContentBlockStateInfo& v);
void ReadJson(const nlohmann::json& json, KickoutAccountStateChangeContents& v);
void ReadJson(const nlohmann::json& json, NonContentMessage& v);
void ReadJson(const nlohmann::json& json, KickoutMaintenanceBreakContents& v);

class IOnActionMessageReceived {
public:
    virtual ~IOnActionMessageReceived() = default;

    virtual void TryHandle(const ::RealTime::Gateway::Shared::MessageNotify& message) = 0;

    /// The class name the action is looked for in.
    std::string Name() const { return ClassName(typeid(*this)); }
};

template <typename TMessage>
class OnActionMessageReceived : public IOnActionMessageReceived {
public:
    std::function<void(const TMessage&)> OnAction;

    void TryHandle(const ::RealTime::Gateway::Shared::MessageNotify& message) override {
        try {
            std::optional<TMessage> content = DeserializeMessage(message.Contents);
            if (content)
                OnEvent(*content);
        } catch (...) {
            // Swallowed on purpose: one bad message must not stop the next.
        }
    }

    void OnEvent(const TMessage& message) {
        if (OnAction)
            OnAction(message);
    }

    /// The content of an action message text; nullopt when it has none.
    std::optional<TMessage> DeserializeMessage(const std::string& text) {
        const nlohmann::json json = nlohmann::json::parse(text);
        const nlohmann::json* content = FindJsonMember(json, "Content");
        if (content == nullptr || content->is_null())
            return std::nullopt;
        TMessage value{};
        ReadJson(*content, value);
        return value;
    }
};

/// A piece of content was blocked or unblocked.
class GameContentBlockStateInfo final
    : public OnActionMessageReceived<::RealTime::Gateway::Shared::GameContentBlockStateInfo> {};
class OnAccountStateChange final
    : public OnActionMessageReceived<KickoutAccountStateChangeContents> {};
class OnKickoutDuplicateLogin final : public OnActionMessageReceived<NonContentMessage> {};
class OnKickoutMaintenanceBreak final
    : public OnActionMessageReceived<KickoutMaintenanceBreakContents> {};
class OnKickoutVersionUpdate final : public OnActionMessageReceived<NonContentMessage> {};

}  // namespace Network::RealTime::Packets
