// The wire messages and enumerations under the code namespace Integration, whatever their schema
// package: `Integration::ServerStatus` is the schema type `.GameSystem.ServerStatus`, and
// `Integration::ResultCodes` is `.Common.ResultCodes`.
//
// Each enumeration value has two names. The schema name (`ServerRegionTypesKR`) is the generated
// enumerator and the name the descriptor and the JSON text carry. The code name drops the
// enumeration's own name in front and lowers every capital that follows a capital (`Kr`); it is
// reached as `Integration::Values::<Enumeration>::<CodeName>`:
//
//   if (response.resultcode() == Integration::Values::ResultCodes::Success) { ... }
//
// A field of an enumeration type holds any 32-bit number, also one the enumeration does not name.
#pragma once
#include "Integration.Common/integration_enums.pb.h"
#include "Integration.GameSystem/integration_game_system_messages.pb.h"
#include "Integration.SeasonRanking/integration_season_ranking_messages.pb.h"

namespace Integration {

// Enumerations of "Integration.Common/integration_enums.proto", in file order.
using ::Common::ChannelJoinStatus;
using ::Common::GameUserNoticeType;
using ::Common::KickoutTypes;
using ::Common::OsTypes;
using ::Common::PaymentProgressTypes;
using ::Common::PlatformTypes;
using ::Common::ResultCodes;
using ::Common::SeasonRankingLeagueSyncStatus;
using ::Common::SeasonRankingStatus;
using ::Common::ServerRegionTypes;
using ::Common::StoreTypes;

// Messages and enumerations of "Integration.GameSystem/integration_game_system_messages.proto".
using ::GameSystem::ChannelStatus;
using ::GameSystem::CheckServerStatusRequest;
using ::GameSystem::CheckServerStatusResponse;
using ::GameSystem::ConnectStateTypes;
using ::GameSystem::GameContentBlockStateInfo;
using ::GameSystem::GameUserNoticeInfo;
using ::GameSystem::GetChannelListRequest;
using ::GameSystem::GetChannelListResponse;
using ::GameSystem::KickoutMaintenanceBreakSyncDto;
using ::GameSystem::KickoutVersionUpdateInfo;
using ::GameSystem::LookupLoginRequest;
using ::GameSystem::LookupLoginResponse;
using ::GameSystem::LookupRequest;
using ::GameSystem::LookupResponse;
using ::GameSystem::Maintenance;
using ::GameSystem::MultiChannelChangeRequest;
using ::GameSystem::MultiChannelChangeResponse;
using ::GameSystem::MultiChannelLookUpLoginRequest;
using ::GameSystem::MultiChannelLookUpLoginResponse;
using ::GameSystem::MultiChannelLookUpRequest;
using ::GameSystem::MultiChannelLookUpResponse;
using ::GameSystem::PlayStateTypes;
using ::GameSystem::ServerStatus;
using ::GameSystem::ServerUrl;
using ::GameSystem::StaticNoticeListRequest;
using ::GameSystem::StaticNoticeListResponse;
using ::GameSystem::StaticNoticeTranslationInfo;
using ::GameSystem::VersionNoticeRequest;
using ::GameSystem::VersionNoticeResponse;

// Messages of "Integration.SeasonRanking/integration_season_ranking_messages.proto".
using ::SeasonRanking::CheckLeagueIsRunningRequest;
using ::SeasonRanking::CheckLeagueIsRunningResponse;
using ::SeasonRanking::CheckSeasonIsRunningRequest;
using ::SeasonRanking::CheckSeasonIsRunningResponse;
using ::SeasonRanking::CreateUniqueNicknameRequest;
using ::SeasonRanking::CreateUniqueNicknameResponse;
using ::SeasonRanking::EnterLeagueRequest;
using ::SeasonRanking::EnterLeagueResponse;
using ::SeasonRanking::GetBeforeLeagueIdRequest;
using ::SeasonRanking::GetBeforeLeagueIdResponse;
using ::SeasonRanking::GetLeagueMembersRequest;
using ::SeasonRanking::GetLeagueMembersResponse;
using ::SeasonRanking::LeagueResultRequest;
using ::SeasonRanking::LeagueResultResponse;
using ::SeasonRanking::SeasonRankingMember;
using ::SeasonRanking::SeasonRankingProgressInfo;
using ::SeasonRanking::SeasonRankingSyncData;
using ::SeasonRanking::UpdatePointRequest;
using ::SeasonRanking::UpdatePointResponse;

namespace Values {

namespace PlatformTypes {
// The type is written Integration::PlatformTypes because inside Values the bare name finds the
// enclosing namespace instead of the enumeration. The value comes from the generated enumerator,
// so a renumbered schema reaches these constants on the next build, and inline gives every source
// file the same object.
inline constexpr Integration::PlatformTypes None = ::Common::PlatformTypesNone;
// Guest, Google and IosAppStore carry no enumeration name in the schema, so there is no prefix to
// drop. Enumerators of one schema package share a C++ scope, so ::Common::Google is taken here and
// no other enumeration of that package can use the bare name.
inline constexpr Integration::PlatformTypes Guest = ::Common::Guest;
inline constexpr Integration::PlatformTypes Google = ::Common::Google;
inline constexpr Integration::PlatformTypes IosAppStore = ::Common::IosAppStore;
}  // namespace PlatformTypes

namespace OsTypes {
// None exists in several of these namespaces, each time with its own type. Their enumerators share
// the scope ::Common, which is why the schema names need the prefix to stay apart.
inline constexpr Integration::OsTypes None = ::Common::OsTypesNone;
inline constexpr Integration::OsTypes Android = ::Common::OsTypesAndroid;
inline constexpr Integration::OsTypes Ios = ::Common::OsTypesIos;
}  // namespace OsTypes

namespace ServerRegionTypes {
// There is no None among the regions, so code that needs to express "no region chosen" has no
// constant here to compare with.
inline constexpr Integration::ServerRegionTypes Kr = ::Common::ServerRegionTypesKR;
inline constexpr Integration::ServerRegionTypes Au = ::Common::ServerRegionTypesAU;
inline constexpr Integration::ServerRegionTypes Us = ::Common::ServerRegionTypesUS;
inline constexpr Integration::ServerRegionTypes Jp = ::Common::ServerRegionTypesJP;
inline constexpr Integration::ServerRegionTypes Tw = ::Common::ServerRegionTypesTW;
// The lowering applies to a whole run of capitals: ServerRegionTypesASIA first becomes ASIA, then
// every letter after the first A is made small, giving Asia.
inline constexpr Integration::ServerRegionTypes Asia = ::Common::ServerRegionTypesASIA;
inline constexpr Integration::ServerRegionTypes Global = ::Common::ServerRegionTypesGLOBAL;
inline constexpr Integration::ServerRegionTypes Europe = ::Common::ServerRegionTypesEUROPE;
inline constexpr Integration::ServerRegionTypes Africa = ::Common::ServerRegionTypesAFRICA;
}  // namespace ServerRegionTypes

namespace ResultCodes {
// In proto3 a result code that was not sent reads as number zero, so test for Success by name
// instead of taking anything other than Abnormal as a good answer.
inline constexpr Integration::ResultCodes None = ::Common::ResultCodesNone;
inline constexpr Integration::ResultCodes Success = ::Common::Success;
inline constexpr Integration::ResultCodes Abnormal = ::Common::Abnormal;
// The schema name has no ResultCodes in front, and its two capitals do not touch, so it passes
// through unchanged.
inline constexpr Integration::ResultCodes UnAuthenticated = ::Common::UnAuthenticated;
}  // namespace ResultCodes

namespace KickoutTypes {
// MaintenanceBreak and AppVersionUpdateRequired also appear under ConnectStateTypes and
// PlayStateTypes. The enumerations are distinct and their numbers need not match, so convert by
// name and not by cast.
inline constexpr Integration::KickoutTypes MaintenanceBreak =
    ::Common::KickoutTypesMaintenanceBreak;
inline constexpr Integration::KickoutTypes AppVersionUpdateRequired =
    ::Common::KickoutTypesAppVersionUpdateRequired;
inline constexpr Integration::KickoutTypes DuplicateLogin = ::Common::KickoutTypesDuplicateLogin;
inline constexpr Integration::KickoutTypes AccountStateChange =
    ::Common::KickoutTypesAccountStateChange;
}  // namespace KickoutTypes

namespace StoreTypes {
// Unlike PlatformTypes::Google, this one comes from a prefixed enumerator, StoreTypesGoogle. The
// two share a code name but not a type, so the namespace decides which is meant.
inline constexpr Integration::StoreTypes Google = ::Common::StoreTypesGoogle;
inline constexpr Integration::StoreTypes Apple = ::Common::StoreTypesApple;
}  // namespace StoreTypes

namespace PaymentProgressTypes {
inline constexpr Integration::PaymentProgressTypes None = ::Common::PaymentProgressTypesNone;
inline constexpr Integration::PaymentProgressTypes InProgress =
    ::Common::PaymentProgressTypesInProgress;
inline constexpr Integration::PaymentProgressTypes Complete =
    ::Common::PaymentProgressTypesComplete;
// Cancel and AdminCancel are separate constants, so code that means either kind of cancellation
// has to test for both.
inline constexpr Integration::PaymentProgressTypes Cancel = ::Common::PaymentProgressTypesCancel;
inline constexpr Integration::PaymentProgressTypes Fail = ::Common::PaymentProgressTypesFail;
inline constexpr Integration::PaymentProgressTypes Repay = ::Common::PaymentProgressTypesRepay;
inline constexpr Integration::PaymentProgressTypes AdminCancel =
    ::Common::PaymentProgressTypesAdminCancel;
}  // namespace PaymentProgressTypes

namespace SeasonRankingStatus {
// None and Progress appear again under SeasonRankingLeagueSyncStatus with another type, so pick
// the namespace that matches the field being read.
inline constexpr Integration::SeasonRankingStatus None = ::Common::SeasonRankingStatusNone;
inline constexpr Integration::SeasonRankingStatus Progress = ::Common::SeasonRankingStatusProgress;
inline constexpr Integration::SeasonRankingStatus End = ::Common::SeasonRankingStatusEnd;
// Prepare is listed after End, so test for single values instead of using < or >, which would
// assume that the numbers follow the course of a season.
inline constexpr Integration::SeasonRankingStatus Prepare = ::Common::SeasonRankingStatusPrepare;
inline constexpr Integration::SeasonRankingStatus Settled = ::Common::SeasonRankingStatusSettled;
}  // namespace SeasonRankingStatus

namespace SeasonRankingLeagueSyncStatus {
inline constexpr Integration::SeasonRankingLeagueSyncStatus None =
    ::Common::SeasonRankingLeagueSyncStatusNone;
inline constexpr Integration::SeasonRankingLeagueSyncStatus Progress =
    ::Common::SeasonRankingLeagueSyncStatusProgress;
inline constexpr Integration::SeasonRankingLeagueSyncStatus Calculating =
    ::Common::SeasonRankingLeagueSyncStatusCalculating;
// This enumeration tells SeasonEnd from LeagueEnd, while SeasonRankingStatus has a single End;
// there is no plain End here to cover both.
inline constexpr Integration::SeasonRankingLeagueSyncStatus SeasonEnd =
    ::Common::SeasonRankingLeagueSyncStatusSeasonEnd;
inline constexpr Integration::SeasonRankingLeagueSyncStatus OnlyShop =
    ::Common::SeasonRankingLeagueSyncStatusOnlyShop;
inline constexpr Integration::SeasonRankingLeagueSyncStatus LeagueEnd =
    ::Common::SeasonRankingLeagueSyncStatusLeagueEnd;
}  // namespace SeasonRankingLeagueSyncStatus

namespace ChannelJoinStatus {
// The enumeration is ChannelJoinStatus but its schema values begin with ChannelStatus, so the
// prefix rule drops nothing and the code names keep it. Integration::ChannelStatus is a separate
// type from the GameSystem package.
inline constexpr Integration::ChannelJoinStatus ChannelStatusSmooth = ::Common::ChannelStatusSmooth;
inline constexpr Integration::ChannelJoinStatus ChannelStatusSaturated =
    ::Common::ChannelStatusSaturated;
}  // namespace ChannelJoinStatus

namespace GameUserNoticeType {
// With no GameUserNoticeType in front, the schema name passes through unchanged. A value added to
// the schema needs its own line in this namespace before it can be reached through Values.
inline constexpr Integration::GameUserNoticeType FirstDragonKill = ::Common::FirstDragonKill;
}  // namespace GameUserNoticeType

namespace ConnectStateTypes {
// This enumeration and PlayStateTypes come from the GameSystem package, so their enumerators are
// qualified with ::GameSystem where the ones above use ::Common.
inline constexpr Integration::ConnectStateTypes Normal = ::GameSystem::ConnectStateTypesNormal;
inline constexpr Integration::ConnectStateTypes MaintenanceBreak =
    ::GameSystem::ConnectStateTypesMaintenanceBreak;
inline constexpr Integration::ConnectStateTypes AppVersionUpdateRequired =
    ::GameSystem::ConnectStateTypesAppVersionUpdateRequired;
// AnonymousLogin has no counterpart in PlayStateTypes, so code that turns a connect state into a
// play state must decide what to do with it.
inline constexpr Integration::ConnectStateTypes AnonymousLogin =
    ::GameSystem::ConnectStateTypesAnonymousLogin;
}  // namespace ConnectStateTypes

namespace PlayStateTypes {
// The code name matches ConnectStateTypes::Normal but the type differs, so a switch over a play
// state takes its cases from this namespace. It also needs a default branch, since the field may
// hold a number that none of these constants has.
inline constexpr Integration::PlayStateTypes Normal = ::GameSystem::PlayStateTypesNormal;
inline constexpr Integration::PlayStateTypes MaintenanceBreak =
    ::GameSystem::PlayStateTypesMaintenanceBreak;
inline constexpr Integration::PlayStateTypes AppVersionUpdateRequired =
    ::GameSystem::PlayStateTypesAppVersionUpdateRequired;
}  // namespace PlayStateTypes

}  // namespace Values

}  // namespace Integration
