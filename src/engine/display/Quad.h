#pragma once
// A rectangle of solid colour; each corner can have its own colour (gradients).
// Corners: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
#include <array>
#include <cstdint>

#include "engine/display/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

class Texture;

class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    // The colour of all corners (0xRRGGBB); the getter gives corner 0.
    [[nodiscard]] std::uint32_t color() const { return _colors[0].toRgb(); }
    void setColor(std::uint32_t rgb);
    [[nodiscard]] std::uint32_t getVertexColor(int corner) const;
    void setVertexColor(int corner, std::uint32_t rgb);
    [[nodiscard]] double getVertexAlpha(int corner) const;
    void setVertexAlpha(int corner, double alpha);

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer, const RenderState& state) const override;

protected:
    // The unscaled size of the drawn rectangle.
    [[nodiscard]] double quadWidth() const { return _width; }
    [[nodiscard]] double quadHeight() const { return _height; }
    void setQuadSize(double w, double h);
    [[nodiscard]] const std::array<Color, 4>& vertexColors() const { return _colors; }

private:
    double _width, _height;
    std::array<Color, 4> _colors;
    // Filters other than colour matrices need a picture: the quad's, made on demand.
    mutable std::shared_ptr<Texture> _asTexture;
};

}  // namespace engine
