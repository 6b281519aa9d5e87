#pragma once
// The defeat splash: the stage dims to 0.8, the picture "失败啦图案" grows out
// of the middle and, once grown, the lose reason's text stands under it. Any
// tap after the entrance, or 3 s, leads on (through the add-friend offer when
// due) to the result screen of a defeat.
#include <memory>

#include "inGame/ui/detail/ResultSplash.h"

namespace engine {
class Quad;
}

namespace varnholt {

class GameLab;

class GameLoseEffect : public detail::ResultSplash {
public:
    static constexpr double TIMEOUT_SECONDS = 3;

    explicit GameLoseEffect(int loseReason);
    [[nodiscard]] const std::shared_ptr<engine::Quad>& dim() const { return _dim; }
    // Null until the picture has grown.
    [[nodiscard]] const std::shared_ptr<GameLab>& reasonLab() const { return _reasonLab; }

protected:
    void play() override;
    void openResult() override;

private:
    int _reason;
    std::shared_ptr<engine::Quad> _dim;
    std::shared_ptr<GameLab> _reasonLab;
};

}  // namespace varnholt
