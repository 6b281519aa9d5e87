/*
 * Turns a piece's quality and strengthening level into a bonus fraction, its screen text and the
 * materials for the next level. Quality comes from the item row and is 0 without one, which also
 * makes the bonus 0. The wearer is held weakly while the hero's slot owns the piece, so the two do
 * not keep each other alive.
 */
#include "data/info/ItemInfo.h"

#include "data/gameConst/ItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/event/ItemEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ItemSDS.h"

namespace varnholt {

ItemInfo::ItemInfo(int itemId, int sid, int improveLevel) : _sds(StaticData::getItem(itemId)), _sid(sid) {
    if (quality() > 2) _improveLevel = improveLevel;
}

int ItemInfo::quality() const { return _sds ? _sds->quality() : 0; }
int ItemInfo::type() const { return _sds ? _sds->type() : 0; }

void ItemInfo::setEquipedHero(const std::shared_ptr<HeroInfo>& hero) {
    // A wearer that no longer exists reads as null, so clearing it again fires nothing.
    if (equipedHero() == hero) return;
    _equipedHero = hero;
    dispatchEvent(ItemEvent(ItemEvent::EQUIP_HERO_CHANGED));
}

double ItemInfo::getImprovePercentValue() const { return quality() / 100.0 * _improveLevel; }

std::string ItemInfo::getImprovePercentValueString(int level) const {
    double value = static_cast<double>(quality()) * level;
    // The sum is in percentage points: a weapon of quality 5 with atkM 1.5 shows 15 + 50 = 65 at
    // level 3.
    if (type() == ItemConst::TYPE_WEAPON) value += (detail::finiteOr(_sds->atkM(), 1) - 1) * 100;
    return detail::decimalText(value) + "%";
}

std::vector<ItemInfo::NeedItem> ItemInfo::getImproveNeedItems() const {
    std::vector<NeedItem> items;
    const int next = detail::addClamped(_improveLevel, 1);
    // Quality 4 at level 2 needs 15 of stone 40001 and 3 of 40002. Quality 3 has no lower stone
    // and needs only its own.
    if (const int lower = getDiamondIDByQuality(quality() - 1); lower != 0)
        items.push_back({lower, detail::clampToInt(std::int64_t{next} * 5)});
    if (const int own = getDiamondIDByQuality(quality()); own != 0) items.push_back({own, next});
    return items;
}

int ItemInfo::getDiamondIDByQuality(int quality) {
    switch (quality) {
        case 3: return 40001;
        case 4: return 40002;
        case 5: return 40003;
        default: return 0;
    }
}

void ItemInfo::improve() {
    _improveLevel = detail::addClamped(_improveLevel, 1);
    dispatchEvent(ItemEvent(ItemEvent::IMPROVE_LEVEL_CHANGE));
}

}  // namespace varnholt
