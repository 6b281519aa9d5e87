// config.xml: ConfigInfo::init on the root element of an arbitrary document, in
// a development build and in a release build. Whatever the file holds, a
// release build goes online to the release server.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "harness/FuzzEnv.h"
#include "net/UrlLoaderService.h"

using namespace varnholt;

namespace {

// The record as the program starts with it.
struct Defaults {
    bool release = ConfigInfo::RELEASE;
    bool isNet = ConfigInfo::ISNET;
    bool drawLines = ConfigInfo::DRAW_LINES;
    bool showPosPoint = ConfigInfo::SHOW_POS_POINT;
    bool showSkillHitArea = ConfigInfo::SHOW_SKILL_HIT_AREA;
    std::string requestBaseUrl = ConfigInfo::REQUEST_BASE_URL;
    std::vector<std::string> testHeros = ConfigInfo::testHeros;
    std::vector<std::string> offlineHeros = ConfigInfo::offlineHeros;
    std::vector<std::string> offlineHeroGrade = ConfigInfo::offlineHeroGrade;
    std::string configDeviceToken = ConfigInfo::configDeviceToken;
    std::string deviceToken = UrlLoaderService::deviceToken;

    void restore() const {
        ConfigInfo::RELEASE = release;
        ConfigInfo::ISNET = isNet;
        ConfigInfo::DRAW_LINES = drawLines;
        ConfigInfo::SHOW_POS_POINT = showPosPoint;
        ConfigInfo::SHOW_SKILL_HIT_AREA = showSkillHitArea;
        ConfigInfo::REQUEST_BASE_URL = requestBaseUrl;
        ConfigInfo::testHeros = testHeros;
        ConfigInfo::offlineHeros = offlineHeros;
        ConfigInfo::offlineHeroGrade = offlineHeroGrade;
        ConfigInfo::configDeviceToken = configDeviceToken;
        UrlLoaderService::deviceToken = deviceToken;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Defaults defaults;
    vfuzz::FuzzInput input;

    pugi::xml_document doc;
    // A document cut short still hands over what was read.
    (void)doc.load_buffer(data, size);
    const pugi::xml_node root = doc.document_element();

    defaults.restore();
    ConfigInfo::RELEASE = false;
    ConfigInfo::init(root);
    FUZZ_CHECK(!ConfigInfo::testHeros.empty() && !ConfigInfo::offlineHeros.empty() &&
               !ConfigInfo::offlineHeroGrade.empty());
    FUZZ_CHECK(ConfigInfo::configDeviceToken.empty() ||
               UrlLoaderService::deviceToken == ConfigInfo::configDeviceToken);

    defaults.restore();
    ConfigInfo::RELEASE = true;
    ConfigInfo::init(root);
    FUZZ_CHECK(ConfigInfo::ISNET);
    FUZZ_CHECK(ConfigInfo::REQUEST_BASE_URL == ConfigInfo::RELEASE_REQUEST_BASE_URL);
    FUZZ_CHECK(UrlLoaderService::deviceToken == defaults.deviceToken);

    defaults.restore();
    return 0;
}
