#pragma once
// The tip box of the starter-hero choice: the chosen hero's description, the
// hero souls that come with it and the confirm button, with a pointer on its
// top edge under the chosen card.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameLab;
class HBox;
class LabBtn;

class HeroSelectedTip : public engine::Sprite {
public:
    static constexpr int WIDTH = 802;
    static constexpr int HEIGHT = 150;
    // The pointer's x for the first card and the step to the next.
    static constexpr double POINTER_X = 100;
    static constexpr double CARD_STEP = 275;
    static constexpr int SOULS_EACH = 10;

    HeroSelectedTip();

    // Shows the starter at that position (0 to 2).
    void setIndex(int index);

    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& pointer() const { return _pointer; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<HBox>& soulBox() const { return _soulBox; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }

private:
    int _index = 0;
    std::shared_ptr<engine::Image> _pointer;
    std::shared_ptr<GameLab> _descLab;
    std::shared_ptr<HBox> _soulBox;
    std::shared_ptr<LabBtn> _confirmBtn;
};

}  // namespace varnholt
