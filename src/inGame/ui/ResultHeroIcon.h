#pragma once
// A hero of the line-up on the result screen: its large icon, "Lv." and the
// level under it, the experience picture with an 80-wide bar beside it and the
// counting "+" gain over the bar. The gain is the offered amount raised by the
// experience rings (logic type 15) the hero wears; a hero at its grade's cap
// always shows "+0". The gain is the hero's already (recordGain, when the
// reply came): the icon counts it up from the experience before it, the level
// and the bar climbing with the count; at its end the label shows the real
// level (an arrow "箭头" beside it when it rose) and COMPLETE is sent.
// An offered 0 shows "+0" and completes at once (inside the constructor: the
// owner counts such an icon itself).
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class ExpBar;
class GameLab;
class HeroInfo;
class HeroIcon;
class TweenNumLab;

// One hero's share of a result: the gain recorded on the hero and where the
// hero stood before it.
struct ResultHeroGain {
    std::shared_ptr<HeroInfo> hero;
    bool dead = false;
    int gain = 0;
    int expBefore = 0;
    int levelBefore = 1;
};

class ResultHeroIcon : public engine::Sprite {
public:
    static constexpr const char* COMPLETE = "complete";

    // The offered amount as the hero's gain (gainOf), added to the hero's
    // experience at once (the hero's own rules cap the level).
    [[nodiscard]] static ResultHeroGain recordGain(std::shared_ptr<HeroInfo> hero, int offered, bool dead);

    explicit ResultHeroIcon(ResultHeroGain gain);
    ~ResultHeroIcon() override;

    [[nodiscard]] const std::shared_ptr<HeroInfo>& heroInfo() const { return _hero; }
    void setHeroInfo(std::shared_ptr<HeroInfo> hero) { _hero = std::move(hero); }
    // The gain after the rings, cut to a whole number (0 at the cap).
    [[nodiscard]] int gain() const { return _gain; }
    [[nodiscard]] bool finished() const { return _finished; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<TweenNumLab>& expLab() const { return _expLab; }
    [[nodiscard]] const std::shared_ptr<ExpBar>& bar() const { return _bar; }
    // Null unless the level rose.
    [[nodiscard]] const std::shared_ptr<engine::Image>& arrow() const { return _arrow; }
    void dispose() override;

    // The gain of an offered amount for that hero (rings of logic type 15).
    [[nodiscard]] static int gainOf(const HeroInfo& hero, int offered);

private:
    void follow();
    void onCountEnd();
    void stopFrames();

    std::shared_ptr<HeroInfo> _hero;
    int _gain = 0;
    int _startExp = 0;
    int _startLevel = 0;
    bool _finished = false;
    std::shared_ptr<HeroIcon> _icon;
    std::shared_ptr<GameLab> _levelLab;
    std::shared_ptr<ExpBar> _bar;
    std::shared_ptr<TweenNumLab> _expLab;
    std::shared_ptr<engine::Image> _arrow;
    engine::PhaseHandle _frames;
    bool _listening = false;
};

}  // namespace varnholt
