/*
 * Lays out the clock icon and a centred row of four digit clips with a colon, then shows a time by
 * setting each clip's frame. update() works in whole seconds and touches the clips only when that
 * number changes.
 */
#include "inGame/ui/CountDownContainer.h"

#include <algorithm>

#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "inGame/ui/DigitClip.h"
#include "managers/TextureManager.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {

constexpr int FRAME_WIDTH = 140;
constexpr int FRAME_HEIGHT = 50;

}  // namespace

CountDownContainer::CountDownContainer() {
    addChild(Scale9ImageFactory::getCountDownFrame(FRAME_WIDTH, FRAME_HEIGHT));
    auto clock = TextureManager::createImage(TextureManager::ATLAS_INGAME, "时间icon");
    // The negative half width centres the icon on the frame's left edge, so half of it sticks out.
    clock->setPos(-clock->width() / 2, (FRAME_HEIGHT - clock->height()) / 2);
    addChild(clock);

    auto row = std::make_shared<engine::Sprite>();
    double x = 0;
    // Appends a part at the running x, so parts of different widths sit side by side without gaps.
    auto place = [&](const std::shared_ptr<engine::DisplayObject>& part) {
        part->setX(x);
        x += part->width();
        row->addChild(part);
    };
    for (std::size_t i = 0; i < _digits.size(); ++i) {
        _digits[i] = makeDigitClip(TextureManager::ATLAS_INGAME, "timer_");
        // The colon goes in before the third digit, between minutes and seconds.
        if (i == 2) place(TextureManager::createImage(TextureManager::ATLAS_INGAME, "timer_冒号"));
        place(_digits[i]);
    }
    // Centred only now, because the row's size is known once its parts are in.
    row->setPos((FRAME_WIDTH - row->width()) / 2, (FRAME_HEIGHT - row->height()) / 2);
    addChild(row);
}

void CountDownContainer::update(int remainingMs) {
    // Part seconds are dropped: 59,999 ms shows 00:59, and 00:00 appears as soon as less than one
    // second is left.
    const int seconds = std::clamp(remainingMs / 1000, 0, MAX_SECONDS);
    // _totalSec starts at 0 and new clips stand on frame 0, so both agree before the first update.
    if (seconds == _totalSec) return;
    _totalSec = seconds;
    const int minutes = seconds / 60, rest = seconds % 60;
    // 125 s is 2 min 5 s and gives 0, 2, 0, 5.
    const std::array<int, 4> shown = {minutes / 10, minutes % 10, rest / 10, rest % 10};
    for (std::size_t i = 0; i < _digits.size(); ++i) _digits[i]->setCurrentFrame(shown[i]);
}

std::array<int, 4> CountDownContainer::digits() const {
    std::array<int, 4> out{};
    for (std::size_t i = 0; i < _digits.size(); ++i) out[i] = _digits[i]->currentFrame();
    return out;
}

}  // namespace varnholt
