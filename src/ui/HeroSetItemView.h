#pragma once
// The text block of one hero set: its name, its heroes and its bonus, red where
// the line-up completes the set (all red) or holds that hero, brown elsewhere,
// over a dotted line.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;

class HeroSetItemView : public engine::Sprite {
public:
    // The gap under the text; callers also space the blocks by it.
    static constexpr int H_PADDING = 10;

    HeroSetItemView(int heroSetId, int width, const std::vector<int>& workingHeroIds);

    // The set's text: its name and "：", the member names joined by "，",
    // "同时上阵时" and the bonus. `html` colours it for the line-up: all red
    // when the set is active (a hero counting as its `setInsteadHeroID`),
    // else brown with each member red whose exact id stands in the line-up,
    // its "，" with it.
    struct Text {
        std::string plain;
        std::string html;
        bool active = false;
    };
    [[nodiscard]] static Text textOf(int heroSetId, const std::vector<int>& workingHeroIds);
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _lab; }
    [[nodiscard]] bool active() const { return _active; }
    [[nodiscard]] int lineCount() const { return _lines; }

private:
    std::shared_ptr<GameLab> _lab;
    bool _active = false;
    int _lines = 1;
};

}  // namespace varnholt
