// Copy, equality, hash, merge and text form of the wire messages.
#include <gtest/gtest.h>

#include <google/protobuf/util/json_util.h>

#include "integration/wire/MessageRules.h"
#include "integration/wire/Messages.h"
#include "tests/integration/support/WireTestHelpers.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using QuillmoorTest::AllMessageTypes;
using QuillmoorTest::Bytes;
using QuillmoorTest::FillAllFields;
using QuillmoorTest::NewMessage;

// Sends each type through every representation: bytes, copy and JSON text. Each result has to
// equal the original.
TEST(MessageRoundTripTest, EveryMessageWithAllFieldsSetSurvivesWriteReadCopyAndText) {
    for (const google::protobuf::Descriptor* type : AllMessageTypes()) {
        SCOPED_TRACE(type->full_name());
        auto original = NewMessage(type);
        // Each field must get a non-default value here. Defaults are neither written nor shown, so
        // the name search below would fail for them.
        FillAllFields(*original, 1);
        const std::string bytes = Integration::Encode(*original);
        EXPECT_EQ(bytes.size(), original->ByteSizeLong());
        // Types without fields, such as KickoutVersionUpdateInfo, rightly encode to nothing and
        // are left out of this check.
        if (type->field_count() > 0) {
            EXPECT_FALSE(bytes.empty());
        }

        auto read = NewMessage(type);
        ASSERT_TRUE(Integration::MergeFrom(*read, bytes));
        EXPECT_TRUE(Integration::Equals(*read, *original));
        // Equal messages must have equal hashes, even when one was built field by field and the
        // other was read from bytes.
        EXPECT_EQ(Integration::GetHashCode(*read), Integration::GetHashCode(*original));
        EXPECT_EQ(Integration::Encode(*read), bytes);

        std::unique_ptr<Message> copy(original->New());
        copy->CopyFrom(*original);
        EXPECT_TRUE(Integration::Equals(*copy, *original));

        // The text form names every set field by its schema name and reads back to the same
        // message.
        const std::string text = Integration::ToString(*original);
        for (int f = 0; f < type->field_count(); ++f) {
            // The quotes around the name keep it from matching inside a longer field name.
            EXPECT_NE(text.find("\"" + type->field(f)->name() + "\""), std::string::npos) << text;
        }
        auto fromText = NewMessage(type);
        ASSERT_TRUE(google::protobuf::util::JsonStringToMessage(text, fromText.get()).ok()) << text;
        EXPECT_TRUE(Integration::Equals(*fromText, *original)) << text;
    }
}

// Changes a copy in its sub-message, its list and its unknown fields, then checks that the
// original has kept all three.
TEST(MessageCopyTest, CopiesAreDeep) {
    Integration::LookupLoginResponse original;
    original.mutable_serverstatus()->set_patchversion("1.0");
    original.add_serverurls()->set_url("a");
    // MergeFrom adds to what is already set, so the values above survive and field 15 joins them
    // as unknown.
    ASSERT_TRUE(Integration::MergeFrom(original, Bytes("78 05")));  // an unknown field

    Integration::LookupLoginResponse copy(original);
    copy.mutable_serverstatus()->set_patchversion("2.0");
    copy.mutable_serverurls(0)->set_url("b");
    // Unknown fields are stored apart from the declared ones, so their copy has to be tested
    // separately.
    copy.GetReflection()->MutableUnknownFields(&copy)->Clear();

    EXPECT_EQ(original.serverstatus().patchversion(), "1.0");
    EXPECT_EQ(original.serverurls(0).url(), "a");
    EXPECT_EQ(original.GetReflection()->GetUnknownFields(original).field_count(), 1);
}

// For every field of every message: a copy that differs in that field alone is unequal.
TEST(MessageEqualityTest, AnySingleFieldDifferenceMakesMessagesUnequal) {
    for (const google::protobuf::Descriptor* type : AllMessageTypes()) {
        auto base = NewMessage(type);
        // Filling each field first is what makes clearing one a real difference; clearing a field
        // already at its default would leave the messages equal.
        FillAllFields(*base, 1);
        for (int f = 0; f < type->field_count(); ++f) {
            const FieldDescriptor* field = type->field(f);
            SCOPED_TRACE(field->full_name());
            std::unique_ptr<Message> changed(base->New());
            changed->CopyFrom(*base);
            changed->GetReflection()->ClearField(changed.get(), field);
            EXPECT_FALSE(Integration::Equals(*changed, *base));
            // Both directions are compared, so an equality that looks only at the fields set on
            // one side is caught.
            EXPECT_FALSE(Integration::Equals(*base, *changed));
        }
    }
}

TEST(MessageEqualityTest, SpecialCases) {
    Integration::LookupResponse absent;
    Integration::LookupResponse presentEmpty;
    presentEmpty.mutable_serverstatus();
    // No field inside differs; presence alone makes the two messages unequal.
    EXPECT_FALSE(Integration::Equals(absent, presentEmpty));

    Integration::ServerUrl plain;
    plain.set_url("a");
    Integration::ServerUrl withUnknown(plain);
    ASSERT_TRUE(Integration::MergeFrom(withUnknown, Bytes("78 05")));
    // Unknown fields take part in equality, although the declared fields are the same.
    EXPECT_FALSE(Integration::Equals(plain, withUnknown));
    EXPECT_TRUE(Integration::Equals(withUnknown, withUnknown));

    // Same bytes, other type: never equal.
    Integration::VersionNoticeRequest version;
    Integration::CheckServerStatusRequest status;
    version.set_projectcode("p");
    status.set_projectcode("p");
    // Shows that the bytes really are the same, so the inequality below can only come from the
    // type.
    EXPECT_EQ(Integration::Encode(version), Integration::Encode(status));
    EXPECT_FALSE(Integration::Equals(version, status));

    // List order matters.
    Integration::GetChannelListResponse a;
    Integration::GetChannelListResponse b;
    a.add_channelnumbers(1);
    a.add_channelnumbers(2);
    b.add_channelnumbers(2);
    b.add_channelnumbers(1);
    EXPECT_FALSE(Integration::Equals(a, b));
}

// One row of the hash table: make builds the message, hash is the exact expected number, and label
// ends the test's name.
struct HashCase {
    const char* label;
    std::function<std::unique_ptr<Message>()> make;
    std::int32_t hash;
};

// Defers building the message until the test runs, and hands it over as its base class so that
// rows of different types fit one table.
template <typename T>
std::function<std::unique_ptr<Message>()> Make(std::function<void(T&)> fill) {
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return std::unique_ptr<Message>(std::move(message));
    };
}

class MessageHashTest : public ::testing::TestWithParam<HashCase> {};

// Compares with fixed numbers, not just with another message, so a change to the hash rule is
// noticed even if it stays consistent with itself.
TEST_P(MessageHashTest, FollowsTheRule) {
    EXPECT_EQ(Integration::GetHashCode(*GetParam().make()), GetParam().hash);
}

// h = 1, then XOR of each non-default field's hash: numbers and enumerations by value, int64 as
// low XOR high word, true as 1, sub-messages by their own hash, lists as g = g * 31 + element.
INSTANTIATE_TEST_SUITE_P(
    Rule, MessageHashTest,
    ::testing::Values(
        HashCase{"Empty", Make<Integration::KickoutVersionUpdateInfo>([](auto&) {}), 1},
        HashCase{"Scalars", Make<Integration::LookupResponse>([](auto& m) {
                     // The row works out to 5. XOR gives the same result in any order, so the
                     // order of the fields does not matter.
                     m.set_resultcode(Integration::Values::ResultCodes::Abnormal);  // 2
                     // The low word is 3 and the high word 1, so this field adds 3 ^ 1 = 2 and
                     // cancels the result code's 2.
                     m.set_serverutctime(0x100000003);                              // 3 ^ 1
                     m.set_clientutchour(5);
                     m.set_iswhiteuser(true);
                 }),
                 1 ^ 2 ^ (3 ^ 1) ^ 5 ^ 1},
        HashCase{"NegativeInt64",
                 Make<Integration::SeasonRankingMember>([](auto& m) { m.set_point(-1); }),
                 1 ^ (-1 ^ -1)},
        HashCase{"SubMessage", Make<Integration::LookupResponse>([](auto& m) {
                     // The play state is 2, so the sub-message hashes to 1 ^ 2 = 3 and the whole
                     // to 1 ^ 3 = 2. A present but empty sub-message still adds its own 1, so the
                     // next row gives 0, where an absent one would leave 1.
                     m.mutable_serverstatus()->set_playstate(
                         Integration::Values::PlayStateTypes::AppVersionUpdateRequired);
                 }),
                 1 ^ (1 ^ 2)},
        HashCase{"PresentEmptySubMessage",
                 Make<Integration::LookupResponse>([](auto& m) { m.mutable_serverstatus(); }),
                 1 ^ 1},
        HashCase{"NumberList", Make<Integration::GetChannelListResponse>([](auto& m) {
                     // The list builds up as 1, then 1 * 31 + 2 = 33, then 33 * 31 + 300 = 1323;
                     // with the starting 1 the result is 1322. The multiplication makes the order
                     // count, as it does for equality.
                     m.add_channelnumbers(1);
                     m.add_channelnumbers(2);
                     m.add_channelnumbers(300);
                 }),
                 1 ^ (((0 * 31 + 1) * 31 + 2) * 31 + 300)},
        HashCase{"MessageList", Make<Integration::UpdatePointResponse>([](auto& m) {
                     // The list gives 5 * 31 + 1 = 156, so the empty second element still counts.
                     // Then 1 ^ 156 ^ 8 = 149.
                     m.add_groupmembers()->set_grade(4);  // element hash 1 ^ 4 = 5
                     m.add_groupmembers();                // element hash 1
                     m.set_tiernumber(8);
                 }),
                 1 ^ ((0 * 31 + 5) * 31 + 1) ^ 8}),
    [](const auto& info) { return std::string(info.param.label); });

// Texts are checked only for equal or different hashes, with no fixed number. As a plain TEST,
// this runs outside the Rule/ prefix that the table's tests carry.
TEST(MessageHashTest, TextsAndUnknownFieldsCount) {
    Integration::ServerUrl a;
    Integration::ServerUrl b;
    a.set_url("x");
    b.set_url("y");
    EXPECT_NE(Integration::GetHashCode(a), Integration::GetHashCode(b));
    Integration::ServerUrl sameAsA(a);
    EXPECT_EQ(Integration::GetHashCode(sameAsA), Integration::GetHashCode(a));

    // This type declares no fields, so any change from 1 must come from the unknown ones.
    Integration::KickoutVersionUpdateInfo withUnknown;
    ASSERT_TRUE(Integration::MergeFrom(withUnknown, Bytes("08 01")));
    EXPECT_NE(Integration::GetHashCode(withUnknown), 1);

    // Unknown fields of different numbers hash alike whatever order they came in.
    Integration::KickoutVersionUpdateInfo ab;
    // Both messages receive field 1 as a varint and field 2 as the text "A", in opposite order.
    Integration::KickoutVersionUpdateInfo ba;
    ASSERT_TRUE(Integration::MergeFrom(ab, Bytes("08 01 12 01 41")));
    ASSERT_TRUE(Integration::MergeFrom(ba, Bytes("12 01 41 08 01")));
    EXPECT_EQ(Integration::GetHashCode(ab), Integration::GetHashCode(ba));
}

// Merging copies only non-default values, appends lists and combines sub-messages field by field.
TEST(MessageMergeTest, TakesOnlyWhatTheOtherHolds) {
    Integration::LookupRequest into;
    into.set_projectcode("p");
    into.set_localcache(true);
    Integration::LookupRequest other;
    other.set_countrycode("KR");  // LocalCache false, ProjectCode empty
    // Fields at their defaults in the source count as not set, so they cannot overwrite the
    // target.
    into.MergeFrom(other);
    EXPECT_EQ(into.projectcode(), "p");
    EXPECT_EQ(into.countrycode(), "KR");
    EXPECT_TRUE(into.localcache()) << "a true bool is never turned back to false";

    Integration::LookupResponse target;
    target.add_serverurls()->set_url("first");
    Integration::LookupResponse source;
    source.add_serverurls()->set_url("second");
    // The target has no ServerStatus yet, so the merge has to create both levels before the
    // message text can arrive.
    source.mutable_serverstatus()->mutable_maintenance()->set_noticemessage("m");
    ASSERT_TRUE(Integration::MergeFrom(source, Bytes("78 05")));
    target.MergeFrom(source);
    // List elements are appended after the existing ones, never matched or replaced. The size is
    // asserted before the elements are accessed.
    ASSERT_EQ(target.serverurls_size(), 2);
    EXPECT_EQ(target.serverurls(0).url(), "first");
    EXPECT_EQ(target.serverurls(1).url(), "second");
    EXPECT_EQ(target.serverstatus().maintenance().noticemessage(), "m");
    EXPECT_EQ(target.GetReflection()->GetUnknownFields(target).field_count(), 1);

    // A present sub-message merges field by field.
    Integration::ServerStatus status;
    status.set_patchversion("1");
    // Both sides hold a maintenance block, each with a different field set, so replacing the whole
    // block would lose the 9.
    status.mutable_maintenance()->set_maintenanceenddatetime(9);
    Integration::ServerStatus more;
    more.mutable_maintenance()->set_noticemessage("n");
    status.MergeFrom(more);
    EXPECT_EQ(status.patchversion(), "1");
    EXPECT_EQ(status.maintenance().maintenanceenddatetime(), 9);
    EXPECT_EQ(status.maintenance().noticemessage(), "n");
}

TEST(MessageTextTest, ShowsNonDefaultFieldsUnderSchemaNames) {
    Integration::LookupRequest request;
    request.set_projectcode("abc");
    request.set_localcache(true);
    // Adds an unknown field that must not show in the text, as it has no schema name.
    ASSERT_TRUE(Integration::MergeFrom(request, Bytes("78 05")));
    EXPECT_EQ(Integration::ToString(request), R"({"ProjectCode":"abc","LocalCache":true})");

    Integration::CheckSeasonIsRunningResponse season;
    // An enumeration value is shown by its schema name, which carries the enumeration's name as a
    // prefix that the C++ constant lacks.
    season.set_status(Integration::Values::SeasonRankingStatus::Progress);
    EXPECT_EQ(Integration::ToString(season), R"({"Status":"SeasonRankingStatusProgress"})");
    // Without a name the text falls back to the bare number, unquoted, so the value is not lost.
    season.set_status(static_cast<Integration::SeasonRankingStatus>(9));
    EXPECT_EQ(Integration::ToString(season), R"({"Status":9})");

    // Fields at their defaults are left out, so an untouched message gives just the braces.
    EXPECT_EQ(Integration::ToString(Integration::ServerStatus()), "{}");
}

}  // namespace
