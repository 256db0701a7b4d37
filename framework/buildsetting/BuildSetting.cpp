/*
 * Serves the build's settings from one lazily loaded asset shared by the whole process. The static
 * getters read through Current(), which substitutes an empty object when loading fails, while
 * Instance() hands the failure to its caller. The address getters turn a stored server record into
 * connection details, and Unload makes the next read load again.
 */
#include "framework/buildsetting/BuildSetting.h"

#include <utility>

#include "framework/common/LazyAsset.h"

namespace TamselFramework::BuildSetting {
namespace {

using Common::LazyAsset;
using Tamsel::Network::Integration::AddressInfo;
using Tamsel::Network::Integration::ChannelCredentials;

LazyAsset<BuildSetting>& Asset() {
    static LazyAsset<BuildSetting> asset(BuildSetting::RESOURCE_NAME);
    return asset;
}

// The loaded asset, or an empty one when the resource is missing (already reported).
std::shared_ptr<const BuildSetting> Current() {
    // One shared fallback, so the getters can dereference the result unchecked. Its records keep
    // the field defaults, port 0 and HTTP.
    static const auto empty = std::make_shared<const BuildSetting>();
    auto instance = Asset().Get();
    return instance ? *instance : empty;
}

// Searches the enum's name table, so STAGE gives "STAGE" and a value outside the table gives "?".
// The view points at a string literal and stays valid.
template <typename E>
std::string_view NameOf(E value) {
    for (const auto& [name, member] : Engine::EnumNames<E>::VALUES) {
        if (member == value)
            return name;
    }
    return "?";
}

}  // namespace

Engine::Result<std::shared_ptr<const BuildSetting>> BuildSetting::Instance() {
    return Asset().Get();
}

BuildSetting::EDeploy BuildSetting::Deploy() {
    return Current()->_deploy;
}
BuildSetting::EMarket BuildSetting::Market() {
    return Current()->_market;
}
std::string BuildSetting::ClientVersion() {
    // Returns a copy because the pointer from Current() is released at the end of this statement,
    // and after Unload a reference could dangle.
    return Current()->_clientVersion;
}
std::string BuildSetting::BuildNumber() {
    return Current()->_buildNumber;
}

BuildSetting::GameSystemServer BuildSetting::DevGameSystemServer() {
    return Current()->_dev;
}
BuildSetting::GameSystemServer BuildSetting::StageGameSystemServer() {
    return Current()->_stage;
}
BuildSetting::GameSystemServer BuildSetting::ServiceGameSystemServer() {
    return Current()->_service;
}

AddressInfo BuildSetting::DevAddressInfo() {
    return MakeAddressInfo(Current()->_dev);
}
AddressInfo BuildSetting::ServiceAddressInfo() {
    return MakeAddressInfo(Current()->_service);
}

AddressInfo BuildSetting::MakeAddressInfo(const GameSystemServer& server) {
    AddressInfo address;
    address.Host = server.server;
    address.Port = server.port;
    // Only HTTPS selects TLS; a record left at its default protocol gets plain credentials.
    address.Credentials = server.protocol == EProtocol::HTTPS ? ChannelCredentials::Ssl()
                                                              : ChannelCredentials::Insecure();
    // Comes last because the warning depends on the host and credentials set above.
    address.WarnIfInsecure();
    return address;
}

void BuildSetting::GameSystemServer::Read(Engine::SettingsReader& reader) {
    reader.Field("server", server);
    reader.Field("port", port);
    reader.Field("protocol", protocol);
}

void BuildSetting::Read(Engine::SettingsReader& reader) {
    // The quoted names are the asset's keys and must match it.
    reader.Field("dev", _dev);
    reader.Field("stage", _stage);
    reader.Field("service", _service);
    reader.Field("deploy", _deploy);
    reader.Field("clientVersion", _clientVersion);
    reader.Field("market", _market);
    reader.Field("buildNumber", _buildNumber);
}

void BuildSetting::Unload() {
    // Objects already obtained through Instance() stay alive, since their holders share ownership.
    Asset().Reset();
}

std::string_view BuildSetting::ToString(EDeploy deploy) {
    return NameOf(deploy);
}
std::string_view BuildSetting::ToString(EMarket market) {
    return NameOf(market);
}
std::string_view BuildSetting::ToString(EProtocol protocol) {
    return NameOf(protocol);
}

}  // namespace TamselFramework::BuildSetting
