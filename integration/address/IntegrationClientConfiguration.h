// A settings record for an integration server of a development build: its host, port and the
// project code, turned into a TLS address by GetAddressInfo. The build settings supply the
// addresses the game uses; nothing loads this record, and it stays as the library offers it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Settings.h"
#include "integration/address/AddressInfo.h"

namespace Tamsel::Network::Integration {

/// The schemes an integration server can be reached with; nothing reads it.
enum class ProtocolTypes { HTTP = 1, HTTPS = 2 };

struct IntegrationClientConfiguration {
    /// The development integration host.
    std::string GameSystemServer = "dev-integration.quillmoor.example";
    int32_t DevPort = IntegrationServerConstant::GAME_SYSTEM_PORT;
    std::string ProjectCode;

    /// A new address with TLS credentials, GameSystemServer and DevPort.
    AddressInfo GetAddressInfo() const;

    void Read(Engine::SettingsReader& reader) {
        reader.Field("GameSystemServer", GameSystemServer);
        reader.Field("DevPort", DevPort);
        reader.Field("ProjectCode", ProjectCode);
    }
};

}  // namespace Tamsel::Network::Integration
