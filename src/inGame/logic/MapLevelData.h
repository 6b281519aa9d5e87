#pragma once
// One parsed level file: the schedule's length, the filler count, level and
// kinds, the entries (fillers first, then the file's entries in document
// order) and the level editor's palette, which no battle uses.
#include <memory>
#include <string>
#include <vector>

namespace varnholt {

class EnemySDS;

struct MapLevelData {
    int maxTime = 0;
    int discreteNum = 0;
    int defaultLevel = 0;
    // Hero ids, as the file writes them.
    std::vector<std::string> defaultType;
    std::vector<std::shared_ptr<EnemySDS>> enemys;
    std::vector<std::shared_ptr<EnemySDS>> editorClassArr;
    // Kept for the record; no reader sets them.
    int scene = 1;
    int level = 1;

    // Drops both lists (the battle description keeps the entries it took).
    void dispose() {
        enemys.clear();
        editorClassArr.clear();
    }
};

}  // namespace varnholt
