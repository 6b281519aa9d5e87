#pragma once
// Configuration flags, filled once from "res/data/config.xml" by init.
// The server base addresses are settings: the release game-server address and
// the account-server address can be replaced through the environment
// (VARNHOLT_RELEASE_SERVER_URL, VARNHOLT_ACCOUNT_SERVER_URL) before init.
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace varnholt {

class ConfigInfo {
public:
    ConfigInfo() = delete;

    static inline bool RELEASE = true;
    static inline bool ISNET = false;
    static inline bool isNew = false;
    static inline bool DRAW_LINES = true;
    static inline bool SHOW_POS_POINT = false;
    static inline bool SHOW_SKILL_HIT_AREA = true;
    static inline std::string REQUEST_BASE_URL;
    static inline std::string ACCOUNT_BASE_URL = "http://127.0.0.1:8100";
    static inline std::string RELEASE_REQUEST_BASE_URL = "http://127.0.0.1:8200";
    static constexpr bool IGNORE_SERVER_DOWN = false;
    // The closed-shop build: the cash shop shows "暂未开放" in place of its offers.
    static inline bool vardeck_test = false;
    static inline const std::string LOGO_PATH = "Quenmark";
    static inline std::vector<std::string> testHeros;
    static inline std::vector<std::string> offlineHeros;
    static inline std::vector<std::string> offlineHeroGrade;
    // "deviceToken" of the configuration, kept for development builds.
    static inline std::string configDeviceToken;

    // Fills the record from the configuration's root element.
    static void init(const pugi::xml_node& root);
    // Reads the server address settings from the environment.
    static void applyAddressSettings();
};

}  // namespace varnholt
