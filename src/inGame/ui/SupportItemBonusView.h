#pragma once
// A won support item on the endless win panel: the card frame, the item's
// icon and its name directly followed by "+" and the count ("神雷+2").
#include <memory>

#include "engine/display/Sprite.h"
#include "inGame/ui/SupportItemInfo.h"

namespace varnholt {

class GameLab;

class SupportItemBonusView : public engine::Sprite {
public:
    static constexpr int CARD_HEIGHT = 170;

    explicit SupportItemBonusView(const SupportItemInfo& info);

    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }

private:
    std::shared_ptr<GameLab> _label;
};

}  // namespace varnholt
