#pragma once
// The platform kind, and the scene container's scale and offset on the screen
// with which touches are mapped to design points.
#include <string>

namespace varnholt {

class Platform {
public:
    Platform() = delete;

    static inline const std::string TYPE_NORMAL = "TYPE_NORMAL";
    static inline const std::string TYPE_IOS = "TYPE_IOS";
    static inline const std::string TYPE_ANDROID = "TYPE_ANDROID";

    static inline std::string type = TYPE_NORMAL;
    static inline double scaleX = 1;
    static inline double scaleY = 1;
    static inline double sceneX = 0;
    static inline double sceneY = 0;
};

}  // namespace varnholt
