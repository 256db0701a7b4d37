// A hub address taken apart: "https://host:port/hubs/game" becomes a TLS WebSocket to host and
// port with the target "/hubs/game". http and ws are plain, https and wss use TLS; the default
// ports are 80 and 443.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace Integration::Hub {

struct HubUri {
    std::string Text;
    bool Secure = true;
    std::string Host;
    std::uint16_t Port = 443;
    /// Path and query, starting with "/".
    std::string Target = "/";

    /// Fails for another scheme, an empty host or a port outside 1 to 65535.
    static Engine::Result<HubUri> Parse(std::string_view text);

    /// "host" or "host:port" when the port is not the scheme's default, as the Host header.
    std::string HostHeader() const;
};

}  // namespace Integration::Hub
