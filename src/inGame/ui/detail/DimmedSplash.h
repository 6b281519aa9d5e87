#pragma once
// The defeat and draw splashes: a stage-sized black quad that takes every
// touch fades to 0.8 in 0.3 s, then the container grows in 0.8 s; once grown,
// the splash adds its line under the picture and waits for a tap or 3 s.
#include <memory>

#include "inGame/ui/detail/ResultSplash.h"

namespace engine {
class Quad;
}

namespace varnholt::detail {

class DimmedSplash : public ResultSplash {
public:
    static constexpr double TIMEOUT_SECONDS = 3;

    [[nodiscard]] const std::shared_ptr<engine::Quad>& dim() const { return _dim; }

protected:
    DimmedSplash();
    void play() override;
    // The line under the picture, once it has grown.
    virtual void addLine() = 0;

    std::shared_ptr<engine::Quad> _dim;
};

}  // namespace varnholt::detail
