#pragma once
// Device queries over what the runtime reports of its native stage: the
// runtime's version string (it begins with "IOS" or "AND" on the phones), the
// full-screen size and the contents scale factor. Only isIOS and isAndroid
// steer the game; the rest describes the screen.
#include <string>
#include <utility>

namespace varnholt {

class Mobile {
public:
    Mobile() = delete;

    static constexpr int iOS_MARGIN = 40;
    static constexpr int iPHONE_RETINA_WIDTH = 640;
    static constexpr int iPHONE_RETINA_HEIGHT = 960;
    static constexpr int iPHONE5_RETINA_HEIGHT = 1136;
    static constexpr int iPAD_WIDTH = 768;
    static constexpr int iPAD_HEIGHT = 1024;
    static constexpr int iPAD_RETINA_WIDTH = 1536;
    static constexpr int iPAD_RETINA_HEIGHT = 2048;

    // Keeps what the native stage reports for the queries.
    static void init(std::string runtimeVersion, int fullScreenWidth, int fullScreenHeight,
                     double contentsScaleFactor = 1);

    [[nodiscard]] static bool isIOS();
    [[nodiscard]] static bool isAndroid();
    [[nodiscard]] static bool isLandscapeMode();
    [[nodiscard]] static bool isRetinaIOS();
    [[nodiscard]] static bool isIpad();
    [[nodiscard]] static bool isIphone5();
    [[nodiscard]] static int mobileContentsScaleFactor();

    // The player the runtime reports running in. The desktop player is
    // "Desktop": a battle pauses when its window loses the focus or is
    // minimised. "StandAlone" is the stand-alone development player, under
    // which battles ignore activation; the setting VARNHOLT_PLAYER_TYPE picks it.
    static inline const std::string PLAYER_DESKTOP = "Desktop";
    static inline const std::string PLAYER_STAND_ALONE = "StandAlone";
    [[nodiscard]] static const std::string& playerType() { return _playerType; }
    static void setPlayerType(std::string type) { _playerType = std::move(type); }
    // The setting's value, else "Desktop".
    static void initPlayerType();
    [[nodiscard]] static bool isStandAlone() { return _playerType == PLAYER_STAND_ALONE; }

private:
    static inline std::string _version;
    static inline int _width = 0;
    static inline int _height = 0;
    static inline double _contentsScale = 1;
    static inline std::string _playerType = PLAYER_DESKTOP;
};

}  // namespace varnholt
