/*
 * Checks the address value type, the loopback test and warning that go with it, and the client
 * configuration that builds such an address. Credentials are compared as objects rather than by
 * kind, which decides when two addresses are equal.
 */
#include "integration/address/AddressInfo.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "integration/address/IntegrationClientConfiguration.h"

namespace {

using Tamsel::Network::Integration::AddressInfo;
using Tamsel::Network::Integration::ChannelCredentials;
using Tamsel::Network::Integration::IntegrationServerConstant;
using Tamsel::Network::Integration::IsLoopbackHost;

TEST(AddressInfo, ANewAddressIsTheProductionHostOnItsPortWithoutCredentials) {
    AddressInfo address;
    EXPECT_EQ(address.Port, 42410);
    EXPECT_EQ(address.Host, IntegrationServerConstant::GAME_SYSTEM_HOST);
    EXPECT_EQ(address.Credentials, nullptr);
    EXPECT_FALSE(address.IsInsecure()) << "absent credentials mean TLS";
    // Null credentials print as nothing, leaving the comma right after "Credentials = ".
    EXPECT_EQ(address.ToString(),
              std::string("AddressInfo { Credentials = , Port = 42410, Host = ") +
                  IntegrationServerConstant::GAME_SYSTEM_HOST + " }");
}

TEST(AddressInfo, EqualityComparesTheCredentialsObjectPortAndHost) {
    auto tls = ChannelCredentials::Ssl();
    AddressInfo a{tls, 1, "game.example"};
    AddressInfo sameObject{tls, 1, "game.example"};
    AddressInfo otherTls{ChannelCredentials::Ssl(), 1, "game.example"};
    AddressInfo otherPort{tls, 2, "game.example"};
    // Differs only in the capital G: the host is compared case-sensitively, though the loopback
    // check ignores case.
    AddressInfo otherHost{tls, 1, "Game.example"};
    EXPECT_TRUE(a == sameObject);
    // Equal addresses must hash alike, or an unordered container could not find one by the other.
    EXPECT_EQ(std::hash<AddressInfo>()(a), std::hash<AddressInfo>()(sameObject));
    EXPECT_FALSE(a == otherTls) << "two TLS credentials made separately are different objects";
    EXPECT_FALSE(a == otherPort);
    EXPECT_FALSE(a == otherHost);
    EXPECT_TRUE(AddressInfo{} == AddressInfo{});
}

// All of 127.x.x.x counts, as does its IPv4-mapped IPv6 form, and brackets or a trailing dot are
// accepted. The name must match as a whole, so "127.0.0.1.example" is an ordinary host despite how
// it starts.
TEST(AddressInfo, LoopbackHosts) {
    struct Case {
        const char* host;
        bool loopback;
    };
    const Case cases[] = {
        {"localhost", true},     {"LocalHost", true},          {"localhost.", true},
        {"127.0.0.1", true},     {"127.4.5.6", true},          {"::1", true},
        {"[::1]", true},         {"::ffff:127.0.0.1", true},   {"", false},
        {"128.0.0.1", false},    {"10.0.0.1", false},          {"::2", false},
        {"game.example", false}, {"localhost.example", false}, {"127.0.0.1.example", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLoopbackHost(c.host), c.loopback) << c.host;
}

TEST(AddressInfo, InsecureCredentialsToAHostThatIsNotLoopbackAreWarnedAboutByName) {
    struct Case {
        std::shared_ptr<const ChannelCredentials> credentials;
        const char* host;
        bool warned;
    };
    const Case cases[] = {
        {ChannelCredentials::Insecure(), "game.example", true},
        {ChannelCredentials::Insecure(), "192.168.1.20", true},
        {ChannelCredentials::Insecure(), "127.0.0.1", false},
        {ChannelCredentials::Insecure(), "[::1]", false},
        {ChannelCredentials::Ssl(), "game.example", false},
        {nullptr, "game.example", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        Engine::Log::Capture log;
        AddressInfo{c.credentials, 42410, c.host}.WarnIfInsecure();
        auto entries = log.Entries();
        // An assertion rather than an expectation, since entries[0] below would be out of range if
        // nothing was logged.
        ASSERT_EQ(entries.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(entries[0].level, Engine::LogLevel::Warning);
            // The message has to name host and port together, as in "game.example:42410".
            EXPECT_NE(entries[0].message.find(std::string(c.host) + ":42410"), std::string::npos)
                << entries[0].message;
        }
    }
}

}  // namespace

namespace {

using Tamsel::Network::Integration::IntegrationClientConfiguration;

TEST(IntegrationClientConfiguration, MakesATlsAddressOfItsServerAndPort) {
    IntegrationClientConfiguration configuration;
    EXPECT_EQ(configuration.DevPort, 42410);
    EXPECT_TRUE(configuration.ProjectCode.empty());
    configuration.GameSystemServer = "dev.game.example";
    configuration.DevPort = 5001;
    AddressInfo first = configuration.GetAddressInfo();
    ASSERT_NE(first.Credentials, nullptr);
    EXPECT_TRUE(first.Credentials->IsSecure());
    EXPECT_EQ(first.Host, "dev.game.example");
    EXPECT_EQ(first.Port, 5001);
    // Host and port match here, so the credentials object alone makes the two unequal. A caller
    // that compares or caches addresses should keep the one it got.
    EXPECT_FALSE(first == configuration.GetAddressInfo()) << "new credentials on every call";
}

}  // namespace
