#pragma once
// A three-slice strip: two caps and a middle that stretches along the strip's
// direction. Across the strip the texture is scaled to the strip's thickness,
// and the caps keep their proportions (a thinner strip has narrower caps).
#include <memory>
#include <string>

#include "engine/controls/detail/SizedObject.h"

namespace engine {

class Texture;

struct Scale3Direction {
    Scale3Direction() = delete;
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";
};

class Scale3Image : public detail::SizedObject {
public:
    // `firstRegionSize`: the first cap; `secondRegionSize`: the stretchable middle;
    // the rest of the texture is the second cap. Starts at the texture's size.
    Scale3Image(std::shared_ptr<Texture> texture, double firstRegionSize, double secondRegionSize,
                std::string direction = Scale3Direction::HORIZONTAL);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return _texture; }
    [[nodiscard]] const std::string& direction() const { return _direction; }
    [[nodiscard]] double firstRegionSize() const { return _first; }
    [[nodiscard]] double secondRegionSize() const { return _second; }

    void render(Renderer& renderer, const RenderState& state) const override;

private:
    std::shared_ptr<Texture> _texture;
    double _first, _second;
    std::string _direction;
};

}  // namespace engine
