#include "data/gameConst/ItemConst.h"

#include "data/staticData/StaticData.h"

namespace varnholt {

std::string ItemConst::getTypeName(int type) {
    switch (type) {
        case TYPE_WEAPON: return "武器";
        case TYPE_ARMOR: return "防具";
        case TYPE_RING: return "饰品";
        default: return "";
    }
}

std::string ItemConst::getImproveAtrrTxt(int type) {
    switch (type) {
        case TYPE_WEAPON: return "攻击";
        case TYPE_ARMOR: return "防御";
        case TYPE_RING: return "血量";
        default: return "";
    }
}

bool ItemConst::containType(const std::vector<std::string>& logicTypes, int logicType) {
    for (const auto& entry : logicTypes)
        if (StaticData::changeType(0, entry) == logicType) return true;
    return false;
}

}  // namespace varnholt
