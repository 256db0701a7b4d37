// The records the real-time gateway and the client exchange over the hub: what the client sends
// (JoinRequest), what the hub answers (JoinResponse with its GameData) and what it pushes (the
// notify records). They are plain data, coded in MessagePack by HubMessagePack.h with the member
// names as keys, in the order they are declared here.
//
// A list that the gateway may leave out is an optional vector (absent until set); only a new
// SeasonRanking starts with an empty, present list of leagues. A member record the gateway may
// leave out is optional too.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "integration/hub/HubMessagePack.h"

namespace RealTime::Gateway::Shared {

using Integration::Hub::DateTime;
using Integration::Hub::DateTimeOffset;
using Integration::Hub::Field;

/// The hub's own result codes (not the service calls' ResultCodes, where Abnormal is 2).
enum class ResultCodes : std::int32_t { Success = 1, Abnormal = 4 };
// Value 1 has no enumerator: the numbers go from 0 to 2. The names are repeated in a HubEnumNames
// table at the end of this header, which must change together with this list.
enum class SeasonRankingStates : std::int32_t { None = 0, InProgress = 2, End = 3, Stop = 4 };
// Same numbers as SeasonRankingStates, but a type of its own, so the compiler rejects a league
// state where a season state is expected.
enum class SeasonRankingLeagueStates : std::int32_t { None = 0, InProgress = 2, End = 3, Stop = 4 };
/// Part of the gateway's contract; no record carries it.
enum class EventTypes : std::int32_t {
    // The numbers run from 0 to 11 without a gap. A new event also needs its line in the
    // HubEnumNames table below, as nothing ties the two lists together.
    None = 0,
    HotTime = 1,
    Halloween = 2,
    Christmas = 3,
    WorldCup = 4,
    Lunar = 5,
    Valentine = 6,
    Spring = 7,
    Picnic = 8,
    SecondAnniversary = 9,
    Summer2023 = 10,
    Firefly2023 = 11,
};

// Markers of the contract's roles.
struct IRequest {};
// The markers are empty bases, so they add no data and no entry in Fields(). They do take the
// first place in positional initialisation: a GameData is written GameData{{}, time}.
struct IResponse {};
struct INotify {};

/// A record with an Active flag (event states and notices).
template <typename T>
concept IActiveState = requires(T t) {
    { t.Active } -> std::convertible_to<bool>;
};
/// A record with a Description text.
template <typename T>
concept INotice = requires(T t) {
    { t.Description } -> std::convertible_to<std::string>;
};

struct EventState {
    std::string EventCode;
    bool Active = false;
    std::int32_t Value = 0;
    DateTime StartDateTime;
    DateTime EndDateTime;

    // Pairs each key with a pointer to its member, for code that walks a record without knowing
    // its type. The tuple is kept by hand: a member missing here is invisible to that code, and a
    // changed key no longer matches the one the other side uses.
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("EventCode", &EventState::EventCode), Field("Active", &EventState::Active),
            Field("Value", &EventState::Value), Field("StartDateTime", &EventState::StartDateTime),
            Field("EndDateTime", &EventState::EndDateTime));
    }
};

// Has both Active and Description, so it meets IActiveState and INotice alike; EventState meets
// only the first and UpdateNotice only the second.
struct Notice {
    std::string NoticeCode;
    std::string Description;
    bool Active = false;

    static constexpr auto Fields() {
        return std::make_tuple(Field("NoticeCode", &Notice::NoticeCode),
                               Field("Description", &Notice::Description),
                               Field("Active", &Notice::Active));
    }
};

struct UpdateNotice {
    std::int32_t Version = 0;
    std::string Description;
    std::string PreviewDescription;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Version", &UpdateNotice::Version),
                               Field("Description", &UpdateNotice::Description),
                               Field("PreviewDescription", &UpdateNotice::PreviewDescription));
    }
};

struct SeasonRankingLeague {
    std::int32_t Id = 0;
    SeasonRankingLeagueStates SeasonRankingLeagueState = SeasonRankingLeagueStates::None;
    std::int32_t LeagueNumber = 0;
    DateTime StartDateTime;
    DateTime EndDateTime;

    static constexpr auto Fields() {
        return std::make_tuple(
            Field("Id", &SeasonRankingLeague::Id),
            Field("SeasonRankingLeagueState", &SeasonRankingLeague::SeasonRankingLeagueState),
            Field("LeagueNumber", &SeasonRankingLeague::LeagueNumber),
            Field("StartDateTime", &SeasonRankingLeague::StartDateTime),
            Field("EndDateTime", &SeasonRankingLeague::EndDateTime));
    }
};

struct SeasonRanking {
    std::int32_t Id = 0;
    std::string SeasonName;
    SeasonRankingStates SeasonRankingState = SeasonRankingStates::None;
    // in_place builds an empty vector inside the optional, so has_value() is true on a new record,
    // where plain braces would leave it absent. A test for leagues has to look at the size as
    // well.
    std::optional<std::vector<SeasonRankingLeague>> SeasonRankingLeagues{std::in_place};
    DateTime StartDateTime;
    DateTime EndDateTime;
    std::int64_t LeagueSettleSecond = 0;
    std::int64_t AfterShopSecond = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Id", &SeasonRanking::Id),
                               Field("SeasonName", &SeasonRanking::SeasonName),
                               Field("SeasonRankingState", &SeasonRanking::SeasonRankingState),
                               Field("SeasonRankingLeagues", &SeasonRanking::SeasonRankingLeagues),
                               Field("StartDateTime", &SeasonRanking::StartDateTime),
                               Field("EndDateTime", &SeasonRanking::EndDateTime),
                               Field("LeagueSettleSecond", &SeasonRanking::LeagueSettleSecond),
                               Field("AfterShopSecond", &SeasonRanking::AfterShopSecond));
    }
};

/// The hub's copy of the service message of the same name (whether a piece of content is
/// blocked), so the hub does not depend on the service schema's runtime.
struct GameContentBlockStateInfo {
    bool Block = false;
    std::string ContentCode;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Block", &GameContentBlockStateInfo::Block),
                               Field("ContentCode", &GameContentBlockStateInfo::ContentCode));
    }
};

struct GameData : IResponse {
    DateTime ServerUtcTime;
    // Absent and empty differ: nullopt means no list was set, an empty vector is a list with no
    // entries. Test the optional before reading it.
    std::optional<std::vector<Notice>> Notices;
    std::optional<std::vector<EventState>> EventStatus;
    // Shared:: is needed because the member has the type's name; unqualified, the name would
    // change its meaning inside the struct, which is ill-formed. The GameStatus, EventState and
    // Notice members further down are qualified for the same reason.
    std::optional<Shared::SeasonRanking> SeasonRanking;
    std::optional<std::vector<GameContentBlockStateInfo>> GameContentBlockStates;

    static constexpr auto Fields() {
        return std::make_tuple(Field("ServerUtcTime", &GameData::ServerUtcTime),
                               Field("Notices", &GameData::Notices),
                               Field("EventStatus", &GameData::EventStatus),
                               Field("SeasonRanking", &GameData::SeasonRanking),
                               Field("GameContentBlockStates", &GameData::GameContentBlockStates));
    }
};

struct GameStatus {
    DateTime ServerUtcTime;

    static constexpr auto Fields() {
        return std::make_tuple(Field("ServerUtcTime", &GameStatus::ServerUtcTime));
    }
};

struct ConnectRequest : IRequest {
    // An integer here, whereas JoinRequest carries its ClientVersion as a string, so the two can't
    // stand in for each other.
    std::int32_t ClientVersion = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Field("ClientVersion", &ConnectRequest::ClientVersion));
    }
};

struct ConnectResponse : IResponse {
    // The empty braces give 0, which is neither Success (1) nor Abnormal (4), so a response that
    // was never filled in doesn't pass for a success.
    ResultCodes ResultCode{};
    std::optional<Shared::GameData> GameData;

    static constexpr auto Fields() {
        return std::make_tuple(Field("ResultCode", &ConnectResponse::ResultCode),
                               Field("GameData", &ConnectResponse::GameData));
    }
};

struct GameStatusRequest : IRequest {
    // The record has no members, but the function is still present so that generic code can treat
    // it like the others; the empty tuple gives that code nothing to walk.
    static constexpr auto Fields() { return std::tuple<>(); }
};

struct GameStatusResponse : IResponse {
    ResultCodes ResultCode{};
    std::optional<Shared::GameStatus> GameStatus;

    static constexpr auto Fields() {
        return std::make_tuple(Field("ResultCode", &GameStatusResponse::ResultCode),
                               Field("GameStatus", &GameStatusResponse::GameStatus));
    }
};

struct JoinRequest : IRequest {
    std::string ClientVersion;
    std::string OsTypeCode;
    std::string Jwt;

    static constexpr auto Fields() {
        return std::make_tuple(Field("ClientVersion", &JoinRequest::ClientVersion),
                               Field("OsTypeCode", &JoinRequest::OsTypeCode),
                               Field("Jwt", &JoinRequest::Jwt));
    }
};

// Same members and keys as ConnectResponse, yet a distinct type, so a change to one has to be
// repeated in the other by hand if they are to stay alike.
struct JoinResponse : IResponse {
    ResultCodes ResultCode{};
    std::optional<Shared::GameData> GameData;

    static constexpr auto Fields() {
        return std::make_tuple(Field("ResultCode", &JoinResponse::ResultCode),
                               Field("GameData", &JoinResponse::GameData));
    }
};

struct GameStatusNotify : INotify {
    // Starts absent, so a handler tests it before use; the other notifies that wrap a single
    // record have the same shape.
    std::optional<Shared::GameStatus> GameStatus;

    static constexpr auto Fields() {
        return std::make_tuple(Field("GameStatus", &GameStatusNotify::GameStatus));
    }
};

struct EventStateNotify : INotify {
    std::optional<Shared::EventState> EventState;

    static constexpr auto Fields() {
        return std::make_tuple(Field("EventState", &EventStateNotify::EventState));
    }
};

struct NoticeNotify : INotify {
    std::optional<Shared::Notice> Notice;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Notice", &NoticeNotify::Notice));
    }
};

struct UpdateNoticeNotify : INotify {
    std::optional<Shared::UpdateNotice> UpdateNotice;

    static constexpr auto Fields() {
        return std::make_tuple(Field("UpdateNotice", &UpdateNoticeNotify::UpdateNotice));
    }
};

struct UpdateNoticesNotify : INotify {
    // The key differs by one letter from that of UpdateNoticeNotify, and so does the shape:
    // UpdateNotices holds a list, UpdateNotice a single record.
    std::optional<std::vector<Shared::UpdateNotice>> UpdateNotices;

    static constexpr auto Fields() {
        return std::make_tuple(Field("UpdateNotices", &UpdateNoticesNotify::UpdateNotices));
    }
};

/// A pushed action message; Contents is its JSON text.
struct MessageNotify : INotify {
    // The JSON is held as one string, so reading it as an ActionMessage takes a second parse after
    // the record itself is decoded.
    std::string Contents;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Contents", &MessageNotify::Contents));
    }
};

/// The JSON of an action message: the action's name and its content.
template <typename T>
struct ActionMessage {
    // This template has no Fields(), so it doesn't offer the key table that the hub records do; it
    // describes the text inside MessageNotify.
    std::string Action;
    std::optional<T> Content;
};

}  // namespace RealTime::Gateway::Shared

// Written at global scope because a specialisation has to stand in a namespace that encloses the
// primary template. It must also be declared before the first use that would instantiate it, which
// keeping it in the enum's own header ensures.
template <>
struct Integration::Hub::HubEnumNames<RealTime::Gateway::Shared::ResultCodes> {
    using E = RealTime::Gateway::Shared::ResultCodes;
    static constexpr std::pair<E, std::string_view> Values[] = {{E::Success, "Success"},
                                                                {E::Abnormal, "Abnormal"}};
};

template <>
struct Integration::Hub::HubEnumNames<RealTime::Gateway::Shared::SeasonRankingStates> {
    using E = RealTime::Gateway::Shared::SeasonRankingStates;
    // Covers 0, 2, 3 and 4; a value of 1 finds no name here.
    static constexpr std::pair<E, std::string_view> Values[] = {
        {E::None, "None"}, {E::InProgress, "InProgress"}, {E::End, "End"}, {E::Stop, "Stop"}};
};

// A specialisation matches one exact enum type, so the league states need this table even though
// its rows equal those above.
template <>
struct Integration::Hub::HubEnumNames<RealTime::Gateway::Shared::SeasonRankingLeagueStates> {
    using E = RealTime::Gateway::Shared::SeasonRankingLeagueStates;
    static constexpr std::pair<E, std::string_view> Values[] = {
        {E::None, "None"}, {E::InProgress, "InProgress"}, {E::End, "End"}, {E::Stop, "Stop"}};
};

template <>
struct Integration::Hub::HubEnumNames<RealTime::Gateway::Shared::EventTypes> {
    using E = RealTime::Gateway::Shared::EventTypes;
    // All twelve enumerators are listed. EventState carries its event as the string EventCode, not
    // as this enum.
    static constexpr std::pair<E, std::string_view> Values[] = {
        {E::None, "None"},
        {E::HotTime, "HotTime"},
        {E::Halloween, "Halloween"},
        {E::Christmas, "Christmas"},
        {E::WorldCup, "WorldCup"},
        {E::Lunar, "Lunar"},
        {E::Valentine, "Valentine"},
        {E::Spring, "Spring"},
        {E::Picnic, "Picnic"},
        {E::SecondAnniversary, "SecondAnniversary"},
        {E::Summer2023, "Summer2023"},
        {E::Firefly2023, "Firefly2023"},
    };
};
