#pragma once
// The campaign's level order and its texts: which level follows a cleared one
// in normal and in hard mode, the moves of the player's two progress pointers,
// the lines that describe a level's goal and a battle's outcome, and the
// closing story after the last level. Level ids
// grow along the whole campaign (normal chapter × 1000 + n, hard 1,000,000 +
// chapter × 1000 + n), so a level is open exactly when its id is not above the
// pointer of its difficulty. The campaign ends with chapter 9: there the
// pointers stay on the last level.
#include <string>
#include <vector>

namespace varnholt {

class SceneLevelSDS;
class SceneSDS;

class SceneLevelUtil {
public:
    SceneLevelUtil() = delete;

    static constexpr int LAST_SCENE_ID = 9;

    struct Level {
        int sceneId = 0;
        int sceneLevel = 0;
        friend bool operator==(const Level&, const Level&) = default;
    };

    // The level after the given one of the chapter. Chapter 0 stands for nothing
    // cleared: the first level of chapter 1. An id missing from the chapter's
    // list counts as its first level. After a chapter's last level comes the
    // first of the next chapter, except after chapter 9. A chapter or a next
    // chapter the tables lack leaves the position where it is.
    [[nodiscard]] static Level getNextLevel(int sceneId, int sceneLevel, bool hard = false);
    // Moves the normal pointers one level on; the first move into a new chapter
    // opens hard mode at the first hard level of chapter 1 when it is closed.
    static void setToNextLevel();
    // Moves the hard pointers one level on (from chapter 0: 1001001 of chapter 1).
    static void setToNextHLevel();

    // The chapter's level ids of the difficulty, in play order.
    [[nodiscard]] static const std::vector<std::string>& getSceneLevelsByCurSceneDiffculty(const SceneSDS& scene,
                                                                                           bool hard);
    // Two designations "chapter-level" compared as numbers, chapter first:
    // 1 when a comes later, -1 when earlier, 0 when equal. A missing or
    // malformed number counts as 0.
    [[nodiscard]] static int compareLevel(const std::string& a, const std::string& b);

    // The level's goal as the level detail and the instance panel show it.
    [[nodiscard]] static std::string getLevelWinCondiTxt(const SceneLevelSDS& level);
    // The defeat line of a lose reason (LevelConst::LOSE_REASON_*).
    [[nodiscard]] static std::string getLoseReasonTxt(int reason);
    // The advice under a defeat (LevelConst::SUGGEST_*).
    [[nodiscard]] static std::string getSuggestTxt(int kind);
    // The line under a victory of that many stars.
    [[nodiscard]] static std::string getWinTxtByGrade(int grade);

    // The closing story of the player as it is now: the ending chosen by the
    // heroes, the closing line, the player's name in, the breaks widened.
    [[nodiscard]] static std::string getAllCompleteText();
    // Rolls the closing story on the top layer (no fade-in, nothing called at
    // its end).
    static void showAllCompleteMovie();
    // The ending chosen by the hero count: 80 owned, else 15 graded, else the third.
    static constexpr int ENDING_HERO_COUNT = 80;
    static constexpr int ENDING_GRADED_HERO_COUNT = 15;
};

}  // namespace varnholt
