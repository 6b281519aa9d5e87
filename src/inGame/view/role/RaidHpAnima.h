#pragma once
// The floating damage number over the raid boss: one "needCount_<d>" image of
// the "inGame" atlas per decimal digit, most significant first, in a row that
// overlaps each digit by 4 px. It holds still for tweenTime seconds, then
// fades out over 1 s while rising 200 px, then leaves its parent and is
// released. Both steps run on the battle juggler, so the number stands under
// the scene pause; releasing it early (its view went) drops its tweens.
#include <memory>

#include "engine/display/Sprite.h"

namespace varnholt {

class HBox;

class RaidHpAnima : public engine::Sprite {
public:
    // Starts at once; a damage of 0 (or below) shows no digits.
    explicit RaidHpAnima(int damage, double tweenTime = 0.2);
    // Call right after making it (the tweens hold it weakly).
    void start();

    [[nodiscard]] const std::shared_ptr<HBox>& digits() const { return _row; }

private:
    std::shared_ptr<HBox> _row;
    double _tweenTime;
};

}  // namespace varnholt
