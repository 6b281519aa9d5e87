/*
 * Creates heroes and souls through make_shared; for heroes that ownership is required, since
 * HeroInfo::equipItem calls shared_from_this.
 */
#include "data/info/HeroPool.h"

#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"

namespace varnholt {

std::shared_ptr<HeroInfo> HeroPool::createNewHero(int heroId, int sid, int mSkillID) {
    return std::make_shared<HeroInfo>(heroId, sid, mSkillID);
}

std::shared_ptr<HeroSoulInfo> HeroPool::createHeroSoul(int heroId, int count) {
    return std::make_shared<HeroSoulInfo>(heroId, count);
}

}  // namespace varnholt
