#pragma once
// A texture and the centre rectangle that cuts it into nine slices (in the
// texture's own pixels): the left and top borders are the rectangle's x and y,
// the right and bottom borders the rest of the texture. Shared by the images
// and buttons drawn from it; the texture belongs to its atlas.
#include <memory>

#include "engine/display/Rectangle.h"

namespace engine {

class Texture;

class Scale9Textures {
public:
    Scale9Textures(std::shared_ptr<Texture> texture, const Rectangle& grid);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return _texture; }
    [[nodiscard]] const Rectangle& grid() const { return _grid; }

private:
    std::shared_ptr<Texture> _texture;
    Rectangle _grid;
};

}  // namespace engine
