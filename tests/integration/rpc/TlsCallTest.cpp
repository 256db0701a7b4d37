// A call over TLS to a loopback server whose certificate was made for this test.
#include <gtest/gtest.h>

#include "tests/integration/support/AwaitCall.h"
#include "tests/integration/support/FakeIntegrationServer.h"
#include "tests/integration/support/TestCertificate.h"

namespace {

using namespace std::chrono_literals;

class TlsCallTest : public ::testing::Test {
protected:
    static std::shared_ptr<grpc::ServerCredentials> ServerCredentials(
        const QuillmoorTest::TestCertificate& cert) {
        // The server presents one key and certificate pair. By default these options ask the
        // client for no certificate, so only the server's identity is checked.
        grpc::SslServerCredentialsOptions options;
        options.pem_key_cert_pairs.push_back({cert.PrivateKeyPem, cert.CertificatePem});
        return grpc::SslServerCredentials(options);
    }

    // Has to stay above `server`: members are initialized in declaration order, and the server's
    // initializer reads this certificate.
    QuillmoorTest::TestCertificate certificate = QuillmoorTest::TestCertificate::Generate();
    QuillmoorTest::FakeIntegrationServer server{ServerCredentials(certificate)};
};

TEST_F(TlsCallTest, ATrustedCertificateCarriesTheCallAndItsHeaders) {
    grpc::SslCredentialsOptions trust;
    // These roots replace the default ones, so the server's own certificate is the only trust
    // anchor and the handshake accepts it without a certificate authority.
    trust.pem_root_certs = certificate.CertificatePem;
    Integration::GameSystemServiceClient client(
        grpc::CreateChannel(server.Target(), grpc::SslCredentials(trust)));

    Integration::MultiChannelLookUpLoginRequest request;
    request.set_firebasetoken("identity");
    auto answer = std::make_shared<Integration::MultiChannelLookUpLoginResponse>();
    answer->set_jwt("jwt");
    server.Script("MultiChannelLookUpLogin", {answer});

    auto blocking = client.MultiChannelLookUpLogin(request, {{"Authorization", "a"}},
                                                   std::chrono::system_clock::now() + 10s);
    ASSERT_TRUE(blocking) << blocking.Error();
    EXPECT_EQ(blocking->jwt(), "jwt");
    // Made with the request alone, so only the blocking call, entry 0 in the log, carries an
    // authorization header.
    auto awaited = QuillmoorTest::AwaitCall(client.MultiChannelLookUpLoginAsync(request));
    ASSERT_TRUE(awaited) << awaited.Error();
    EXPECT_EQ(awaited->jwt(), "jwt");

    ASSERT_EQ(server.Calls().size(), 2u);
    EXPECT_EQ(server.Calls()[0].Path, "/GameSystem.GameSystemService/MultiChannelLookUpLogin");
    EXPECT_EQ(server.Calls()[0].Headers.find("authorization")->second, "a");
}

TEST_F(TlsCallTest, AnUntrustedCertificateFailsTheCall) {
    // Trusting another certificate: the server's is not signed by it.
    grpc::SslCredentialsOptions trust;
    trust.pem_root_certs = QuillmoorTest::TestCertificate::Generate().CertificatePem;
    Integration::GameSystemServiceClient client(
        grpc::CreateChannel(server.Target(), grpc::SslCredentials(trust)));
    // The deadline only bounds the wait. A channel that can't connect fails the call with
    // UNAVAILABLE as soon as the handshake is refused, so running into the deadline would show up
    // below as a different code.
    auto result = client.CheckServerStatus(Integration::CheckServerStatusRequest(), {},
                                           std::chrono::system_clock::now() + 10s);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Code(), grpc::StatusCode::UNAVAILABLE) << result.Error();
    // The handshake fails before any rpc is sent, so no handler runs and nothing is logged.
    EXPECT_TRUE(server.Calls().empty());

    // A plain-text channel to the TLS port fails as well.
    Integration::GameSystemServiceClient plain(server.InsecureChannel());
    // Only the failure itself is checked here, not its code.
    auto plainResult = plain.CheckServerStatus(Integration::CheckServerStatusRequest(), {},
                                               std::chrono::system_clock::now() + 10s);
    EXPECT_FALSE(plainResult);
    EXPECT_TRUE(server.Calls().empty());
}

}  // namespace
