#pragma once
// A texture repeated at its own pixel size over a width × height area, from the
// area's top-left corner; the last row and column are cut to the area.
// setSize changes the area (the tiles keep their size); setWidth/setHeight scale
// like on any display object.
#include <memory>

#include "engine/display/DisplayObject.h"

namespace engine {

class Texture;

class TiledImage : public DisplayObject {
public:
    TiledImage(std::shared_ptr<Texture> texture, double width, double height);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture> texture);
    void setSize(double width, double height);

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer, const RenderState& state) const override;

private:
    std::shared_ptr<Texture> _texture;
    double _width, _height;
};

}  // namespace engine
