#pragma once
// Draws the display list through SDL_RenderGeometry. Display objects hand it
// quads in stage pixels; consecutive quads with the same texture, blend mode and
// clip rectangle go out as one call. Order is never changed: it is what is drawn
// on top.
//
// A Renderer either borrows the window's SDL renderer (the desktop player) or owns
// SDL's software renderer drawing into a surface (headless tests and tools), whose
// pixels can be read back and saved as PNG.
//
// Flattened containers record what their subtree draws (in their own space) and
// replay it each frame until something below them changes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/Color.h"
#include "engine/display/Pixels.h"
#include "engine/display/Rectangle.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class TextureData;

// Layout of SDL_Vertex (checked in the source).
struct Vertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// What a flattened container drew, in its own coordinates.
struct RecordedBatch {
    std::shared_ptr<TextureData> texture;
    BlendMode blend = BlendMode::Normal;
    std::optional<Rectangle> clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

class Renderer {
public:
    // SDL's software renderer into a new width × height surface.
    [[nodiscard]] static std::unique_ptr<Renderer> createHeadless(int width, int height);
    // Borrows a renderer that lives longer than this object.
    explicit Renderer(SDL_Renderer* borrowed);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Each Renderer gets a new number; textures remember which one holds their copy.
    [[nodiscard]] std::uint64_t generation() const { return _generation; }
    [[nodiscard]] static bool isAlive(std::uint64_t generation);
    [[nodiscard]] SDL_Renderer* sdl() const { return _sdl; }
    [[nodiscard]] bool headless() const { return _surface != nullptr; }

    // Output size in pixels; with a fixed size, that size.
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    // Keeps the output at width × height whatever the window's size: a resized
    // window shows the whole frame scaled uniformly, with bands where the shapes
    // differ, and the window's pointer positions arrive in that size.
    void fixOutputSize(int width, int height);
    [[nodiscard]] bool outputSizeFixed() const;

    // Starts a frame: clears to the colour and resets the counters.
    void begin(Color clear);
    // Ends a frame: draws what is batched; presents it when the renderer has a window.
    void end();

    // Four corners (top-left, top-right, bottom-left, bottom-right); a null texture draws solid colour.
    void addQuad(const Vertex (&corners)[4], const std::shared_ptr<TextureData>& texture, BlendMode blend);
    void addTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                      const std::shared_ptr<TextureData>& texture, BlendMode blend);

    // Clip rectangles in stage pixels; a nested one is intersected with the one around it.
    void pushClip(const Rectangle& rect);
    void popClip();
    [[nodiscard]] std::optional<Rectangle> currentClip() const;

    // While recording, quads and clips go into `out` instead of the screen.
    void beginRecording(std::vector<RecordedBatch>* out);
    void endRecording();
    [[nodiscard]] bool recording() const { return _recording != nullptr; }

    // SDL_RenderGeometry calls in the current frame.
    [[nodiscard]] int drawCalls() const { return _drawCalls; }

    // Headless only: the surface's pixels (empty when there is no surface).
    [[nodiscard]] Pixels readPixels();
    [[nodiscard]] Color pixelAt(int x, int y);
    // Saves the current frame as PNG; false with a trace line on failure.
    bool savePng(const std::filesystem::path& path);

    void flush();

private:
    Renderer(SDL_Renderer* sdl, SDL_Surface* surface);
    void applyClip();
    void append(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                const std::shared_ptr<TextureData>& texture, BlendMode blend);

    SDL_Renderer* _sdl;
    SDL_Surface* _surface;
    bool _owned;
    bool _software = false;
    std::uint64_t _generation;

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::shared_ptr<TextureData> _batchTexture;
    BlendMode _batchBlend = BlendMode::Normal;
    std::vector<Rectangle> _clips;
    int _drawCalls = 0;

    std::vector<RecordedBatch>* _recording = nullptr;
    std::vector<Rectangle> _recordClips;
};

}  // namespace engine
