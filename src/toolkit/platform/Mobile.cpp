/*
 * Answers device questions from the static values that init() stores, so init() must run first:
 * until then the version is empty and both platform tests are false. The iOS model tests compare
 * exact pixel sizes, and the player type is kept apart from them.
 */
#include "toolkit/platform/Mobile.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace varnholt {

void Mobile::init(std::string runtimeVersion, int fullScreenWidth, int fullScreenHeight, double contentsScaleFactor) {
    _version = std::move(runtimeVersion);
    _width = fullScreenWidth;
    _height = fullScreenHeight;
    _contentsScale = contentsScaleFactor;
}

bool Mobile::isIOS() { return _version.starts_with("IOS"); }
bool Mobile::isAndroid() { return _version.starts_with("AND"); }
// A square screen counts as portrait.
bool Mobile::isLandscapeMode() { return _width > _height; }

bool Mobile::isRetinaIOS() {
    if (!isIOS()) return false;
    auto either = [](int v, std::initializer_list<int> sizes) {
        for (int s : sizes)
            if (v == s) return true;
        return false;
    };
    // On iOS, 1136 × 640 matches by its width, while 1024 × 768 matches nothing and gives false.
    if (isLandscapeMode()) return either(_width, {960, 1136, 2048}) || either(_height, {960, 1136, 2048});
    return either(_width, {640, 1536}) || either(_height, {640, 1536});
}

bool Mobile::isIpad() {
    if (!isIOS()) return false;
    if (isLandscapeMode()) return _width == 1024 || _width == 2048 || _height == 1024 || _height == 2048;
    return _width == 768 || _width == 1536 || _height == 768 || _height == 1536;
}

bool Mobile::isIphone5() {
    if (!isIOS()) return false;
    return isLandscapeMode() ? _width == 1136 : _height == 1136;
}

// The fraction is dropped: 2.6 gives 2.
int Mobile::mobileContentsScaleFactor() { return static_cast<int>(_contentsScale); }

void Mobile::initPlayerType() {
    const char* set = std::getenv("VARNHOLT_PLAYER_TYPE");
    // An empty variable counts as unset; any other value is kept as it stands, unchecked.
    _playerType = set && *set ? set : PLAYER_DESKTOP;
}

}  // namespace varnholt
