#pragma once
// A picture that rises and fades away: 50 px up in 0.5 s, then 50 px further
// while fading out in 0.5 s, both linear on the shared clock; then it takes
// itself off its parent and is released. A raised wall talent shows "升级啦"
// this way.
#include <memory>
#include <string>

#include "ui/components/RiseAndFadeEffect.h"

namespace engine {
class Image;
}  // namespace engine

namespace varnholt {

class TweenAlphaEffect : public RiseAndFadeEffect {
public:
    static constexpr double STEP_SECONDS = 0.5;
    static constexpr double STEP_RISE = 50;

    // The main UI picture of that name at that scale, centred on the effect's
    // position; the movement starts at once.
    explicit TweenAlphaEffect(const std::string& pictureName, double scale = 1);

    [[nodiscard]] const std::shared_ptr<engine::Image>& picture() const { return _picture; }

private:
    std::shared_ptr<engine::Image> _picture;
};

}  // namespace varnholt
