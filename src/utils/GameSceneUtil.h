#pragma once
// The battle launcher: one entry per battle state of the screen manager. The
// battle set-up is not built yet; each entry notes the request in the trace.
// It holds the description of the battle (vo), the in-battle player data
// (myInfoDatas) and the scene on display, and releases the battle when the
// registry tears it down (hideGame). The level-file cache serves the data
// update already.
#include <any>
#include <memory>
#include <string>

namespace varnholt {

class GameScene;
class GameSceneVO;
class MyInGameDataInfo;

class GameSceneUtil {
public:
    GameSceneUtil() = delete;

    static void showGameScene(int groupID, int levelID, const std::any& assistInfo, bool isHardMode);
    static void showWoodMan(int groupID, int levelID);
    static void showEndlessGameScene();
    static void showTowerGame();
    static void showRaid(int lv, const std::string& key, double hp);
    static void showRaidSouth(int lv, const std::string& key, double hp);
    static void showPvp(const std::string& key, const std::any& param, const std::any& bossList, int pvpLevel,
                        int userLevel);
    static void showInstance(int levelID);

    // The level file's cache copy (the table caches' layout, at the path
    // without ".xml"). With fromStorage (a data update) the copy is rebuilt
    // from the file of that path in the storage folder, also over a copy of
    // the current version, and no battle starts. The battle start's road
    // (from the application folder, then the battle) comes with the battle.
    static void loadMapXML(const std::string& path, bool fromStorage = false);

    // Releases the battle (the registry's teardown calls it): disposes the
    // in-battle data, takes the scene off the display with disposal and
    // forgets it. Nothing when no battle was shown. The music and the release
    // of the battle's resources join with the launcher.
    static void hideGame();

    // The battle description; made on first use and reused.
    static inline std::shared_ptr<GameSceneVO> vo;
    // The in-battle player data; made on first use and reused.
    static inline std::shared_ptr<MyInGameDataInfo> myInfoDatas;
    // The level and chapter of the story or training battle being set up or
    // played (what its begin request names).
    static inline int _levelID = 0;
    static inline int _groupID = 0;
    // The battle scene on display.
    static inline std::shared_ptr<GameScene> _gameScene;
};

}  // namespace varnholt
