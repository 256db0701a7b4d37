// A self-signed certificate made at test time for a loopback TLS server: valid for "localhost"
// and 127.0.0.1, its own root of trust.
#pragma once
#include <string>

namespace QuillmoorTest {

struct TestCertificate {
    std::string CertificatePem;
    std::string PrivateKeyPem;

    static TestCertificate Generate();
};

}  // namespace QuillmoorTest
