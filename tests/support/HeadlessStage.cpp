/*
 * Owns a runtime and a stage attached to it, and reads rendered frames back as pixels or PNG
 * files.
 */
#include "support/HeadlessStage.h"

#include <cstdlib>
#include <filesystem>

#include "engine/display/Renderer.h"

namespace vtest {

HeadlessStage::HeadlessStage(int width, int height, std::uint32_t color)
    : _runtime(std::make_unique<engine::Runtime>()), _stage(std::make_shared<engine::Stage>(width, height, color)) {
    _stage->attach(*_runtime);
}

HeadlessStage::~HeadlessStage() {
    // The stage detaches and goes while the runtime it was attached to still exists.
    _stage->detach();
    _stage.reset();
    _runtime.reset();
}

engine::Pixels HeadlessStage::frame() {
    _stage->renderFrame(*_stage->renderer());
    return _stage->renderer()->readPixels();
}

engine::Color HeadlessStage::pixel(int x, int y) {
    // Each call renders a fresh frame before reading its one pixel.
    _stage->renderFrame(*_stage->renderer());
    return _stage->renderer()->pixelAt(x, y);
}

// Saves what the renderer last drew, without rendering again, and does nothing unless the
// environment variable names a folder.
void HeadlessStage::keep(const std::string& name) {
    const char* dir = std::getenv("VARNHOLT_FRAME_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    (void)_stage->renderer()->savePng(std::filesystem::path(dir) / (name + ".png"));
}

}  // namespace vtest
