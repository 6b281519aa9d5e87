#pragma once
// The souls the player owns of one hero: enough of them recruit the hero
// (exchangeNeeded) or evolve it (the evolution table's needSoulCount).
#include <memory>

#include "engine/core/EventDispatcher.h"

namespace varnholt {

class HeroSDS;

class HeroSoulInfo : public engine::EventDispatcher {
public:
    explicit HeroSoulInfo(int heroId, int count = 1);

    // The hero-table id of the hero the souls belong to.
    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] const std::shared_ptr<const HeroSDS>& sds() const { return _sds; }
    [[nodiscard]] int count() const { return _count; }
    // Fires COUNT_CHANGE on a change.
    void setCount(int count);

    // Souls needed to recruit the hero, by its quality: 1, 10, 30, 60, 100 for
    // qualities 1 to 5, 100 for any other.
    [[nodiscard]] int exchangeNeeded() const;
    // The screens decide with exchangeNeeded and HeroInfo::canImprove.
    [[nodiscard]] bool canExchange() const { return false; }
    [[nodiscard]] bool canImprove() const { return false; }
    [[nodiscard]] std::shared_ptr<HeroSoulInfo> clone() const;

private:
    int _id;
    std::shared_ptr<const HeroSDS> _sds;
    int _count;
};

}  // namespace varnholt
