#pragma once
// The one player state of a run, held by GameUtils::myInfo().
#include "data/info/myInfos/MyAccountInfo.h"

namespace varnholt {

class MyInfo : public MyAccountInfo {};

}  // namespace varnholt
