#pragma once
// The one player state of a run, held by GameUtils::myInfo(): the end of the
// chain MyAccountInfo → MyBowInfo → MyWallInfo → MyHerosInfo → MyLevelInfo →
// MySocialInfo → MyInfo.
#include "data/info/myInfos/MySocialInfo.h"

namespace varnholt {

class MyInfo : public MySocialInfo {};

}  // namespace varnholt
