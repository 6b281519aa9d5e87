#pragma once
// The training level's countdown: a clock icon and mm:ss in digit clips on the
// countdown frame. It covers 99:59 at most; a longer time shows 99:59 until it
// has fallen below that, and a time run out (or past) shows 00:00.
#include <array>
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class MovieClip;
}

namespace varnholt {

class CountDownContainer : public engine::Sprite {
public:
    static constexpr int MAX_SECONDS = 99 * 60 + 59;

    CountDownContainer();

    // Remaining milliseconds.
    void update(int remainingMs);
    // The four digits shown: tens of minutes, minutes, tens of seconds, seconds.
    [[nodiscard]] std::array<int, 4> digits() const;

private:
    std::array<std::shared_ptr<engine::MovieClip>, 4> _digits;
    int _totalSec = 0;
};

}  // namespace varnholt
