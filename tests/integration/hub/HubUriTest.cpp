// Hub addresses come from the login answer, so the parser takes apart only what it should.
#include "integration/hub/HubUri.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Integration::Hub::HubUri;

TEST(HubUri, TakesTheAddressApart) {
    struct Case {
        std::string text;
        bool secure;
        std::string host;
        std::uint16_t port;
        std::string target;
        std::string hostHeader;
    };
    const std::vector<Case> cases = {
        {"https://gateway.example/hubs/game", true, "gateway.example", 443, "/hubs/game",
         "gateway.example"},
        {"http://127.0.0.1:5000/hubs/game", false, "127.0.0.1", 5000, "/hubs/game",
         "127.0.0.1:5000"},
        {"wss://gateway.example:443", true, "gateway.example", 443, "/", "gateway.example"},
        {"WS://[::1]:8080/hub?x=1#frag", false, "::1", 8080, "/hub?x=1", "[::1]:8080"},
    };
    for (const auto& c : cases) {
        auto uri = HubUri::Parse(c.text);
        ASSERT_TRUE(uri) << c.text << ": " << uri.Error();
        EXPECT_EQ(uri->Secure, c.secure) << c.text;
        EXPECT_EQ(uri->Host, c.host) << c.text;
        EXPECT_EQ(uri->Port, c.port) << c.text;
        EXPECT_EQ(uri->Target, c.target) << c.text;
        EXPECT_EQ(uri->HostHeader(), c.hostHeader) << c.text;
    }
}

TEST(HubUri, RefusesWhatIsNotAHubAddress) {
    for (const char* text :
         {"https:///hubs/game", "https://:443/hubs/game", "gateway.example/hubs/game",
          "ftp://gateway.example/", "https://gateway.example:0/", "https://gateway.example:70000/",
          "https://gateway.example:44x/", "https://user:secret@gateway.example/", "https://[::1/"})
        EXPECT_FALSE(HubUri::Parse(text)) << text;
}

}  // namespace
