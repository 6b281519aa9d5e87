#pragma once
// One cell of the spin board: the two-frame cell picture (never played: frame
// 0 unlit, frame 1 lit), an icon near the top and a 14-pt label at the bottom
// in the colours of a quality. A prize cell shows a reward-string item; a
// special cell shows its icon and name.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class MovieClip;
}

namespace varnholt {

class GameLab;

class TheRichItem : public engine::Sprite {
public:
    static constexpr int SPEC_XINGYUNZHANPU = 0;   // "幸运占卜", more free spins
    static constexpr int SPEC_TIESUOLIANHUAN = 1;  // "铁索连环", a second run lighting several prizes
    static constexpr int SPEC_QIXINGLIANZHAN = 2;  // "七星连盏", prizes lit one by one
    static constexpr double W = 94;
    static constexpr double H = 88;

    TheRichItem();
    ~TheRichItem() override;

    // A prize: "g:1000", "e#3001:1" … (a second call replaces the first).
    void update(const std::string& drop);
    void updateSpec(int spec);

    [[nodiscard]] int frame() const { return _frame; }
    void setFrame(int frame);
    [[nodiscard]] bool isSpec() const { return _isSpec; }
    [[nodiscard]] const std::shared_ptr<GameLab>& lab() const { return _lab; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& icon() const { return _icon; }
    // The name of the icon picture for gold, jade and the specials ("" else).
    [[nodiscard]] const std::string& iconName() const { return _iconName; }

    struct QualityLook {
        std::uint32_t color;
        std::uint32_t outline;
        bool hasOutline;
    };
    [[nodiscard]] static QualityLook qualityLook(int quality);

    void dispose() override;

private:
    void show(std::shared_ptr<engine::DisplayObject> icon, const std::string& iconName, const std::string& text,
              int quality);

    std::shared_ptr<engine::MovieClip> _bg;
    std::shared_ptr<engine::DisplayObject> _icon;
    std::shared_ptr<GameLab> _lab;
    std::string _iconName;
    bool _isSpec = false;
    int _frame = 0;
};

}  // namespace varnholt
