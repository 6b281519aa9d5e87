/*
 * Checks how `ConfigInfo::init` turns a parsed XML configuration into static settings, first with
 * `RELEASE` false and then with it true. A case builds a small document, hands its root to `init`
 * and reads the statics back. `RELEASE` has to be set before `init` runs, because it decides
 * whether the document's own network switch and server count.
 */
#include "data/config/ConfigInfo.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using varnholt::ConfigInfo;

namespace {
// The returned node is only a handle into `doc`, so the caller's document must outlive every use
// of it.
pugi::xml_node parse(pugi::xml_document& doc, const char* xml) {
    EXPECT_TRUE(doc.load_string(xml));
    return doc.document_element();
}
// Declared first in a test, so its destructor also runs when the test leaves early and the next
// one starts from the same three values.
struct Restore {
    ~Restore() {
        ConfigInfo::RELEASE = true;
        ConfigInfo::ISNET = false;
        ConfigInfo::REQUEST_BASE_URL.clear();
    }
};
}  // namespace

TEST(ConfigInfo, ReadsTheDevelopmentConfiguration) {
    Restore restore;
    struct Case {
        const char* name;
        const char* isNet;
        bool online;
    };
    // The switch is compared as a number: " 00 " is still zero and means offline, while "no" or a
    // missing element means online.
    const Case cases[] = {
        {"zero", "<isNet>0</isNet>", false},
        {"zero with blanks", "<isNet> 00 </isNet>", false},
        {"one", "<isNet>1</isNet>", true},
        {"words", "<isNet>no</isNet>", true},
        {"missing", "", true},
    };
    ConfigInfo::RELEASE = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pugi::xml_document doc;
        std::string xml = std::string("<config>") + c.isNet +
                          "<serverUrl>http://127.0.0.1:9/</serverUrl><offlineHeros>101$102</offlineHeros>"
                          "<deviceToken>tok</deviceToken></config>";
        ConfigInfo::init(parse(doc, xml.c_str()));
        EXPECT_EQ(ConfigInfo::ISNET, c.online);
        EXPECT_EQ(ConfigInfo::REQUEST_BASE_URL, "http://127.0.0.1:9/");
        EXPECT_EQ(ConfigInfo::offlineHeros, (std::vector<std::string>{"101", "102"}));
        EXPECT_EQ(ConfigInfo::testHeros, (std::vector<std::string>{""}));  // a missing list: one empty text
        EXPECT_EQ(ConfigInfo::configDeviceToken, "tok");
    }
}

TEST(ConfigInfo, AReleaseBuildIsAlwaysOnlineOnTheReleaseServer) {
    Restore restore;
    ConfigInfo::RELEASE = true;
    pugi::xml_document doc;
    ConfigInfo::init(parse(doc, "<config><isNet>0</isNet><serverUrl>http://dev/</serverUrl></config>"));
    EXPECT_TRUE(ConfigInfo::ISNET);
    EXPECT_EQ(ConfigInfo::REQUEST_BASE_URL, ConfigInfo::RELEASE_REQUEST_BASE_URL);
    EXPECT_FALSE(ConfigInfo::SHOW_SKILL_HIT_AREA);
}
