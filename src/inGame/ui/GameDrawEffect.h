#pragma once
// The draw splash of an arena battle that ran out of time: the stage dims to
// 0.8, the ribbon "彩带" and the word "平局" grow out of the middle and, once
// grown, a strip explains "限定时间内，没有击杀对方全部武将". Any tap after the
// entrance, or 3 s, leads on (through the add-friend offer when due) to the
// result screen, which reports the draw.
#include <memory>

#include "inGame/ui/detail/DimmedSplash.h"

namespace varnholt {

class GameDrawEffect : public detail::DimmedSplash {
public:
    static constexpr const char* TEXT = "限定时间内，没有击杀对方全部武将";

    GameDrawEffect();
    // Null until the picture has grown.
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& strip() const { return _strip; }

protected:
    void addLine() override;
    void openResult() override;

private:
    std::shared_ptr<engine::Sprite> _strip;
};

}  // namespace varnholt
