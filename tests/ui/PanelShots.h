#pragma once
// Saves the last frame of a headless stage as <name>.png in the build's
// screenshot folder, for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/display/Renderer.h"
#include "support/HeadlessStage.h"
#include "TestPaths.h"

namespace vtest {

inline void savePanelShot(HeadlessStage& hs, const std::string& name) {
    hs.runtime().advance(100);
    hs.frame();
    const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / (name + ".png");
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(hs.stage().renderer()->savePng(out));
    hs.keep(name);
}

// The middle of an object on the stage, for a tap.
inline std::pair<double, double> centreOf(const engine::DisplayObject& object) {
    const auto r = object.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace vtest
