#pragma once
// The hero screen's test bed: the main menu's (headless stage, UI layers,
// menu art, shipped tables, a fresh player outside the tutorial, the loopback
// game server on demand) with fixture players: a level, owned heroes with
// grades and line-up slots, soul stacks and bag items.
#include <memory>
#include <string>
#include <vector>

#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ShopItemInfo.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "login/GamePreLoader.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "panelModules/heroList/HeroListPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "ui/LeftIndexLabBtn.h"

template <int Width = 960>
class HeroListFixtureOf : public MenuFixture {
protected:
    HeroListFixtureOf() : MenuFixture(Width) {
        varnholt::HeroListPanel::_curIndex = 0;
        freshPlayer();
        // Paths a test does not answer get an empty success.
        server.onAny(vtest::LoopbackServer::reply(R"({"status":200,"data":{}})"));
    }
    ~HeroListFixtureOf() override { varnholt::HeroListPanel::_curIndex = 0; }

    static varnholt::MyInfo& my() { return varnholt::GameUtils::myInfo(); }
    // A new player state, bag included.
    static void freshPlayer() {
        varnholt::GameUtils::resetMyInfo();
        my().init();
    }
    static void setLevel(int level) { my().setExp(varnholt::StaticData::getWholeLvExp(level)); }
    // An owned hero (server id sid), put to work at `loc` when it is 0 or more
    // (0 makes it the main hero).
    static std::shared_ptr<varnholt::HeroInfo> own(int heroId, int sid, int loc = -1, int grade = 0, int level = 1) {
        auto hero = varnholt::HeroPool::createNewHero(heroId, sid);
        if (grade > 0) hero->setGrade(grade);
        if (level > 1) hero->setExp(varnholt::StaticData::getHeroWholeLvExp(level));
        my().addHero(hero, false);
        if (loc == 0)
            my().setMainHero(sid);
        else if (loc > 0)
            my().setHeroWorking(sid, true, true, loc);
        return hero;
    }
    static std::shared_ptr<varnholt::HeroSoulInfo> souls(int heroId, int count) {
        my().addHeroSoul(varnholt::HeroPool::createHeroSoul(heroId, count));
        return my().getHeroSoul(heroId);
    }
    // The effect sets, preloaded as the login screen does (cards of grade 5
    // and up play one).
    void loadEffectSets() {
        std::size_t loaded = 0;
        for (const auto& name : varnholt::GamePreLoader::effects())
            varnholt::SkeletonLoader(
                "res/sheet/effect/" + name, name, [&] { ++loaded; }, false, true);
        for (int i = 0; i < 100 && loaded < varnholt::GamePreLoader::effects().size(); ++i) hs.runtime().advance(16);
        EXPECT_EQ(loaded, varnholt::GamePreLoader::effects().size());
    }
    static void items(int id, int count) { my().addShopItem(std::make_shared<varnholt::ShopItemInfo>(id, count), true); }

    // The hero screen entered through the screen manager, its tab built.
    std::shared_ptr<varnholt::HeroListPanel> enterHeroList(std::any data = {}) {
        using Q = varnholt::QelPanelManager;
        Q::setPanelState(Q::STATE_HERO_LIST, std::move(data));
        hs.runtime().advance(150);
        return shownHeroList();
    }
    static std::shared_ptr<varnholt::HeroListPanel> shownHeroList() {
        using Q = varnholt::QelPanelManager;
        if (!Q::hasPanel(Q::PANEL_HERO_LIST)) return nullptr;
        return std::dynamic_pointer_cast<varnholt::HeroListPanel>(Q::getPanel(Q::PANEL_HERO_LIST));
    }
    void chooseTab(varnholt::HeroListPanel& panel, int tab) {
        tap(*panel.indexBtns()[std::size_t(tab)]);  // past the build's delay too
    }
};
using HeroListFixture = HeroListFixtureOf<960>;
