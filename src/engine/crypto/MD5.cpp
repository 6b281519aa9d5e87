/*
 * Digests the text with OpenSSL's one-shot call and spells the result in hex, throwing if the call
 * fails.
 */
#include "engine/crypto/MD5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::string MD5::hash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        // High half first, keeping leading zeros: 0x0A becomes 0a.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

}  // namespace engine
