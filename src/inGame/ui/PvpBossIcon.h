#pragma once
// One arena opponent's hero in the HUD's enemy row: its small icon, greyed and
// marked dead once that hero has fallen.
#include <memory>

#include "engine/display/Sprite.h"
#include "inGame/ui/IBattleHud.h"

namespace engine {
class Image;
}

namespace varnholt {

class HeroInfo;

class PvpBossIcon : public engine::Sprite, public IBattleHud::PvpBossIcon {
public:
    static constexpr double ICON_SIZE = 50;

    explicit PvpBossIcon(const std::shared_ptr<HeroInfo>& info);

    void showDead(bool dead) override;
    [[nodiscard]] bool isShownDead() const;
    [[nodiscard]] int id() const { return _id; }

private:
    int _id;
    std::shared_ptr<engine::Image> _mask;
    std::shared_ptr<engine::Image> _deadMark;
};

}  // namespace varnholt
