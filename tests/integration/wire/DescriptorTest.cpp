// The compiled schema: file names, packages, imports, options, the order of every declaration,
// and the exact size of each serialized file descriptor that peers build their descriptors from.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.pb.h>

#include "integration/rpc/GameSystemService.h"
#include "integration/rpc/SeasonRankingService.h"
#include "integration/wire/Messages.h"
#include "integration/wire/Reflection.h"

namespace {

using google::protobuf::FileDescriptor;

// Goes through a FileDescriptorProto because that is the form which has a serialized size. The
// size alone does not prove the content: two names of equal length could change places without
// altering it, so names and order are checked by the other tests.
std::size_t SerializedSize(const FileDescriptor* file) {
    google::protobuf::FileDescriptorProto proto;
    file->CopyTo(&proto);
    return proto.ByteSizeLong();
}

// One expected schema file. The cases below fill it by position, so a field added or moved here
// has to be added or moved in each of them.
struct FileCase {
    const char* label;
    // A function rather than a descriptor, so the schema is first asked for when the test runs and
    // not while the parameters are being built.
    const FileDescriptor* (*descriptor)();
    const char* name;
    const char* package;
    // Compared index by index, so the order of the import statements counts as well as their
    // names.
    std::vector<std::string> imports;
    // Top-level declarations only, as the descriptor's own counts are. The two message files give
    // 27 and 19, together the 46 types that AllMessageTypes returns.
    int messages;
    int enums;
    int services;
    std::size_t size;  // 0: no size is fixed for this file
};

class SchemaFileTest : public ::testing::TestWithParam<FileCase> {};

// Runs once for each FileCase and compares the compiled descriptor with it. The ASSERT lines guard
// what follows them, while the EXPECT lines let one run report several differences.
TEST_P(SchemaFileTest, HasItsNamePackageImportsOptionAndSize) {
    const FileCase& c = GetParam();
    const FileDescriptor* file = c.descriptor();
    // Stops here on null, since each later check reads through the pointer.
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->name(), c.name);
    EXPECT_EQ(file->package(), c.package);
    EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO3);
    // Must be an ASSERT: the loop below uses the descriptor's count to index the expected imports.
    ASSERT_EQ(file->dependency_count(), static_cast<int>(c.imports.size()));
    for (int i = 0; i < file->dependency_count(); ++i)
        EXPECT_EQ(file->dependency(i)->name(), c.imports[i]);
    EXPECT_EQ(file->message_type_count(), c.messages);
    EXPECT_EQ(file->enum_type_count(), c.enums);
    EXPECT_EQ(file->service_count(), c.services);

    // Exactly one option: the code namespace, field 37.
    google::protobuf::FileDescriptorProto proto;
    file->CopyTo(&proto);
    EXPECT_EQ(proto.options().csharp_namespace(), "Integration");
    // A second options message with nothing but the namespace serves as the reference. Comparing
    // the serialized bytes catches any further option without listing the possible ones, because
    // an option that is set adds bytes of its own.
    google::protobuf::FileOptions onlyNamespace;
    onlyNamespace.set_csharp_namespace("Integration");
    EXPECT_EQ(proto.options().SerializeAsString(), onlyNamespace.SerializeAsString());
    // Unknown fields would be part of the serialized bytes too; checking them separately shows
    // that as the reason when the comparison above fails.
    EXPECT_TRUE(proto.options().unknown_fields().empty());

    // The cases for Enums and GameSystemMessages carry 0 and skip this check. The other three fix
    // an exact byte count, so even a longer field name in one of those files makes it fail.
    if (c.size != 0) {
        EXPECT_EQ(SerializedSize(file), c.size);
    }
}

// Each label becomes the last part of a test's name, as in
// Files/SchemaFileTest.HasItsNamePackageImportsOptionAndSize/Enums. GoogleTest requires these to
// be unique and made of letters, digits and underscores. The numbers at the end of a case are
// messages, enums, services and size, in that order: GameSystemMessages has 27, 2, 0 and no fixed
// size.
INSTANTIATE_TEST_SUITE_P(
    Files, SchemaFileTest,
    ::testing::Values(
        FileCase{"Enums",
                 &Integration::IntegrationEnumsReflection::Descriptor,
                 "Integration.Common/integration_enums.proto",
                 "Common",
                 {},
                 0,
                 11,
                 0,
                 0},
        FileCase{"GameSystemMessages",
                 &Integration::IntegrationGameSystemMessagesReflection::Descriptor,
                 "Integration.GameSystem/integration_game_system_messages.proto",
                 "GameSystem",
                 {"Integration.Common/integration_enums.proto", "google/protobuf/timestamp.proto"},
                 27,
                 2,
                 0,
                 0},
        FileCase{"SeasonRankingMessages",
                 &Integration::IntegrationSeasonRankingMessagesReflection::Descriptor,
                 "Integration.SeasonRanking/integration_season_ranking_messages.proto",
                 "SeasonRanking",
                 {"Integration.Common/integration_enums.proto"},
                 19,
                 0,
                 0,
                 2487},
        FileCase{"GameSystemService",
                 &Integration::IntegrationGameSystemServiceReflection::Descriptor,
                 "Integration.GameSystem/integration_game_system_service.proto",
                 "GameSystem",
                 {"Integration.GameSystem/integration_game_system_messages.proto"},
                 0,
                 0,
                 1,
                 1014},
        FileCase{"SeasonRankingService",
                 &Integration::IntegrationSeasonRankingServiceReflection::Descriptor,
                 "Integration.SeasonRanking/integration_season_ranking_service.proto",
                 "SeasonRanking",
                 {"Integration.SeasonRanking/integration_season_ranking_messages.proto"},
                 0,
                 0,
                 1,
                 1009}),
    [](const auto& info) { return std::string(info.param.label); });

// A message's descriptor is its file's message at the message's position.
TEST(SchemaOrderTest, MessagesStandAtTheirPositions) {
    // A name's place in this list is the expected index of the message in its file. Keep one name
    // per message, because the loop below runs to the descriptor's count and uses the same index
    // here. A message inserted in the middle shifts those after it, so the failures begin at the
    // point of insertion.
    const std::vector<std::string> gameSystem = {"LookupRequest",
                                                 "LookupResponse",
                                                 "LookupLoginRequest",
                                                 "LookupLoginResponse",
                                                 "MultiChannelLookUpLoginRequest",
                                                 "MultiChannelLookUpLoginResponse",
                                                 "MultiChannelLookUpRequest",
                                                 "MultiChannelLookUpResponse",
                                                 "MultiChannelChangeRequest",
                                                 "MultiChannelChangeResponse",
                                                 "ServerStatus",
                                                 "Maintenance",
                                                 "ServerUrl",
                                                 "VersionNoticeRequest",
                                                 "VersionNoticeResponse",
                                                 "CheckServerStatusRequest",
                                                 "CheckServerStatusResponse",
                                                 "ChannelStatus",
                                                 "GetChannelListRequest",
                                                 "GetChannelListResponse",
                                                 "GameContentBlockStateInfo",
                                                 "KickoutMaintenanceBreakSyncDto",
                                                 "KickoutVersionUpdateInfo",
                                                 "StaticNoticeListRequest",
                                                 "StaticNoticeListResponse",
                                                 "StaticNoticeTranslationInfo",
                                                 "GameUserNoticeInfo"};
    // Read row by row, left to right. The pairs of request and response are broken at index 11,
    // where SeasonRankingProgressInfo stands between the two CheckSeasonIsRunning messages.
    const std::vector<std::string> seasonRanking = {
        "SeasonRankingSyncData",        "SeasonRankingMember",
        "EnterLeagueRequest",           "EnterLeagueResponse",
        "GetLeagueMembersRequest",      "GetLeagueMembersResponse",
        "UpdatePointRequest",           "UpdatePointResponse",
        "CheckLeagueIsRunningRequest",  "CheckLeagueIsRunningResponse",
        "CheckSeasonIsRunningRequest",  "SeasonRankingProgressInfo",
        "CheckSeasonIsRunningResponse", "LeagueResultRequest",
        "LeagueResultResponse",         "CreateUniqueNicknameRequest",
        "CreateUniqueNicknameResponse", "GetBeforeLeagueIdRequest",
        "GetBeforeLeagueIdResponse"};
    const FileDescriptor* gs = Integration::IntegrationGameSystemMessagesReflection::Descriptor();
    const FileDescriptor* sr =
        Integration::IntegrationSeasonRankingMessagesReflection::Descriptor();
    // The index is printed on failure, which shows where the two orders part.
    for (int i = 0; i < gs->message_type_count(); ++i)
        EXPECT_EQ(gs->message_type(i)->name(), gameSystem[i]) << i;
    for (int i = 0; i < sr->message_type_count(); ++i)
        EXPECT_EQ(sr->message_type(i)->name(), seasonRanking[i]) << i;
    // Starts from the generated class instead of the file, so it also ties the class to its
    // position. Five request and response pairs fill 0 to 9, which puts ServerStatus at 10.
    EXPECT_EQ(Integration::ServerStatus::descriptor()->index(), 10);
    EXPECT_EQ(Integration::SeasonRankingProgressInfo::descriptor()->index(), 11);
    // The class is reached through the C++ namespace Integration, but its schema name keeps the
    // package GameSystem.
    EXPECT_EQ(Integration::GameUserNoticeInfo::descriptor()->full_name(),
              "GameSystem.GameUserNoticeInfo");
}

// Walks each field of both message files, so a new message is covered without a change here.
TEST(SchemaOrderTest, FieldsHaveTheirNamesNumbersAndJsonNames) {
    // A field's JSON name is its schema name: no schema name holds an underscore.
    for (const FileDescriptor* file :
         {Integration::IntegrationGameSystemMessagesReflection::Descriptor(),
          Integration::IntegrationSeasonRankingMessagesReflection::Descriptor()}) {
        for (int m = 0; m < file->message_type_count(); ++m) {
            const google::protobuf::Descriptor* message = file->message_type(m);
            for (int f = 0; f < message->field_count(); ++f) {
                const google::protobuf::FieldDescriptor* field = message->field(f);
                // Numbers have to run 1, 2, 3 in declaration order with no gaps. A removed field
                // that leaves its number unused, or a field declared out of order, fails here.
                EXPECT_EQ(field->number(), f + 1) << field->full_name();
                EXPECT_EQ(field->json_name(), field->name()) << field->full_name();
                // A tag is the field number shifted left by three bits plus the wire type, stored
                // as a varint. Number 15 stays below 128 and fits in one byte; 16 gives at least
                // 128 and needs two. Together with the check on numbering, this limits a message
                // to 15 fields.
                EXPECT_LE(field->number(), 15) << "every tag is one byte";
            }
        }
    }
    // The loops above look at descriptors; these lines check the constants of the generated
    // classes, whose names are formed from the field names. Renaming one of these fields therefore
    // breaks the build before the test can run.
    EXPECT_EQ(Integration::MultiChannelLookUpLoginResponse::kServerUrlsFieldNumber, 6);
    EXPECT_EQ(Integration::ServerStatus::kIFixDataFieldNumber, 5);
    EXPECT_EQ(Integration::SeasonRankingSyncData::kGroupMembersFieldNumber, 1);
    EXPECT_EQ(Integration::LeagueResultRequest::kProjectCodeFieldNumber, 5);
}

// The expected values of one enumeration, as number and name in declaration order. The number is
// written out because it can differ from the position: KickoutTypes goes from 2 to 10.
struct EnumCase {
    const google::protobuf::EnumDescriptor* (*descriptor)();
    std::vector<std::pair<int, std::string>> values;
};

TEST(SchemaOrderTest, EnumerationsHoldEveryValueInOrder) {
    // The order matters: the first eleven entries follow the declarations of the common enums
    // file, and the last two, ConnectStateTypes and PlayStateTypes, come from the game-system
    // messages file. A new common enumeration belongs among the first group at its place in the
    // file.
    const std::vector<EnumCase> cases = {
        {&Common::PlatformTypes_descriptor,
         {{0, "PlatformTypesNone"}, {1, "Guest"}, {2, "Google"}, {3, "IosAppStore"}}},
        {&Common::OsTypes_descriptor,
         {{0, "OsTypesNone"}, {1, "OsTypesAndroid"}, {2, "OsTypesIos"}}},
        {&Common::ServerRegionTypes_descriptor,
         {{0, "ServerRegionTypesKR"},
          {1, "ServerRegionTypesAU"},
          {2, "ServerRegionTypesUS"},
          {3, "ServerRegionTypesJP"},
          {4, "ServerRegionTypesTW"},
          {5, "ServerRegionTypesASIA"},
          {6, "ServerRegionTypesGLOBAL"},
          {7, "ServerRegionTypesEUROPE"},
          {8, "ServerRegionTypesAFRICA"}}},
        {&Common::ResultCodes_descriptor,
         {{0, "ResultCodesNone"}, {1, "Success"}, {2, "Abnormal"}, {3, "UnAuthenticated"}}},
        {&Common::KickoutTypes_descriptor,
         {{0, "KickoutTypesMaintenanceBreak"},
          {1, "KickoutTypesAppVersionUpdateRequired"},
          {2, "KickoutTypesDuplicateLogin"},
          {10, "KickoutTypesAccountStateChange"}}},
        {&Common::StoreTypes_descriptor, {{0, "StoreTypesGoogle"}, {1, "StoreTypesApple"}}},
        {&Common::PaymentProgressTypes_descriptor,
         {{0, "PaymentProgressTypesNone"},
          {1, "PaymentProgressTypesInProgress"},
          {2, "PaymentProgressTypesComplete"},
          {3, "PaymentProgressTypesCancel"},
          {4, "PaymentProgressTypesFail"},
          {5, "PaymentProgressTypesRepay"},
          {6, "PaymentProgressTypesAdminCancel"}}},
        {&Common::SeasonRankingStatus_descriptor,
         {{0, "SeasonRankingStatusNone"},
          {1, "SeasonRankingStatusProgress"},
          {2, "SeasonRankingStatusEnd"},
          {3, "SeasonRankingStatusPrepare"},
          {4, "SeasonRankingStatusSettled"}}},
        {&Common::SeasonRankingLeagueSyncStatus_descriptor,
         {{0, "SeasonRankingLeagueSyncStatusNone"},
          {1, "SeasonRankingLeagueSyncStatusProgress"},
          {2, "SeasonRankingLeagueSyncStatusCalculating"},
          {3, "SeasonRankingLeagueSyncStatusSeasonEnd"},
          {4, "SeasonRankingLeagueSyncStatusOnlyShop"},
          {5, "SeasonRankingLeagueSyncStatusLeagueEnd"}}},
        {&Common::ChannelJoinStatus_descriptor,
         {{0, "ChannelStatusSmooth"}, {1, "ChannelStatusSaturated"}}},
        {&Common::GameUserNoticeType_descriptor, {{0, "FirstDragonKill"}}},
        {&GameSystem::ConnectStateTypes_descriptor,
         {{0, "ConnectStateTypesNormal"},
          {1, "ConnectStateTypesMaintenanceBreak"},
          {2, "ConnectStateTypesAppVersionUpdateRequired"},
          {3, "ConnectStateTypesAnonymousLogin"}}},
        {&GameSystem::PlayStateTypes_descriptor,
         {{0, "PlayStateTypesNormal"},
          {1, "PlayStateTypesMaintenanceBreak"},
          {2, "PlayStateTypesAppVersionUpdateRequired"}}},
    };
    const FileDescriptor* enums = Integration::IntegrationEnumsReflection::Descriptor();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const google::protobuf::EnumDescriptor* e = cases[i].descriptor();
        // Only the common enums are looked up by position in this file; 11 is also the enum count
        // expected for it in the Enums case, and the two must change together. Comparing pointers
        // is enough, since a descriptor pool holds one descriptor for each type.
        if (i < 11) {
            EXPECT_EQ(enums->enum_type(static_cast<int>(i)), e) << "file order";
        }
        // Guards the indexing of the expected values below. A mismatch ends the whole test, so the
        // enumerations after it are not checked in that run.
        ASSERT_EQ(e->value_count(), static_cast<int>(cases[i].values.size())) << e->name();
        // Here `v` is a position and not a value: position 3 of KickoutTypes holds number 10.
        for (int v = 0; v < e->value_count(); ++v) {
            EXPECT_EQ(e->value(v)->number(), cases[i].values[v].first) << e->name();
            EXPECT_EQ(e->value(v)->name(), cases[i].values[v].second) << e->name();
        }
    }
}

// Protobuf puts enum values in the scope around their enumeration, so names like None need a
// prefix there. Integration::Values offers shorter names, and this test samples them, some against
// the schema's constants and some against plain numbers.
TEST(SchemaOrderTest, CodeNamesReachTheSchemaValues) {
    namespace V = Integration::Values;
    EXPECT_EQ(V::ServerRegionTypes::Kr, Common::ServerRegionTypesKR);
    EXPECT_EQ(V::ServerRegionTypes::Global, Common::ServerRegionTypesGLOBAL);
    EXPECT_EQ(V::PaymentProgressTypes::AdminCancel, Common::PaymentProgressTypesAdminCancel);
    // A literal also fixes the number itself; comparing two constants would still pass if both
    // moved together.
    EXPECT_EQ(V::ResultCodes::None, 0);
    EXPECT_EQ(V::ResultCodes::Abnormal, 2);
    EXPECT_EQ(V::KickoutTypes::AccountStateChange, 10);
    EXPECT_EQ(V::PlatformTypes::Guest, Common::Guest);
    // Keeps its whole schema name, whose prefix ChannelStatus is not the name of its type,
    // ChannelJoinStatus.
    EXPECT_EQ(V::ChannelJoinStatus::ChannelStatusSaturated, 1);
    EXPECT_EQ(V::ConnectStateTypes::AnonymousLogin, 3);
    EXPECT_EQ(V::PlayStateTypes::AppVersionUpdateRequired, 2);
}

// The expected rpcs of one service, held against two sources at once: the service descriptor and
// the service's own Methods list.
struct ServiceCase {
    const char* label;
    // Both are functions for the same reason as in FileCase: the service is first touched when the
    // test runs.
    const google::protobuf::ServiceDescriptor* (*descriptor)();
    const std::vector<Integration::MethodInfo>& (*methods)();
    // The full name with its package, for example "GameSystem.GameSystemService"; it is used again
    // as the first part of each call path.
    std::string service;
    std::vector<std::array<std::string, 3>> rpcs;  // name, input, output
};

class ServiceSchemaTest : public ::testing::TestWithParam<ServiceCase> {};

// Takes each expected row in turn and checks the method at the same index in both sources, so a
// reordered rpc fails even when the set of rpcs is unchanged.
TEST_P(ServiceSchemaTest, ListsItsUnaryRpcsInOrderWithTheirPaths) {
    const ServiceCase& c = GetParam();
    const google::protobuf::ServiceDescriptor* service = c.descriptor();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->full_name(), c.service);
    const std::vector<Integration::MethodInfo>& methods = c.methods();
    // Both sizes must match before the loop, which indexes the two sources with the row number.
    ASSERT_EQ(methods.size(), c.rpcs.size());
    ASSERT_EQ(service->method_count(), static_cast<int>(c.rpcs.size()));
    for (std::size_t i = 0; i < c.rpcs.size(); ++i) {
        const google::protobuf::MethodDescriptor* m = service->method(static_cast<int>(i));
        EXPECT_EQ(m->name(), c.rpcs[i][0]);
        EXPECT_EQ(m->input_type()->full_name(), c.rpcs[i][1]);
        EXPECT_EQ(m->output_type()->full_name(), c.rpcs[i][2]);
        // With neither side streaming, the rpc is unary: one request and one response.
        EXPECT_FALSE(m->client_streaming());
        EXPECT_FALSE(m->server_streaming());
        EXPECT_EQ(methods[i].Name, c.rpcs[i][0]);
        // For the first row this gives "/GameSystem.GameSystemService/Lookup", the same form as
        // the paths in the table of AllRpcs.
        EXPECT_EQ(methods[i].FullName, "/" + c.service + "/" + c.rpcs[i][0]);
        // Compares addresses, so the entry must point at this very descriptor and not at an equal
        // copy.
        EXPECT_EQ(methods[i].Descriptor, m);
    }
}

// Rows are rpc name, input type and output type, nine for the first service and eight for the
// second, in the order AllRpcs also uses. Type names carry the package. They do not always follow
// the rpc name: GetLeagueResult uses LeagueResultRequest and LeagueResultResponse. A new rpc needs
// a row here at its place in the service.
INSTANTIATE_TEST_SUITE_P(
    Services, ServiceSchemaTest,
    ::testing::Values(
        ServiceCase{
            "GameSystem",
            &Integration::GameSystemService::Descriptor,
            &Integration::GameSystemService::Methods,
            "GameSystem.GameSystemService",
            {{"Lookup", "GameSystem.LookupRequest", "GameSystem.LookupResponse"},
             {"VersionNotice", "GameSystem.VersionNoticeRequest",
              "GameSystem.VersionNoticeResponse"},
             {"CheckServerStatus", "GameSystem.CheckServerStatusRequest",
              "GameSystem.CheckServerStatusResponse"},
             {"LookupLogin", "GameSystem.LookupLoginRequest", "GameSystem.LookupLoginResponse"},
             {"MultiChannelLookUpLogin", "GameSystem.MultiChannelLookUpLoginRequest",
              "GameSystem.MultiChannelLookUpLoginResponse"},
             {"MultiChannelLookUp", "GameSystem.MultiChannelLookUpRequest",
              "GameSystem.MultiChannelLookUpResponse"},
             {"MultiChannelChange", "GameSystem.MultiChannelChangeRequest",
              "GameSystem.MultiChannelChangeResponse"},
             {"GetChannelList", "GameSystem.GetChannelListRequest",
              "GameSystem.GetChannelListResponse"},
             {"StaticNoticeList", "GameSystem.StaticNoticeListRequest",
              "GameSystem.StaticNoticeListResponse"}}},
        ServiceCase{"SeasonRanking",
                    &Integration::SeasonRankingService::Descriptor,
                    &Integration::SeasonRankingService::Methods,
                    "SeasonRanking.SeasonRankingService",
                    {{"EnterLeague", "SeasonRanking.EnterLeagueRequest",
                      "SeasonRanking.EnterLeagueResponse"},
                     {"GetLeagueMembers", "SeasonRanking.GetLeagueMembersRequest",
                      "SeasonRanking.GetLeagueMembersResponse"},
                     {"UpdatePoint", "SeasonRanking.UpdatePointRequest",
                      "SeasonRanking.UpdatePointResponse"},
                     {"CheckLeagueIsRunning", "SeasonRanking.CheckLeagueIsRunningRequest",
                      "SeasonRanking.CheckLeagueIsRunningResponse"},
                     {"CheckSeasonIsRunning", "SeasonRanking.CheckSeasonIsRunningRequest",
                      "SeasonRanking.CheckSeasonIsRunningResponse"},
                     {"GetLeagueResult", "SeasonRanking.LeagueResultRequest",
                      "SeasonRanking.LeagueResultResponse"},
                     {"CreateUniqueNickname", "SeasonRanking.CreateUniqueNicknameRequest",
                      "SeasonRanking.CreateUniqueNicknameResponse"},
                     {"GetBeforeLeagueId", "SeasonRanking.GetBeforeLeagueIdRequest",
                      "SeasonRanking.GetBeforeLeagueIdResponse"}}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
