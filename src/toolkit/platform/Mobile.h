#pragma once
// Device queries over what the runtime reports of its native stage: the
// runtime's version string (it begins with "IOS" or "AND" on the phones), the
// full-screen size and the contents scale factor. Only isIOS and isAndroid
// steer the game; the rest describes the screen.
#include <string>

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

private:
    static inline std::string _version;
    static inline int _width = 0;
    static inline int _height = 0;
    static inline double _contentsScale = 1;
};

}  // namespace varnholt
