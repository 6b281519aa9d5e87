#pragma once
// The bonus-soul draw of the reward popup: a highlight runs along the candidate
// soul tiles every 100 ms, slows down once it has run a second and reached the
// won tile, and stops on the first landing on the won tile after a gap of six
// ticks or more; a second later the row gives way to the result box and
// onEnd runs.
//
// A candidate list without the won tile (same hero, same count) would never
// stop, and the popup waiting for it could never close: the draw then stops
// at the end of its fast phase, on the tile it is on, and shows the won soul.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class DelayedCall;
class Image;
class Timer;
}  // namespace engine

namespace varnholt {

class HBox;
class HeroSoulInfo;

class BonusHeroSoulView : public engine::Sprite {
public:
    static constexpr double TICK_MS = 100;

    BonusHeroSoulView(std::shared_ptr<HeroSoulInfo> exHeroSoul, const std::string& list,
                      std::function<void()> onEnd = nullptr);
    ~BonusHeroSoulView() override;

    // One 100-ms step of the draw (the timer's handler).
    void tick();

    [[nodiscard]] int tileCount() const { return _tiles; }
    [[nodiscard]] int wonIndex() const { return _wonIndex; }
    // The tile under the highlight (-1 before the first hop).
    [[nodiscard]] int highlighted() const { return _highlighted; }
    [[nodiscard]] int timerCount() const { return _timerCount; }
    [[nodiscard]] bool ended() const { return _ended; }
    [[nodiscard]] bool resultShown() const { return _resultShown; }
    void dispose() override;

private:
    void hop();
    void endDraw();
    void showResult();

    std::shared_ptr<HeroSoulInfo> _exHeroSoul;
    std::function<void()> _onEnd;
    std::shared_ptr<HBox> _list;
    std::shared_ptr<engine::Image> _frame;
    std::shared_ptr<engine::Timer> _timer;
    std::shared_ptr<engine::DelayedCall> _resultCall;
    int _tiles = 0;
    int _wonIndex = -1;
    int _highlighted = -1;
    int _curIndex = 0;
    int _timerCount = 0;
    int _toNextCost = 1;
    int _toNextCostCount = 0;
    bool _result = false;
    bool _ended = false;
    bool _resultShown = false;
};

}  // namespace varnholt
