#include "framework/buildsetting/BuildSetting.h"

#include <array>
#include <utility>

#include "framework/common/LazyAsset.h"
#include "framework/common/SettingsReader.h"

namespace TamselFramework::BuildSetting {
namespace {

using Common::LazyAsset;
using Common::SettingsReader;
using Tamsel::Network::Integration::AddressInfo;
using Tamsel::Network::Integration::ChannelCredentials;

constexpr std::array<std::pair<std::string_view, BuildSetting::EDeploy>, 3> DEPLOY_NAMES{{
    {"DEV", BuildSetting::EDeploy::DEV},
    {"STAGE", BuildSetting::EDeploy::STAGE},
    {"SERVICE", BuildSetting::EDeploy::SERVICE},
}};
constexpr std::array<std::pair<std::string_view, BuildSetting::EMarket>, 2> MARKET_NAMES{{
    {"GOOGLE", BuildSetting::EMarket::GOOGLE},
    {"APPLE", BuildSetting::EMarket::APPLE},
}};
constexpr std::array<std::pair<std::string_view, BuildSetting::EProtocol>, 2> PROTOCOL_NAMES{{
    {"HTTP", BuildSetting::EProtocol::HTTP},
    {"HTTPS", BuildSetting::EProtocol::HTTPS},
}};

LazyAsset<BuildSetting>& Asset() {
    static LazyAsset<BuildSetting> asset(BuildSetting::RESOURCE_NAME, &BuildSetting::FromJson);
    return asset;
}

// The loaded asset, or an empty one when the resource is missing (already reported).
std::shared_ptr<const BuildSetting> Current() {
    static const auto empty = std::make_shared<const BuildSetting>();
    auto instance = Asset().Get();
    return instance ? *instance : empty;
}

void ReadServer(SettingsReader& reader, BuildSetting::GameSystemServer& server) {
    reader.String("server", server.server);
    reader.Int("port", server.port);
    reader.Enum("protocol", server.protocol, Common::EnumNames<BuildSetting::EProtocol>(PROTOCOL_NAMES));
}

template <typename E, std::size_t N>
std::string_view NameOf(E value, const std::array<std::pair<std::string_view, E>, N>& names) {
    for (const auto& [name, member] : names) {
        if (member == value) return name;
    }
    return "?";
}

}  // namespace

Engine::Result<std::shared_ptr<const BuildSetting>> BuildSetting::Instance() { return Asset().Get(); }

BuildSetting::EDeploy BuildSetting::Deploy() { return Current()->_deploy; }
BuildSetting::EMarket BuildSetting::Market() { return Current()->_market; }
std::string BuildSetting::ClientVersion() { return Current()->_clientVersion; }
std::string BuildSetting::BuildNumber() { return Current()->_buildNumber; }

BuildSetting::GameSystemServer BuildSetting::DevGameSystemServer() { return Current()->_dev; }
BuildSetting::GameSystemServer BuildSetting::StageGameSystemServer() { return Current()->_stage; }
BuildSetting::GameSystemServer BuildSetting::ServiceGameSystemServer() { return Current()->_service; }

AddressInfo BuildSetting::DevAddressInfo() { return MakeAddressInfo(Current()->_dev); }
AddressInfo BuildSetting::ServiceAddressInfo() { return MakeAddressInfo(Current()->_service); }

AddressInfo BuildSetting::MakeAddressInfo(const GameSystemServer& server) {
    AddressInfo address;
    address.Host = server.server;
    address.Port = server.port;
    address.Credentials =
        server.protocol == EProtocol::HTTPS ? ChannelCredentials::Ssl() : ChannelCredentials::Insecure();
    return address;
}

Engine::Result<BuildSetting> BuildSetting::FromJson(const nlohmann::json& json) {
    BuildSetting setting;
    SettingsReader reader(json, RESOURCE_NAME);
    reader.Object("dev", [&](SettingsReader& r) { ReadServer(r, setting._dev); });
    reader.Object("stage", [&](SettingsReader& r) { ReadServer(r, setting._stage); });
    reader.Object("service", [&](SettingsReader& r) { ReadServer(r, setting._service); });
    reader.Enum("deploy", setting._deploy, Common::EnumNames<EDeploy>(DEPLOY_NAMES));
    reader.String("clientVersion", setting._clientVersion);
    reader.Enum("market", setting._market, Common::EnumNames<EMarket>(MARKET_NAMES));
    reader.String("buildNumber", setting._buildNumber);
    if (auto done = reader.Finish(); !done) return Engine::Error{done.Error()};
    return setting;
}

void BuildSetting::Unload() { Asset().Reset(); }

std::string_view BuildSetting::ToString(EDeploy deploy) { return NameOf(deploy, DEPLOY_NAMES); }
std::string_view BuildSetting::ToString(EMarket market) { return NameOf(market, MARKET_NAMES); }
std::string_view BuildSetting::ToString(EProtocol protocol) { return NameOf(protocol, PROTOCOL_NAMES); }

}  // namespace TamselFramework::BuildSetting
