/*
 * Supplies the display texts of equipment and the test for an item's logic types. The stat line is
 * built from two sources: the item's static row gives the flat values and extra factors, its
 * improve level decides whether a percentage bonus follows. Those percentages pass through
 * wholePercent, so that binary noise does not make them read one too low.
 */
#include "data/gameConst/ItemConst.h"

#include <cmath>

#include "data/info/ItemInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ItemSDS.h"

namespace varnholt {

namespace {

// A percentage cut to a whole number once the noise of binary fractions is
// gone: (1.15 − 1) × 100 is 14.999999999999991 and must read 15.
int wholePercent(double value) { return detail::truncToInt(std::round(value * 1e6) / 1e6); }

}  // namespace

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

std::string ItemConst::getInfoLabByInfo(const ItemInfo& item) {
    const auto& row = item.sds();
    // Every value below comes from the row or needs its type, so a piece without one has no stat
    // line.
    if (!row) return "";
    std::string text;
    // An unset (not-a-number) value is not above 0, so its piece stays out.
    if (row->atk() > 0) text += "武将攻击 +" + detail::decimalText(row->atk()) + " ";
    if (row->hp() > 0) text += "武将血量 +" + detail::decimalText(row->hp()) + " ";
    // An unstrengthened piece stops here, so its atkM or hpM factor is not shown either.
    if (item.improveLevel() == 0) return text;
    // The improve value is a fraction: 0.15 becomes 15.
    int percent = wholePercent(item.getImprovePercentValue() * 100);
    switch (row->type()) {
        case TYPE_WEAPON:
            // The two bonuses are added, not multiplied: 15 percent with an atkM of 1.2 gives 15 +
            // 20 = 35. Rounding again is needed because (1.2 − 1) × 100 falls just short of 20.
            if (row->atkM() > 1) percent = wholePercent(percent + (row->atkM() - 1) * 100);
            text += "攻击 +" + std::to_string(percent) + "%";
            break;
        case TYPE_ARMOR:
            text += "防御 +" + std::to_string(percent) + "% ";
            if (row->hpM() > 1) text += "血量 +" + detail::decimalText((row->hpM() - 1) * 100) + "%";
            break;
        case TYPE_RING: text += "血量 +" + std::to_string(percent) + "%"; break;
        default: break;
    }
    return text;
}

bool ItemConst::containType(const std::vector<std::string>& logicTypes, int logicType) {
    for (const auto& entry : logicTypes)
        if (StaticData::changeType(0, entry) == logicType) return true;
    return false;
}

}  // namespace varnholt
