/*
 * Records the main hero and the working heroes by sid, and puts them back through MyInfo, looking
 * each hero up anew.
 */
#include "panelModules/selectHeroInList/LineUpSnapshot.h"

#include <algorithm>

#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "utils/GameUtils.h"

namespace varnholt {

LineUpSnapshot LineUpSnapshot::take() {
    LineUpSnapshot s;
    auto& my = GameUtils::myInfo();
    if (my.mainHero) s.mainSid = my.mainHero->sid();
    for (const auto& h : my.heroList())
        if (h && h->isWorking()) s.working.emplace_back(h->sid(), h->loc);
    return s;
}

void LineUpSnapshot::restore() const {
    auto& my = GameUtils::myInfo();
    // A mainSid of 0 means there was no main hero when taken; the present one is then left alone.
    if (mainSid && (!my.mainHero || my.mainHero->sid() != mainSid)) my.setMainHero(mainSid);
    auto kept = [this](int sid) {
        return std::any_of(working.begin(), working.end(), [sid](const auto& w) { return w.first == sid; });
    };
    // Taken with 5 and 7 working, restored with 5 and 9: 9 is taken off here, 7 is put back below.
    for (const auto& h : my.heroList())
        if (h && h->isWorking() && !kept(h->sid())) my.setHeroWorking(h->sid(), false);
    for (const auto& [sid, loc] : working) {
        auto hero = my.getHeroBySID(sid);
        if (!hero) continue;
        if (!hero->isWorking()) my.setHeroWorking(sid, true, true, loc);
        // Written for heroes that stayed at work too, as their slot may have changed.
        hero->loc = loc;
    }
    my.updateMyAttrByHeros();
}

}  // namespace varnholt
