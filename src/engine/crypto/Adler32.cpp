#include "engine/crypto/Adler32.h"

#include <algorithm>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ENGINE_ADLER32_SSE2 1
#endif

namespace engine {

namespace {

constexpr std::uint32_t kBase = 65521;  // the largest prime below 2^16
// The most bytes that can be summed before the second sum may pass 2^32 (as
// in RFC 1950's reference code).
constexpr std::size_t kMaxRun = 5552;

// The byte-by-byte rule, for the bytes that do not fill a block.
std::uint32_t tail(const std::uint8_t* p, std::size_t n, std::uint32_t a, std::uint32_t b) {
    while (n > 0) {
        std::size_t run = std::min(n, kMaxRun);
        n -= run;
        while (run-- > 0) {
            a += *p++;
            b += a;
        }
        a %= kBase;
        b %= kBase;
    }
    return (b << 16) | a;
}

}  // namespace

std::uint32_t Adler32::portable(const void* data, std::size_t size, std::uint32_t start) {
    // Bytes in blocks of 16 with per-lane sums, a form compilers can vectorise:
    // over a run of blocks, lane i sums its bytes (A) and the sums of the blocks
    // before (P), from which both checksum halves follow at the end of the run.
    constexpr std::size_t kLane = 16;
    constexpr std::size_t kRunBlocks = kMaxRun / kLane;
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::uint32_t a = start & 0xffff;
    std::uint32_t b = start >> 16;
    while (size >= kLane) {
        std::size_t blocks = std::min(size / kLane, kRunBlocks);
        std::uint32_t sums[kLane] = {};
        std::uint32_t prefix[kLane] = {};
        for (std::size_t j = 0; j < blocks; ++j, p += kLane) {
            for (std::size_t i = 0; i < kLane; ++i) {
                prefix[i] += sums[i];
                sums[i] += p[i];
            }
        }
        std::uint64_t sa = 0;
        std::uint64_t sb = static_cast<std::uint64_t>(blocks) * kLane * a;
        for (std::size_t i = 0; i < kLane; ++i) {
            sa += sums[i];
            sb += kLane * std::uint64_t{prefix[i]} + (kLane - i) * std::uint64_t{sums[i]};
        }
        a = static_cast<std::uint32_t>((a + sa) % kBase);
        b = static_cast<std::uint32_t>((b + sb) % kBase);
        size -= blocks * kLane;
    }
    return tail(p, size, a, b);
}

#ifdef ENGINE_ADLER32_SSE2
std::uint32_t Adler32::vector(const void* data, std::size_t size, std::uint32_t start) {
    // Per block of 16 bytes: the byte sum by psadbw, the sum weighted 16 … 1 by
    // pmaddwd on the bytes widened to 16 bits, and the running total of the
    // first sum (each block adds 16 × the first sum to the second).
    constexpr std::size_t kLane = 16;
    constexpr std::size_t kRunBlocks = kMaxRun / kLane;
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::uint32_t a = start & 0xffff;
    std::uint32_t b = start >> 16;
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsLow = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weightsHigh = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    while (size >= kLane) {
        std::size_t blocks = std::min(size / kLane, kRunBlocks);
        size -= blocks * kLane;
        __m128i sums = zero;      // byte sums, in the low halves of two 64-bit lanes
        __m128i prefix = zero;    // the running total of `sums` before each block
        __m128i weighted = zero;  // weighted sums, four 32-bit lanes
        for (std::size_t j = 0; j < blocks; ++j, p += kLane) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            prefix = _mm_add_epi32(prefix, sums);
            sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsLow));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsHigh));
        }
        alignas(16) std::uint32_t s[4];
        alignas(16) std::uint32_t q[4];
        alignas(16) std::uint32_t w[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(s), sums);
        _mm_store_si128(reinterpret_cast<__m128i*>(q), prefix);
        _mm_store_si128(reinterpret_cast<__m128i*>(w), weighted);
        const std::uint64_t sa = std::uint64_t{s[0]} + s[2];
        const std::uint64_t sb = static_cast<std::uint64_t>(blocks) * kLane * a +
                                 kLane * (std::uint64_t{q[0]} + q[2]) + std::uint64_t{w[0]} + w[1] + w[2] + w[3];
        a = static_cast<std::uint32_t>((a + sa) % kBase);
        b = static_cast<std::uint32_t>((b + sb) % kBase);
    }
    return tail(p, size, a, b);
}
#else
std::uint32_t Adler32::vector(const void* data, std::size_t size, std::uint32_t start) {
    return portable(data, size, start);
}
#endif

std::uint32_t Adler32::of(const void* data, std::size_t size, std::uint32_t start) {
    return vector(data, size, start);
}

}  // namespace engine
