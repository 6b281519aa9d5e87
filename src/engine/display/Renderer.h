#pragma once
// Draws the display list through SDL_RenderGeometry. Display objects hand it
// quads in stage pixels; consecutive quads with the same texture, blend mode and
// clip rectangle go out as one call. Order is never changed: it is what is drawn
// on top.
//
// A Renderer either borrows the window's SDL renderer (the desktop player on a
// graphics card) or owns SDL's software renderer drawing into a surface, whose
// pixels can be read back and saved as PNG: headless (tests and tools), or shown
// on a window through its surface (the desktop player where the window's only
// renderer rasterises in software), the same pixels either way.
//
// Flattened containers record what their subtree draws (in their own space) and
// replay it each frame until something below them changes.
//
// A frame is collected whole and reaches SDL only in end(). The collected frame
// is the renderer's draw list: the clear colour, the output size, and batches of
// a texture, a blend mode, a clip and their vertices and indices. Asked to, end()
// compares it with the list of the last frame it drew and leaves an equal frame
// undrawn, so a still screen costs no drawing. Because the list is exactly what
// SDL would be given, no display object has to report that it changed: whatever
// any object draws differently (a moving tween, a clip's next frame, a caret, a
// new text texture) makes the lists differ. What the list cannot see, a lost
// window picture (expose, resize, a device reset), comes through invalidate().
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
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class TextureData;
namespace detail {
class WindowPresenter;
}

// Layout of SDL_Vertex (checked in the source); no padding, so two lists of
// vertices compare byte for byte.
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
    // The same at the window's size in pixels, each frame shown on the window
    // through its surface (only the areas drawn); the output size stays fixed.
    [[nodiscard]] static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);
    // Borrows a renderer that lives longer than this object.
    explicit Renderer(SDL_Renderer* borrowed);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Each Renderer gets a new number; textures remember which one holds their copy.
    [[nodiscard]] std::uint64_t generation() const { return _generation; }
    [[nodiscard]] static bool isAlive(std::uint64_t generation);
    [[nodiscard]] SDL_Renderer* sdl() const { return _sdl; }
    [[nodiscard]] bool headless() const { return _surface != nullptr && !_presenter; }

    // Output size in pixels; with a fixed size, that size.
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    // Keeps the output at width × height whatever the window's size: a resized
    // window shows the whole frame scaled uniformly, with bands where the shapes
    // differ, and the window's pointer positions arrive in that size.
    void fixOutputSize(int width, int height);
    [[nodiscard]] bool outputSizeFixed() const;
    // Shown through a window's surface: a point in window coordinates in output
    // pixels, true; false for the other renderers (SDL's window renderer maps
    // the window's pointer positions itself).
    [[nodiscard]] bool windowPointToOutput(int windowX, int windowY, double& x, double& y) const;

    // Whether end() draws every frame or only one whose draw list differs from the last drawn.
    enum class Present { Always, IfChanged };

    // Starts a frame that will be cleared to the colour.
    void begin(Color clear);
    // What follows in this frame is an overlay: drawn with a frame whose
    // picture changed, left out of the comparison.
    void beginOverlay();
    // Ends a frame: draws it (presenting it when the renderer has a window) and
    // returns true, or, with IfChanged, returns false for a frame equal to the
    // last one drawn and leaves the output as it is.
    bool end(Present present = Present::Always);
    // The output lost its picture (window exposed or resized, device reset): the
    // next frame draws whatever it holds.
    void invalidate() { _lastValid = false; }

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

    // SDL_RenderGeometry calls of the last frame drawn.
    [[nodiscard]] int drawCalls() const { return _drawCalls; }
    // Frames drawn, and frames left undrawn because nothing changed, since the renderer was made.
    [[nodiscard]] std::uint64_t framesDrawn() const { return _framesDrawn; }
    [[nodiscard]] std::uint64_t framesSkipped() const { return _framesSkipped; }
    // The pixel areas the last frame drawn covered: the whole output, or the
    // parts that changed; and the pixels in them.
    [[nodiscard]] std::vector<Rectangle> lastDrawnAreas() const;
    [[nodiscard]] double lastDrawnPixels() const;

    // Drawing into a surface (headless or through a window's surface): blended
    // copies at their own size are drawn by the renderer's own loops, which
    // write SDL's bytes (the default), or all by SDL.
    void drawCopiesOwn(bool own) { _ownCopies = own; }
    // Quads the last frame drawn copied by those loops.
    [[nodiscard]] int ownCopiesDrawn() const { return _ownCopiesDrawn; }

    // Drawing into a surface only (headless or through a window's surface): the
    // surface's pixels (empty when there is none).
    [[nodiscard]] Pixels readPixels();
    [[nodiscard]] Color pixelAt(int x, int y);
    // Saves the current frame as PNG; false with a trace line on failure.
    bool savePng(const std::filesystem::path& path);

private:
    // The pixel rectangle SDL clips to.
    struct ClipRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const ClipRect&) const = default;
    };
    // A run of triangles with one texture, blend mode and clip; its indices count
    // from its first vertex.
    struct Batch {
        std::uint64_t texture = 0;  // TextureData::serial(), 0 for solid colour
        BlendMode blend = BlendMode::Normal;
        std::optional<ClipRect> clip;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool operator==(const Batch&) const = default;
    };
    // The whole of a frame as SDL is given it.
    struct DrawList {
        Color background;
        int width = 0, height = 0;
        std::vector<Batch> batches;
        std::vector<std::shared_ptr<TextureData>> textures;  // one per batch; not compared
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        // The first batch of the overlay (batches.size() without one).
        std::size_t overlayBatch = 0;
        bool hasOverlay = false;
        [[nodiscard]] std::size_t pictureBatches() const { return hasOverlay ? overlayBatch : batches.size(); }
        [[nodiscard]] bool sameAs(const DrawList& other) const;
        void clear();
    };

    Renderer(SDL_Renderer* sdl, SDL_Surface* surface);
    [[nodiscard]] std::optional<ClipRect> clipRect() const;
    // Bounds of vertices in pixels.
    struct Bounds;
    // The pixel areas where `now` differs from `before`, the overlays of both
    // included; nullopt when the whole output must be drawn.
    [[nodiscard]] static std::optional<std::vector<ClipRect>> changedAreas(const DrawList& now, const DrawList& before);
    // A few rectangles of whole pixels that hold the changed bounds.
    [[nodiscard]] static std::optional<std::vector<ClipRect>> areasOf(const std::vector<Bounds>& changed, int width,
                                                                      int height);
    // Software rendering: grows the area until no rectangle copy of the list crosses its edge.
    static void holdWholeCopies(const DrawList& list, ClipRect& area);
    // Joins overlapping areas; true when they cover most of the output (draw it whole).
    [[nodiscard]] static bool joinOverlapping(std::vector<ClipRect>& areas, int width, int height);
    // Draws the list, or only its parts within `areas` over the kept picture.
    void draw(DrawList& list, const std::optional<std::vector<ClipRect>>& areas);
    // Windowed: the texture the frames are drawn into, of the list's size; null if none can be made.
    SDL_Texture* picture(int width, int height);
    void append(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                const std::shared_ptr<TextureData>& texture, BlendMode blend);
    // Whether draw() copies quads itself: into a surface of RGBA32 at scale 1.
    [[nodiscard]] bool ownCopies() const;
    // One batch: its blended rectangle copies drawn here, the rest given to SDL
    // in order; `queued` tells whether SDL may hold drawing not yet done.
    void drawOwnCopies(const DrawList& list, const Batch& b, const TextureData& texture, SDL_Texture* tex,
                       const ClipRect& clip, bool& queued);
    // Fits the quads among the triangles just appended (from `base` on) to SDL's software renderer.
    void fitQuads(int base, int vertexCount, const int* indices, int indexCount, int texWidth, int texHeight);

    SDL_Renderer* _sdl;
    SDL_Surface* _surface;
    bool _owned;
    bool _software = false;
    bool _ownCopies = true;
    std::uint64_t _generation;

    DrawList _frame;  // the frame being collected
    DrawList _last;   // the last frame drawn (its textures dropped)
    bool _lastValid = false;
    std::vector<ClipRect> _lastAreas;
    SDL_Texture* _picture = nullptr;  // windowed: the kept picture
    int _pictureWidth = 0, _pictureHeight = 0;
    std::vector<Rectangle> _clips;
    int _drawCalls = 0;
    int _ownCopiesDrawn = 0;
    std::uint64_t _framesDrawn = 0;
    std::uint64_t _framesSkipped = 0;

    std::vector<RecordedBatch>* _recording = nullptr;
    std::vector<Rectangle> _recordClips;

    std::unique_ptr<detail::WindowPresenter> _presenter;  // shown through a window's surface
};

}  // namespace engine
