#pragma once
// The one player state of a run, held by GameUtils::myInfo(): the end of the
// chain MyAccountInfo → MyHerosInfo → MyLevelInfo → MyInfo. The crossbow, wall
// and social parts join the chain with them.
#include "data/info/myInfos/MyLevelInfo.h"

namespace varnholt {

class MyInfo : public MyLevelInfo {};

}  // namespace varnholt
