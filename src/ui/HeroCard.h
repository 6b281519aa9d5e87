#pragma once
// The large portrait card of a hero: background by region, the hero frame of
// the card's quality (hero quality + grade quality), the type corner, the
// avatar, the name down the right side, the region flag and a row of stars.
// Quality 6 and above take the ornate frame and the "sjxg" glow.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class DisplayObject;
}  // namespace engine

namespace varnholt {

class Scale9ImageBtn;

class HeroCard : public engine::Sprite {
public:
    static constexpr int W = 236;
    static constexpr int H = 318;

    explicit HeroCard(int heroId, bool clickable = false, int grade = 0);
    // Chosen: the pressed look, untouchable, the glow frame beneath everything.
    void setSelected(bool chosen);

    [[nodiscard]] int heroId() const { return _heroId; }
    [[nodiscard]] int quality() const { return _quality; }
    [[nodiscard]] int starCount() const { return _stars; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& frame() const { return _frame; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& corner() const { return _corner; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& effect() const { return _effect; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& glow() const { return _glow; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& avatar() const { return _avatar; }
    void dispose() override;

private:
    int _heroId;
    bool _clickable;
    int _quality;
    int _stars = 0;
    std::shared_ptr<engine::DisplayObject> _frame;
    std::shared_ptr<Scale9ImageBtn> _button;
    std::shared_ptr<engine::DisplayObject> _glow;
    std::shared_ptr<engine::Sprite> _corner;
    std::shared_ptr<engine::DisplayObject> _effect;
    std::shared_ptr<engine::DisplayObject> _avatar;
};

}  // namespace varnholt
