/*
 * Checks the digest, text encoding and checksum code against known answers and against zlib. MD5
 * and Base64 go through tables of inputs with their expected text, Base64 in both directions,
 * while Adler-32 is compared with zlib's own function over chosen lengths, starting sums and
 * alignments.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/crypto/Adler32.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/MD5.h"

TEST(MD5, RfcTestVectors) {
    struct Case {
        const char* input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(engine::MD5::hash(c.input), c.digest);
    }
    // The literal must reach the hash as UTF-8, three bytes for each character, or the two digests
    // differ.
    EXPECT_EQ(engine::MD5::hash("主公"), engine::MD5::hash(std::string("\xe4\xb8\xbb\xe5\x85\xac")));
}

TEST(Base64, RoundTripsAndRefusesJunk) {
    struct Case {
        std::string plain;
        const char* encoded;
    };
    // The last case gives its length because it starts with a zero byte, at which a conversion
    // from a plain literal would stop.
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
                          {std::string("\0\xff", 2), "AP8="}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(engine::Base64::encode(c.plain), c.encoded);
        EXPECT_EQ(engine::Base64::decode(c.encoded), c.plain);
    }
    // In turn: a length that is not a multiple of four, a character outside the alphabet, padding
    // at the start, and data after padding.
    for (const char* junk : {"Zm9", "Zm9v!A==", "=Zm9", "Zg=a"}) EXPECT_FALSE(engine::Base64::decode(junk)) << junk;
}

// Both forms against zlib's: lengths around the block and run edges, bytes that
// push the sums hardest (all 0xff), continued sums and the empty input.
TEST(Adler32, MatchesZlibOnEveryLengthAndStart) {
    std::mt19937 rng(7);
    std::vector<std::uint8_t> random(70000);
    for (auto& b : random) b = static_cast<std::uint8_t>(rng());
    const std::vector<std::uint8_t> saturated(70000, 0xff);
    // zlib puts off the modulo for at most 5552 bytes, the longest run whose sums fit 32 bits, so
    // lengths sit on both sides of it and of 16 and 32.
    const std::size_t lengths[] = {0, 1, 15, 16, 17, 31, 32, 33, 5551, 5552, 5553, 5568, 11104, 11105, 65536, 70000};
    // 0xfff0 is 65520, one below the modulus 65521, so the third start has both halves at their
    // largest reduced value.
    const std::uint32_t starts[] = {1, 0, 0xfff0fff0u, static_cast<std::uint32_t>(adler32(1, random.data(), 999))};
    const std::vector<std::uint8_t>* inputs[] = {&random, &saturated};
    for (const auto* data : inputs) {
        for (std::size_t n : lengths) {
            for (std::uint32_t start : starts) {
                SCOPED_TRACE(testing::Message() << "length " << n << " start " << start);
                const auto expected = static_cast<std::uint32_t>(adler32(start, data->data(), static_cast<uInt>(n)));
                EXPECT_EQ(engine::Adler32::portable(data->data(), n, start), expected);
                EXPECT_EQ(engine::Adler32::vector(data->data(), n, start), expected);
                EXPECT_EQ(engine::Adler32::of(data->data(), n, start), expected);
            }
        }
    }
    // Unaligned input: the same sum from every offset.
    for (std::size_t offset = 1; offset < 16; ++offset)
        EXPECT_EQ(engine::Adler32::of(random.data() + offset, 4000), adler32(1, random.data() + offset, 4000));
}
