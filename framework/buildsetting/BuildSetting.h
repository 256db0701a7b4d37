// Which build this is: deploy level, market, client version, build number, and the game-system
// server of each deploy level. Loaded on first use from the resource "BuildSetting". The deploy
// level steers the framework: SERVICE builds use the service server and the real ad units and
// show no watermark; every other build uses the dev server (STAGE included) and the test units.
//
// A missing or malformed asset is logged once, naming it; the static getters then answer the
// defaults of an empty asset (DEV, GOOGLE, empty texts), so nothing reaches the service server.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "engine/Settings.h"
#include "integration/address/AddressInfo.h"

namespace TamselFramework::BuildSetting {

class BuildSetting {
public:
    static constexpr const char* RESOURCE_NAME = "BuildSetting";

    enum class EDeploy { DEV = 0, STAGE = 1, SERVICE = 2 };
    enum class EMarket { GOOGLE = 0, APPLE = 1 };
    enum class EProtocol { HTTP = 0, HTTPS = 1 };

    struct GameSystemServer {
        std::string server;
        int32_t port = 0;
        EProtocol protocol = EProtocol::HTTP;

        void Read(Engine::SettingsReader& reader);
    };

    /// The loaded asset, or the reason it could not be loaded.
    static Engine::Result<std::shared_ptr<const BuildSetting>> Instance();

    static EDeploy Deploy();
    static EMarket Market();
    static std::string ClientVersion();
    static std::string BuildNumber();

    static GameSystemServer DevGameSystemServer();
    static GameSystemServer StageGameSystemServer();
    static GameSystemServer ServiceGameSystemServer();

    /// A new address of the dev server on every read (new credentials object each time).
    static Tamsel::Network::Integration::AddressInfo DevAddressInfo();
    /// A new address of the service server on every read.
    static Tamsel::Network::Integration::AddressInfo ServiceAddressInfo();
    /// The address from one server record: TLS credentials for HTTPS, plain ones otherwise;
    /// plain ones for a host that is not loopback are logged as a warning naming the host.
    static Tamsel::Network::Integration::AddressInfo MakeAddressInfo(
        const GameSystemServer& server);

    /// An extra version number the watermark shows when above 0. Nothing in the game sets it.
    static inline int IFixVersion = 0;

    void SetDeploy(EDeploy deploy) { _deploy = deploy; }
    void SetMarket(EMarket market) { _market = market; }
    void SetClientVersion(std::string clientVersion) { _clientVersion = std::move(clientVersion); }
    void SetBuildNumber(std::string buildNumber) { _buildNumber = std::move(buildNumber); }

    void Read(Engine::SettingsReader& reader);

    /// Forgets the loaded asset, so the next read loads it again.
    static void Unload();

    static std::string_view ToString(EDeploy deploy);
    static std::string_view ToString(EMarket market);
    static std::string_view ToString(EProtocol protocol);

    GameSystemServer _dev;
    GameSystemServer _stage;
    GameSystemServer _service;
    EDeploy _deploy = EDeploy::DEV;
    std::string _clientVersion;
    EMarket _market = EMarket::GOOGLE;
    std::string _buildNumber;
};

}  // namespace TamselFramework::BuildSetting

template <>
struct Engine::EnumNames<TamselFramework::BuildSetting::BuildSetting::EDeploy> {
    using E = TamselFramework::BuildSetting::BuildSetting::EDeploy;
    static constexpr std::pair<const char*, E> VALUES[] = {
        {"DEV", E::DEV}, {"STAGE", E::STAGE}, {"SERVICE", E::SERVICE}};
};
template <>
struct Engine::EnumNames<TamselFramework::BuildSetting::BuildSetting::EMarket> {
    using E = TamselFramework::BuildSetting::BuildSetting::EMarket;
    static constexpr std::pair<const char*, E> VALUES[] = {{"GOOGLE", E::GOOGLE},
                                                           {"APPLE", E::APPLE}};
};
template <>
struct Engine::EnumNames<TamselFramework::BuildSetting::BuildSetting::EProtocol> {
    using E = TamselFramework::BuildSetting::BuildSetting::EProtocol;
    static constexpr std::pair<const char*, E> VALUES[] = {{"HTTP", E::HTTP}, {"HTTPS", E::HTTPS}};
};
