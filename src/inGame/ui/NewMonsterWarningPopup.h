#pragma once
// The card that introduces a kind of enemy the player meets for the first time:
// its figure, name and four ratings as stars. It pauses the battle, slides in
// from the right on the global clock, and only after that entrance does a tap
// on the dim mask close it; closing resumes the battle.
#include <array>
#include <memory>

#include "toolkit/slComponent/MaskClickHidePopup.h"

namespace engine {
class Sprite;
}

namespace varnholt {

class HeroSDS;

class NewMonsterWarningPopup : public MaskClickHidePopup {
public:
    static constexpr double CARD_WIDTH = 235;
    static constexpr double CARD_HEIGHT = 365;
    static constexpr double MOVE_SECONDS = 0.7;
    static constexpr double GROW_SECONDS = 0.2;

    explicit NewMonsterWarningPopup(int heroId);

    // The four ratings (HP, attack, range, speed), each 1 … 10: half stars.
    [[nodiscard]] static std::array<int, 4> ratings(int heroId);
    // Slots of a rating: full stars, half stars (0 or 1), empty stars.
    struct Stars {
        int full, half, empty;
    };
    [[nodiscard]] static Stars stars(int rating);

    void show() override;
    void hide() override;
    void dispose() override;
    [[nodiscard]] bool isEntering() const { return !_clickHideEnable && !_closed; }
    [[nodiscard]] bool isClosed() const { return _closed; }

private:
    void addFigure(const HeroSDS& hero);
    void addRatingRow(int index, const char* label, int rating);

    int _heroId;
    bool _closed = false;
};

}  // namespace varnholt
