#pragma once
// One owned equipment piece (weapon, armour or ring) with its own server id, its
// strengthening level and the hero wearing it. Pieces are shared: the bag of the
// player state and the slot of a hero hold the same object; the piece names its
// wearer without owning it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"

namespace varnholt {

class HeroInfo;
class ItemSDS;

class ItemInfo : public engine::EventDispatcher {
public:
    struct NeedItem {
        int id = 0;
        int count = 0;
        friend bool operator==(const NeedItem&, const NeedItem&) = default;
    };

    // The level is kept only for quality 3 and above; lower qualities cannot be
    // strengthened and always stand at 0.
    ItemInfo(int itemId, int sid, int improveLevel = 0);

    // The item-table row (its fall-back row for an unknown id; null only for an empty table).
    [[nodiscard]] const std::shared_ptr<const ItemSDS>& sds() const { return _sds; }
    [[nodiscard]] int sid() const { return _sid; }
    // The tutorial's pieces get their real server ids this way.
    void setSid(int sid) { _sid = sid; }
    [[nodiscard]] int improveLevel() const { return _improveLevel; }

    [[nodiscard]] std::shared_ptr<HeroInfo> equipedHero() const { return _equipedHero.lock(); }
    // Fires EQUIP_HERO_CHANGED on a change.
    void setEquipedHero(const std::shared_ptr<HeroInfo>& hero);

    // The strengthening fraction: quality / 100 × level.
    [[nodiscard]] double getImprovePercentValue() const;
    // The bonus at a level as the strengthening screens show it, e.g. "65%".
    [[nodiscard]] std::string getImprovePercentValueString(int level) const;
    // The materials for the next level: the stone of quality − 1 (× 5) first, then
    // the stone of the own quality; none for qualities 1 and 2.
    [[nodiscard]] std::vector<NeedItem> getImproveNeedItems() const;
    // The strengthening stone of a quality: 40001, 40002, 40003 for 3, 4, 5; else 0.
    [[nodiscard]] static int getDiamondIDByQuality(int quality);
    // One level more, then IMPROVE_LEVEL_CHANGE. The screens stop at the maximum.
    void improve();

private:
    [[nodiscard]] int quality() const;
    [[nodiscard]] int type() const;

    std::shared_ptr<const ItemSDS> _sds;
    int _sid;
    int _improveLevel = 0;
    std::weak_ptr<HeroInfo> _equipedHero;
};

}  // namespace varnholt
