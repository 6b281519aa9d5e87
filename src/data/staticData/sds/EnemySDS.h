#pragma once
// One entry of an enemy schedule: when a group enters, of which monster kind
// and level, its shape (formation and "C*R" size), its start row and column
// spacing, whether the HUD announces it and whether its row is drawn at random.
// Level files give entries as elements (each child element sets the field of
// its name, by the kind of the field's default); the generated game types and
// the monster pool build and write them in code. Every field is public: the
// battle description and the monster pool write them (a random row is written
// back into startLine).
#include <memory>
#include <optional>
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class HeroInfo;

class EnemySDS final : public AStaticDataStruct {
public:
    // An entry element, or none for an empty entry (every field at its default).
    explicit EnemySDS(const pugi::xml_node& entry = {}) { fill(entry); }

    using AStaticDataStruct::setId;

    int time = 0;
    int level = 0;
    // 0 one monster, 1 square, 2 wedge, 3 every other row, 4 one monster
    // without attached data.
    int formation = 0;
    // "C*R": C columns along the march, R rows; unset when the entry gives none.
    std::optional<std::string> wave;
    int startLine = 3;
    // Column spacing in px; 0 means one grid cell (70).
    int distanceX = 0;
    int warning = 0;
    bool yRandom = false;
    // The arena opponent's hero, attached by the arena generator.
    std::shared_ptr<HeroInfo> data;

    // The kind of role to build, from the hero row's class type (a
    // HeroConst::ENEMY_TYPE_… value).
    [[nodiscard]] int enemyType() const;
    [[nodiscard]] static int enemyTypeOfClass(int classType);

    // Whether the entry can only be built with a group size: a group formation
    // (1 to 3) or a random row.
    [[nodiscard]] bool needsWave() const { return yRandom || (formation >= 1 && formation <= 3); }
    // The largest columns or rows a group may have (a downloaded file could
    // ask for millions of monsters); the shipped files stay within 7.
    static constexpr int MAX_WAVE_SIDE = 50;
    // The size of the "C*R" text; false when there is none or either part is
    // not a whole number from 1 to MAX_WAVE_SIDE.
    [[nodiscard]] bool readWave(int& cols, int& rows) const;

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;
};

}  // namespace varnholt
