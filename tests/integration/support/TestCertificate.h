// Certificates made at test time for loopback TLS servers.
//
// TestCertificate::Generate(): a self-signed certificate valid for "localhost" and 127.0.0.1
// (or the names given), its own root of trust.
// TestAuthority: a certificate authority of its own; Issue() signs a server certificate for the
// given names with it, so a client that trusts the authority accepts exactly those names.
#pragma once
#include <string>
#include <vector>

namespace QuillmoorTest {

struct TestCertificate {
    std::string CertificatePem;
    std::string PrivateKeyPem;

    static TestCertificate Generate();
    /// Valid only for `subjectAltNames` ("DNS:other.example"), so a client that checks the host
    /// name refuses it on loopback.
    static TestCertificate Generate(const std::string& subjectAltNames);
};

class TestAuthority {
public:
    /// A new authority whose certificate names `commonName`.
    static TestAuthority Generate(const std::string& commonName = "Quillmoor Test CA");

    /// The authority's own certificate, for a trust store.
    const std::string& CertificatePem() const { return _root.CertificatePem; }

    /// A server certificate for `dnsNames` (subject alternative names), signed by this authority.
    TestCertificate Issue(const std::vector<std::string>& dnsNames) const;

private:
    TestCertificate _root;
};

}  // namespace QuillmoorTest
