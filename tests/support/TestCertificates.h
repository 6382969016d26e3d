/*
 * Builds two self-signed authorities and three server certificates when constructed, and leaves
 * behind PEM files whose paths are the public fields. The constructor signs the authority first,
 * since each later `Issue` call needs its certificate and key in memory. `Issue` makes a fresh
 * key, has `Make` fill in and sign a certificate, and has `Write` save both. The authorities'
 * private keys are never written, so nothing more can be issued once the constructor returns. The
 * paths hold only while the object lives, because the destructor deletes the folder.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace TestSupport {

// A certificate authority and the server certificates a TLS test needs, made with OpenSSL in a
// temporary folder that goes with the object: `server` names localhost, 127.0.0.1 and ::1;
// `wrongHost` only elsewhere.invalid; `expired` the same as `server` but ended yesterday. All three
// are issued by `authorityFile`; `otherAuthorityFile` is an authority that issued none of them.
class TestCertificates {
 public:
  // Paths to PEM files, not their contents.
  struct Pair {
    std::string certificateFile;
    std::string keyFile;
  };

  TestCertificates() {
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and `pattern` then
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "roadhaven-tls-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    const Key authorityKey = NewKey();
    // Starting a day back makes the certificate valid at once.
    const Cert authority = Make(authorityKey.get(), "Roadhaven test authority", nullptr, nullptr, -1, 30, {}, 1);
    authorityFile = Write("authority.pem", authority.get(), nullptr);
    const Key otherKey = NewKey();
    const Cert other = Make(otherKey.get(), "Roadhaven other authority", nullptr, nullptr, -1, 30, {}, 2);
    otherAuthorityFile = Write("other-authority.pem", other.get(), nullptr);
    // OpenSSL splits each entry at its first colon, so `IP:::1` is the type `IP` with the address
    // `::1`.
    const std::string local = "DNS:localhost,IP:127.0.0.1,IP:::1";
    server = Issue("server", authority.get(), authorityKey.get(), -1, 30, local, 3);
    wrongHost = Issue("wrong-host", authority.get(), authorityKey.get(), -1, 30, "DNS:elsewhere.invalid", 4);
    // From three days ago to one day ago: the window is well formed but already closed.
    expired = Issue("expired", authority.get(), authorityKey.get(), -3, -1, local, 5);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~TestCertificates() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // A copy would share the folder, and whichever object died first would delete the other's files.
  TestCertificates(const TestCertificates&) = delete;
  TestCertificates& operator=(const TestCertificates&) = delete;

  std::string authorityFile;
  std::string otherAuthorityFile;
  Pair server;
  Pair wrongHost;
  Pair expired;

 private:
  struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  };
  struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
  };
  using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
  using Cert = std::unique_ptr<X509, CertFree>;

  static Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    if (!key) throw std::runtime_error("cannot make a test key");
    return key;
  }

  // A certificate valid from `fromDays` to `toDays` days from now; self-signed (an authority)
  // when `issuer` is null, else a server certificate for the names in `altNames`.
  static Cert Make(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey, long fromDays,
                   long toDays, const std::string& altNames, long serial) {
    Cert cert(X509_new());
    // Versions count from zero, so 2 means X.509 v3, the version that allows the extensions added
    // below.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // The offset is in seconds: -3 days becomes -3 * 86400 = -259200.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), fromDays * 86400);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), toDays * 86400);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    // A self-signed certificate takes its own subject as issuer, so the subject must be filled in
    // before this line.
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer ? issuer : cert.get(), cert.get(), nullptr, nullptr, 0);
    const auto add = [&](int nid, const std::string& value) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
      if (!extension) throw std::runtime_error("cannot make a test certificate extension");
      // X509_add_ext stores a copy, so the extension made here is still ours to free.
      X509_add_ext(cert.get(), extension, -1);
      X509_EXTENSION_free(extension);
    };
    if (!issuer) {
      add(NID_basic_constraints, "critical,CA:TRUE");
      add(NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
      add(NID_basic_constraints, "CA:FALSE");
      add(NID_subject_alt_name, altNames);
      add(NID_ext_key_usage, "serverAuth");
    }
    // Signing comes last because the signature covers every field and extension set above. Without
    // an issuer key the certificate's own key signs.
    if (X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) == 0)
      throw std::runtime_error("cannot sign a test certificate");
    return cert;
  }

  // `name` serves as both the common name and the stem of the two files. The key object is freed
  // on return, leaving the key file as its only copy.
  Pair Issue(const std::string& name, X509* authority, EVP_PKEY* authorityKey, long fromDays, long toDays,
             const std::string& altNames, long serial) {
    const Key key = NewKey();
    const Cert cert = Make(key.get(), name, authority, authorityKey, fromDays, toDays, altNames, serial);
    return {Write(name + ".pem", cert.get(), nullptr), Write(name + "-key.pem", nullptr, key.get())};
  }

  // Writes the certificate if there is one, else the key, so callers pass exactly one of them. The
  // null cipher leaves the key unencrypted, and no password is needed to load it.
  std::string Write(const std::string& name, X509* cert, EVP_PKEY* key) {
    const std::string path = (folder_ / name).string();
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) throw std::runtime_error("cannot write " + path);
    const bool ok = cert ? PEM_write_X509(file, cert) == 1
                         : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Closed before the check, so a failed write doesn't leak the handle.
    std::fclose(file);
    if (!ok) throw std::runtime_error("cannot write " + path);
    return path;
  }

  std::filesystem::path folder_;
};

}  // namespace TestSupport
