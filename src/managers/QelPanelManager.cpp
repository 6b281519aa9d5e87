/*
 * Switches the game between its screens by keeping a stack of state names, each with the data it
 * was opened with. setPanelState() hands a request, at once or after a short delay, to
 * showState(), which pushes it and either looks the state up in a table to set backdrop, panel and
 * status bar, or starts a battle scene. getPanel() builds a panel on first use and caches it under
 * its name. Going back pops the stack and opens the entry below through setPanelState() again. The
 * functions share the one State object behind st().
 */
#include "managers/QelPanelManager.h"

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

// One choice for two layers: showState() shows or removes the base and the paper background
// together.
enum class Backdrop { Shown, Removed };
// Left means that showState() does not touch the bar, so it stays as the previous state had it.
enum class Bar { Shown, Removed, Left };
// The atlases a screen draws from: none (the login and onboarding screens bring
// their own), the main UI alone, the main UI with the icons, or those with the
// first atlas (the main menu).
enum class Art { None, MainUI, Menu, MainMenu };

using PanelMaker = std::shared_ptr<IAppPanel> (*)(const std::string& name);

// Gives each panel class a function of the same signature, so that the table can hold plain
// function pointers.
template <class Panel>
std::shared_ptr<IAppPanel> makePanel(const std::string& name) {
    return std::make_shared<Panel>(name);
}

// state and panel are references, so a row must name strings that live as long as the table; a
// literal would make a temporary and leave them dangling.
struct MenuState {
    const std::string& state;
    const std::string& panel;
    const char* className;
    Backdrop backdrop;
    Bar statusBar;
    PanelMaker make;
    Art art;
    const char* who;  // the screen's name in trace lines
};

// The menu states: panel, class, backdrop, status bar, and what builds the
// screen from which atlases.
const std::vector<MenuState>& menuStates() {
    using B = Backdrop;
    // A menu screen is described by its one row here; init() and showState() take what they need
    // from it. The table is built once and never changes, so the pointers returned by the find
    // functions and the references captured in init() stay valid.
    static const std::vector<MenuState> table = {
        {Q::STATE_LOGIN, Q::PANEL_LOGIN, "LoginPanel", B::Removed, Bar::Left, makePanel<LoginPanel>, Art::None,
         "login screen"},
        {Q::STATE_CREATE_PLAYER, Q::PANEL_CREATE_PLAYER, "CreatePlayerPanel", B::Shown, Bar::Left,
         makePanel<CreatePlayerPanel>, Art::None, "nickname screen"},
        {Q::STATE_HERO_SELECTED, Q::PANEL_HERO_SELECTED, "HeroSelectedPanel", B::Shown, Bar::Left,
         makePanel<HeroSelectedPanel>, Art::None, "starter hero choice"},
        {Q::STATE_MAIN_MENU, Q::PANEL_MAIN_MENU, "MainMenuPanel", B::Removed, Bar::Shown, makePanel<MainMenuPanel>,
         Art::MainMenu, "main menu"},
        {Q::STATE_LEVEL_SELECTED, Q::PANEL_LEVEL_SELECTE, "LevelSelectedPanel", B::Shown, Bar::Shown,
         makePanel<LevelSelectedPanel>, Art::Menu, "chapter panel"},
        {Q::STATE_SHOP, Q::PANEL_SHOP, "ShopPanel", B::Shown, Bar::Shown, makePanel<ShopPanel>, Art::Menu, "tavern"},
        {Q::STATE_HERO_LIST, Q::PANEL_HERO_LIST, "HeroListPanel", B::Shown, Bar::Shown, makePanel<HeroListPanel>,
         Art::Menu, "hero list"},
        {Q::STATE_ITEM_LIST, Q::PANEL_ITEM_LIST, "ItemListPanel", B::Shown, Bar::Shown, makePanel<ItemListPanel>,
         Art::Menu, "bag"},
        {Q::STATE_HERO_INFO, Q::PANEL_HERO_INFO, "HeroInfoPanel", B::Shown, Bar::Shown, makePanel<HeroInfoPanel>,
         Art::Menu, "hero details"},
        {Q::STATE_WALL_LEVELUP, Q::PANEL_WALL_LEVELUP, "WallLevelUpPanel", B::Shown, Bar::Shown,
         makePanel<WallLevelUpPanel>, Art::Menu, "wall screen"},
        {Q::STATE_CASH_SHOP, Q::PANEL_CASH_SHOP, "CashShopPanel", B::Shown, Bar::Shown, makePanel<CashShopPanel>,
         Art::MainUI, "cash shop"},
        {Q::STATE_GAME_MANUAL, Q::PANEL_GAME_MANUAL, "GameManualPanel", B::Shown, Bar::Shown,
         makePanel<GameManualPanel>, Art::Menu, "collection manual"},
        {Q::STATE_RANK_LIST, Q::PANEL_RANK_LIST, "RankListPanel", B::Shown, Bar::Shown, makePanel<RankListPanel>,
         Art::Menu, "rankings"},
        {Q::STATE_SKILL_LEVELUP, Q::PANEL_SKILL_LEVELUP, "SkillLvUpPanel", B::Shown, Bar::Shown,
         makePanel<SkillLvUpPanel>, Art::Menu, "skill level-up"},
        {Q::STATE_GAME_EVENT, Q::PANEL_GAME_EVENT, "GameEventPanel", B::Removed, Bar::Removed,
         makePanel<GameEventPanel>, Art::Menu, "activity hub"},
        {Q::STATE_ENDLESS_INFO, Q::PANEL_ENDLESS_INFO, "EndlessInfoPanel", B::Shown, Bar::Shown,
         makePanel<EndlessInfoPanel>, Art::Menu, "endless screen"},
        {Q::STATE_ENDLESS_DAILY_BONUS, Q::PANEL_ENDLESS_DAILY_BONUS, "EndlessDailyBonusPanel", B::Shown, Bar::Shown,
         makePanel<EndlessDailyBonusPanel>, Art::Menu, "endless daily ranking"},
        {Q::STATE_HERO_EVO, Q::PANEL_HERO_EVO, "HeroEvoPanel", B::Shown, Bar::Shown, makePanel<HeroEvoPanel>,
         Art::Menu, "hero evolution"},
        {Q::STATE_FRIENDS, Q::PANEL_FRIENDS, "FriendsPanel", B::Shown, Bar::Shown, makePanel<FriendsPanel>,
         Art::Menu, "friends"},
        {Q::STATE_JUNJI, Q::PANEL_JUNJI, "JunjiPanel", B::Shown, Bar::Shown, makePanel<JunjiPanel>, Art::Menu,
         "main-hero skills"},
        {Q::STATE_RAID, Q::PANEL_RAID, "RaidPanel", B::Shown, Bar::Shown, makePanel<RaidPanel>, Art::Menu,
         "first raid"},
        {Q::STATE_RAID_SOUTH_MAN, Q::PANEL_RAID_SOUNTH_MAN, "RaidSouthManPanl", B::Shown, Bar::Shown,
         makePanel<RaidSouthManPanl>, Art::Menu, "second raid"},
        {Q::STATE_SELECT_HERO_IN_LIST, Q::PANEL_SELECT_HERO_IN_LIST, "SelectHeroInListPanel", B::Shown, Bar::Shown,
         makePanel<SelectHeroInListPanel>, Art::Menu, "hero picker"},
        {Q::STATE_INSTANCE, Q::PANEL_INSTANCE, "InstancePanel", B::Shown, Bar::Shown, makePanel<InstancePanel>,
         Art::Menu, "timed instances"},
        {Q::STATE_EXCHANGECODE, Q::PANEL_EXCHANGECODE, "ExchangeCodePanel", B::Shown, Bar::Shown,
         makePanel<ExchangeCodePanel>, Art::MainUI, "redeem code"},
        {Q::STATE_SELECT_ASSIST_FRIEND, Q::PANEL_SELECT_ASSIST_FRIEND, "SelectAssistFriendPanel", B::Shown, Bar::Shown,
         makePanel<SelectAssistFriendPanel>, Art::Menu, "assist choice"},
        {Q::STATE_WALL_TALENT, Q::PANEL_WALL_TALENT, "WallTalentPanel", B::Shown, Bar::Shown,
         makePanel<WallTalentPanel>, Art::Menu, "wall talents"},
        {Q::STATE_QUEST_REWARD, Q::PANEL_QUEST_REWARD, "QuestRewardPanel", B::Shown, Bar::Shown,
         makePanel<QuestRewardPanel>, Art::Menu, "quests"},
        {Q::STATE_TOWER_GAME_INFO, Q::PANEL_TOWER_GAME_INFO, "TowerGameInfoPanel", B::Shown, Bar::Shown,
         makePanel<TowerGameInfoPanel>, Art::Menu, "tower hub"},
        {Q::STATE_TOWER_GAME_SHOP, Q::PANEL_TOWER_GAME_SHOP, "TowerGameShopPanel", B::Shown, Bar::Shown,
         makePanel<TowerGameShopPanel>, Art::Menu, "tower shop"},
        {Q::STATE_TOWER_GAME_RANKLIST, Q::PANEL_TOWER_GAME_RANKLIST, "TowerGameRankListPanel", B::Shown, Bar::Shown,
         makePanel<TowerGameRankListPanel>, Art::Menu, "tower ranking"},
        {Q::STATE_PVP_INFO, Q::PANEL_PVP_INFO, "PvpInfoPanel", B::Shown, Bar::Shown, makePanel<PvpInfoPanel>,
         Art::Menu, "arena"},
    };
    return table;
}

// Null for a state without a menu screen, battle states among them; showState() then goes on to
// isBattleState().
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

// A state added here needs its branch in startBattle() too, or the panels are hidden and no scene
// starts.
bool isBattleState(const std::string& s) {
    return s == Q::STATE_IN_GAME || s == Q::STATE_WOODMAN_GAME || s == Q::STATE_ENDLESS_GAME ||
           s == Q::STATE_TOWER_GAME || s == Q::STATE_RAID_GAME || s == Q::STATE_RAID_SOUTH_GAME ||
           s == Q::STATE_PVP_GAME || s == Q::STATE_INSTANCE_GAME;
}

// These two wait behind the loading spinner in setPanelState(); showState() takes the spinner down
// again.
bool isDelayedState(const std::string& s) { return s == Q::STATE_LEVEL_SELECTED || s == Q::STATE_SELECT_HERO_IN_LIST; }

// states and datas are parallel: entry i of one belongs to entry i of the other, and each push,
// pop, erase and clear is done on both. The backgrounds and the status bar are kept here while off
// the screen, to be shown again without rebuilding.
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

// Created at the first call, so it is ready whichever code asks first.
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
        // Guards the divisions below: a tile no wider than the overlap would give a step of zero
        // or less.
        if (stepX > 0 && th > 0) {
            auto batch = std::make_shared<engine::QuadBatch>();
            // One more column and row than fit whole, so that the far edges are covered. With a
            // tile 123 px wide the step is 100, and a 960 px stage gets 9 + 1 = 10 columns; the
            // last starts at 900 - 23 = 877 and ends at 1000.
            const int cols = static_cast<int>(w / stepX) + 1, rows = static_cast<int>(h / th) + 1;
            // One image serves as a stamp: it is moved and added to the batch at each position, so
            // the tiles are not display objects of their own.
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

// Art::None gives an empty list, which menuArtLoaded() passes without looking at an atlas.
std::vector<std::string> atlasesOf(Art art) {
    switch (art) {
        case Art::None: return {};
        case Art::MainUI: return {TextureManager::ATLAS_MAIN_UI};
        case Art::Menu: return {TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS};
        case Art::MainMenu:
            return {TextureManager::ATLAS_QEL02, TextureManager::ATLAS_MAIN_UI, TextureManager::ATLAS_ICONS};
    }
    return {};
}

// The menu screens' atlases are loaded with the login screen; a screen asked
// for before that is stood in for by its placeholder, which names it.
bool menuArtLoaded(const std::string& who, const std::vector<std::string>& atlases) {
    // Stops at the first missing atlas, so the trace names one even when several are absent.
    for (const auto& atlas : atlases)
        if (!detail::atlasLoaded(atlas)) {
            engine::trace("[" + who + "] the atlas " + atlas + " is not loaded yet, a placeholder stands in");
            return false;
        }
    return true;
}

}  // namespace

// Starts from nothing: factories set through setPanelClass() and cached panels are dropped as
// well. It runs by itself on the first setPanelState(), setPanelClass() or getPanel().
void QelPanelManager::init() {
    auto& s = st();
    s.classMap.clear();
    for (const auto& m : menuStates()) {
        // The atlases are checked when the panel is built, not here, so init() may run before they
        // are loaded. m refers to a row of the static table, so the reference outlives the loop.
        s.classMap.add(m.panel, [&m](const std::string& name) -> std::shared_ptr<IAppPanel> {
            if (!menuArtLoaded(m.who, atlasesOf(m.art)))
                return std::make_shared<PlaceholderPanel>(name, m.state, m.className);
            return m.make(name);
        });
    }
    s.panels.clear();
    s.isInit = true;
}

void QelPanelManager::setPanelClass(const std::string& panelName, PanelFactory factory) {
    // init() clears classMap, so it must come first; run later by another call, it would wipe the
    // factory set here.
    if (!st().isInit) init();
    // Names outside the table and empty factories are ignored. A panel already cached stays in use
    // until it is removed, since getPanel() looks there first.
    if (!findPanel(panelName) || !factory) return;
    st().classMap.add(panelName, std::move(factory));
}

std::string QelPanelManager::panelClassName(const std::string& panelName) {
    // Read from the table, so a factory set by setPanelClass() does not change the answer.
    const auto* m = findPanel(panelName);
    return m ? m->className : "";
}

void QelPanelManager::setPanelState(const std::string& state, std::any data) {
    auto& s = st();
    if (!s.isInit) init();
    // Asking for the state on top does nothing, even with new data; setCurData() replaces the data
    // without a switch. An empty stack gives no value, which equals no name.
    if (state == curState()) return;
    if (!isDelayedState(state)) {
        showState(state, data);
        return;
    }
    // A second request for the state already waiting would push it twice.
    if (s.pending && s.pendingState == state) return;
    LoadingSpinner::show(true, 0.1);
    s.pendingState = state;
    // The data moves into the delayed call and waits there. Nothing is pushed until it fires;
    // until then curState() is whatever the stack already has on top.
    s.pending = engine::Stage::juggler().delayCall(
        [state, data = std::move(data)] {
            // Cleared before showState(): a delayed request made while the screen is being built
            // would otherwise be wiped by the clearing.
            st().pending.reset();
            st().pendingState.clear();
            showState(state, data);
        },
        DELAYED_SWITCH_SECONDS);
}

// Does the switch itself, without comparing with the current state. The order counts: the old
// panels are hidden before the new one is shown, so that it is not hidden with them, and the
// status bar comes after the panel.
void QelPanelManager::showState(const std::string& state, const std::any& data) {
    auto& s = st();
    PopupManager::removeAll();
    // Pushed before the panel is built, so curState(), curData() and lastState() already answer
    // for the new screen inside initData() and show().
    s.states.push_back(state);
    s.datas.push_back(data);
    engine::trace("[set panel state] " + state);
    if (const auto* m = findMenuState(state)) {
        const bool backdrop = m->backdrop == Backdrop::Shown;
        showBaseBG(backdrop, 0);
        showBasePaperBG(backdrop, PAPER_BG_HEIGHT, PAPER_BG_Y);
        hideAllPanel();
        // Null when no class is registered or the factory returned nothing; the status bar is
        // still set below.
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

// The pointer form of any_cast gives null for empty data and for a type other than the exact one
// named, so a wrong struct ends in the trace line and no scene is started. Endless and tower
// battles take no data.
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
        // Both raids take the same struct and the same values; the state only picks the scene.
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

// Drops the current state, then takes the one below off too and asks for it anew. With main menu,
// tavern and bag on the stack, the bag is dropped, the tavern is popped and pushed again, and main
// menu and tavern remain.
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
    // Copies, as the pops below destroy the originals.
    std::string state = s.states.back();
    std::any data = s.datas.back();
    // Left on the stack, the state would equal curState() and setPanelState() would return without
    // showing it.
    s.states.pop_back();
    s.datas.pop_back();
    setPanelState(state, std::move(data));
}

// Clearing first makes the main menu the only entry and lets it open again even when it was
// already on top.
void QelPanelManager::setToMain() {
    st().states.clear();
    st().datas.clear();
    setPanelState(STATE_MAIN_MENU);
}

std::optional<std::string> QelPanelManager::curState() {
    if (st().states.empty()) return std::nullopt;
    return st().states.back();
}

// Returns a copy, so a replaced value has to be put back with setCurData().
std::any QelPanelManager::curData() { return st().datas.empty() ? std::any{} : st().datas.back(); }

void QelPanelManager::setCurData(std::any data) {
    if (!st().datas.empty()) st().datas.back() = std::move(data);
}

// The entry just below the top: with three states, index 3 - 2 = 1.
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

// Removes only the entry nearest the top: of A, B, A the last A goes, and A, B remain. No screen
// is shown or hidden, even when the current state is the one removed.
void QelPanelManager::removeState(const std::string& state) {
    auto& s = st();
    // The test comes before the decrement, so the unsigned index stops after 0 and an empty stack
    // skips the loop.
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
    // What the factory built, a placeholder included, is kept under its name until it is taken out
    // of the cache. A null is not stored, so the next call tries again.
    if (panel) s.panels.add(name, panel);
    return panel;
}

// Only drops the cache entry, without hiding the panel; the next getPanel() builds a new one.
void QelPanelManager::removePanel(const std::string& name) { st().panels.remove(name); }

bool QelPanelManager::hasPanel(const std::string& name) { return st().panels.containsKey(name); }

void QelPanelManager::showBaseBG(bool show, int index) {
    auto& s = st();
    if (!show) {
        if (s.baseBG) UIMananger::remove(s.baseBG.get());
        return;
    }
    if (!s.baseBG) s.baseBG = buildBaseBG();
    // index matters only when the background is added; one already on the screen keeps its place.
    if (UIMananger::contains(s.baseBG.get())) return;
    UIMananger::add(s.baseBG, index);
}

void QelPanelManager::showBasePaperBG(bool show, double height, double y) {
    auto& s = st();
    if (!show) {
        if (s.paperBG) UIMananger::remove(s.paperBG.get());
        return;
    }
    // x is worked out once, when the frame is built, while height and y are set on each showing. A
    // frame 940 px wide on a 960 px stage starts at 10.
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
                // Nothing is stored in this case, so a later call tries again.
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

// Drops the stacks, the cached panels and the display objects, calling neither hide() nor
// UIMananger::remove() on them. classMap and isInit stay, so factories set by setPanelClass()
// survive.
void QelPanelManager::reset() {
    auto& s = st();
    s.states.clear();
    s.datas.clear();
    s.baseBG.reset();
    s.paperBG.reset();
    s.statusBar.reset();
    s.panels.clear();
    if (s.pending) {
        // A call left in the juggler would still fire and push its state onto the emptied stacks.
        engine::Stage::juggler().remove(s.pending.get());
        s.pending.reset();
        s.pendingState.clear();
    }
}

}  // namespace varnholt
