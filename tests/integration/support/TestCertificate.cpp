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

struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
    void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
};

void Require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, Free> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    Require(ext != nullptr && X509_add_ext(cert, ext.get(), -1) == 1, "extension");
}

std::string ToPem(const std::function<int(BIO*)>& write) {
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    Require(write(bio.get()) == 1, "pem");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

TestCertificate TestCertificate::Generate() {
    return Generate("DNS:localhost,IP:127.0.0.1");
}

TestCertificate TestCertificate::Generate(const std::string& subjectAltNames) {
    std::unique_ptr<EVP_PKEY, Free> key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    std::unique_ptr<X509, Free> cert(X509_new());
    Require(cert != nullptr, "certificate");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_subject_alt_name, subjectAltNames.c_str());
    Require(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "sign");

    TestCertificate result;
    result.CertificatePem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); });
    result.PrivateKeyPem = ToPem([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return result;
}

}  // namespace QuillmoorTest
