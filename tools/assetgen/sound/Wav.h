#pragma once
// Encodes samples (-1 … 1, interleaved when there are several channels) as a
// 16-bit PCM WAV file. Header-only: the test programs use it for their own
// fixture sounds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen {

inline std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int rate, int channels) {
    constexpr std::size_t kHeaderBytes = 44;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // Sized once and written in place (appending trips a false overflow
    // warning of g++ 12 at -O2).
    std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
    std::size_t at = 0;
    auto put = [&out, &at](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at++] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xff);
    };
    auto tag = [&out, &at](const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(t[i]);
    };
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (float s : samples) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put(static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

}  // namespace assetgen
