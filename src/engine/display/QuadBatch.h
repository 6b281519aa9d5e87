#pragma once
// Many quads and images drawn as one object: their corners are copied in at the
// time they are added (in the batch's own space), so the batch draws them
// without visiting any display object. Used for dotted lines and other patterns.
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Renderer.h"

namespace engine {

class Image;
class Quad;

class QuadBatch : public DisplayObject {
public:
    QuadBatch() = default;

    // Adds the quad as it stands in its parent (its own transform and alpha).
    void addQuad(const Quad& quad);
    void addImage(const Image& image);
    void reset();
    [[nodiscard]] int numQuads() const { return static_cast<int>(_quads.size()); }

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer, const RenderState& state) const override;

private:
    struct Entry {
        Vertex corners[4];
        std::shared_ptr<TextureData> texture;
    };
    std::vector<Entry> _quads;
};

}  // namespace engine
