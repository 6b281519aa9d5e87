#pragma once
// The one player state of a run, held by GameUtils::myInfo(). The crossbow,
// wall, level and social parts of the chain join between the hero part and
// this class.
#include "data/info/myInfos/MyHerosInfo.h"

namespace varnholt {

class MyInfo : public MyHerosInfo {};

}  // namespace varnholt
