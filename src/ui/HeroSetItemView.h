#pragma once
// The text block of one hero set: its name, its heroes and its bonus, red where
// the line-up completes the set (all red) or holds that hero, brown elsewhere,
// over a dotted line.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;

class HeroSetItemView : public engine::Sprite {
public:
    // The gap under the text; callers also space the blocks by it.
    static constexpr int H_PADDING = 10;

    HeroSetItemView(int heroSetId, int width, const std::vector<int>& workingHeroIds);
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _lab; }
    [[nodiscard]] bool active() const { return _active; }
    [[nodiscard]] int lineCount() const { return _lines; }

private:
    std::shared_ptr<GameLab> _lab;
    bool _active = false;
    int _lines = 1;
};

}  // namespace varnholt
