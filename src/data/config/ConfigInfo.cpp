/*
 * Fills the shared static settings from two sources: the environment for the server base
 * addresses, the XML root for the rest. applyAddressSettings has to run before init, because in
 * release mode init copies RELEASE_REQUEST_BASE_URL into REQUEST_BASE_URL and an address changed
 * afterwards would not reach that copy.
 */
#include "data/config/ConfigInfo.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <string_view>

#include "net/UrlLoaderService.h"
#include "toolkit/utils/StringUtils.h"

namespace varnholt {

namespace {
// "isNet": only a text that parses as the integer 0 means offline.
bool parsesAsZero(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (text[i] != '0') return false;
        ++i;
    }
    // At least one digit is needed, so an empty or missing isNet is not zero and leaves the game
    // online. Text after the zeros is ignored: "0x" still counts as 0, while "05" fails at the 5.
    return i > digits;
}
}  // namespace

void ConfigInfo::applyAddressSettings() {
    // A variable that is set but empty counts as unset and keeps the built-in address.
    if (const char* v = std::getenv("VARNHOLT_ACCOUNT_SERVER_URL"); v && *v) ACCOUNT_BASE_URL = v;
    if (const char* v = std::getenv("VARNHOLT_RELEASE_SERVER_URL"); v && *v) RELEASE_REQUEST_BASE_URL = v;
}

void ConfigInfo::init(const pugi::xml_node& root) {
    ISNET = !parsesAsZero(root.child("isNet").text().as_string());
    REQUEST_BASE_URL = root.child("serverUrl").text().as_string();
    testHeros = StringUtils::split(root.child("testHeros").text().as_string(), '$');
    offlineHeros = StringUtils::split(root.child("offlineHeros").text().as_string(), '$');
    offlineHeroGrade = StringUtils::split(root.child("offlineHeroGrade").text().as_string(), '$');
    if (!RELEASE) {
        configDeviceToken = root.child("deviceToken").text().as_string();
        if (!configDeviceToken.empty()) UrlLoaderService::deviceToken = configDeviceToken;
    } else {
        // Release mode overrides the isNet and serverUrl values just read from the XML.
        ISNET = true;
        DRAW_LINES = true;
        SHOW_POS_POINT = false;
        SHOW_SKILL_HIT_AREA = false;
        REQUEST_BASE_URL = RELEASE_REQUEST_BASE_URL;
    }
}

}  // namespace varnholt
