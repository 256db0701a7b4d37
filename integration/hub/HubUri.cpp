/*
 * Splits a hub address into security, host, port and request target, and builds the Host header
 * value back from those parts. Parse works from left to right: the scheme sets TLS and the default
 * port, the first "/", "?" or "#" ends the authority, and an explicit port then overrides the
 * default. HostHeader relies on Parse storing an IPv6 host without its brackets.
 */
#include "integration/hub/HubUri.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Integration::Hub {
namespace {

std::string Lower(std::string_view text) {
    std::string lowered(text);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the unsigned char.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

Engine::Result<HubUri> HubUri::Parse(std::string_view text) {
    HubUri uri;
    uri.Text = std::string(text);
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos)
        return Engine::Error{"the hub address has no scheme: " + uri.Text};
    const std::string scheme = Lower(text.substr(0, schemeEnd));
    if (scheme == "https" || scheme == "wss") {
        uri.Secure = true;
        uri.Port = 443;
    } else if (scheme == "http" || scheme == "ws") {
        uri.Secure = false;
        uri.Port = 80;
    } else {
        return Engine::Error{"the hub address has an unsupported scheme: " + uri.Text};
    }
    std::string_view rest = text.substr(schemeEnd + 3);
    // Without a path, query or fragment this is npos: the authority is then the whole rest and
    // Target keeps its default "/".
    const std::size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    if (pathStart != std::string_view::npos) {
        std::string_view target = rest.substr(pathStart);
        target = target.substr(0, target.find('#'));
        uri.Target.clear();
        if (target.empty() || target.front() != '/')
            uri.Target.push_back('/');
        uri.Target.append(target);
    }
    if (authority.find('@') != std::string_view::npos)
        return Engine::Error{"the hub address may not carry user information"};

    std::string_view host = authority;
    std::string_view port;
    // Brackets keep the colons of an IPv6 host apart from the port's: "[::1]:8080" gives host
    // "::1" and port "8080".
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return Engine::Error{"the hub address has a broken IPv6 host: " + uri.Text};
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':')
                return Engine::Error{"the hub address has a broken port: " + uri.Text};
            port = after.substr(1);
        }
    } else if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty())
        return Engine::Error{"the hub address has no host: " + uri.Text};
    uri.Host = std::string(host);
    // An empty port, as in "host:", keeps the scheme's default.
    if (!port.empty()) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The whole text must be digits: "80a" stops before the end and "70000" is out of range,
        // so both fail.
        if (error != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535)
            return Engine::Error{"the hub address has a broken port: " + uri.Text};
        uri.Port = static_cast<std::uint16_t>(value);
    }
    return uri;
}

std::string HubUri::HostHeader() const {
    std::string host;
    // The brackets Parse removed come back here: "::1" on port 8080 becomes "[::1]:8080".
    if (Host.find(':') != std::string::npos) {
        host.push_back('[');
        host.append(Host);
        host.push_back(']');
    } else {
        host = Host;
    }
    const std::uint16_t defaultPort = Secure ? 443 : 80;
    if (Port != defaultPort) {
        host.push_back(':');
        host.append(std::to_string(Port));
    }
    return host;
}

}  // namespace Integration::Hub
