/*
 * Turns a level's XML into the current MapLevelData. getGameVoFromText parses the text and hands
 * the document to getGameVo, which drops the previous level, reads the root scalars, generates the
 * fillers, appends the file's own entries and stores the result last. slotsOf spreads the fillers
 * over time slots and drawSlotTime picks a moment from a slot. The draws come from the battle's
 * random stream, so their number and order are part of the outcome.
 */
#include "inGame/logic/NormalGameLogic.h"

#include <cmath>

#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/sds/EnemySDS.h"
#include "engine/core/Trace.h"
#include "toolkit/utils/Random.h"

namespace varnholt {

namespace {

// The text of a root scalar element ("" when missing or empty).
std::string_view scalarText(const pugi::xml_node& root, const char* name) {
    // pugixml gives empty text for a missing node, so no test is needed. The view points into the
    // document and must not outlive it.
    return root.child(name).text().get();
}

int scalar(const pugi::xml_node& root, const char* name) {
    return StaticData::changeType(0, scalarText(root, name));
}

// The root element of a document, or the node itself when it is one.
pugi::xml_node rootOf(const pugi::xml_node& doc) {
    if (doc.type() != pugi::node_document) return doc;
    // A declaration or comment may come before the root element, so the first child is not enough.
    // With no element, the empty node returned reads as empty scalars and lists.
    for (pugi::xml_node child = doc.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) return child;
    return {};
}

std::string entryLabel(std::string_view source, std::size_t index, const EnemySDS& entry) {
    return "level file " + std::string(source.empty() ? "(unnamed)" : source) + ": entry " +
           std::to_string(index + 1) + " (id " + std::to_string(entry.id()) + ", time " + std::to_string(entry.time) +
           ")";
}

}  // namespace

NormalGameLogic& NormalGameLogic::getInstance() {
    static NormalGameLogic instance;
    return instance;
}

void NormalGameLogic::clear() {
    // Emptying the lists also reaches other holders of the same level object, so entries needed
    // later must be taken before this.
    if (curMapLevelData) curMapLevelData->dispose();
    curMapLevelData = nullptr;
}

std::vector<int> NormalGameLogic::slotsOf(int count) {
    std::vector<int> slots;
    if (count <= 0) return slots;
    slots.reserve(static_cast<std::size_t>(count));
    const int perSlot = count / frequency;
    int k = 0;
    int bound = perSlot;
    for (int i = 0; i < count; ++i) {
        // The bound itself still belongs to the slot, so slot 0 takes one filler more than
        // perSlot: with perSlot 2, indexes 0 to 2 go to slot 0, 3 and 4 to slot 1, 5 and 6 to slot
        // 2. With perSlot 0 the index is the slot.
        if (i > bound) {
            ++k;
            bound = perSlot * (k + 1);
        }
        slots.push_back(k);
    }
    return slots;
}

int NormalGameLogic::drawSlotTime(int slot, int slotLength) {
    const double u = Random::battle().uniform();
    // Slot 3 of length 30 with u = 0.5 gives 90 + 15 = 105.
    return static_cast<int>(std::trunc(static_cast<double>(slot) * slotLength + slotLength * u));
}

void NormalGameLogic::getGameVo(const pugi::xml_node& doc, bool createFillers, bool keepZeroLevel,
                                std::string_view source) {
    clear();
    auto data = std::make_shared<MapLevelData>();
    const pugi::xml_node root = rootOf(doc);
    data->discreteNum = scalar(root, "discreteNum");
    data->defaultLevel = scalar(root, "defaultLevel");
    data->maxTime = scalar(root, "maxTime");
    data->defaultType = StaticData::changeType(std::vector<std::string>{}, scalarText(root, "defaultType"));
    if (data->discreteNum > MAX_FILLERS) {
        engine::trace("level file " + std::string(source) + ": discreteNum " + std::to_string(data->discreteNum) +
                      " cut to " + std::to_string(MAX_FILLERS));
        data->discreteNum = MAX_FILLERS;
    }

    if (createFillers) {
        const int slotLength = data->maxTime / frequency;
        auto& stream = Random::battle();
        for (const int slot : slotsOf(data->discreteNum)) {
            auto filler = std::make_shared<EnemySDS>();
            // The time is drawn before the kind; swapping them would give a different level from
            // the same stream state.
            filler->time = drawSlotTime(slot, slotLength);
            // An empty kind list draws nothing: the filler keeps id 0 and the
            // battle description drops it.
            if (!data->defaultType.empty())
                filler->setId(StaticData::changeType(
                    0, data->defaultType[static_cast<std::size_t>(
                           stream.range(0, static_cast<double>(data->defaultType.size())))]));
            filler->level = data->defaultLevel;
            filler->wave = "1*1";
            filler->yRandom = true;
            data->enemys.push_back(std::move(filler));
        }
    }

    std::size_t index = 0;
    for (const pugi::xml_node element : root.child("enemys").children()) {
        if (element.type() != pugi::node_element) continue;
        auto entry = std::make_shared<EnemySDS>(element);
        int cols = 0;
        int rows = 0;
        if (entry->needsWave() && !entry->readWave(cols, rows)) {
            engine::trace(entryLabel(source, index, *entry) + " needs a wave \"C*R\" and has " +
                          (entry->wave ? "\"" + *entry->wave + "\"" : std::string("none")) + "; left out");
        } else {
            if (entry->level == 0 && !keepZeroLevel) entry->level = data->defaultLevel;
            data->enemys.push_back(std::move(entry));
        }
        // Counts left-out entries too, so the number in a trace matches the element's place in the
        // file.
        ++index;
    }
    for (const pugi::xml_node element : root.child("editorClass").children())
        if (element.type() == pugi::node_element) data->editorClassArr.push_back(std::make_shared<EnemySDS>(element));

    curMapLevelData = std::move(data);
}

bool NormalGameLogic::getGameVoFromText(std::string_view text, std::string_view source) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(text.data(), text.size(), StaticDataLoader::PARSE_OPTIONS);
    if (!parsed) {
        engine::trace("level file " + std::string(source) + " does not parse (" + parsed.description() +
                      " at byte " + std::to_string(parsed.offset) + "); an empty level instead");
        // pugixml keeps what it read before the error, and dropping it prevents a half-read level.
        // getGameVo still runs and replaces the previous level.
        doc.reset();
    }
    getGameVo(doc, true, false, source);
    return static_cast<bool>(parsed);
}

}  // namespace varnholt
