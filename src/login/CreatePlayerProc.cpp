#include "login/CreatePlayerProc.h"

#include <memory>
#include <string>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/ItemInfo.h"
#include "data/info/MonsterManual.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ExpSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/core/Trace.h"
#include "managers/QelPanelManager.h"
#include "toolkit/utils/Random.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

void seedOfflineTestData(MyInfo& me) {
    me.setExp(10000000);
    me.setPvpExp(100000);
    me.resetBase();
    for (const auto& [id, row] : StaticData::getMapByKey("item")) {
        auto item = std::static_pointer_cast<const ItemSDS>(row);
        if (item->type() != 0) me.addItem(std::make_shared<ItemInfo>(id, id, Random::integer(11)), true);
    }
    for (const auto& [id, row] : StaticData::getMapByKey("shopItem"))
        me.addShopItem(std::make_shared<ShopItemInfo>(id, 1000), true);
    MonsterManual::init(StaticData::getAllHeroIDs(true));  // every role of the table
    me.curSceneId = 9;
    me.setCurSceneLevel(9011);
    // Hard levels count from 1,000,000: level 25 of hard chapter 6.
    me.curHSceneId = 6;
    me.setCurHSceneLevel(1006025);
    me.setCurEndlessLevel(1);
    me.setMaxEndlessLevel(1);

    auto levelRow = StaticData::getHeroExp(CreatePlayerProc::OFFLINE_HERO_LEVEL);
    const int exp = levelRow ? levelRow->value() : 0;
    int firstSid = 0;
    for (std::size_t i = 0; i < ConfigInfo::offlineHeros.size(); ++i) {
        const int heroId = detail::intOf(ConfigInfo::offlineHeros[i]);
        if (heroId == 0) {
            engine::trace("offline hero \"" + ConfigInfo::offlineHeros[i] + "\" is no hero id, skipped");
            continue;
        }
        auto hero = HeroPool::createNewHero(heroId, heroId);
        hero->setGrade(i < ConfigInfo::offlineHeroGrade.size() ? detail::intOf(ConfigInfo::offlineHeroGrade[i]) : 0);
        hero->setExp(exp);
        me.addHero(hero);
        if (firstSid == 0) firstSid = heroId;
    }
    if (firstSid != 0) me.setMainHero(firstSid);
}

}  // namespace

void CreatePlayerProc::showSwfMovie(int step) {
    (void)step;
    createPlayer();
}

void CreatePlayerProc::createPlayer() {
    auto& me = GameUtils::myInfo();
    me.init();
    if (!ConfigInfo::ISNET) seedOfflineTestData(me);
    QelPanelManager::setPanelState(QelPanelManager::STATE_CREATE_PLAYER);
}

}  // namespace varnholt
