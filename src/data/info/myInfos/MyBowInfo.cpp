/*
 * Turns the crossbow's upgrade levels into base values by looking up their table rows on each
 * read. The setters store a level and then call updateMyAttrByHeros, which pulls these base values
 * and writes the totals with bonuses that the other getters return.
 */
#include "data/info/myInfos/MyBowInfo.h"

#include <algorithm>

#include "data/info/event/MyEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BowAtkLevelSDS.h"
#include "data/staticData/sds/BowLevelSDS.h"
#include "data/staticData/sds/BowSpeedLevelSDS.h"

namespace varnholt {

namespace {

// A field of the crossbow level's row; 0 before the level is known.
template <class Field>
int ofBowLevel(int level, Field field) {
    if (level == 0) return 0;
    auto row = StaticData::getBow(level);
    return row ? field(*row) : 0;
}

}  // namespace

void MyBowInfo::setCurBowLevel(int level) {
    if (level == _curBowLevel) return;
    // Stored before the recompute, which reads the level back through the base getters.
    _curBowLevel = level;
    fire(MyEvent::BOW_LEVEL_CHANGE);
    updateMyAttrByHeros();
}

void MyBowInfo::setBowAtkLv(int level) {
    _bowAtkLv = level;
    updateMyAttrByHeros();
}

void MyBowInfo::setBowSpdLv(int level) {
    _bowSpdLv = level;
    updateMyAttrByHeros();
}

int MyBowInfo::baseArrowAtk() const {
    // A level without a row gives 0, so a percentage bonus taken from this base is 0 as well.
    auto row = StaticData::getBowAtkLevel(_bowAtkLv);
    return row ? row->atk() : 0;
}

int MyBowInfo::baseShotFreq() const {
    auto row = StaticData::getBowSpeedLevel(_bowSpdLv);
    return row ? row->speed() : 0;
}

int MyBowInfo::baseArrowQuality() const {
    return ofBowLevel(_curBowLevel, [](const BowLevelSDS& row) { return row.weight(); });
}

int MyBowInfo::baseCritRate() const {
    return ofBowLevel(_curBowLevel, [](const BowLevelSDS& row) { return row.crit(); });
}

int MyBowInfo::baseMulityArrowCount() const {
    return ofBowLevel(_curBowLevel, [](const BowLevelSDS& row) { return row.arrowNum(); });
}

// The cap applies on reading alone: a base of 60 with a bonus of 55 stays stored as 115 and reads
// as 100.
int MyBowInfo::critRate() const { return std::min(_critRate, 100); }

}  // namespace varnholt
