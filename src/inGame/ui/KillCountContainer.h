#pragma once
// The training level's kill counter: the kill points in three digit places
// (right-aligned, leading zeros hidden, the last three digits from 1000 on),
// then the sign and the target's digits.
#include <array>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class MovieClip;
}

namespace varnholt {

class KillCountContainer : public engine::Sprite {
public:
    explicit KillCountContainer(int target);

    // Reads GameScene::woodKillCount.
    void update();
    // The shown kill count as text ("7", "10", "234").
    [[nodiscard]] std::string shownKills() const;
    // The target's digits shown after the sign, most significant first.
    [[nodiscard]] const std::vector<int>& targetDigits() const { return _targetDigits; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& targetRow() const { return _targetRow; }

private:
    // Hundreds, tens, units.
    std::array<std::shared_ptr<engine::MovieClip>, 3> _digits;
    std::shared_ptr<engine::Sprite> _targetRow;
    std::vector<int> _targetDigits;
};

}  // namespace varnholt
