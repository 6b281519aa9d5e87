#pragma once
// The loopback server over https: a key and a self-signed certificate for
// 127.0.0.1 are made when it starts and live only in memory; a client trusts
// it through trustedLimits(), the HTTP settings that trust this certificate
// alone. Nothing else changes: certificates are checked as for any server.
//
// Header-only for the same reason as LoopbackServer.h.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <utility>
#include <stdexcept>
#include <string>

#include "support/LoopbackServer.h"

namespace vtest {

// A key and its self-signed certificate for 127.0.0.1, valid for an hour.
class TlsIdentity {
public:
    TlsIdentity() : _key(EVP_EC_gen("P-256"), &EVP_PKEY_free), _cert(X509_new(), &X509_free) {
        if (!_key || !_cert) throw std::runtime_error("TLS identity: no key or certificate");
        X509_set_version(_cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(_cert.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(_cert.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(_cert.get()), 3600);
        X509_set_pubkey(_cert.get(), _key.get());
        X509_NAME* name = X509_get_subject_name(_cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(_cert.get(), name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, _cert.get(), _cert.get(), nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                         std::pair{NID_subject_key_identifier, "hash"},
                                         std::pair{NID_subject_alt_name, "IP:127.0.0.1"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            if (!ext) throw std::runtime_error("TLS identity: bad extension");
            X509_add_ext(_cert.get(), ext, -1);
            X509_EXTENSION_free(ext);
        }
        if (X509_sign(_cert.get(), _key.get(), EVP_sha256()) <= 0) throw std::runtime_error("TLS identity: not signed");
        std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_X509(out.get(), _cert.get());
        char* data = nullptr;
        const long size = BIO_get_mem_data(out.get(), &data);
        _pem.assign(data, static_cast<std::size_t>(size));
    }

    [[nodiscard]] X509* certificate() const { return _cert.get(); }
    [[nodiscard]] EVP_PKEY* key() const { return _key.get(); }
    // The certificate as PEM text.
    [[nodiscard]] const std::string& pem() const { return _pem; }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key;
    std::unique_ptr<X509, decltype(&X509_free)> _cert;
    std::string _pem;
};

namespace detail {
// Made before the server that serves with it.
struct TlsIdentityHolder {
    TlsIdentity identity;
};
}  // namespace detail

class TlsLoopbackServer : private detail::TlsIdentityHolder, public LoopbackServer {
public:
    TlsLoopbackServer()
        : LoopbackServer(std::make_unique<httplib::SSLServer>(identity.certificate(), identity.key()), "https") {}

    // The HTTP settings `base` with this server's certificate as the one trusted.
    [[nodiscard]] engine::HttpSettings trustedLimits(engine::HttpSettings base = patientLimits()) const {
        base.trustedCaPem = identity.pem();
        return base;
    }
};

}  // namespace vtest
