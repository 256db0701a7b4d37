// The credentials an address carries, against real loopback servers: plain ones reach a plain
// server and TLS ones do not; the shipped TLS credentials accept a server only when its
// certificate chains to the trust store and names the host the channel asked for.
#include "integration/address/ChannelCredentials.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include <grpc/grpc_security.h>
#include <grpc/support/string_util.h>
#include <grpcpp/create_channel.h>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>
#include <grpcpp/support/channel_arguments.h>
#include <gtest/gtest.h>

#include "integration/rpc/GameSystemServiceClient.h"
#include "tests/integration/support/FakeIntegrationServer.h"
#include "tests/integration/support/TestCertificate.h"

namespace {

using namespace std::chrono_literals;
using Tamsel::Network::Integration::ChannelCredentials;

// The platform trust store of this test program: one authority made here. gRPC reads its
// default roots once per process, at the first TLS channel that needs them, so the hook goes in
// before any test runs; a roots file named in the environment would take precedence over it.
const QuillmoorTest::TestAuthority& TrustStoreAuthority() {
    static const auto authority = QuillmoorTest::TestAuthority::Generate("Quillmoor Trust Store");
    return authority;
}

grpc_ssl_roots_override_result TrustStoreRoots(char** pemRootCerts) {
    *pemRootCerts = gpr_strdup(TrustStoreAuthority().CertificatePem().c_str());
    return GRPC_SSL_ROOTS_OVERRIDE_OK;
}

const bool trustStoreInstalled = [] {
    unsetenv("GRPC_DEFAULT_SSL_ROOTS_FILE_PATH");
    grpc_set_ssl_roots_override_callback(&TrustStoreRoots);
    return true;
}();

std::shared_ptr<grpc::ServerCredentials> ServerCredentials(
    const QuillmoorTest::TestCertificate& certificate) {
    grpc::SslServerCredentialsOptions options;
    options.pem_key_cert_pairs.push_back({certificate.PrivateKeyPem, certificate.CertificatePem});
    return grpc::SslServerCredentials(options);
}

TEST(ChannelCredentials, TheShippedTlsCredentialsCheckTheServersCertificateAndName) {
    ASSERT_TRUE(trustStoreInstalled);
    const std::string host = "integration.quillmoor.test";
    const auto stranger = QuillmoorTest::TestAuthority::Generate("Someone Else");
    struct Case {
        const char* what;
        const QuillmoorTest::TestAuthority* issuer;
        std::string askedName;  // empty: the channel's own target, 127.0.0.1
        bool connects;
    };
    const Case cases[] = {
        {"the right host name", &TrustStoreAuthority(), host, true},
        {"a wrong host name", &TrustStoreAuthority(), "other.quillmoor.test", false},
        {"the bare address, which the certificate does not name", &TrustStoreAuthority(), "",
         false},
        {"the right name from an untrusted authority", &stranger, host, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuillmoorTest::FakeIntegrationServer server(ServerCredentials(c.issuer->Issue({host})));
        grpc::ChannelArguments arguments;
        if (!c.askedName.empty())
            arguments.SetSslTargetNameOverride(c.askedName);
        Integration::GameSystemServiceClient client(grpc::CreateCustomChannel(
            server.Target(), ChannelCredentials::Ssl()->Grpc(), arguments));
        auto result = client.CheckServerStatus(Integration::CheckServerStatusRequest(), {},
                                               std::chrono::system_clock::now() + 10s);
        if (c.connects) {
            EXPECT_TRUE(result) << result.Error();
            EXPECT_EQ(server.Calls().size(), 1u);
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.Code(), grpc::StatusCode::UNAVAILABLE) << result.Error();
            EXPECT_TRUE(server.Calls().empty());
        }
    }
}

// A plain gRPC server on loopback: insecure credentials reach it, TLS credentials do not.
TEST(ChannelCredentials, InsecureCredentialsReachAPlainServerAndTlsOnesDoNot) {
    int port = 0;
    grpc::CallbackGenericService anyMethod;  // a server needs one service to start
    grpc::ServerBuilder builder;
    builder.RegisterCallbackGenericService(&anyMethod);
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    auto server = builder.BuildAndStart();
    ASSERT_TRUE(server);
    ASSERT_GT(port, 0);

    // Success returns as soon as the channel is ready; failure waits out the short deadline.
    auto connects = [&](const std::shared_ptr<const ChannelCredentials>& credentials, int waitMs) {
        auto channel =
            grpc::CreateChannel("127.0.0.1:" + std::to_string(port), credentials->Grpc());
        return channel->WaitForConnected(std::chrono::system_clock::now() +
                                         std::chrono::milliseconds(waitMs));
    };
    EXPECT_TRUE(connects(ChannelCredentials::Insecure(), 5000));
    EXPECT_FALSE(connects(ChannelCredentials::Ssl(), 400));
    server->Shutdown(std::chrono::system_clock::now());
}

}  // namespace
