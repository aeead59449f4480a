/*
 * Creates a P-256 key and a certificate signed with that same key, and stores both as PEM files in
 * one directory. EnsureCertificate reuses an existing pair; MakeSelfSignedCertificate makes a new
 * one each time and overwrites what is there. A step that fails its Check throws
 * std::runtime_error, and the unique_ptr aliases then release the OpenSSL objects.
 */
#include "server/Certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace tartlet::server {
namespace {

// 315,360,000 seconds. Leap days are not counted, so the end falls two or three days short of ten
// calendar years.
constexpr long kValiditySeconds = 10L * 365 * 24 * 3600;
// The hosts the certificate is valid for; the commonName argument does not alter this list.
constexpr const char* kAltNames = "DNS:localhost,IP:127.0.0.1,IP:::1";

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("certificate: ") + what);
}

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the local extension is still freed here; -1 appends it at the end.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    ExtPtr extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    Check(extension != nullptr, "extension");
    Check(X509_add_ext(cert, extension.get(), -1) == 1, "add extension");
}

void WritePem(const std::filesystem::path& path, bool secret, const auto& write) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Check(file != nullptr, "cannot write the file");
    if (secret)
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The result is checked only after fclose, so a failed write still closes the file.
    bool ok = write(file);
    std::fclose(file);
    Check(ok, "PEM");
}

}  // namespace

CertificateFiles MakeSelfSignedCertificate(const std::filesystem::path& dir, const std::string& commonName) {
    std::filesystem::create_directories(dir);
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");

    CertPtr cert(X509_new());
    Check(cert != nullptr, "new");
    X509_set_version(cert.get(), 2);  // v3
    unsigned char serial[16];
    Check(RAND_bytes(serial, sizeof serial) == 1, "serial");
    serial[0] &= 0x7F;  // positive
    // The bytes are read big-endian, so serial[0] is the most significant one. Clearing its top
    // bit, for example 0x9C to 0x1C, keeps the number below 2^127 and its encoding within 16
    // bytes.
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);  // tolerate a clock slightly behind
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValiditySeconds);
    // Must come before the subject key identifier, whose "hash" is computed from the certificate's
    // public key.
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tartlet server"), -1,
                               -1, 0);
    // Copies the name once both entries are in it, so that issuer and subject match, as they must
    // in a self-signed certificate.
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), NID_subject_alt_name, kAltNames);
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    // The signature covers the fields and extensions set above, so changing one after this line
    // would make it invalid.
    Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "sign");

    CertificateFiles files{dir / "cert.pem", dir / "key.pem"};
    WritePem(files.key, true, [&](std::FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    WritePem(files.cert, false, [&](std::FILE* file) { return PEM_write_X509(file, cert.get()) == 1; });
    return files;
}

CertificateFiles EnsureCertificate(const std::filesystem::path& dir) {
    CertificateFiles files{dir / "cert.pem", dir / "key.pem"};
    // One file alone counts as none: a new key would not match an old certificate, so both are
    // written again.
    if (std::filesystem::exists(files.cert) && std::filesystem::exists(files.key)) return files;
    return MakeSelfSignedCertificate(dir);
}

}  // namespace tartlet::server
