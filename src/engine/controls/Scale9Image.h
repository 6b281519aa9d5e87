#pragma once
// A nine-slice image: the corners keep their size, the top and bottom edges
// stretch horizontally, the left and right edges vertically and the centre both
// ways. setWidth/setHeight size the image (they do not scale it); when the size
// is smaller than the two borders, the borders shrink together.
#include <memory>

#include "engine/controls/Scale9Textures.h"
#include "engine/controls/detail/SizedObject.h"

namespace engine {

class Scale9Image : public detail::SizedObject {
public:
    // Starts at the texture's size.
    explicit Scale9Image(std::shared_ptr<Scale9Textures> textures);

    [[nodiscard]] const std::shared_ptr<Scale9Textures>& textures() const { return _textures; }
    void setTextures(std::shared_ptr<Scale9Textures> textures);

    void render(Renderer& renderer, const RenderState& state) const override;

private:
    std::shared_ptr<Scale9Textures> _textures;
};

}  // namespace engine
