/*
 * Makes P-256 keys and X.509 certificates with OpenSSL and returns them as PEM text. The
 * generators share one path: create a key, fill in an unsigned certificate, set the issuer, add
 * the extensions, sign, then convert to PEM. Signing comes last because the signature covers
 * everything set before it. An authority keeps only its PEM pair and parses it again for each
 * certificate it issues.
 */
#include "tests/integration/support/TestCertificate.h"

#include <functional>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace QuillmoorTest {
namespace {

// One deleter type serves all four OpenSSL handles by overload, so they are also released when
// Require throws.
struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
    void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
};

using Key = std::unique_ptr<EVP_PKEY, Free>;
using Certificate = std::unique_ptr<X509, Free>;

void Require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

// The context gives the extension code both certificates: "hash" reads the subject's public key,
// and "keyid:always" reads the issuer's key identifier. X509_add_ext stores a copy, so the local
// extension is still freed here; -1 appends it.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, Free> ext(
        X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str()));
    Require(ext != nullptr && X509_add_ext(cert, ext.get(), -1) == 1, "extension");
}

std::string ToPem(const std::function<int(BIO*)>& write) {
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    Require(write(bio.get()) == 1, "pem");
    char* data = nullptr;
    // The pointer refers to memory owned by the BIO, so the bytes are copied into a string before
    // the BIO goes away.
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// The BIO reads the string's memory in place, so `pem` must outlive it.
std::unique_ptr<BIO, Free> ReadBio(const std::string& pem) {
    std::unique_ptr<BIO, Free> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    Require(bio != nullptr, "pem buffer");
    return bio;
}

Key ReadKey(const std::string& pem) {
    // The temporary BIO lives until the end of this full expression, which covers the read.
    Key key(PEM_read_bio_PrivateKey(ReadBio(pem).get(), nullptr, nullptr, nullptr));
    Require(key != nullptr, "read key");
    return key;
}

Certificate ReadCertificate(const std::string& pem) {
    Certificate cert(PEM_read_bio_X509(ReadBio(pem).get(), nullptr, nullptr, nullptr));
    Require(cert != nullptr, "read certificate");
    return cert;
}

// A certificate for `key` named `commonName`, valid from an hour ago for a day, not yet signed.
Certificate NewCertificate(EVP_PKEY* key, const std::string& commonName, long serial) {
    Certificate cert(X509_new());
    Require(cert != nullptr, "certificate");
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    // The certificate takes its own reference to the key; the caller still owns and frees its
    // handle.
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    return cert;
}

TestCertificate ToPems(X509* cert, EVP_PKEY* key) {
    TestCertificate result;
    result.CertificatePem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert); });
    // With no cipher given, the private key is written unencrypted, so it can be read back without
    // a password.
    result.PrivateKeyPem = ToPem([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    });
    return result;
}

}  // namespace

TestCertificate TestCertificate::Generate() {
    return Generate("DNS:localhost,IP:127.0.0.1");
}

TestCertificate TestCertificate::Generate(const std::string& subjectAltNames) {
    Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    Certificate cert = NewCertificate(key.get(), "localhost", 1);
    // Issuer and subject are the same name, and the key signs its own certificate, which makes it
    // self-signed.
    X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
    AddExtension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), cert.get(), NID_subject_alt_name, subjectAltNames);
    Require(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "sign");
    return ToPems(cert.get(), key.get());
}

TestAuthority TestAuthority::Generate(const std::string& commonName) {
    Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    Certificate cert = NewCertificate(key.get(), commonName, 1);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
    AddExtension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // Issue needs this identifier: its "keyid:always" extension copies it from the authority's
    // certificate.
    AddExtension(cert.get(), cert.get(), NID_subject_key_identifier, "hash");
    Require(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "sign");
    TestAuthority authority;
    authority._root = ToPems(cert.get(), key.get());
    return authority;
}

TestCertificate TestAuthority::Issue(const std::vector<std::string>& dnsNames) const {
    Require(!dnsNames.empty(), "a server certificate needs a name");
    Key issuerKey = ReadKey(_root.PrivateKeyPem);
    Certificate issuer = ReadCertificate(_root.CertificatePem);
    Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    Certificate cert = NewCertificate(key.get(), dnsNames.front(), 2);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuer.get()));
    std::string names;
    // {"a.example", "b.example"} becomes "DNS:a.example,DNS:b.example"; the first name is also the
    // common name.
    for (const auto& name : dnsNames)
        names += (names.empty() ? "DNS:" : ",DNS:") + name;
    AddExtension(cert.get(), issuer.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), issuer.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), issuer.get(), NID_authority_key_identifier, "keyid:always");
    AddExtension(cert.get(), issuer.get(), NID_subject_alt_name, names);
    // Signed with the authority's key, while the PEM returned below carries the new certificate's
    // own key.
    Require(X509_sign(cert.get(), issuerKey.get(), EVP_sha256()) > 0, "sign");
    return ToPems(cert.get(), key.get());
}

}  // namespace QuillmoorTest
