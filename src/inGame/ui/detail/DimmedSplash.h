#pragma once
// The entrance of the defeat and draw splashes: a stage-sized black quad that
// takes every touch fades to 0.8 in 0.3 s, then the container grows in 0.8 s.
#include <functional>
#include <memory>

namespace engine {
class Quad;
}

namespace varnholt::detail {

class ResultSplash;

[[nodiscard]] std::shared_ptr<engine::Quad> makeSplashDim();
void fadeDimThen(const std::shared_ptr<engine::Quad>& dim, std::function<void()> then);

}  // namespace varnholt::detail
