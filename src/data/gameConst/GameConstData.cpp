#include "data/gameConst/GameConstData.h"

#include <cmath>

#include "toolkit/platform/Platform.h"

namespace varnholt {

namespace {
// Cut toward zero; a position that is no number (a scale of 0) gives 0.
int truncated(double v) {
    if (!std::isfinite(v) || v >= 2147483648.0 || v <= -2147483649.0) return 0;
    return static_cast<int>(v);
}
}  // namespace

int GameConstData::getTouchX(double globalX) {
    return truncated((globalX - Platform::sceneX) / Platform::scaleX - (STAGE_WIDTH - INGAME_WIDTH));
}

int GameConstData::getTouchY(double globalY) { return truncated((globalY - Platform::sceneY) / Platform::scaleY); }

}  // namespace varnholt
