#pragma once
// The level-file reader: reads one parsed level document into a MapLevelData,
// creating the file's random filler entries on the battle stream, and keeps
// the record read last.
//
// Format: one root element (its name is not examined) with, in any order,
// maxTime, discreteNum, defaultLevel (integers; missing, empty or not a number
// reads 0), defaultType (hero ids joined by "$"), enemys and editorClass (entry
// elements, see EnemySDS). Fillers: discreteNum single monsters of a random
// kind of defaultType on a random row, spread over six time slots of maxTime.
//
// Decisions: an entry that needs a group size (a group formation or a random
// row) and gives no usable "C*R" (see EnemySDS::readWave) cannot be built into
// a group; it is left out with one trace line naming the file and the entry.
// A file may come with a data update, so its counts are bounded: more than
// MAX_FILLERS fillers are cut to that many.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "inGame/logic/MapLevelData.h"

namespace varnholt {

class NormalGameLogic {
public:
    // The number of time slots the fillers are spread over.
    static constexpr int frequency = 6;
    // The most fillers a file may ask for (shipped files ask for at most 180);
    // a larger count is cut to it with a trace line.
    static constexpr int MAX_FILLERS = 10000;

    [[nodiscard]] static NormalGameLogic& getInstance();

    // Reads the document (or its root element) into a new curMapLevelData,
    // disposing the previous one. createFillers: make the filler entries;
    // keepZeroLevel: an entry's level 0 stays 0 instead of taking defaultLevel.
    // source names the file in trace lines.
    void getGameVo(const pugi::xml_node& doc, bool createFillers = true, bool keepZeroLevel = false,
                   std::string_view source = "");

    // The same from a level file's text (the launcher's cache copy or the
    // shipped file). A text that does not parse gives one trace line naming
    // the file and the parser's complaint, and reads as an empty level (no
    // entries); false then.
    bool getGameVoFromText(std::string_view text, std::string_view source);

    // The record read last; null after clear().
    std::shared_ptr<MapLevelData> curMapLevelData;
    void clear();

    // The time slot of each of count spread entries: slot 0 holds the indices
    // 0 to count / 6, slot k ≥ 1 the next count / 6, the rest slot 6 and later
    // (one slot each when count / 6 is 0). Shared by the fillers and the
    // endless and tower spreads.
    [[nodiscard]] static std::vector<int> slotsOf(int count);
    // One time in slot k of slots slotLength long: k × slotLength plus a
    // uniform draw within the slot, on the battle stream.
    [[nodiscard]] static int drawSlotTime(int slot, int slotLength);

private:
    NormalGameLogic() = default;
};

}  // namespace varnholt
