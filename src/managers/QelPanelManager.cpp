#include "managers/QelPanelManager.h"

#include <initializer_list>
#include <utility>

#include "data/gameConst/GameConstData.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "login/LoginPanel.h"
#include "panelModules/cashShop/CashShopPanel.h"
#include "panelModules/endlessInfo/EndlessDailyBonusPanel.h"
#include "panelModules/endlessInfo/EndlessInfoPanel.h"
#include "panelModules/createPlayer/CreatePlayerPanel.h"
#include "panelModules/gameEvent/GameEventPanel.h"
#include "panelModules/exchangeCode/ExchangeCodePanel.h"
#include "panelModules/friends/FriendsPanel.h"
#include "panelModules/gameManual/GameManualPanel.h"
#include "panelModules/junji/JunjiPanel.h"
#include "panelModules/skillLvUp/SkillLvUpPanel.h"
#include "panelModules/heroEvo/HeroEvoPanel.h"
#include "panelModules/heroInfo/HeroInfoPanel.h"
#include "panelModules/heroList/HeroListPanel.h"
#include "panelModules/itemList/ItemListPanel.h"
#include "panelModules/pvpInfo/PvpInfoPanel.h"
#include "panelModules/selectAssistFriend/SelectAssistFriendPanel.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "panelModules/heroSelectedPanel/HeroSelectedPanel.h"
#include "panelModules/instance/InstancePanel.h"
#include "panelModules/raid/RaidPanel.h"
#include "panelModules/raidSouth/RaidSouthManPanl.h"
#include "panelModules/towerGame/TowerGameInfoPanel.h"
#include "panelModules/towerGameShop/TowerGameShopPanel.h"
#include "panelModules/levelSelect/LevelSelectedPanel.h"
#include "panelModules/mainMenu/MainMenuPanel.h"
#include "panelModules/questReward/QuestRewardPanel.h"
#include "panelModules/rankList/RankListPanel.h"
#include "panelModules/shop/ShopPanel.h"
#include "panelModules/towerGameRankList/TowerGameRankListPanel.h"
#include "panelModules/wallLevelUp/WallLevelUpPanel.h"
#include "panelModules/wallTalent/WallTalentPanel.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "ui/IAppPanel.h"
#include "ui/LoadingSpinner.h"
#include "ui/PlaceholderPanel.h"
#include "ui/StatusBar.h"
#include "managers/TextureManager.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/LoadedArt.h"
#include "engine/controls/Scale9Image.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

using Q = QelPanelManager;

enum class Backdrop { Shown, Removed };
enum class Bar { Shown, Removed, Left };

struct MenuState {
    const std::string& state;
    const std::string& panel;
    const char* className;
    Backdrop backdrop;
    Bar statusBar;
};

// The menu states: panel, class, backdrop and status bar.
const std::vector<MenuState>& menuStates() {
    static const std::vector<MenuState> table = {
        {Q::STATE_LOGIN, Q::PANEL_LOGIN, "LoginPanel", Backdrop::Removed, Bar::Left},
        {Q::STATE_CREATE_PLAYER, Q::PANEL_CREATE_PLAYER, "CreatePlayerPanel", Backdrop::Shown, Bar::Left},
        {Q::STATE_HERO_SELECTED, Q::PANEL_HERO_SELECTED, "HeroSelectedPanel", Backdrop::Shown, Bar::Left},
        {Q::STATE_MAIN_MENU, Q::PANEL_MAIN_MENU, "MainMenuPanel", Backdrop::Removed, Bar::Shown},
        {Q::STATE_LEVEL_SELECTED, Q::PANEL_LEVEL_SELECTE, "LevelSelectedPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_SHOP, Q::PANEL_SHOP, "ShopPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_HERO_LIST, Q::PANEL_HERO_LIST, "HeroListPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_ITEM_LIST, Q::PANEL_ITEM_LIST, "ItemListPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_HERO_INFO, Q::PANEL_HERO_INFO, "HeroInfoPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_WALL_LEVELUP, Q::PANEL_WALL_LEVELUP, "WallLevelUpPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_CASH_SHOP, Q::PANEL_CASH_SHOP, "CashShopPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_GAME_MANUAL, Q::PANEL_GAME_MANUAL, "GameManualPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_RANK_LIST, Q::PANEL_RANK_LIST, "RankListPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_SKILL_LEVELUP, Q::PANEL_SKILL_LEVELUP, "SkillLvUpPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_GAME_EVENT, Q::PANEL_GAME_EVENT, "GameEventPanel", Backdrop::Removed, Bar::Removed},
        {Q::STATE_ENDLESS_INFO, Q::PANEL_ENDLESS_INFO, "EndlessInfoPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_ENDLESS_DAILY_BONUS, Q::PANEL_ENDLESS_DAILY_BONUS, "EndlessDailyBonusPanel", Backdrop::Shown,
         Bar::Shown},
        {Q::STATE_HERO_EVO, Q::PANEL_HERO_EVO, "HeroEvoPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_FRIENDS, Q::PANEL_FRIENDS, "FriendsPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_JUNJI, Q::PANEL_JUNJI, "JunjiPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_RAID, Q::PANEL_RAID, "RaidPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_RAID_SOUTH_MAN, Q::PANEL_RAID_SOUNTH_MAN, "RaidSouthManPanl", Backdrop::Shown, Bar::Shown},
        {Q::STATE_SELECT_HERO_IN_LIST, Q::PANEL_SELECT_HERO_IN_LIST, "SelectHeroInListPanel", Backdrop::Shown,
         Bar::Shown},
        {Q::STATE_INSTANCE, Q::PANEL_INSTANCE, "InstancePanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_EXCHANGECODE, Q::PANEL_EXCHANGECODE, "ExchangeCodePanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_SELECT_ASSIST_FRIEND, Q::PANEL_SELECT_ASSIST_FRIEND, "SelectAssistFriendPanel", Backdrop::Shown,
         Bar::Shown},
        {Q::STATE_WALL_TALENT, Q::PANEL_WALL_TALENT, "WallTalentPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_QUEST_REWARD, Q::PANEL_QUEST_REWARD, "QuestRewardPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_TOWER_GAME_INFO, Q::PANEL_TOWER_GAME_INFO, "TowerGameInfoPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_TOWER_GAME_SHOP, Q::PANEL_TOWER_GAME_SHOP, "TowerGameShopPanel", Backdrop::Shown, Bar::Shown},
        {Q::STATE_TOWER_GAME_RANKLIST, Q::PANEL_TOWER_GAME_RANKLIST, "TowerGameRankListPanel", Backdrop::Shown,
         Bar::Shown},
        {Q::STATE_PVP_INFO, Q::PANEL_PVP_INFO, "PvpInfoPanel", Backdrop::Shown, Bar::Shown},
    };
    return table;
}

const MenuState* findMenuState(const std::string& state) {
    for (const auto& m : menuStates())
        if (m.state == state) return &m;
    return nullptr;
}

const MenuState* findPanel(const std::string& panel) {
    for (const auto& m : menuStates())
        if (m.panel == panel) return &m;
    return nullptr;
}

bool isBattleState(const std::string& s) {
    return s == Q::STATE_IN_GAME || s == Q::STATE_WOODMAN_GAME || s == Q::STATE_ENDLESS_GAME ||
           s == Q::STATE_TOWER_GAME || s == Q::STATE_RAID_GAME || s == Q::STATE_RAID_SOUTH_GAME ||
           s == Q::STATE_PVP_GAME || s == Q::STATE_INSTANCE_GAME;
}

bool isDelayedState(const std::string& s) { return s == Q::STATE_LEVEL_SELECTED || s == Q::STATE_SELECT_HERO_IN_LIST; }

struct State {
    std::vector<std::string> states;
    std::vector<std::any> datas;
    HashMap<std::string, std::shared_ptr<IAppPanel>> panels;
    HashMap<std::string, Q::PanelFactory> classMap;
    std::shared_ptr<engine::DisplayObjectContainer> baseBG;
    std::shared_ptr<engine::DisplayObject> paperBG;
    std::shared_ptr<StatusBar> statusBar;
    bool isInit = false;
    // The delayed switch waiting for its 0.1 s, and its state.
    std::shared_ptr<engine::DelayedCall> pending;
    std::string pendingState;
};

State& st() {
    static State s;
    return s;
}

std::shared_ptr<engine::DisplayObjectContainer> buildBaseBG() {
    const double w = GameConstData::STAGE_WIDTH, h = GameConstData::STAGE_HEIGHT;
    auto bg = std::make_shared<engine::Sprite>();
    bg->addChild(std::make_shared<engine::Quad>(w, h, Q::BASE_BG_COLOR));
    if (auto tile = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, "zhuanqiang-bg", "[base background]")) {
        // Neighbouring tiles overlap by 23 px; the first column starts 23 px
        // left of the stage.
        const double tw = tile->width(), th = tile->height();
        const double stepX = tw - Q::BASE_BG_TILE_OVERLAP;
        if (stepX > 0 && th > 0) {
            auto batch = std::make_shared<engine::QuadBatch>();
            const int cols = static_cast<int>(w / stepX) + 1, rows = static_cast<int>(h / th) + 1;
            engine::Image image(tile);
            for (int i = 0; i < cols; ++i)
                for (int j = 0; j < rows; ++j) {
                    image.setPos(stepX * i - Q::BASE_BG_TILE_OVERLAP, th * j);
                    batch->addImage(image);
                }
            bg->addChild(batch);
        }
    }
    bg->flatten();
    bg->setTouchable(false);
    return bg;
}

// The menu screens' atlases are loaded with the login screen; a screen asked
// for before that is stood in for by its placeholder.
bool menuArtLoaded(const std::string& who, std::initializer_list<std::string> atlases) {
    for (const auto& atlas : atlases)
        if (!detail::atlasLoaded(atlas)) {
            engine::trace("[" + who + "] the atlas " + atlas + " is not loaded yet, a placeholder stands in");
            return false;
        }
    return true;
}

// A menu screen on the main UI and icon atlases (the endless screens, the
// rankings, the raids, the tower, the manual and the skill screens); a placeholder
// names it when they did not load.
template <class Panel>
void addMenuPanel(HashMap<std::string, Q::PanelFactory>& classMap, const std::string& panel, const std::string& state,
                  const char* className, const char* who) {
    classMap.add(panel, [state, className, who](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded(who, {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, state, className);
        return std::make_shared<Panel>(name);
    });
}

// The endless screens and the rankings.
void addEndlessAndRankingPanels(HashMap<std::string, Q::PanelFactory>& classMap) {
    addMenuPanel<RankListPanel>(classMap, Q::PANEL_RANK_LIST, Q::STATE_RANK_LIST, "RankListPanel", "rankings");
    addMenuPanel<EndlessInfoPanel>(classMap, Q::PANEL_ENDLESS_INFO, Q::STATE_ENDLESS_INFO, "EndlessInfoPanel",
                                   "endless screen");
    addMenuPanel<EndlessDailyBonusPanel>(classMap, Q::PANEL_ENDLESS_DAILY_BONUS, Q::STATE_ENDLESS_DAILY_BONUS,
                                         "EndlessDailyBonusPanel", "endless daily ranking");
    addMenuPanel<TowerGameRankListPanel>(classMap, Q::PANEL_TOWER_GAME_RANKLIST, Q::STATE_TOWER_GAME_RANKLIST,
                                         "TowerGameRankListPanel", "tower ranking");
}

// The collection manual, the skill level-up and the main-hero skills.
void addHeroSkillAndManualPanels(HashMap<std::string, Q::PanelFactory>& classMap) {
    addMenuPanel<GameManualPanel>(classMap, Q::PANEL_GAME_MANUAL, Q::STATE_GAME_MANUAL, "GameManualPanel",
                                  "collection manual");
    addMenuPanel<SkillLvUpPanel>(classMap, Q::PANEL_SKILL_LEVELUP, Q::STATE_SKILL_LEVELUP, "SkillLvUpPanel",
                                 "skill level-up");
    addMenuPanel<JunjiPanel>(classMap, Q::PANEL_JUNJI, Q::STATE_JUNJI, "JunjiPanel", "main-hero skills");
}

// The tower hub and the tower shop.
void addTowerPanels(HashMap<std::string, Q::PanelFactory>& classMap) {
    addMenuPanel<TowerGameInfoPanel>(classMap, Q::PANEL_TOWER_GAME_INFO, Q::STATE_TOWER_GAME_INFO, "TowerGameInfoPanel",
                                     "tower hub");
    addMenuPanel<TowerGameShopPanel>(classMap, Q::PANEL_TOWER_GAME_SHOP, Q::STATE_TOWER_GAME_SHOP, "TowerGameShopPanel",
                                     "tower shop");
}

}  // namespace

void QelPanelManager::init() {
    auto& s = st();
    s.classMap.clear();
    for (const auto& m : menuStates()) {
        const std::string state = m.state, className = m.className;
        s.classMap.add(m.panel, [state, className](const std::string& name) -> std::shared_ptr<IAppPanel> {
            return std::make_shared<PlaceholderPanel>(name, state, className);
        });
    }
    // The screens built so far take their placeholders' place.
    s.classMap.add(PANEL_LOGIN, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        return std::make_shared<LoginPanel>(name);
    });
    s.classMap.add(PANEL_MAIN_MENU, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        // Its pictures are of the first atlas and the menu atlases, which the
        // login screen loads; before that the placeholder names the screen.
        if (!menuArtLoaded("main menu", {TextureManager::ATLAS_QEL02, TextureManager::ATLAS_MAIN_UI,
                                         TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_MAIN_MENU, "MainMenuPanel");
        return std::make_shared<MainMenuPanel>(name);
    });
    s.classMap.add(PANEL_LEVEL_SELECTE, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("chapter panel", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_LEVEL_SELECTED, "LevelSelectedPanel");
        return std::make_shared<LevelSelectedPanel>(name);
    });
    s.classMap.add(PANEL_HERO_LIST, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("hero list", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_HERO_LIST, "HeroListPanel");
        return std::make_shared<HeroListPanel>(name);
    });
    s.classMap.add(PANEL_ITEM_LIST, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("bag", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_ITEM_LIST, "ItemListPanel");
        return std::make_shared<ItemListPanel>(name);
    });
    s.classMap.add(PANEL_SELECT_HERO_IN_LIST, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("hero picker", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_SELECT_HERO_IN_LIST, "SelectHeroInListPanel");
        return std::make_shared<SelectHeroInListPanel>(name);
    });
    s.classMap.add(PANEL_SELECT_ASSIST_FRIEND, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("assist choice", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_SELECT_ASSIST_FRIEND, "SelectAssistFriendPanel");
        return std::make_shared<SelectAssistFriendPanel>(name);
    });
    s.classMap.add(PANEL_HERO_EVO, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("hero evolution", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_HERO_EVO, "HeroEvoPanel");
        return std::make_shared<HeroEvoPanel>(name);
    });
    s.classMap.add(PANEL_HERO_INFO, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("hero details", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_HERO_INFO, "HeroInfoPanel");
        return std::make_shared<HeroInfoPanel>(name);
    });
    s.classMap.add(PANEL_CREATE_PLAYER, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        return std::make_shared<CreatePlayerPanel>(name);
    });
    s.classMap.add(PANEL_HERO_SELECTED, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        return std::make_shared<HeroSelectedPanel>(name);
    });
    s.classMap.add(PANEL_SHOP, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        for (const auto& atlas : {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS})
            if (!detail::atlasLoaded(atlas)) {
                engine::trace("[tavern] the atlas " + atlas + " is not loaded yet, a placeholder stands in");
                return std::make_shared<PlaceholderPanel>(name, STATE_SHOP, "ShopPanel");
            }
        return std::make_shared<ShopPanel>(name);
    });
    s.classMap.add(PANEL_CASH_SHOP, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("cash shop", {TextureManager::ATLAS_MAIN_UI}))
            return std::make_shared<PlaceholderPanel>(name, STATE_CASH_SHOP, "CashShopPanel");
        return std::make_shared<CashShopPanel>(name);
    });
    s.classMap.add(PANEL_GAME_EVENT, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("activity hub", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_GAME_EVENT, "GameEventPanel");
        return std::make_shared<GameEventPanel>(name);
    });
    s.classMap.add(PANEL_WALL_LEVELUP, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("wall screen", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_WALL_LEVELUP, "WallLevelUpPanel");
        return std::make_shared<WallLevelUpPanel>(name);
    });
    s.classMap.add(PANEL_WALL_TALENT, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("wall talents", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_WALL_TALENT, "WallTalentPanel");
        return std::make_shared<WallTalentPanel>(name);
    });
    s.classMap.add(PANEL_FRIENDS, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("friends", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_FRIENDS, "FriendsPanel");
        return std::make_shared<FriendsPanel>(name);
    });
    s.classMap.add(PANEL_QUEST_REWARD, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("quests", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_QUEST_REWARD, "QuestRewardPanel");
        return std::make_shared<QuestRewardPanel>(name);
    });
    s.classMap.add(PANEL_EXCHANGECODE, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("redeem code", {TextureManager::ATLAS_MAIN_UI}))
            return std::make_shared<PlaceholderPanel>(name, STATE_EXCHANGECODE, "ExchangeCodePanel");
        return std::make_shared<ExchangeCodePanel>(name);
    });
    s.classMap.add(PANEL_INSTANCE, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("timed instances", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_INSTANCE, "InstancePanel");
        return std::make_shared<InstancePanel>(name);
    });
    s.classMap.add(PANEL_PVP_INFO, [](const std::string& name) -> std::shared_ptr<IAppPanel> {
        if (!menuArtLoaded("arena", {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS}))
            return std::make_shared<PlaceholderPanel>(name, STATE_PVP_INFO, "PvpInfoPanel");
        return std::make_shared<PvpInfoPanel>(name);
    });
    addEndlessAndRankingPanels(s.classMap);
    addMenuPanel<RaidPanel>(s.classMap, PANEL_RAID, STATE_RAID, "RaidPanel", "first raid");
    addMenuPanel<RaidSouthManPanl>(s.classMap, PANEL_RAID_SOUNTH_MAN, STATE_RAID_SOUTH_MAN, "RaidSouthManPanl",
                                   "second raid");
    addTowerPanels(s.classMap);
    addHeroSkillAndManualPanels(s.classMap);
    s.panels.clear();
    s.isInit = true;
}

void QelPanelManager::setPanelClass(const std::string& panelName, PanelFactory factory) {
    if (!st().isInit) init();
    if (!findPanel(panelName) || !factory) return;
    st().classMap.add(panelName, std::move(factory));
}

std::string QelPanelManager::panelClassName(const std::string& panelName) {
    const auto* m = findPanel(panelName);
    return m ? m->className : "";
}

void QelPanelManager::setPanelState(const std::string& state, std::any data) {
    auto& s = st();
    if (!s.isInit) init();
    if (state == curState()) return;
    if (!isDelayedState(state)) {
        showState(state, data);
        return;
    }
    // A second request for the state already waiting would push it twice.
    if (s.pending && s.pendingState == state) return;
    LoadingSpinner::show(true, 0.1);
    s.pendingState = state;
    s.pending = engine::Stage::juggler().delayCall(
        [state, data = std::move(data)] {
            st().pending.reset();
            st().pendingState.clear();
            showState(state, data);
        },
        DELAYED_SWITCH_SECONDS);
}

void QelPanelManager::showState(const std::string& state, const std::any& data) {
    auto& s = st();
    PopupManager::removeAll();
    s.states.push_back(state);
    s.datas.push_back(data);
    engine::trace("[set panel state] " + state);
    if (const auto* m = findMenuState(state)) {
        const bool backdrop = m->backdrop == Backdrop::Shown;
        showBaseBG(backdrop, 0);
        showBasePaperBG(backdrop, PAPER_BG_HEIGHT, PAPER_BG_Y);
        hideAllPanel();
        if (auto panel = getPanel(m->panel)) {
            panel->initData(data);
            panel->show();
        }
        if (m->statusBar == Bar::Shown)
            showStatusBar(true);
        else if (m->statusBar == Bar::Removed)
            showStatusBar(false);
    } else if (isBattleState(state)) {
        showBaseBG(false);
        showBasePaperBG(false);
        hideAllPanel();
        startBattle(state, data);
        showStatusBar(false);
    } else {
        engine::trace("[set panel state] no screen for " + state);
    }
    if (state == STATE_LEVEL_SELECTED || state == STATE_SELECT_HERO_IN_LIST || state == STATE_GAME_MANUAL)
        LoadingSpinner::hide();
}

void QelPanelManager::startBattle(const std::string& state, const std::any& data) {
    auto missing = [&state] { engine::trace("[set panel state] " + state + " without its battle data"); };
    if (state == STATE_IN_GAME) {
        if (auto* d = std::any_cast<InGameStateData>(&data))
            GameSceneUtil::showGameScene(d->groupID, d->levelID, d->assistInfo, d->isHardMode);
        else
            missing();
    } else if (state == STATE_WOODMAN_GAME) {
        if (auto* d = std::any_cast<WoodManStateData>(&data))
            GameSceneUtil::showWoodMan(d->groupID, d->levelID);
        else
            missing();
    } else if (state == STATE_ENDLESS_GAME) {
        GameSceneUtil::showEndlessGameScene();
    } else if (state == STATE_TOWER_GAME) {
        GameSceneUtil::showTowerGame();
    } else if (state == STATE_RAID_GAME || state == STATE_RAID_SOUTH_GAME) {
        if (auto* d = std::any_cast<RaidStateData>(&data)) {
            if (state == STATE_RAID_GAME)
                GameSceneUtil::showRaid(d->lv, d->key, d->hp);
            else
                GameSceneUtil::showRaidSouth(d->lv, d->key, d->hp);
        } else {
            missing();
        }
    } else if (state == STATE_PVP_GAME) {
        if (auto* d = std::any_cast<PvpStateData>(&data))
            GameSceneUtil::showPvp(d->key, d->param, d->bossList, d->pvpLevel, d->userLevel);
        else
            missing();
    } else if (state == STATE_INSTANCE_GAME) {
        if (auto* d = std::any_cast<InstanceStateData>(&data))
            GameSceneUtil::showInstance(d->levelID);
        else
            missing();
    }
}

void QelPanelManager::hideAllPanel() {
    // A panel's hide may take it out of the cache: walk a snapshot.
    for (const auto& panel : st().panels.getValues())
        if (panel) panel->hide();
}

void QelPanelManager::setToLastState() {
    auto& s = st();
    if (!s.states.empty()) {
        s.states.pop_back();
        s.datas.pop_back();
    }
    if (s.states.empty()) {
        // Nothing below: the request for "no state" equals the empty current
        // state and is ignored.
        return;
    }
    std::string state = s.states.back();
    std::any data = s.datas.back();
    s.states.pop_back();
    s.datas.pop_back();
    setPanelState(state, std::move(data));
}

void QelPanelManager::setToMain() {
    st().states.clear();
    st().datas.clear();
    setPanelState(STATE_MAIN_MENU);
}

std::optional<std::string> QelPanelManager::curState() {
    if (st().states.empty()) return std::nullopt;
    return st().states.back();
}

std::any QelPanelManager::curData() { return st().datas.empty() ? std::any{} : st().datas.back(); }

void QelPanelManager::setCurData(std::any data) {
    if (!st().datas.empty()) st().datas.back() = std::move(data);
}

std::optional<std::string> QelPanelManager::lastState() {
    const auto& v = st().states;
    if (v.size() < 2) return std::nullopt;
    return v[v.size() - 2];
}

std::any QelPanelManager::lastData() {
    const auto& v = st().datas;
    return v.size() < 2 ? std::any{} : v[v.size() - 2];
}

const std::vector<std::string>& QelPanelManager::states() { return st().states; }

void QelPanelManager::removeState(const std::string& state) {
    auto& s = st();
    for (std::size_t i = s.states.size(); i-- > 0;) {
        if (s.states[i] != state) continue;
        s.states.erase(s.states.begin() + static_cast<std::ptrdiff_t>(i));
        s.datas.erase(s.datas.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

std::shared_ptr<IAppPanel> QelPanelManager::getPanel(const std::string& name) {
    auto& s = st();
    if (!s.isInit) init();
    if (auto* cached = s.panels.find(name); cached && *cached) return *cached;
    // A copy: building a panel may register classes, which can move the map's entries.
    const auto factory = s.classMap.getValue(name);
    if (!factory) {
        engine::trace("[set panel state] no panel class for " + name);
        return nullptr;
    }
    auto panel = factory(name);
    if (panel) s.panels.add(name, panel);
    return panel;
}

void QelPanelManager::removePanel(const std::string& name) { st().panels.remove(name); }

bool QelPanelManager::hasPanel(const std::string& name) { return st().panels.containsKey(name); }

void QelPanelManager::showBaseBG(bool show, int index) {
    auto& s = st();
    if (!show) {
        if (s.baseBG) UIMananger::remove(s.baseBG.get());
        return;
    }
    if (!s.baseBG) s.baseBG = buildBaseBG();
    if (UIMananger::contains(s.baseBG.get())) return;
    UIMananger::add(s.baseBG, index);
}

void QelPanelManager::showBasePaperBG(bool show, double height, double y) {
    auto& s = st();
    if (!show) {
        if (s.paperBG) UIMananger::remove(s.paperBG.get());
        return;
    }
    if (!s.paperBG) {
        s.paperBG = Scale9ImageFactory::getPaperFrame(GameConstData::STAGE_WIDTH, static_cast<int>(height));
        if (!s.paperBG) return;
        s.paperBG->setX((GameConstData::STAGE_WIDTH - s.paperBG->width()) / 2);
    }
    s.paperBG->setHeight(height);
    s.paperBG->setY(y);
    UIMananger::add(s.paperBG);  // nothing when it is there already
}

void QelPanelManager::showStatusBar(bool show) {
    auto& s = st();
    if (!show) {
        if (s.statusBar) UIMananger::remove(s.statusBar.get());
        return;
    }
    if (!s.statusBar) {
        // Its pictures are of the menu and icon atlases, loaded with the login screen.
        for (const auto& atlas : {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS})
            if (!detail::atlasLoaded(atlas)) {
                engine::trace("[status bar] the atlas " + atlas + " is not loaded yet, no bar");
                return;
            }
        s.statusBar = std::make_shared<StatusBar>();
    }
    // Off and on again, so that it lies over the panel just shown.
    UIMananger::remove(s.statusBar.get());
    UIMananger::add(s.statusBar);
}

std::shared_ptr<StatusBar> QelPanelManager::statusBar() { return st().statusBar; }

std::shared_ptr<engine::DisplayObject> QelPanelManager::baseBG() { return st().baseBG; }
std::shared_ptr<engine::DisplayObject> QelPanelManager::paperBG() { return st().paperBG; }

void QelPanelManager::reset() {
    auto& s = st();
    s.states.clear();
    s.datas.clear();
    s.baseBG.reset();
    s.paperBG.reset();
    s.statusBar.reset();
    s.panels.clear();
    if (s.pending) {
        engine::Stage::juggler().remove(s.pending.get());
        s.pending.reset();
        s.pendingState.clear();
    }
}

}  // namespace varnholt
