#pragma once
// The navigator of the game after the base start-up: a stack of screen states,
// each with the data object that opened it (empty std::any for none), the
// full-screen panels built on first use and cached by name, the shared screen
// furniture (base background, paper frame and the status bar) and the start of
// every battle.
// Static only.
//
// Entering a state: every popup is taken off (their own hide does not run),
// the entry is pushed, the backdrop is set, every cached panel is hidden and
// the state's panel gets the data and is shown; a battle state calls the
// battle launcher instead. The level selection and the hero picker switch
// 0.1 s after the request behind the busy spinner; a repeated request for the
// state already waiting for its switch is dropped, so it is not pushed twice.
//
// A panel class not built yet is stood in for by a PlaceholderPanel naming the
// state; the class map below says which.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "toolkit/ds/HashMap.h"

namespace engine {
class DisplayObject;
class DelayedCall;
}  // namespace engine

namespace varnholt {

class HeroInfo;
class IAppPanel;
class StatusBar;

// The data objects of the battle states.
struct InGameStateData {
    int groupID = 0;
    int levelID = 0;
    bool isHardMode = false;
    std::any assistInfo;  // the assisting player, or empty
};
struct WoodManStateData {
    int groupID = 0;
    int levelID = 0;
};
struct RaidStateData {
    int lv = 0;
    std::string key;
    double hp = 0;
};
struct PvpStateData {
    std::string key;
    std::any param;
    std::any bossList;
    int pvpLevel = 0;
    int userLevel = 0;
};
struct InstanceStateData {
    int levelID = 0;
};
// The main menu entered with a chapter's story text, rolled before the menu.
struct MainMenuStateData {
    std::string desc;
};
// The chapter panel of a chapter, on one of its levels when levelID is not 0.
struct LevelSelectedStateData {
    int sceneID = 0;
    int levelID = 0;
};
// The hero details of one hero: the heroes the details page through
// (`allList`, hero ids), whether the equipment slots are offered and whether
// the hero is the player's own (false for another player's or a hero not
// owned, which the details only show).
struct HeroInfoStateData {
    std::shared_ptr<HeroInfo> info;
    std::vector<int> allList;
    bool enableEquip = false;
    bool isSelf = false;
};
// The activity hub: the server's activity list (null offline) and the
// activity to open first (none: the first tab).
struct GameEventStateData {
    std::shared_ptr<const nlohmann::json> titles;
    std::optional<int> index;
};

class QelPanelManager {
public:
    QelPanelManager() = delete;

    using PanelFactory = std::function<std::shared_ptr<IAppPanel>(const std::string& panelName)>;

    // ---- screen states ----
    static inline const std::string STATE_LOGIN = "STATE_LOGIN";
    static inline const std::string STATE_CREATE_PLAYER = "STATE_CREATE_PLAYER";
    static inline const std::string STATE_HERO_SELECTED = "STATE_HERO_SELECTED";
    static inline const std::string STATE_MAIN_MENU = "STATE_MAIN_MENU";
    static inline const std::string STATE_LEVEL_SELECTED = "STATE_LEVEL_SELECTED";
    static inline const std::string STATE_SHOP = "STATE_TRAVEN";
    static inline const std::string STATE_HERO_LIST = "STATE_HERO_LIST";
    static inline const std::string STATE_ITEM_LIST = "STATE_ITEM_LIST";
    static inline const std::string STATE_HERO_INFO = "STATE_HERO_INFO";
    static inline const std::string STATE_WALL_LEVELUP = "STATE_WALL_LEVELUP";
    static inline const std::string STATE_CASH_SHOP = "STATE_CASH_SHOP";
    static inline const std::string STATE_GAME_MANUAL = "STATE_GAME_MANUAL";
    static inline const std::string STATE_RANK_LIST = "STATE_RANK_LIST";
    static inline const std::string STATE_SKILL_LEVELUP = "STATE_SKILL_LEVELUP";
    static inline const std::string STATE_GAME_EVENT = "STATE_GAME_EVENT";
    static inline const std::string STATE_ENDLESS_INFO = "STATE_ENDLESS_INFO";
    static inline const std::string STATE_ENDLESS_DAILY_BONUS = "STATE_ENDLESS_DAILY_BONUS";
    static inline const std::string STATE_HERO_EVO = "STATE_HERO_EVO";
    static inline const std::string STATE_FRIENDS = "STATE_FRIENDS";
    static inline const std::string STATE_JUNJI = "STATE_JUNJI";
    static inline const std::string STATE_RAID = "STATE_RAID";
    static inline const std::string STATE_RAID_SOUTH_MAN = "STATE_RAID_SOUTH_MAN";
    static inline const std::string STATE_SELECT_HERO_IN_LIST = "STATE_SELECT_HERO_IN_LIST";
    static inline const std::string STATE_INSTANCE = "STATE_INSTANCE";
    static inline const std::string STATE_EXCHANGECODE = "STATE_EXCHANGECODE";
    static inline const std::string STATE_SELECT_ASSIST_FRIEND = "STATE_SELECT_ASSIST_FRIEND";
    static inline const std::string STATE_WALL_TALENT = "STATE_WALL_TALENT";
    static inline const std::string STATE_QUEST_REWARD = "STATE_QUEST_REWARD";
    static inline const std::string STATE_TOWER_GAME_INFO = "STATE_TOWER_GAME_INFO";
    static inline const std::string STATE_TOWER_GAME_SHOP = "STATE_TOWER_GAME_SHOP";
    static inline const std::string STATE_TOWER_GAME_RANKLIST = "STATE_TOWER_GAME_RANKLIST";
    static inline const std::string STATE_PVP_INFO = "STATE_PVP_INFO";
    // Battle states.
    static inline const std::string STATE_IN_GAME = "STATE_IN_GAME";
    static inline const std::string STATE_WOODMAN_GAME = "STATE_WOODMAN_GAME";
    static inline const std::string STATE_ENDLESS_GAME = "STATE_ENDLESS_GAME";
    static inline const std::string STATE_TOWER_GAME = "STATE_TOWER_GAME";
    static inline const std::string STATE_RAID_GAME = "STATE_RAID_GAME";
    static inline const std::string STATE_RAID_SOUTH_GAME = "STATE_RAID_SOUTH_GAME";
    static inline const std::string STATE_PVP_GAME = "STATE_PVP_GAME";
    static inline const std::string STATE_INSTANCE_GAME = "STATE_INSTANCE_GAME";

    // ---- panel names ----
    static inline const std::string PANEL_LOGIN = "PANEL_LOGIN";
    static inline const std::string PANEL_CREATE_PLAYER = "PANEL_CREATE_PLAYER";
    static inline const std::string PANEL_HERO_SELECTED = "PANEL_HERO_SELECTED";
    static inline const std::string PANEL_MAIN_MENU = "PANEL_MAIN_MENU";
    static inline const std::string PANEL_LEVEL_SELECTE = "PANEL_LEVEL_SELECTE";
    static inline const std::string PANEL_SHOP = "PANEL_TRAVEN";
    static inline const std::string PANEL_HERO_LIST = "PANEL_HERO_LIST";
    static inline const std::string PANEL_ITEM_LIST = "PANEL_ITEM_LIST";
    static inline const std::string PANEL_HERO_INFO = "PANEL_HERO_INFO";
    static inline const std::string PANEL_WALL_LEVELUP = "PANEL_WALL_LEVELUP";
    static inline const std::string PANEL_CASH_SHOP = "PANEL_CASH_SHOP";
    static inline const std::string PANEL_GAME_MANUAL = "PANEL_GAME_MANUAL";
    static inline const std::string PANEL_RANK_LIST = "PANEL_RANK_LIST";
    static inline const std::string PANEL_SKILL_LEVELUP = "PANEL_SKILL_LEVELUP";
    static inline const std::string PANEL_GAME_EVENT = "PANEL_GAME_EVENT";
    static inline const std::string PANEL_ENDLESS_INFO = "PANEL_ENDLESS_INFO";
    static inline const std::string PANEL_ENDLESS_DAILY_BONUS = "PANEL_ENDLESS_DAILY_BONUS";
    static inline const std::string PANEL_HERO_EVO = "PANEL_HERO_EVO";
    static inline const std::string PANEL_FRIENDS = "PANEL_FRIENDS";
    static inline const std::string PANEL_JUNJI = "PANEL_JUNJI";
    static inline const std::string PANEL_RAID = "PANEL_RAID";
    static inline const std::string PANEL_RAID_SOUNTH_MAN = "PANEL_RAID_SOUNTH_MAN";
    static inline const std::string PANEL_SELECT_HERO_IN_LIST = "PANEL_SELECT_HERO_IN_LIST";
    static inline const std::string PANEL_INSTANCE = "PANEL_INSTANCE";
    static inline const std::string PANEL_EXCHANGECODE = "PANEL_EXCHANGECODE";
    static inline const std::string PANEL_SELECT_ASSIST_FRIEND = "PANEL_SELECT_ASSIST_FRIEND";
    static inline const std::string PANEL_WALL_TALENT = "PANEL_WALL_TALENT";
    static inline const std::string PANEL_QUEST_REWARD = "PANEL_QUEST_REWARD";
    static inline const std::string PANEL_TOWER_GAME_INFO = "PANEL_TOWER_GAME_INFO";
    static inline const std::string PANEL_TOWER_GAME_SHOP = "PANEL_TOWER_GAME_SHOP";
    static inline const std::string PANEL_TOWER_GAME_RANKLIST = "PANEL_TOWER_GAME_RANKLIST";
    static inline const std::string PANEL_PVP_INFO = "PANEL_PVP_INFO";

    // The delay of the two slow states, seconds.
    static constexpr double DELAYED_SWITCH_SECONDS = 0.1;
    static constexpr std::uint32_t BASE_BG_COLOR = 0x3E2C23;
    static constexpr int BASE_BG_TILE_OVERLAP = 23;
    static constexpr double PAPER_BG_HEIGHT = 576;
    static constexpr double PAPER_BG_Y = 64;

    // Requests a screen change.
    static void setPanelState(const std::string& state, std::any data = {});
    // Back one screen: the top entry goes, the one below is requested again.
    static void setToLastState();
    // The main menu, with the whole stack forgotten.
    static void setToMain();

    // The top entry's state and data; none while the stack is empty.
    [[nodiscard]] static std::optional<std::string> curState();
    [[nodiscard]] static std::any curData();
    // Replaces the top entry's data in place (nothing on an empty stack).
    static void setCurData(std::any data);
    // The entry below the top; none with fewer than two entries.
    [[nodiscard]] static std::optional<std::string> lastState();
    [[nodiscard]] static std::any lastData();
    // The stack's states, bottom first.
    [[nodiscard]] static const std::vector<std::string>& states();

    // Drops the topmost entry of that state, without a switch.
    static void removeState(const std::string& state);

    // The cached panel of that name, built first when missing (null for a name
    // outside the class map).
    static std::shared_ptr<IAppPanel> getPanel(const std::string& name);
    // Forgets the panel (no hide, no dispose).
    static void removePanel(const std::string& name);
    [[nodiscard]] static bool hasPanel(const std::string& name);

    // The base background at that index of the panel layer (built first);
    // false removes it.
    static void showBaseBG(bool show, int index = 0);
    // The paper frame on top of the panel layer, with that height and y.
    static void showBasePaperBG(bool show, double height = PAPER_BG_HEIGHT, double y = PAPER_BG_Y);
    // The status bar on top of the panel layer (built on its first show);
    // false takes it off. It is never disposed.
    static void showStatusBar(bool show);
    // The one status bar; null before its first show and after reset.
    [[nodiscard]] static std::shared_ptr<StatusBar> statusBar();
    [[nodiscard]] static std::shared_ptr<engine::DisplayObject> baseBG();
    [[nodiscard]] static std::shared_ptr<engine::DisplayObject> paperBG();

    // Empties the stacks and the panel cache and forgets the backdrop and the
    // status bar (without taking them off the screen).
    static void reset();
    // Builds the class map and an empty panel cache (the first request does).
    static void init();

    // The class that stands for a panel name ("LoginPanel" …), "" when none.
    [[nodiscard]] static std::string panelClassName(const std::string& panelName);
    // Lets the class of a panel name take the placeholder's place.
    static void setPanelClass(const std::string& panelName, PanelFactory factory);

private:
    static void showState(const std::string& state, const std::any& data);
    static void hideAllPanel();
    static void startBattle(const std::string& state, const std::any& data);
};

}  // namespace varnholt
