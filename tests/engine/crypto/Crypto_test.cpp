#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(engine::MD5::hash("主公"), engine::MD5::hash(std::string("\xe4\xb8\xbb\xe5\x85\xac")));
}

TEST(Base64, RoundTripsAndRefusesJunk) {
    struct Case {
        std::string plain;
        const char* encoded;
    };
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
                          {std::string("\0\xff", 2), "AP8="}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(engine::Base64::encode(c.plain), c.encoded);
        EXPECT_EQ(engine::Base64::decode(c.encoded), c.plain);
    }
    for (const char* junk : {"Zm9", "Zm9v!A==", "=Zm9", "Zg=a"}) EXPECT_FALSE(engine::Base64::decode(junk)) << junk;
}
