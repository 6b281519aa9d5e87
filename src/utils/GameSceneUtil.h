#pragma once
// The battle launcher: starts and ends every battle. A battle state of the
// screen manager calls one show entry with its data; the launcher fills the
// one battle description (vo) for the game type, from a level file through its
// storage cache or from the type's generator, copies the player's values into
// the in-battle data (myInfoDatas), loads the battle's resources five at a
// time behind the loading view, builds the scene and switches the music. It
// also restarts a battle without reloading (reGame), releases everything when
// the registry tears the battle down (hideGame) and refreshes the cache copy of
// a level file that a data update brought.
//
// Level cache: a level file's copy in the storage folder at its path without
// ".xml", in the table caches' layout (random byte, the version tag, two
// random bytes, the zlib stream of the text). It is rebuilt when missing, of
// another version, or when a data update brings the file.
//
// Decisions: a launch that cannot go on (a missing level file, a cache that
// cannot be written, inflated or parsed, a sheet or skeleton set that is
// missing, empty or does not decode, resources that do not arrive within
// loadTimeoutSeconds) hides the loading views, says so in the shared Alert and
// returns the player to the screen before; a damaged cache copy is deleted so
// that the next launch rebuilds it. Completions of an abandoned launch are
// ignored.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/vo/PreGameLoadingData.h"

namespace varnholt {

class GameScene;
class GameSceneVO;
class HeroInfo;
class IBattleHud;
class MyInGameDataInfo;

class GameSceneUtil {
public:
    GameSceneUtil() = delete;

    // Loads started together.
    static constexpr int BLOCK_RES_COUNT = 5;
    static inline const std::string MSG_LOAD_FAILED = "战斗加载失败，请稍后再试。";
    static inline const std::string TUTORIAL_LOADING_TEXT = "大丈夫生于乱世，当带三尺剑立不世之功。";

    // assistInfo: a std::shared_ptr<PlayerInfo> (or empty). param: a
    // std::vector<GameSceneVO::PvpParam> (empty: the table's values). bossList:
    // a std::vector<std::shared_ptr<HeroInfo>>.
    static void showGameScene(int groupID, int levelID, const std::any& assistInfo, bool isHardMode);
    static void showWoodMan(int groupID, int levelID);
    // withLoadingView false (the endless win panel's continue): only the busy
    // spinner while the next level loads over the finished one.
    static void showEndlessGameScene(bool withLoadingView = true);
    static void showTowerGame();
    static void showRaid(int lv, const std::string& key, double hp);
    static void showRaidSouth(int lv, const std::string& key, double hp);
    static void showPvp(const std::string& key, const std::any& param, const std::any& bossList, int pvpLevel,
                        int userLevel);
    // The offline arena opponents: one hero record per id of the
    // configuration's "testHeros" (ids the hero table lacks are skipped with a
    // trace line), at the offline roster's level.
    [[nodiscard]] static std::vector<std::shared_ptr<HeroInfo>> testPvpBossList();
    static void showInstance(int levelID);
    // The scripted opening battle (no screen state starts it).
    static void showTutorialGameScene();

    // The level file of a level-file battle of that type.
    [[nodiscard]] static std::string getLevelPath(const std::string& type, int groupID, int levelID);

    // Brings one level file through its cache copy. fromStorage false: from the
    // application folder, then the battle is set up from it and started. true
    // (a data update): the copy is rebuilt from the file of that path in the
    // storage folder, also over a copy of the current version, and no battle
    // starts; the path must be an update path ("res/data/" + a safe update
    // name + ".xml"), else it is refused with a trace.
    static void loadMapXML(const std::string& path, bool fromStorage = false);
    // The in-battle data for the game type, the resource list, block 0.
    static void startTheGame();
    // The same battle again: the in-battle data refilled, a new scene; nothing
    // is loaded and the description's schedule stays.
    static void reGame();
    // Releases the battle (the registry's teardown calls it): the menu music,
    // the in-battle data, every listed resource, the description's lists, the
    // scene. Nothing without a description.
    static void hideGame();

    // The in-battle data made if needed and filled for the description's game
    // type (the opening battle's, the arena line-up's, else the player's).
    static void fillMyInfoDatas();

    // A launch is loading its resources (the scene is not built yet).
    [[nodiscard]] static bool isLoading() { return _loading; }

    // The battle description; made on first use and reused.
    static inline std::shared_ptr<GameSceneVO> vo;
    // The described battle's game type; "" without a description.
    [[nodiscard]] static const std::string& gameType();
    // The in-battle player data; made on first use and reused.
    static inline std::shared_ptr<MyInGameDataInfo> myInfoDatas;
    // The battle scene on display.
    static inline std::shared_ptr<GameScene> _gameScene;
    // The level and chapter of the story, instance or training battle being
    // set up or played (what its begin request names).
    static inline int _groupID = 0;
    static inline int _levelID = 0;

    // The battle HUD each new scene gets: the shell installs the product's
    // (GameSceneUI). Without one the battle builds and waits at the placement.
    // Tests, the battle driver and tools give the simulator's HUD instead.
    static inline std::function<std::shared_ptr<IBattleHud>()> hudFactory;
    // Loads one listed resource and calls done once (during the call when it
    // is there already); null: the game's loaders by kind. Tests put their own.
    static inline std::function<void(const PreGameLoadingData&, std::function<void()> done)> resourceLoader;
    // Loads one resource of a launch's list (through resourceLoader when set)
    // and calls done once. The battle driver loads a described battle's art
    // with it.
    static void loadResource(const PreGameLoadingData& item, std::function<void()> done);
    // How long a launch waits for its resources (a setting; 0: for ever).
    static inline double loadTimeoutSeconds = 30;

private:
    static void ensureVo();
    static void beginLaunch(const std::string& type, bool withLoadingView = true);
    // Both raids: the boss's level, the per-battle key, its HP from the server.
    static void launchRaid(const std::string& type, int lv, const std::string& key, double hp);
    static void loadBlock();
    static void onResLoaded(unsigned launch);
    static void buildScene();
    static void playBattleMusic();
    static void launchFailed(const std::string& why);
    // The cache copy rebuilt from the source; false (traced) when it failed.
    static bool copyMapFile(const std::string& path, bool fromStorage);

    static inline std::vector<PreGameLoadingData> _loadList;
    static inline int _blockIndex = 0;
    static inline int _blockCount = 0;
    static inline bool _loading = false;
    // Each launch's number: completions and time-outs of an older one are void.
    static inline unsigned _launch = 0;
};

}  // namespace varnholt
