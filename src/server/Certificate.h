#pragma once
// A self-signed certificate for a server on this machine: an EC P-256 key and a certificate for
// "localhost" and 127.0.0.1 that is its own authority, valid ten years. The game trusts it by
// pointing its CA file at cert.pem (pinning). A hosted server uses a real certificate instead
// (cert_file and key_file settings, see docs/server.md).

#include <filesystem>
#include <string>

namespace tartlet::server {

struct CertificateFiles {
    std::filesystem::path cert;  // PEM
    std::filesystem::path key;   // PEM, readable by the owner only
};

/// Writes cert.pem and key.pem into `dir` (made when missing). Throws std::runtime_error.
CertificateFiles MakeSelfSignedCertificate(const std::filesystem::path& dir,
                                           const std::string& commonName = "localhost");

/// The files in `dir`, made first when either is missing.
CertificateFiles EnsureCertificate(const std::filesystem::path& dir);

}  // namespace tartlet::server
