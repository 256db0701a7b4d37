// The file descriptors of the five schema files, one holder per file. Each is built once by the
// protobuf runtime from the serialized description compiled into the program, with its imports
// as dependencies, and only read afterwards.
#pragma once
#include <google/protobuf/descriptor.h>

namespace Integration {

struct IntegrationEnumsReflection {
    /// "Integration.Common/integration_enums.proto": the eleven shared enumerations.
    static const google::protobuf::FileDescriptor* Descriptor();
};

struct IntegrationGameSystemMessagesReflection {
    /// "Integration.GameSystem/integration_game_system_messages.proto": 27 messages, 2
    /// enumerations.
    static const google::protobuf::FileDescriptor* Descriptor();
};

struct IntegrationSeasonRankingMessagesReflection {
    /// "Integration.SeasonRanking/integration_season_ranking_messages.proto": 19 messages.
    static const google::protobuf::FileDescriptor* Descriptor();
};

struct IntegrationGameSystemServiceReflection {
    /// "Integration.GameSystem/integration_game_system_service.proto": the game-system service.
    static const google::protobuf::FileDescriptor* Descriptor();
};

struct IntegrationSeasonRankingServiceReflection {
    /// "Integration.SeasonRanking/integration_season_ranking_service.proto": the season-ranking
    /// service.
    static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace Integration
