#pragma once
// The arena's rank colours and titles by arena level.
#include <cstdint>
#include <memory>
#include <string>

namespace varnholt {

class GameLab;

class PVPConst {
public:
    PVPConst() = delete;

    // 0xFFFFFF up to level 6, 0x00E23A up to 12, 0x009CFF up to 17, 0xFF22F7 up
    // to 22, 0xFFD200 above.
    [[nodiscard]] static std::uint32_t getLvLabColor(int level);
    // The same colours as "#rrggbb".
    [[nodiscard]] static std::string getLvLabColorStr(int level);
    // The arena title: the prefix of the level's "pvpExp" row for the number of
    // arena wins (preName1 below 100, preName2 below 200, else preName3), then its name.
    [[nodiscard]] static std::string getFullPvpName(int level, int wins);
    // A label for a rank title: sized to its text, the house font at the size,
    // green 0x3CFF00 with a dark green glow 0x073F00 of the default strength.
    // Callers colour it by getLvLabColor.
    [[nodiscard]] static std::shared_ptr<GameLab> createLvNameLab(int fontSize, const std::string& text);
};

}  // namespace varnholt
