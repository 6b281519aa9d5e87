#pragma once
// The battle launcher: one entry per battle state of the screen manager. The
// battle set-up is not built yet; each entry notes the request in the trace.
#include <any>
#include <string>

namespace varnholt {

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
};

}  // namespace varnholt
