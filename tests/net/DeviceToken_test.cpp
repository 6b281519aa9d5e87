// Where the request layer's device token comes from at start-up.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "net/UrlLoaderService.h"

using varnholt::ConfigInfo;
using varnholt::UrlLoaderService;

// Loads small XML documents, hands them to ConfigInfo::init and checks which device token
// UrlLoaderService holds afterwards. With RELEASE false the deviceToken element replaces the
// default, and with RELEASE true it is ignored. Token and settings are static, so each case first
// sets both the token and RELEASE.
TEST(DeviceToken, DevelopmentBuildsTakeItFromTheConfiguration) {
    struct Case {
        const char* name;
        bool release;
        const char* xml;
        std::string expected;
    };
    const std::string fallback = UrlLoaderService::defaultDeviceToken();
    const Case cases[] = {
        {"development build", false, "<config><deviceToken>862311020000001</deviceToken></config>", "862311020000001"},
        {"development build without one keeps the default", false, "<config/>", fallback},
        {"release build ignores it", true, "<config><deviceToken>862311020000001</deviceToken></config>", fallback},
    };
    // init works on static settings, so their values are copied here and put back after the loop
    // for tests that run later in the same process.
    const bool savedRelease = ConfigInfo::RELEASE;
    const bool savedNet = ConfigInfo::ISNET;
    const std::string savedUrl = ConfigInfo::REQUEST_BASE_URL;
    const bool savedHitArea = ConfigInfo::SHOW_SKILL_HIT_AREA;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the second case would still see 862311020000001 from the first
        // instead of the default.
        UrlLoaderService::deviceToken = fallback;
        ConfigInfo::RELEASE = c.release;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        ConfigInfo::init(doc.document_element());
        EXPECT_EQ(UrlLoaderService::deviceToken, c.expected);
    }
    ConfigInfo::RELEASE = savedRelease;
    ConfigInfo::ISNET = savedNet;
    ConfigInfo::REQUEST_BASE_URL = savedUrl;
    ConfigInfo::SHOW_SKILL_HIT_AREA = savedHitArea;
    UrlLoaderService::deviceToken = fallback;
}
