// Byte-exact encoding and decoding of the wire messages: what peers send and expect.
#include <functional>

#include <gtest/gtest.h>

#include "integration/wire/MessageRules.h"
#include "integration/wire/Messages.h"
#include "tests/integration/support/WireTestHelpers.h"

namespace {

using google::protobuf::Message;
using QuillmoorTest::Bytes;
using QuillmoorTest::Hex;

// One row of the encoding table: make builds the message, hex spells the exact bytes it must
// encode to, and label becomes the end of the test's name. GoogleTest therefore needs each label
// to be unique within the suite and made of letters, digits and underscores.
struct EncodeCase {
    const char* label;
    // A factory rather than a finished message, because GoogleTest copies parameter values and a
    // unique_ptr cannot be copied.
    std::function<std::unique_ptr<Message>()> make;
    const char* hex;
};

// Turns a typed fill function into a factory that returns the message through its base class. T
// has to be named at the call, since it cannot be deduced from a lambda; naming it also settles
// what auto& means in the rows below.
template <typename T>
std::function<std::unique_ptr<Message>()> Make(std::function<void(T&)> fill) {
    // fill is captured by copy because the factory runs long after this call has returned, when
    // the test body asks for its message.
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return std::unique_ptr<Message>(std::move(message));
    };
}

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

// Runs one row in both directions: message to bytes, then the same bytes into a new message that
// must equal the first.
TEST_P(EncodeTest, WritesExactlyTheseBytesAndReadsThemBack) {
    std::unique_ptr<Message> message = GetParam().make();
    const std::string expected = Bytes(GetParam().hex);
    // The expected side goes through Bytes and back through Hex, so the spacing used in the table
    // does not have to match what Hex produces.
    EXPECT_EQ(Hex(Integration::Encode(*message)), Hex(expected));
    // The size is computed separately from the writing, so it is checked on its own against the
    // byte count.
    EXPECT_EQ(message->ByteSizeLong(), expected.size());

    // New() gives an empty message of the same concrete type, owned by the caller, so the test
    // body needs no knowledge of the type.
    std::unique_ptr<Message> read(message->New());
    ASSERT_TRUE(Integration::MergeFrom(*read, expected));
    // Equality also covers presence: a sub-message written as "2A 00" must come back present and
    // empty, not absent.
    EXPECT_TRUE(Integration::Equals(*read, *message)) << read->DebugString();
}

// Each field starts with a tag of field number * 8 + wire type, where 0 is a varint and 2 is
// length-delimited. For example 2A is 5 * 8 + 2, and 20 is 4 * 8 + 0. A negative int32 is
// sign-extended to 64 bits before it is cut into groups of seven, so -1 takes ten bytes: nine
// times FF, then 01.
INSTANTIATE_TEST_SUITE_P(
    Messages, EncodeTest,
    ::testing::Values(
        EncodeCase{"LookupRequestTextAndBool", Make<Integration::LookupRequest>([](auto& m) {
                       // 0A is field 1, length-delimited, followed by the length 3 and the letters
                       // 61 62 63.
                       m.set_projectcode("abc");
                       // 30 is field 6 as a varint, and true is written as 1.
                       m.set_localcache(true);
                   }),
                   "0A 03 61 62 63 30 01"},
        EncodeCase{"EmptyTextIsNotWritten",
                   Make<Integration::LookupRequest>([](auto& m) { m.set_projectcode(""); }), ""},
        EncodeCase{"NegativeInt32TakesTenBytes",
                   Make<Integration::LookupResponse>([](auto& m) { m.set_clientutchour(-1); }),
                   "20 FF FF FF FF FF FF FF FF FF 01"},
        EncodeCase{"PresentEmptySubMessage",
                   Make<Integration::LookupResponse>([](auto& m) { m.mutable_serverstatus(); }),
                   "2A 00"},
        EncodeCase{"ResultCodeOutsideTheEnumeration",
                   Make<Integration::LookupResponse>([](auto& m) {
                       // The cast stands in for a missing name. Proto3 enumerations are open, so
                       // the number 7 is written as it is.
                       m.set_resultcode(static_cast<Integration::ResultCodes>(7));
                   }),
                   "08 07"},
        EncodeCase{"ServerStatusAtDefaultsWritesNothing",
                   Make<Integration::ServerStatus>([](auto& m) {
                       // These fields do not record that they were set. Assigning the default
                       // value leaves them the same as untouched fields, and nothing is written.
                       m.set_connectstate(Integration::Values::ConnectStateTypes::Normal);
                       m.set_playstate(Integration::Values::PlayStateTypes::Normal);
                   }),
                   ""},
        EncodeCase{"PackedChannelNumbers", Make<Integration::GetChannelListResponse>([](auto& m) {
                       // Numbers in a list share one tag and one length. 1 and 2 take a byte each,
                       // and 300 = 2 * 128 + 44 takes AC 02, which makes the length 4.
                       m.add_channelnumbers(1);
                       m.add_channelnumbers(2);
                       m.add_channelnumbers(300);
                   }),
                   "0A 04 01 02 AC 02"},
        EncodeCase{"EmptyChannelList", Make<Integration::GetChannelListResponse>([](auto&) {}), ""},
        EncodeCase{"KickoutVersionUpdateInfoHasNoFields",
                   Make<Integration::KickoutVersionUpdateInfo>([](auto&) {}), ""},
        EncodeCase{"NoticeTypeAtItsOnlyValue", Make<Integration::GameUserNoticeInfo>([](auto& m) {
                       // This value is the enumeration's zero, so setting it cannot be seen in the
                       // bytes.
                       m.set_gameusernoticetype(
                           Integration::Values::GameUserNoticeType::FirstDragonKill);
                   }),
                   ""},
        EncodeCase{"NoticeChannel", Make<Integration::GameUserNoticeInfo>([](auto& m) {
                       // Again the zero value: only the channel below reaches the output, as field
                       // 2 (10) with value 3.
                       m.set_gameusernoticetype(
                           Integration::Values::GameUserNoticeType::FirstDragonKill);
                       m.set_channel(3);
                   }),
                   "10 03"},
        EncodeCase{"SaturatedChannel", Make<Integration::ChannelStatus>([](auto& m) {
                       m.set_channelnumber(2);
                       // The saturated state has the number 1, which gives 10 01 after the channel
                       // number's 08 02.
                       m.set_channeljoinstatus(
                           Integration::Values::ChannelJoinStatus::ChannelStatusSaturated);
                   }),
                   "08 02 10 01"},
        EncodeCase{
            "ZeroTimestampIsWritten",
            Make<Integration::StaticNoticeTranslationInfo>([](auto& m) { m.mutable_noticetime(); }),
            "2A 00"},
        EncodeCase{"UpdatePointOnlyPoint",
                   Make<Integration::UpdatePointRequest>([](auto& m) { m.set_point(1); }), "30 01"},
        EncodeCase{"UpdatePointOnlyGrade",
                   Make<Integration::UpdatePointRequest>([](auto& m) { m.set_grade(1); }), "38 01"},
        EncodeCase{"LeagueAfterShop", Make<Integration::CheckLeagueIsRunningResponse>([](auto& m) {
                       // 38 is field 7 as a varint. UpdatePointRequest writes the same two bytes
                       // for its grade: the wire does not say which message it carries, so the
                       // reader has to know the type.
                       m.set_isaftershop(true);
                   }),
                   "38 01"},
        EncodeCase{"EmptyListElementsAreWritten",
                   Make<Integration::SeasonRankingSyncData>([](auto& m) {
                       // An element at its defaults still takes a tag and a zero length. Leaving
                       // it out would shorten the list on the reading side.
                       m.add_groupmembers();
                       m.add_groupmembers();
                   }),
                   "0A 00 0A 00"},
        EncodeCase{"DefaultSyncDataIsWritten", Make<Integration::EnterLeagueResponse>([](auto& m) {
                       // Calling the mutable accessor is enough to make the sub-message present,
                       // even though nothing in it is set.
                       m.mutable_seasonrankingsyncdata();
                   }),
                   "12 00"},
        EncodeCase{"ClearedSyncDataIsNot", Make<Integration::EnterLeagueResponse>([](auto& m) {
                       // Makes the sub-message present first, so that the clear below has
                       // something to undo.
                       m.mutable_seasonrankingsyncdata();
                       // Clearing removes the presence itself, not just the contents, so not even
                       // "12 00" is written.
                       m.clear_seasonrankingsyncdata();
                   }),
                   ""},
        EncodeCase{"NegativeGrade",
                   Make<Integration::SeasonRankingMember>([](auto& m) { m.set_grade(-1); }),
                   "28 FF FF FF FF FF FF FF FF FF 01"},
        EncodeCase{"SeasonStatusOutsideTheEnumeration",
                   Make<Integration::CheckSeasonIsRunningResponse>([](auto& m) {
                       // Like the result code above, a season status without a name keeps its
                       // number: field 2, value 9.
                       m.set_status(static_cast<Integration::SeasonRankingStatus>(9));
                   }),
                   "10 09"},
        EncodeCase{"Int64AndUtf8", Make<Integration::MultiChannelLookUpLoginResponse>([](auto& m) {
                       // A value beyond 32 bits: its seven-bit groups, lowest first, are 123, 80,
                       // 21, 127, 60 and 49, which gives the six bytes FB D0 95 FF BC 31.
                       m.set_serverutctime(1700000000123);
                       // The length counts UTF-8 bytes, not characters: two syllables of three
                       // bytes each make 06. The tag 5A is field 11, length-delimited.
                       m.set_role("관리");
                   }),
                   "18 FB D0 95 FF BC 31 5A 06 EA B4 80 EB A6 AC"}),
    [](const auto& info) { return std::string(info.param.label); });

// Every message, freshly made, writes nothing, has size 0 and hash 1, and equals another new one.
TEST(EncodeTest, NewMessagesOfEveryTypeWriteNothing) {
    // One loop covers many types, so each check adds the type's name to tell which one failed.
    for (const google::protobuf::Descriptor* type : QuillmoorTest::AllMessageTypes()) {
        auto a = QuillmoorTest::NewMessage(type);
        auto b = QuillmoorTest::NewMessage(type);
        EXPECT_EQ(Integration::Encode(*a), "") << type->full_name();
        EXPECT_EQ(a->ByteSizeLong(), 0u) << type->full_name();
        // The hash starts at 1 and only set fields change it, so an empty message of any type
        // keeps 1.
        EXPECT_EQ(Integration::GetHashCode(*a), 1) << type->full_name();
        EXPECT_TRUE(Integration::Equals(*a, *b)) << type->full_name();
    }
}

// One row of the decoding table. input is read into the message from make, check looks at the
// fields, and written is what encoding gives afterwards. written differs from input where reading
// and writing normalise the data, as when "0A 01 41 0A 01 42" comes back as "0A 01 42".
struct DecodeCase {
    const char* label;
    std::function<std::unique_ptr<Message>()> make;
    const char* input;
    std::function<void(const Message&)> check;
    const char* written;  // what the read message writes back
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// Reads raw bytes, inspects the fields, then encodes again, so that both the meaning of the input
// and its normalised form are fixed.
TEST_P(DecodeTest, ReadsTheFieldsAndWritesThemBack) {
    std::unique_ptr<Message> message = GetParam().make();
    Engine::Result<void> read = Integration::MergeFrom(*message, Bytes(GetParam().input));
    // Stops here on a failed read, so that check does not run on a message that was not filled.
    ASSERT_TRUE(read) << read.Error();
    // An ASSERT that fails inside check leaves only that lambda, so the comparison below still
    // runs and can report a second failure.
    GetParam().check(*message);
    EXPECT_EQ(Hex(Integration::Encode(*message)), Hex(Bytes(GetParam().written)));
}

// Adapts a check on a concrete type to the base-class signature in DecodeCase.
template <typename T>
std::function<void(const Message&)> Check(std::function<void(const T&)> check) {
    // The downcast is not verified at run time. T must be the type that the row's New<T>()
    // creates, and the compiler does not notice a mismatch.
    return [check](const Message& m) { check(static_cast<const T&>(m)); };
}

// Counterpart of Make for decoding rows, which start from an empty message and so need no fill
// function.
template <typename T>
std::function<std::unique_ptr<Message>()> New() {
    return [] { return std::unique_ptr<Message>(new T()); };
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DecodeTest,
    ::testing::Values(
        DecodeCase{"ChannelNumbersOnePerTagAndPacked", New<Integration::GetChannelListResponse>(),
                   "08 05 0A 02 06 07",
                   Check<Integration::GetChannelListResponse>([](const auto& m) {
                       // A parser accepts both forms of a number list, even mixed. 08 05 carries a
                       // single element and 0A 02 06 07 carries two packed ones; they are appended
                       // in the order they arrive and written back as one packed run. The size is
                       // asserted first because the element accessors need a valid index.
                       ASSERT_EQ(m.channelnumbers_size(), 3);
                       EXPECT_EQ(m.channelnumbers(0), 5);
                       EXPECT_EQ(m.channelnumbers(1), 6);
                       EXPECT_EQ(m.channelnumbers(2), 7);
                   }),
                   "0A 03 05 06 07"},
        DecodeCase{"ChannelNumbersUnpacked", New<Integration::GetChannelListResponse>(),
                   "08 01 08 02 08 AC 02",
                   Check<Integration::GetChannelListResponse>([](const auto& m) {
                       // Three separately tagged elements, the last spread over two bytes, come
                       // back as the same packed bytes the encoding table expects.
                       ASSERT_EQ(m.channelnumbers_size(), 3);
                       EXPECT_EQ(m.channelnumbers(2), 300);
                   }),
                   "0A 04 01 02 AC 02"},
        DecodeCase{"UnknownFieldNumberKeptAfterKnownFields", New<Integration::ServerUrl>(),
                   "78 05 0A 02 52 45", Check<Integration::ServerUrl>([](const auto& m) {
                       // 0A 02 52 45 is field 1 with the text "RE". It is read correctly although
                       // an unknown field comes before it.
                       EXPECT_EQ(m.servertypecode(), "RE");
                       // 78 05 is field 15 with value 5, which this message does not define. It is
                       // kept and written after the known fields, so the output order differs from
                       // the input.
                       EXPECT_EQ(m.GetReflection()->GetUnknownFields(m).field_count(), 1);
                   }),
                   "0A 02 52 45 78 05"},
        DecodeCase{"KnownNumberWithAnotherWireType", New<Integration::LookupRequest>(), "08 01",
                   Check<Integration::LookupRequest>([](const auto& m) {
                       // Field 1 is a text here, but 08 announces a varint. The parser does not
                       // convert it or fail: it keeps the pair as an unknown field, and the text
                       // stays empty.
                       EXPECT_EQ(m.projectcode(), "");
                   }),
                   "08 01"},
        DecodeCase{"NoLocalCacheInTheMultiChannelLogin",
                   New<Integration::MultiChannelLookUpLoginRequest>(), "30 01",
                   Check<Integration::MultiChannelLookUpLoginRequest>([](const auto& m) {
                       // The same two bytes set LocalCache in LookupRequest. This message does not
                       // define that field, so they are held as unknown and passed on.
                       EXPECT_EQ(m.GetReflection()->GetUnknownFields(m).field_count(), 1);
                   }),
                   "30 01"},
        DecodeCase{"LastTextWins", New<Integration::LookupRequest>(), "0A 01 41 0A 01 42",
                   Check<Integration::LookupRequest>([](const auto& m) {
                       // A single-valued field that appears twice takes the later value, and only
                       // that one is written.
                       EXPECT_EQ(m.projectcode(), "B");
                   }),
                   "0A 01 42"},
        DecodeCase{"RepeatedSubMessageMerges", New<Integration::LookupResponse>(),
                   "2A 02 08 01 2A 02 10 02", Check<Integration::LookupResponse>([](const auto& m) {
                       // Unlike a text, a sub-message that appears twice is merged: the first part
                       // brings field 1, the second field 2, and both end up in one block of
                       // length 4.
                       EXPECT_EQ(m.serverstatus().connectstate(), 1);
                       EXPECT_EQ(m.serverstatus().playstate(), 2);
                   }),
                   "2A 04 08 01 10 02"},
        DecodeCase{"ResultCodeSeven", New<Integration::LookupResponse>(), "08 07",
                   Check<Integration::LookupResponse>([](const auto& m) {
                       // A number without a name is held as read and does not turn into the
                       // default or an unknown field.
                       EXPECT_EQ(static_cast<int>(m.resultcode()), 7);
                   }),
                   "08 07"},
        DecodeCase{"MissingServerStatusStaysAbsent", New<Integration::LookupLoginResponse>(),
                   "08 01 52 01 6A", Check<Integration::LookupLoginResponse>([](const auto& m) {
                       // Absence can be told apart from a present but empty sub-message, which
                       // would have been written with a zero length.
                       EXPECT_FALSE(m.has_serverstatus());
                       EXPECT_EQ(m.jwt(), "j");
                   }),
                   "08 01 52 01 6A"},
        DecodeCase{"ServerUrlsKeepTheirOrder", New<Integration::MultiChannelLookUpLoginResponse>(),
                   "32 06 0A 02 58 58 12 00 32 07 0A 02 52 45 12 01 61 32 07 0A 02 52 45 12 01 62",
                   Check<Integration::MultiChannelLookUpLoginResponse>([](const auto& m) {
                       // The tag 32 is field 6, length-delimited, once for each element.
                       ASSERT_EQ(m.serverurls_size(), 3);
                       EXPECT_EQ(m.serverurls(0).servertypecode(), "XX");
                       // Elements 1 and 2 share the type code "RE" and differ only in their url.
                       // Neither replaces the other, and their order is kept.
                       EXPECT_EQ(m.serverurls(1).url(), "a");
                       EXPECT_EQ(m.serverurls(2).url(), "b");
                   }),
                   // The empty Url read from "12 00" is not written back.
                   "32 04 0A 02 58 58 32 07 0A 02 52 45 12 01 61 32 07 0A 02 52 45 12 01 62"},
        DecodeCase{"NoticeWithoutTime", New<Integration::StaticNoticeTranslationInfo>(), "1A 01 54",
                   Check<Integration::StaticNoticeTranslationInfo>([](const auto& m) {
                       // Counterpart of ZeroTimestampIsWritten: without bytes for the time, the
                       // sub-message stays absent and does not read as a zero time.
                       EXPECT_FALSE(m.has_noticetime());
                   }),
                   "1A 01 54"},
        DecodeCase{"KickoutTypeOutsideItsNames", New<Integration::GameUserNoticeInfo>(), "18 05",
                   Check<Integration::GameUserNoticeInfo>([](const auto& m) {
                       // 18 is field 3 as a varint, and its value 5 is held even though it has no
                       // name.
                       EXPECT_EQ(static_cast<int>(m.gameusernoticetype()), 5);
                   }),
                   "18 05"},
        DecodeCase{"NotATagOfLeagueResultRequest", New<Integration::LeagueResultRequest>(),
                   "0A 01 41", Check<Integration::LeagueResultRequest>([](const auto& m) {
                       // The input is well formed, but this message has no text in field 1. The
                       // bytes end up as an unknown field and the league id keeps its default.
                       EXPECT_EQ(m.leagueid(), 0);
                       EXPECT_EQ(m.GetReflection()->GetUnknownFields(m).field_count(), 1);
                   }),
                   "0A 01 41"},
        DecodeCase{"SeasonStatusNine", New<Integration::CheckSeasonIsRunningResponse>(), "10 09",
                   Check<Integration::CheckSeasonIsRunningResponse>([](const auto& m) {
                       EXPECT_EQ(static_cast<int>(m.status()), 9);
                   }),
                   "10 09"},
        DecodeCase{"FourthFieldAsSettleSeconds", New<Integration::SeasonRankingProgressInfo>(),
                   "20 05", Check<Integration::SeasonRankingProgressInfo>([](const auto& m) {
                       // 20 is field 4 as a varint. The next row reads the same bytes as a
                       // different message, where they mean the points.
                       EXPECT_EQ(m.leaguesettlesecond(), 5);
                   }),
                   "20 05"},
        DecodeCase{"FourthFieldAsPoint", New<Integration::SeasonRankingSyncData>(), "20 05",
                   Check<Integration::SeasonRankingSyncData>([](const auto& m) {
                       EXPECT_EQ(m.point(), 5);
                   }),
                   "20 05"}),
    [](const auto& info) { return std::string(info.param.label); });

// Fixes the enumeration numbers that other code may rely on, and the value read when nothing was
// sent.
TEST(EnumerationTest, NumbersWithoutNamesAreHeld) {
    EXPECT_EQ(Common::KickoutTypes_Name(static_cast<Common::KickoutTypes>(10)),
              "KickoutTypesAccountStateChange");
    // The shared and the integration enumeration must agree on the number, so that a cast between
    // them keeps the meaning.
    EXPECT_EQ(static_cast<Integration::KickoutTypes>(10),
              Integration::Values::KickoutTypes::AccountStateChange);
    // The numbers between the low values and 10 are a gap. Giving one of them a name makes this
    // loop fail.
    for (int n = 3; n <= 9; ++n)
        EXPECT_FALSE(Common::KickoutTypes_IsValid(n)) << n;
    Integration::GameUserNoticeInfo read;
    ASSERT_TRUE(Integration::MergeFrom(read, ""));
    // Empty input is a valid message, and the notice type then reads as its zero value. A reader
    // cannot tell "not sent" from FirstDragonKill.
    EXPECT_EQ(read.gameusernoticetype(), Integration::Values::GameUserNoticeType::FirstDragonKill);
}

// Holds raw bytes instead of hex text, because one input is generated by a function.
struct MalformedCase {
    const char* label;
    std::string bytes;
};

class MalformedTest : public ::testing::TestWithParam<MalformedCase> {};

// A failed read must leave the target as it was. Some inputs begin with a complete field before
// the broken part, such as 12 01 41 in "12 01 41 00 01", so merging straight into the target could
// leave it half changed.
TEST_P(MalformedTest, FailsTheParseAndKeepsTheMessage) {
    Integration::LookupResponse message;
    // A value set beforehand shows whether the failed read overwrote or cleared anything.
    message.set_errormessage("kept");
    Engine::Result<void> read = Integration::MergeFrom(message, GetParam().bytes);
    ASSERT_FALSE(read);
    // The error must carry the schema's full type name, whose package differs from the C++
    // namespace used here.
    EXPECT_NE(read.Error().find("GameSystem.LookupResponse"), std::string::npos) << read.Error();
    EXPECT_EQ(message.errormessage(), "kept");
    // Some rows contain a ServerStatus tag before or after the fault; no part of it may remain.
    EXPECT_FALSE(message.has_serverstatus());
    // Parse must reject the same bytes that MergeFrom rejects.
    EXPECT_FALSE(Integration::Parse<Integration::LookupResponse>(GetParam().bytes));
}

// Opens 200 groups inside one another and closes none, twice the default nesting limit of 100 in
// protobuf. Field 15 is unknown to the message, so the parser has to descend into each group to
// skip it.
std::string DeepGroups() {
    std::string bytes;
    for (int i = 0; i < 200; ++i)
        bytes.push_back(0x7B);  // field 15, start of group
    return bytes;
}

// How the rows break: FF FF keeps announcing another byte; 12 05 promises five bytes but two
// follow; 2A 04 promises four but two follow; tag 00 has field number 0, which is not allowed; 0C
// is 1 * 8 + 4, an end of group with no start, once at the top level and once inside a
// sub-message; C3 opens a two-byte UTF-8 sequence that 28 cannot continue.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedTest,
    ::testing::Values(MalformedCase{"VarintRunsPastTheEnd", Bytes("18 FF FF")},
                      MalformedCase{"LengthRunsPastTheEnd", Bytes("12 05 41 42")},
                      MalformedCase{"SubMessageLengthPastTheEnd", Bytes("2A 04 08 01")},
                      MalformedCase{"FieldNumberZero", Bytes("12 01 41 00 01")},
                      MalformedCase{"StrayEndOfGroup", Bytes("12 01 41 0C 2A 02 08 01")},
                      MalformedCase{"EndOfGroupInsideSubMessage", Bytes("2A 03 08 01 0C")},
                      MalformedCase{"NestingBeyondTheLimit", DeepGroups()},
                      MalformedCase{"InvalidUtf8Text", Bytes("12 02 C3 28")}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
