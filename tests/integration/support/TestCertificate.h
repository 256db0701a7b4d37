// A self-signed certificate made at test time for a loopback TLS server: valid for "localhost"
// and 127.0.0.1 (or the names given), its own root of trust.
#pragma once
#include <string>

namespace QuillmoorTest {

struct TestCertificate {
    std::string CertificatePem;
    std::string PrivateKeyPem;

    static TestCertificate Generate();
    /// Valid only for `subjectAltNames` ("DNS:other.example"), so a client that checks the host
    /// name refuses it on loopback.
    static TestCertificate Generate(const std::string& subjectAltNames);
};

}  // namespace QuillmoorTest
