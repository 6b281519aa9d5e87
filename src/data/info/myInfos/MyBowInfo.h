#pragma once
// The crossbow part of the player state: the crossbow level and its attack and
// speed upgrade levels, the base values their table rows give (read at every
// read), and the values with the line-up's hero-set bonuses, which only the
// roster's recompute (updateMyAttrByHeros) writes.
#include <memory>

#include "data/info/myInfos/MyAccountInfo.h"

namespace varnholt {

class MyBowInfo : public MyAccountInfo {
public:
    // Flight speed of the crossbow's arrows.
    int arrowSpeed = 1200;

    // Row id of "bowLevel"; 0 until the login fill (a new player gets 1). A
    // change fires BOW_LEVEL_CHANGE, then recomputes, so listeners of the event
    // still read the old values.
    [[nodiscard]] int curBowLevel() const { return _curBowLevel; }
    void setCurBowLevel(int level);
    // Row ids of "bowAtkLevel" and "bowSpeedLevel"; every assignment recomputes,
    // also of the same value. No event.
    [[nodiscard]] int bowAtkLv() const { return _bowAtkLv; }
    void setBowAtkLv(int level);
    [[nodiscard]] int bowSpdLv() const { return _bowSpdLv; }
    void setBowSpdLv(int level);

    // From the rows of the three levels. Before the crossbow level is known
    // (0) its three values are 0 and no row is looked up.
    [[nodiscard]] int baseArrowAtk() const;
    [[nodiscard]] int baseShotFreq() const;
    [[nodiscard]] int baseArrowQuality() const;
    [[nodiscard]] int baseCritRate() const;
    [[nodiscard]] int baseMulityArrowCount() const;

    // With the hero-set bonuses of the line-up.
    [[nodiscard]] double arrowAtk() const { return _arrowAtk; }
    [[nodiscard]] double shotFreq() const { return _shotFreq; }
    [[nodiscard]] double arrowQuality() const { return _arrowQuality; }
    // Percent; at most 100 whatever the bonuses add.
    [[nodiscard]] int critRate() const;
    [[nodiscard]] int mulityArrowCount() const { return _mulityArrowCount; }

protected:
    // The login fill stores the crossbow level without an event or a recompute.
    void storeCurBowLevel(int level) { _curBowLevel = level; }

    double _arrowAtk = 0;
    double _shotFreq = 0;
    double _arrowQuality = 0;
    int _critRate = 0;
    int _mulityArrowCount = 0;

private:
    int _curBowLevel = 0;
    int _bowAtkLv = 1;
    int _bowSpdLv = 1;
};

}  // namespace varnholt
