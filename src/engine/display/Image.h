#pragma once
// A quad showing a texture (or a sub-texture of an atlas). Its size is the
// texture's; a trimmed sub-texture keeps its full frame size and draws the stored
// part at its offset. The colour tints the texture (white leaves it as it is).
#include <memory>

#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"

namespace engine {

class Texture;

class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Shows another texture; the size stays until readjustSize().
    void setTexture(std::shared_ptr<Texture> texture);
    // Takes the current texture's size.
    void readjustSize();

    void render(Renderer& renderer, const RenderState& state) const override;

    // The four corners of a texture drawn over a local rectangle, into stage space.
    static void buildQuad(Vertex (&out)[4], const Matrix& m, double x, double y, double w, double h, double u0,
                          double v0, double u1, double v1, const std::array<Color, 4>& colors, double alpha);

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine
