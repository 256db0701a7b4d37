// The hub records in MessagePack: maps keyed by member names in declaration order, enumerations
// by name, dates as the timestamp extension; lenient reading where the gateway may differ.
#include "integration/hub/HubRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace RealTime::Gateway::Shared;
using Integration::Hub::DecodeValue;
using Integration::Hub::EncodeValue;

using Packer = msgpack::packer<msgpack::sbuffer>;

// Builds the expected bytes with msgpack's own packer, so the goldens do not rest on EncodeValue.
// The callback must write as many pairs or entries as its headers announce, as the packer does not
// check that.
std::string Pack(const std::function<void(Packer&)>& write) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    write(packer);
    return std::string(buffer.data(), buffer.size());
}

// Packs like any other text; the separate name keeps keys apart from values in the long goldens.
void Key(Packer& p, const std::string& key) {
    p.pack(key);
}

// The handle owns the memory that the unpacked object points into, so it has to live until
// DecodeValue returns. msgpack::unpack throws on bytes that are not MessagePack, so inputs here
// must be well formed and fail, if at all, on what they hold.
template <typename T>
Engine::Result<T> Decode(const std::string& bytes) {
    msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    return DecodeValue<T>(handle.get());
}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes.push_back(static_cast<char>(v));
    return bytes;
}

TEST(HubRecords, JoinRequestIsAMapOfItsMembersInOrder) {
    JoinRequest request;
    request.ClientVersion = "1.0";
    request.OsTypeCode = "Android";
    request.Jwt = "t";
    // Maps have no order to a reader that goes by key, but this comparison is of bytes, so it pins
    // the member order too.
    const std::string golden = Pack([](Packer& p) {
        p.pack_map(3);
        Key(p, "ClientVersion");
        p.pack("1.0");
        Key(p, "OsTypeCode");
        p.pack("Android");
        Key(p, "Jwt");
        p.pack("t");
    });
    EXPECT_EQ(EncodeValue(request), golden);
}

TEST(HubRecords, JoinResponseRoundTripsWithEveryNestedRecord) {
    JoinResponse response;
    response.ResultCode = ResultCodes::Success;
    // Refers into response, so what is filled in below is encoded with it.
    GameData& data = response.GameData.emplace();
    data.ServerUtcTime = DateTime::FromUnixSeconds(1700000000);
    EventState event;
    event.EventCode = "E1";
    event.Active = true;
    event.Value = -7;
    // The second argument is nanoseconds, which must come back together with the seconds.
    event.StartDateTime = DateTime::FromUnixSeconds(1700000000, 500);
    event.EndDateTime = DateTime{};  // the gateway's empty date, year 1
    data.EventStatus = std::vector<EventState>{event};
    Notice notice;
    notice.NoticeCode = "Line";
    notice.Description = "점검 안내";
    notice.Active = true;
    data.Notices = std::vector<Notice>{notice};
    SeasonRanking& season = data.SeasonRanking.emplace();
    season.Id = 3;
    season.SeasonName = "S3";
    season.SeasonRankingState = SeasonRankingStates::InProgress;
    SeasonRankingLeague league;
    league.Id = 9;
    league.SeasonRankingLeagueState = SeasonRankingLeagueStates::End;
    league.LeagueNumber = 2;
    // Needs no emplace: a new SeasonRanking already holds an empty list, unlike the lists of
    // GameData.
    season.SeasonRankingLeagues->push_back(league);
    // Beyond 32 bits, so a cut to a 32-bit integer would show; the -1 below does the same for the
    // sign.
    season.LeagueSettleSecond = 1LL << 40;
    season.AfterShopSecond = -1;
    GameContentBlockStateInfo block;
    block.Block = true;
    block.ContentCode = "shop";
    data.GameContentBlockStates = std::vector<GameContentBlockStateInfo>{block};

    auto decoded = Decode<JoinResponse>(EncodeValue(response));
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded->ResultCode, ResultCodes::Success);
    ASSERT_TRUE(decoded->GameData);
    const GameData& back = *decoded->GameData;
    EXPECT_EQ(back.ServerUtcTime, data.ServerUtcTime);
    ASSERT_EQ(back.EventStatus->size(), 1u);
    EXPECT_EQ(back.EventStatus->at(0).EventCode, "E1");
    EXPECT_TRUE(back.EventStatus->at(0).Active);
    EXPECT_EQ(back.EventStatus->at(0).Value, -7);
    EXPECT_EQ(back.EventStatus->at(0).StartDateTime, event.StartDateTime);
    EXPECT_EQ(back.EventStatus->at(0).EndDateTime.Seconds, DateTime::MIN_SECONDS);
    ASSERT_EQ(back.Notices->size(), 1u);
    EXPECT_EQ(back.Notices->at(0).Description, "점검 안내");
    ASSERT_TRUE(back.SeasonRanking);
    EXPECT_EQ(back.SeasonRanking->SeasonRankingState, SeasonRankingStates::InProgress);
    ASSERT_EQ(back.SeasonRanking->SeasonRankingLeagues->size(), 1u);
    EXPECT_EQ(back.SeasonRanking->SeasonRankingLeagues->at(0).SeasonRankingLeagueState,
              SeasonRankingLeagueStates::End);
    EXPECT_EQ(back.SeasonRanking->LeagueSettleSecond, 1LL << 40);
    EXPECT_EQ(back.SeasonRanking->AfterShopSecond, -1);
    ASSERT_EQ(back.GameContentBlockStates->size(), 1u);
    EXPECT_EQ(back.GameContentBlockStates->at(0).ContentCode, "shop");
}

TEST(HubRecords, EnumerationsTravelByName) {
    JoinResponse refused;
    refused.ResultCode = ResultCodes::Abnormal;
    // An absent record is written as its key with nil, not left out, so the map still has two
    // pairs.
    const std::string golden = Pack([](Packer& p) {
        p.pack_map(2);
        Key(p, "ResultCode");
        p.pack("Abnormal");
        Key(p, "GameData");
        p.pack_nil();
    });
    EXPECT_EQ(EncodeValue(refused), golden);
}

TEST(HubRecords, NestedMembersAreWrittenAsEachOfTheirTypesIsAlone) {
    // Inside a record, texts, dates, enumerations, absent values and lists of records are
    // written by the record itself; the bytes must be those of each value packed on its own.
    GameData data;
    data.ServerUtcTime = DateTime::FromUnixSeconds(1, 1);
    // Two default notices, each with a different member set below, so both filled and empty texts
    // are written.
    data.Notices.emplace(2);
    data.Notices->at(0).NoticeCode = "Line";
    data.Notices->at(1).Description = "점검";
    SeasonRanking& season = data.SeasonRanking.emplace();
    season.SeasonRankingState = static_cast<SeasonRankingStates>(9);  // a value without a name
    season.SeasonRankingLeagues->emplace_back().SeasonRankingLeagueState =
        SeasonRankingLeagueStates::End;
    // An empty list and an absent one differ in the bytes: this gives an array of zero entries,
    // while EventStatus, never set, gives nil.
    data.GameContentBlockStates.emplace();

    msgpack::sbuffer buffer;
    Packer p(buffer);
    // Writes the encoded date straight into the buffer behind the packer. The packer appends to
    // that same buffer, so the bytes land in order between its own.
    const auto date = [&](Packer&, const DateTime& d) {
        const std::string alone = EncodeValue(d);  // the forms the date test pins down
        buffer.write(alone.data(), alone.size());
    };
    {
        p.pack_map(5);
        Key(p, "ServerUtcTime");
        date(p, data.ServerUtcTime);
        Key(p, "Notices");
        p.pack_array(2);
        for (const Notice& n : *data.Notices) {
            p.pack_map(3);
            Key(p, "NoticeCode");
            p.pack(n.NoticeCode);
            Key(p, "Description");
            p.pack(n.Description);
            Key(p, "Active");
            p.pack(false);
        }
        Key(p, "EventStatus");
        p.pack_nil();
        Key(p, "SeasonRanking");
        p.pack_map(8);
        Key(p, "Id");
        p.pack(0);
        Key(p, "SeasonName");
        p.pack(std::string());
        Key(p, "SeasonRankingState");
        // No name belongs to 9, so its number goes out as text.
        p.pack("9");
        Key(p, "SeasonRankingLeagues");
        p.pack_array(1);
        p.pack_map(5);
        Key(p, "Id");
        p.pack(0);
        Key(p, "SeasonRankingLeagueState");
        p.pack("End");
        Key(p, "LeagueNumber");
        p.pack(0);
        Key(p, "StartDateTime");
        date(p, DateTime{});
        Key(p, "EndDateTime");
        date(p, DateTime{});
        // The league's five pairs are complete, so the same two date keys now belong to the
        // season.
        Key(p, "StartDateTime");
        date(p, DateTime{});
        Key(p, "EndDateTime");
        date(p, DateTime{});
        Key(p, "LeagueSettleSecond");
        p.pack(std::int64_t{0});
        Key(p, "AfterShopSecond");
        p.pack(std::int64_t{0});
        Key(p, "GameContentBlockStates");
        p.pack_array(0);
    }
    EXPECT_EQ(EncodeValue(data), std::string(buffer.data(), buffer.size()));
}

TEST(HubRecords, ReadsAnEnumerationAsNameNumberOrNumericText) {
    struct Case {
        const char* name;
        std::function<void(Packer&)> value;
        std::optional<int> expected;  // nullopt: the decode fails
    };
    // A number needs no name to be accepted: 2 is read as it stands, and digits sent as text count
    // as the number. 1 << 40 fails because it does not fit, and "Maybe" because it is neither a
    // known name nor a number.
    const std::vector<Case> cases = {
        {"name", [](Packer& p) { p.pack("Success"); }, 1},
        {"number", [](Packer& p) { p.pack(4); }, 4},
        {"wide number", [](Packer& p) { p.pack(std::uint64_t{1}); }, 1},
        {"numeric text", [](Packer& p) { p.pack("4"); }, 4},
        {"unnamed value 2", [](Packer& p) { p.pack(2); }, 2},
        {"unknown name", [](Packer& p) { p.pack("Maybe"); }, std::nullopt},
        {"out of range", [](Packer& p) { p.pack(std::int64_t{1} << 40); }, std::nullopt},
        {"boolean", [](Packer& p) { p.pack(true); }, std::nullopt},
    };
    for (const auto& c : cases) {
        // GameData is left out, so a failure can come from the ResultCode value alone.
        const std::string bytes = Pack([&](Packer& p) {
            p.pack_map(1);
            Key(p, "ResultCode");
            c.value(p);
        });
        auto decoded = Decode<JoinResponse>(bytes);
        if (!c.expected) {
            EXPECT_FALSE(decoded) << c.name;
            continue;
        }
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_EQ(static_cast<int>(decoded->ResultCode), *c.expected) << c.name;
    }
    // 2 is a value the hub's codes do not have: neither Success nor Abnormal.
    JoinResponse two;
    two.ResultCode = static_cast<ResultCodes>(2);
    EXPECT_NE(two.ResultCode, ResultCodes::Success);
    EXPECT_NE(two.ResultCode, ResultCodes::Abnormal);
    // The first 14 bytes are the map header (1), the key with its header (11) and "2" with its
    // header (2). The rest, GameData, is cut off, so the golden can announce two pairs and write
    // one.
    EXPECT_EQ(EncodeValue(two).substr(0, 14), Pack([](Packer& p) {
                  p.pack_map(2);
                  Key(p, "ResultCode");
                  p.pack("2");
              }));
}

TEST(HubRecords, DatesUseTheSmallestTimestampForm) {
    struct Case {
        const char* name;
        DateTime value;
        std::string bytes;
    };
    // The 32-bit form has no room for nanoseconds. The 64-bit one keeps them in its top 30 bits
    // above 34 bits of seconds, so 1 ns appears as 1 << 2 = 0x04 in the fourth byte. A time before
    // 1970 needs the signed seconds of the 96-bit form.
    const std::vector<Case> cases = {
        {"32-bit", DateTime::FromUnixSeconds(1), Bytes({0xD6, 0xFF, 0, 0, 0, 1})},
        {"64-bit with nanoseconds", DateTime::FromUnixSeconds(1, 1),
         Bytes({0xD7, 0xFF, 0, 0, 0, 0x04, 0, 0, 0, 1})},
        {"96-bit before 1970", DateTime::FromUnixSeconds(-1),
         Bytes({0xC7, 12, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeValue(c.value), c.bytes) << c.name;
        auto back = Decode<DateTime>(c.bytes);
        ASSERT_TRUE(back) << c.name;
        EXPECT_EQ(*back, c.value) << c.name;
    }
    // The gateway's empty date (year 1) does not fit a nanosecond clock; it must survive.
    auto empty = Decode<DateTime>(EncodeValue(DateTime{}));
    ASSERT_TRUE(empty);
    // Midnight on 1 January of year 1, counted in seconds from 1970. It is negative, so it too
    // needs the 96-bit form.
    EXPECT_EQ(empty->Seconds, -62135596800);

    // Timestamps have extension type -1, the byte 0xFF; 0x05 comes with the same length but is
    // another type.
    EXPECT_FALSE(Decode<DateTime>(Bytes({0xD6, 0x05, 0, 0, 0, 1}))) << "another extension type";
    // The top 30 bits are all set, which is 1073741823 and more than the 999999999 that fit in a
    // second.
    EXPECT_FALSE(Decode<DateTime>(Bytes({0xD7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFC, 0, 0, 0, 0})))
        << "nanoseconds above a second";
}

TEST(HubRecords, NewRecordsHaveAbsentListsExceptTheSeasonsLeagues) {
    EXPECT_TRUE(SeasonRanking().SeasonRankingLeagues.has_value());
    EXPECT_TRUE(SeasonRanking().SeasonRankingLeagues->empty());
    GameData data;
    EXPECT_FALSE(data.Notices);
    EXPECT_FALSE(data.EventStatus);
    EXPECT_FALSE(data.GameContentBlockStates);
    EXPECT_FALSE(data.SeasonRanking);
    EXPECT_FALSE(UpdateNoticesNotify().UpdateNotices);
    EXPECT_FALSE(JoinResponse().GameData);
}

TEST(HubRecords, ReadingSkipsUnknownKeysAndKeepsDefaultsForMissingOrNilMembers) {
    // Five pairs, of which two have keys this record does not know: "Priority" with a whole array
    // as its value, and the number 7. Neither fails the record.
    const std::string bytes = Pack([](Packer& p) {
        p.pack_map(5);
        Key(p, "NoticeCode");
        p.pack("Popup");
        Key(p, "Priority");  // unknown to this client
        p.pack_array(2);
        p.pack(1);
        p.pack(2);
        p.pack(7);  // a key that is not a text
        p.pack(true);
        Key(p, "Description");
        // Nil for a plain text leaves the default empty string; nil for the optional record
        // further down leaves it absent.
        p.pack_nil();
        Key(p, "Active");
        p.pack(true);
    });
    auto notice = Decode<Notice>(bytes);
    ASSERT_TRUE(notice) << notice.Error();
    EXPECT_EQ(notice->NoticeCode, "Popup");
    EXPECT_EQ(notice->Description, "");
    EXPECT_TRUE(notice->Active);

    auto notify = Decode<EventStateNotify>(Pack([](Packer& p) {
        p.pack_map(1);
        Key(p, "EventState");
        p.pack_nil();
    }));
    ASSERT_TRUE(notify);
    EXPECT_FALSE(notify->EventState);
}

TEST(HubRecords, AValueOfTheWrongTypeFailsTheDecode) {
    // Missing members are allowed, so in the one-pair maps the value of the wrong type is the sole
    // reason to fail. 1 << 33 is a valid integer, but beyond the 2147483647 that an int32 can
    // hold.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"record is a number", Pack([](Packer& p) { p.pack(5); })},
        {"text is a number", Pack([](Packer& p) {
             p.pack_map(1);
             Key(p, "EventCode");
             p.pack(5);
         })},
        {"int32 overflows", Pack([](Packer& p) {
             p.pack_map(1);
             Key(p, "Value");
             p.pack(std::int64_t{1} << 33);
         })},
        {"date is a text", Pack([](Packer& p) {
             p.pack_map(1);
             Key(p, "StartDateTime");
             p.pack("2024-01-01");
         })},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(Decode<EventState>(bytes)) << name;
}

}  // namespace
