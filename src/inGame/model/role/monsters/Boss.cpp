#include "inGame/model/role/monsters/Boss.h"

#include "inGame/model/role/RoleEvent.h"

namespace varnholt {

void Boss::setCurHP(double value) {
    Monster::setCurHP(value);
    eventDispather.dispatchEventWith(RoleEvent::HP_CHANGE);
}

}  // namespace varnholt
