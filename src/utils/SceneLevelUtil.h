#pragma once
// The campaign's level order: which level follows a cleared one in normal and
// in hard mode, and the moves of the player's two progress pointers. Level ids
// grow along the whole campaign (normal chapter × 1000 + n, hard 1,000,000 +
// chapter × 1000 + n), so a level is open exactly when its id is not above the
// pointer of its difficulty. The campaign ends with chapter 9: there the
// pointers stay on the last level.
#include <string>

namespace varnholt {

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

    // The lose effect's text for a lose reason 1 … 5; "" for any other.
    [[nodiscard]] static std::string getLoseReasonTxt(int reason);
};

}  // namespace varnholt
