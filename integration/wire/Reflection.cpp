#include "integration/wire/Reflection.h"

#include "Integration.Common/integration_enums.pb.h"
#include "Integration.GameSystem/integration_game_system_messages.pb.h"
#include "Integration.GameSystem/integration_game_system_service.pb.h"
#include "Integration.SeasonRanking/integration_season_ranking_messages.pb.h"
#include "Integration.SeasonRanking/integration_season_ranking_service.pb.h"

namespace Integration {
namespace {

// The service files hold no message types, so nothing else pulls their compiled descriptors
// into the program; keeping their tables referenced here keeps them registered with the
// generated pool, also when the optimizer drops every other use.
[[gnu::used]] const void* const KEEP_SERVICE_FILES[] = {
    &descriptor_table_Integration_2eGameSystem_2fintegration_5fgame_5fsystem_5fservice_2eproto,
    &descriptor_table_Integration_2eSeasonRanking_2fintegration_5fseason_5franking_5fservice_2eproto,
};

const google::protobuf::FileDescriptor* FindFile(const char* name) {
    return google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name);
}

}  // namespace

const google::protobuf::FileDescriptor* IntegrationEnumsReflection::Descriptor() {
    return ::Common::PlatformTypes_descriptor()->file();
}

const google::protobuf::FileDescriptor* IntegrationGameSystemMessagesReflection::Descriptor() {
    return ::GameSystem::LookupRequest::descriptor()->file();
}

const google::protobuf::FileDescriptor* IntegrationSeasonRankingMessagesReflection::Descriptor() {
    return ::SeasonRanking::SeasonRankingSyncData::descriptor()->file();
}

const google::protobuf::FileDescriptor* IntegrationGameSystemServiceReflection::Descriptor() {
    static const google::protobuf::FileDescriptor* file =
        FindFile("Integration.GameSystem/integration_game_system_service.proto");
    return file;
}

const google::protobuf::FileDescriptor* IntegrationSeasonRankingServiceReflection::Descriptor() {
    static const google::protobuf::FileDescriptor* file =
        FindFile("Integration.SeasonRanking/integration_season_ranking_service.proto");
    return file;
}

}  // namespace Integration
