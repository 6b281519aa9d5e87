#pragma once
// The cards of the line-up view: the main hero's card (172 × 226) and the
// four deputy slots (140 × 184). A card with a hero shows its portrait, its
// name written downwards, the grade badge, level, HP, attack and defence with
// equipment, and the "可进阶" / "可装备" badges ("可装备" over "可进阶"); a
// tap opens the hero's details. An empty deputy slot is open from the player
// level at which the line-up reaches its size (a tap opens the picker for
// the deputies) or locked, showing that level. Each card is a picture of the
// player state when it was built.
#include <functional>
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class AlphaGameBtn;
class GameLab;
class HeroInfo;

class WorkingHeroCard : public engine::Sprite {
public:
    [[nodiscard]] const std::shared_ptr<HeroInfo>& info() const { return _info; }
    // The transparent button over the card; none on a locked slot or an
    // empty main place.
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& tapArea() const { return _tap; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& improveBadge() const { return _improveBadge; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& equipBadge() const { return _equipBadge; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& gradeBadge() const { return _gradeBadge; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    // Level, HP, attack, defence.
    [[nodiscard]] const std::shared_ptr<GameLab>& valueLab(int i) const { return _values[i]; }
    void dispose() override;

protected:
    struct Look {
        int width, height;
        double portraitX, portraitY;
        int bandHeight;
        double iconScale, levelIconScale;
        int fontSize, levelFontSize;
    };
    WorkingHeroCard(std::shared_ptr<HeroInfo> info, const Look& look);
    void buildPlate(int quality);
    void buildHero();
    // A tap area over the whole card; the action runs after the tutorial's
    // lock and its next step.
    void addTapArea(std::function<void()> action);

    std::shared_ptr<HeroInfo> _info;
    Look _look;

private:
    std::shared_ptr<AlphaGameBtn> _tap;
    engine::ListenerHandle _tapListener;
    std::shared_ptr<engine::Image> _improveBadge, _equipBadge, _gradeBadge;
    std::shared_ptr<GameLab> _nameLab;
    std::shared_ptr<GameLab> _values[4];
};

class MainHeroCard : public WorkingHeroCard {
public:
    static constexpr int WW = 172;
    static constexpr int HH = 226;
    // Without a hero only the empty frame, which takes no taps.
    explicit MainHeroCard(std::shared_ptr<HeroInfo> info);

    [[nodiscard]] const std::shared_ptr<engine::Image>& mainFlag() const { return _mainFlag; }

private:
    std::shared_ptr<engine::Image> _mainFlag;
};

class FuHeroCard : public WorkingHeroCard {
public:
    static constexpr int WW = 140;
    static constexpr int HH = 184;
    // Slot 0 to 3 of the deputies.
    FuHeroCard(int slot, std::shared_ptr<HeroInfo> info);

    [[nodiscard]] int slot() const { return _slot; }
    [[nodiscard]] bool locked() const { return _locked; }
    // "添加上阵武将" on an open slot, "n级解锁" on a locked one.
    [[nodiscard]] const std::shared_ptr<GameLab>& slotLab() const { return _slotLab; }
    // The player level from which slot `slot` is open.
    [[nodiscard]] static int unlockLevel(int slot);

private:
    int _slot;
    bool _locked = false;
    std::shared_ptr<GameLab> _slotLab;
};

}  // namespace varnholt
