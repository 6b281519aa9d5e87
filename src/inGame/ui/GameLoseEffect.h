#pragma once
// The defeat splash: the stage dims to 0.8, the picture "失败啦图案" grows out
// of the middle and, once grown, the lose reason's text stands under it. Any
// tap after the entrance, or 3 s, leads on (through the add-friend offer when
// due) to the result screen of a defeat.
#include <memory>

#include "inGame/ui/detail/DimmedSplash.h"

namespace varnholt {

class GameLab;

class GameLoseEffect : public detail::DimmedSplash {
public:
    explicit GameLoseEffect(int loseReason);
    // Null until the picture has grown.
    [[nodiscard]] const std::shared_ptr<GameLab>& reasonLab() const { return _reasonLab; }

protected:
    void addLine() override;
    void openResult() override;

private:
    int _reason;
    std::shared_ptr<GameLab> _reasonLab;
};

}  // namespace varnholt
