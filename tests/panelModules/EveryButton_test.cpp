// Every popup and screen with buttons, each button tapped while nothing but the
// popup layer or the navigator holds the popup or screen, as in the game. A
// handler that reads its own object after hide(), dispose() or a screen change
// reads freed memory here, which the sanitised test tree stops on.
#include <gtest/gtest.h>

#include <any>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/gameConst/BonusConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/SkillInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"
#include "login/UpdateVersionPanel.h"
#include "login/account/AccountCreatePanel.h"
#include "login/account/AccountInGameCreatePanel.h"
#include "login/account/ChangeAccPswPanel.h"
#include "login/account/UseOldAccPanel.h"
#include "panelModules/cashShop/TimeLimitBuyPanel.h"
#include "panelModules/endlessInfo/AutoEndlessBuyPanel.h"
#include "panelModules/endlessInfo/AutoEndlessProcessPanel.h"
#include "panelModules/heroInfo/HeroInfoDetailPanel.h"
#include "panelModules/heroInfo/SkillInfoPopup.h"
#include "panelModules/heroInfo/UseHeroExpFoodInfoPopup.h"
#include "panelModules/heroList/LianhuaPopupPanel.h"
#include "panelModules/mainMenu/AnnoucementPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/mainMenu/NewServerGiftPopup.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "panelModules/shop/BuyConfirmPanel.h"
#include "panelModules/shop/BuySucPanel.h"
#include "panelModules/skillLvUp/SkillLvUpSuc.h"
#include "panelModules/towerGame/TowerGameDifficultySelectedPanel.h"
#include "panelModules/wallLevelUp/BowLvUpPanel.h"
#include "support/Buttons.h"
#include "support/CaseNames.h"
#include "toolkit/slComponent/IButton.h"
#include "toolkit/slComponent/IPopupable.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/IAppPanel.h"
#include "ui/MyInfoPanel.h"
#include "ui/PlayerInfoPanel.h"
#include "ui/PlayerLvUpPopUp.h"
#include "ui/PvpLvUpPopUp.h"
#include "ui/SettingPanel.h"
#include "ui/TextAlert.h"
#include "ui/TextDetailPanel.h"
#include "ui/bonus/BonusPopup.h"
#include "ui/bonus/MulityBonusPanel.h"
#include "ui/components/infoPopup/ItemDecomposeConfirmPopup.h"
#include "ui/components/infoPopup/ItemImprovePopup.h"
#include "ui/components/infoPopup/ItemImproveSucPopup.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"
#include "ui/components/infoPopup/ShopItemInfoPopup.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;
using Q = QelPanelManager;
using B = BonusConst;

namespace {

// The Sid constants are the keys under which the player's own copies are stored in MyInfo, while
// the others name a kind of hero, item or shop entry. The two bag items need different sids,
// because owned() looks a copy up by its sid alone.
constexpr int kHero = 10001, kHeroSid = 7001, kItem = 11001, kItemSid = 8001, kShopItem = 20001;
// A weapon that can be improved and broken down, so its popups offer every button.
constexpr int kWeapon = 41001, kWeaponSid = 8002;

MyInfo& my() { return GameUtils::myInfo(); }
// Looked up again on each call, so the case tables can mention the hero although they are built
// before a fixture has put one into MyInfo.
std::shared_ptr<HeroInfo> hero() { return my().getHeroBySID(kHeroSid); }
// A bag item, put back when a tap before sold or broke it down.
std::shared_ptr<ItemInfo> owned(int id, int sid) {
    // Adds a copy when the sid is missing and otherwise leaves the bag alone. If the tap at index
    // 0 sells the weapon, the popup opened for index 1 finds no 8002 and gets a new one built from
    // id 41001.
    if (!my().getItemBySID(sid)) my().addItem(std::make_shared<ItemInfo>(id, sid, 0));
    return my().getItemBySID(sid);
}
std::shared_ptr<ItemInfo> weapon() { return owned(kWeapon, kWeaponSid); }
// The hero's souls, stocked again when a tap before used them up.
std::shared_ptr<HeroSoulInfo> souls() {
    // The same stock as the fixture starts with. Only a missing entry is replaced; souls that were
    // partly used are not topped up.
    if (!my().getHeroSoul(kHero)) my().addHeroSoul(HeroPool::createHeroSoul(kHero, 30));
    return my().getHeroSoul(kHero);
}

using vtest::buttons::shownOnStage;

// A popup to test, given as a way to make it rather than as an object: a new popup is built for
// each tap, and the table itself must not own one.
struct PopupCase {
    const char* name;
    std::function<std::shared_ptr<IPopupable>()> make;
};

// A screen to test. `state` is where the navigator is sent and `panel` is the key the screen is
// then fetched by, so the two must belong to the same screen, or the buttons of a different one
// would be tapped.
struct ScreenCase {
    const char* name;
    std::string state;
    std::string panel;
    // Called at each opening, so it sees the player as the last tap left it. std::any keeps the
    // exact type put into it, so a case has to wrap the very type its reader asks for.
    std::function<std::any()> data;
};

// Prepares a player rich enough for the popups and screens, then taps their buttons one by one.
// tapAll() drives a case: for each index tapButton() opens the thing anew, notes where the button
// is, lets go of it and taps that spot. One player serves all taps of a case, which is why the
// case tables restock what a tap may use up.
class EveryButton : public MenuFixture {
protected:
    EveryButton() {
        // Switched off before the player is filled and the menu opens, so everything that follows
        // runs with this one setting.
        ConfigInfo::ISNET = false;
        my().init();
        // Taken from the static data rather than written as a number, so the player's experience
        // follows the level table when that changes.
        my().setExp(StaticData::getWholeLvExp(30));
        my().setGold(1'000'000);
        my().setDiamond(10'000);
        auto hero = HeroPool::createNewHero(kHero, kHeroSid);
        my().addHero(hero, false);
        // Refers to the hero by sid, so it comes after addHero() has put that sid among the
        // player's heroes.
        my().setMainHero(kHeroSid);
        my().addItem(std::make_shared<ItemInfo>(kItem, kItemSid, 0));
        my().addItem(std::make_shared<ItemInfo>(kWeapon, kWeaponSid, 0));
        my().addShopItem(std::make_shared<ShopItemInfo>(kShopItem, 5), true);
        my().addHeroSoul(HeroPool::createHeroSoul(kHero, 30));
        // A battle a button starts waits for resources that never come.
        GameSceneUtil::resourceLoader = [](const PreGameLoadingData&, std::function<void()>) {};
        // The player is complete by now, so whatever the menu reads while it opens is already
        // there.
        enterMenu();
        // The loop has to be run by hand for a screen change to finish. This fixture allows 300
        // after a screen change, 400 after a tap and 50 after clearing up.
        hs.runtime().advance(300);
    }
    // The loader, the scene data and the popup layer are static and outlive the fixture, so they
    // are put back here; otherwise the next test would start with this one's stub and leftovers.
    ~EveryButton() override {
        clearUp();
        TextAlert::clear();  // the toasts of every tap, kept from the tests after
        GameSceneUtil::resourceLoader = nullptr;
        // Hidden while vo and myInfoDatas are still set; they are cleared only afterwards, so that
        // hiding the game can still find them.
        GameSceneUtil::hideGame();
        GameSceneUtil::vo = nullptr;
        GameSceneUtil::myInfoDatas = nullptr;
    }

    // What a tap may have left: popups, boxes, the spinner.
    void clearUp() {
        Alert::clear();
        ConfirmPanel::hide();
        LoadingSpinner::hide();
        PopupManager::removeAll(true);
        // Gives anything the removals put off to a later turn its time to run before the next
        // popup or screen opens.
        hs.runtime().advance(50);
    }

    // Taps the button at `index` of what `open` shows, with no reference held
    // here. Returns false when there is no such button; `reached` tells whether
    // a touch at its middle reaches it.
    bool tapButton(const std::function<std::shared_ptr<engine::DisplayObject>()>& open, std::size_t index,
                   bool& reached) {
        // Only these two numbers outlive the block below. A tap needs a point and not the button,
        // and that is what lets each reference go before the touch is sent.
        double x = 0, y = 0;
        {
            // `root` and `buttons` hold strong references, so they live in a block of their own.
            // Once it closes, the popup layer or the navigator is the owner left, and a handler
            // that makes it let go really destroys the object.
            auto root = open();
            // Counts as having no button at all: the loop in tapAll() stops at index 0 with
            // nothing tapped from it.
            if (!root) return false;
            std::vector<std::shared_ptr<engine::DisplayObject>> buttons;
            vtest::buttons::collect(root, buttons);
            // Ends the loop in tapAll(): with three buttons, indexes 0 to 2 are tried and 3
            // returns false. An index means the same button from one opening to the next only as
            // long as the tree is built in the same order. This return skips clearUp(), so what
            // was opened stays up until the caller clears it.
            if (index >= buttons.size()) return false;
            const auto& button = buttons[index];
            std::tie(x, y) = vtest::centreOf(*button);
            // Has to be asked while the button still exists. It is set only when there is a button
            // at `index`, so the caller may read it only after a true result.
            reached = vtest::buttons::reaches(hs.stage(), *button, x, y);
        }
        // A hidden or covered button is not tapped, since no player could press it, yet the
        // function still returns true so that the buttons after it get their turn.
        if (reached) {
            touch.tap(x, y);
            // Runs the animations and delayed calls the handler started, so a late use of a
            // destroyed object shows up within this tap and not in a later case.
            hs.runtime().advance(400);
        }
        clearUp();
        return true;
    }

    // A tap on the shared dim mask beside what `open` shows, with no reference
    // held here; false when the mask is not there to take it.
    bool tapMask(const std::function<std::shared_ptr<engine::DisplayObject>()>& open) {
        const auto& mask = PopupManager::getInstance().overlapMask();
        bool reached = false;
        {
            auto root = open();
            // The checks run left to right, so a missing root or mask is never dereferenced. The
            // point (2, 2) lies by the stage's corner, and the mask itself must be what a touch
            // there hits: a popup that covers the corner, or a mask that is not shown, gives false
            // and no tap.
            reached = root && mask && shownOnStage(*mask) && hs.stage().hitTest({2, 2}) == mask.get();
        }
        if (reached) {
            // The same point that was just tested; another could land on the popup.
            touch.tap(2, 2);
            hs.runtime().advance(400);
        }
        clearUp();
        return reached;
    }

    // Runs every button of every case (and the mask beside a popup); each case
    // must offer at least one tap that a touch reaches.
    void tapAll(const char* name, const std::function<std::shared_ptr<engine::DisplayObject>()>& open,
                bool andTheMask = false) {
        // Adds the case's name to any failure reported from the taps below.
        SCOPED_TRACE(name);
        int tapped = 0;
        bool reached = false;
        // The call stands in the loop's condition, so `reached` is fresh each time the body reads
        // it. A popup with two buttons, one of them covered, and a free mask ends with `tapped` at
        // 2.
        for (std::size_t i = 0; tapButton(open, i, reached); ++i)
            if (reached) ++tapped;
        // The && keeps a screen from being opened once more for a mask it does not have.
        if (andTheMask && tapMask(open)) ++tapped;
        // Without this check a case that opened nothing, or whose buttons were all covered, would
        // pass without testing anything.
        EXPECT_GT(tapped, 0) << name << ": no button reached by a touch";
        // Back to the menu, as the next case starts.
        Q::setToMain();
        // The wait comes before clearUp(), so a popup that appears on the way back to the menu is
        // swept away as well.
        hs.runtime().advance(300);
        clearUp();
    }
};

// Runs while GoogleTest registers the tests, before any fixture exists. Anything that needs the
// player or the static data therefore belongs inside a case's lambda.
std::vector<PopupCase> popupCases() {
    return {
        {"BonusPopup equip (宝物列表)", [] { return std::make_shared<BonusPopup>(B::TYPE_EQUIP, kItem, 1); }},
        {"BonusPopup hero (武将列表)", [] { return std::make_shared<BonusPopup>(B::TYPE_HERO, kHero, 1); }},
        {"MulityBonusPanel",
         [] {
             // One entry without an item and one that names kItem, so the panel is given both
             // kinds.
             return std::make_shared<MulityBonusPanel>(
                 BonusList{BonusEntry{B::TYPE_GOLD, 0, 0, 10}, BonusEntry{B::TYPE_EQUIP, kItem, 1, 1}});
         }},
        {"TextDetailPanel", [] { return std::make_shared<TextDetailPanel>("说明", "一段说明"); }},
        {"SettingPanel", [] { return std::make_shared<SettingPanel>(); }},
        {"SettingPanel before login", [] { return std::make_shared<SettingPanel>(true); }},
        {"MyInfoPanel", [] { return std::make_shared<MyInfoPanel>(); }},
        {"PlayerInfoPanel",
         [] {
             // A default-built player and not one from MyInfo, so the panel is opened on blank
             // data.
             auto player = std::make_shared<PlayerInfo>();
             return std::make_shared<PlayerInfoPanel>(player, true);
         }},
        {"PlayerLvUpPopUp", [] { return std::make_shared<PlayerLvUpPopUp>(1, 10); }},
        {"PvpLvUpPopUp", [] { return std::make_shared<PvpLvUpPopUp>(); }},
        {"ItemInfoPopup", [] { return std::make_shared<ItemInfoPopup>(owned(kItem, kItemSid), true); }},
        {"ItemInfoPopup of a weapon", [] { return std::make_shared<ItemInfoPopup>(weapon(), true); }},
        {"ItemInfoPopup from hero details", [] { return std::make_shared<ItemInfoPopup>(weapon(), true, true, 1); }},
        {"ItemImprovePopup", [] { return std::make_shared<ItemImprovePopup>(weapon()); }},
        {"ItemImproveSucPopup", [] { return std::make_shared<ItemImproveSucPopup>(weapon()); }},
        {"ItemDecomposeConfirmPopup", [] { return std::make_shared<ItemDecomposeConfirmPopup>(weapon()); }},
        {"ShopItemInfoPopup",
         [] { return std::make_shared<ShopItemInfoPopup>(std::make_shared<ShopItemInfo>(kShopItem, 5), true); }},
        {"SkillInfoPopup", [] { return std::make_shared<SkillInfoPopup>(hero()->skillInfo(), true); }},
        {"SkillLvUpSuc",
         [] {
             return std::make_shared<SkillLvUpSuc>(hero()->skillInfo(), 10, kHeroSid, std::vector<int>{kHero},
                                                   std::vector<int>{1});
         }},
        {"HeroInfoDetailPanel", [] { return std::make_shared<HeroInfoDetailPanel>(kHero); }},
        {"UseHeroExpFoodInfoPopup", [] { return std::make_shared<UseHeroExpFoodInfoPopup>(hero()); }},
        {"LianhuaPopupPanel", [] { return std::make_shared<LianhuaPopupPanel>(souls()); }},
        {"BuyConfirmPanel",
         [] {
             // Looked up when the popup is made, so building the table does not depend on the
             // static data being loaded.
             const auto sds = StaticData::getShopItem(kShopItem);
             return std::make_shared<BuyConfirmPanel>(sds, 10);
         }},
        {"BuySucPanel", [] { return std::make_shared<BuySucPanel>("新手宝箱"); }},
        {"BowLvUpPanel", [] { return std::make_shared<BowLvUpPanel>(); }},
        {"TimeLimitBuyPanel", [] { return std::make_shared<TimeLimitBuyPanel>(); }},
        {"AutoEndlessBuyPanel", [] { return std::make_shared<AutoEndlessBuyPanel>(); }},
        {"AutoEndlessProcessPanel", [] { return std::make_shared<AutoEndlessProcessPanel>(1); }},
        {"TowerGameDifficultySelectedPanel", [] { return std::make_shared<TowerGameDifficultySelectedPanel>(); }},
        {"NewServerGiftPopup", [] { return std::make_shared<NewServerGiftPopup>(); }},
        {"AnnoucementPanel", [] { return std::make_shared<AnnoucementPanel>(); }},
        {"UpdateVersionPanel", [] { return std::make_shared<UpdateVersionPanel>("新版本", "内容", true, [] {}); }},
        {"AccountCreatePanel", [] { return std::make_shared<AccountCreatePanel>(); }},
        {"AccountInGameCreatePanel", [] { return std::make_shared<AccountInGameCreatePanel>(); }},
        {"ChangeAccPswPanel", [] { return std::make_shared<ChangeAccPswPanel>(); }},
        {"UseOldAccPanel", [] { return std::make_shared<UseOldAccPanel>("a@b.cn"); }},
    };
}

// Registered in the same early way as popupCases(), so hero() is called only within the data
// lambdas.
std::vector<ScreenCase> screenCases() {
    // For the screens that are opened without data; each case keeps its own copy of this lambda.
    const auto none = [] { return std::any{}; };
    return {
        {"main menu", Q::STATE_MAIN_MENU, Q::PANEL_MAIN_MENU, none},
        {"chapter", Q::STATE_LEVEL_SELECTED, Q::PANEL_LEVEL_SELECTE,
         [] { return std::any(LevelSelectedStateData{1, 0}); }},
        {"tavern", Q::STATE_SHOP, Q::PANEL_SHOP, none},
        {"hero list", Q::STATE_HERO_LIST, Q::PANEL_HERO_LIST, none},
        {"bag", Q::STATE_ITEM_LIST, Q::PANEL_ITEM_LIST, none},
        {"hero details", Q::STATE_HERO_INFO, Q::PANEL_HERO_INFO,
         [] { return std::any(HeroInfoStateData{hero(), {kHeroSid}, true, true}); }},
        {"wall", Q::STATE_WALL_LEVELUP, Q::PANEL_WALL_LEVELUP, none},
        {"cash shop", Q::STATE_CASH_SHOP, Q::PANEL_CASH_SHOP, none},
        {"manual", Q::STATE_GAME_MANUAL, Q::PANEL_GAME_MANUAL, none},
        {"rankings", Q::STATE_RANK_LIST, Q::PANEL_RANK_LIST, none},
        {"skill level-up", Q::STATE_SKILL_LEVELUP, Q::PANEL_SKILL_LEVELUP,
         [] { return std::any(hero()->skillInfo()); }},
        {"activities", Q::STATE_GAME_EVENT, Q::PANEL_GAME_EVENT, [] { return std::any(GameEventStateData{}); }},
        {"endless", Q::STATE_ENDLESS_INFO, Q::PANEL_ENDLESS_INFO, none},
        {"endless daily bonus", Q::STATE_ENDLESS_DAILY_BONUS, Q::PANEL_ENDLESS_DAILY_BONUS, none},
        {"hero evolution", Q::STATE_HERO_EVO, Q::PANEL_HERO_EVO, [] { return std::any(hero()); }},
        {"friends", Q::STATE_FRIENDS, Q::PANEL_FRIENDS, none},
        {"main-hero skills", Q::STATE_JUNJI, Q::PANEL_JUNJI, none},
        {"raid", Q::STATE_RAID, Q::PANEL_RAID, none},
        {"southern raid", Q::STATE_RAID_SOUTH_MAN, Q::PANEL_RAID_SOUNTH_MAN, none},
        {"hero picker", Q::STATE_SELECT_HERO_IN_LIST, Q::PANEL_SELECT_HERO_IN_LIST,
         [] { return std::any(nlohmann::json{{"count", 1}, {"flag", SelectHeroInListPanel::MAIN_HERO}}); }},
        {"instance", Q::STATE_INSTANCE, Q::PANEL_INSTANCE, none},
        {"exchange code", Q::STATE_EXCHANGECODE, Q::PANEL_EXCHANGECODE, none},
        {"assist friend", Q::STATE_SELECT_ASSIST_FRIEND, Q::PANEL_SELECT_ASSIST_FRIEND, none},
        {"wall talents", Q::STATE_WALL_TALENT, Q::PANEL_WALL_TALENT, none},
        {"quests", Q::STATE_QUEST_REWARD, Q::PANEL_QUEST_REWARD, none},
        {"tower", Q::STATE_TOWER_GAME_INFO, Q::PANEL_TOWER_GAME_INFO, none},
        {"tower shop", Q::STATE_TOWER_GAME_SHOP, Q::PANEL_TOWER_GAME_SHOP, none},
        {"tower rankings", Q::STATE_TOWER_GAME_RANKLIST, Q::PANEL_TOWER_GAME_RANKLIST, none},
        {"arena", Q::STATE_PVP_INFO, Q::PANEL_PVP_INFO, none},
    };
}

// Every case gets a new fixture and with it a newly filled player, so what one popup's buttons
// spend does not reach the next popup.
class EveryPopupButton : public EveryButton, public ::testing::WithParamInterface<PopupCase> {};

// Opens a popup by making and showing it, and asks tapAll() for the mask tap too.
TEST_P(EveryPopupButton, IsSafeWithOnlyThePopupLayerHoldingThePopup) {
    const auto& c = GetParam();
    tapAll(c.name, [&c]() -> std::shared_ptr<engine::DisplayObject> {
        auto popup = c.make();
        // Shown before it is returned, so the popup layer already holds it when the caller drops
        // its reference. Otherwise it would be gone before the tap.
        popup->show();
        // IPopupable is not itself a display object, hence the cast. It shares ownership with
        // `popup`, and gives null for a popup that is not a display object, which tapButton()
        // treats as having no buttons.
        return std::dynamic_pointer_cast<engine::DisplayObject>(popup);
    }, true);
}

class EveryScreenButton : public EveryButton, public ::testing::WithParamInterface<ScreenCase> {};

// Opens a screen through the navigator, which goes on holding it after the lambda's pointer is
// dropped. No mask tap is asked for here.
TEST_P(EveryScreenButton, IsSafeWithOnlyTheNavigatorHoldingTheScreen) {
    const auto& c = GetParam();
    tapAll(c.name, [this, &c]() -> std::shared_ptr<engine::DisplayObject> {
        // A tap may have led to any other screen, so each opening starts again from the main menu
        // and enters the screen the same way.
        Q::setToMain();
        hs.runtime().advance(300);
        Q::setPanelState(c.state, c.data());
        hs.runtime().advance(300);
        // Removes popups that came up on entering, which would otherwise cover the screen's
        // buttons and make them count as out of reach.
        clearUp();
        return std::dynamic_pointer_cast<engine::DisplayObject>(Q::getPanel(c.panel));
    });
}

// GoogleTest takes each test's name from caseName and refuses duplicates, so a new case must come
// out of it with a name of its own.
INSTANTIATE_TEST_SUITE_P(Popups, EveryPopupButton, ::testing::ValuesIn(popupCases()), vtest::caseName<PopupCase>);
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenButton, ::testing::ValuesIn(screenCases()), vtest::caseName<ScreenCase>);

}  // namespace
