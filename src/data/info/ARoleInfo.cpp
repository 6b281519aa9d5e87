/*
 * Derives a role's base attack, HP and defence from its hero-table row and its level, with one
 * shared formula that yields 0 when there is no row.
 */
#include "data/info/ARoleInfo.h"

#include "data/info/detail/Numbers.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"

namespace varnholt {

ARoleInfo::ARoleInfo(int id) : _id(id), _sds(StaticData::getHero(id)) {}

int ARoleInfo::maxHP() const {
    if (!_sds) return 0;
    // Truncation comes once, after the sum: base 100 and increment 2.5 at level 3 give 107.5,
    // returned as 107.
    return detail::truncToInt(_sds->HP() + _level * detail::finiteOr(_sds->HPIncr(), 0));
}

int ARoleInfo::atk() const {
    if (!_sds) return 0;
    return detail::truncToInt(_sds->atk() + _level * detail::finiteOr(_sds->atkIncr(), 0));
}

int ARoleInfo::def() const {
    if (!_sds) return 0;
    return detail::truncToInt(_sds->def() + _level * detail::finiteOr(_sds->defIncr(), 0));
}

}  // namespace varnholt
