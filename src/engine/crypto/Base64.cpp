/*
 * Converts between bytes and padded Base64 text through OpenSSL's block functions. Decoding checks
 * the alphabet and the padding itself before OpenSSL sees the text.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

namespace engine {

std::string Base64::encode(std::string_view bytes) {
    // Every started group of three bytes takes four characters: 4 bytes give 8. The NUL that
    // EVP_EncodeBlock appends lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

std::string Base64::encode(const std::vector<std::uint8_t>& bytes) {
    return encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        // Padding may stand only in the last two places, and nothing but = may follow it: QQ==
        // passes, Q=Q= does not.
        bool pad = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
        if (!alnum && !pad) return std::nullopt;
    }
    std::string out(3 * text.size() / 4, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // QQ== decodes to n = 3, less 2 for padding, leaving one byte.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace engine
