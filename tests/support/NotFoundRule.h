#pragma once
// Every test fails when a "not found" trace line is written while it runs and no
// TraceCapture of the test takes it: the registry and the image factories log
// that line for a picture the code asks for and the art does not hold, so each
// test of a screen proves the pictures its code uses exist. A test that expects
// the line captures it (vtest::TraceCapture) and asserts it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Trace.h"

namespace vtest {

// A captured line that tells of a picture or row the code asks for and the
// data or the art lacks, in any of the wordings the loaders use: a row, an
// atlas, a frame or an armature "not found", a picture or sheet the loader
// "cannot read" (or convert), an atlas description or texture with an
// "error", an atlas's sub-texture left out, a view with no frames or no
// animation for a state, an armature no skeleton set holds, art that "did not
// load". (An atlas "not loaded yet", whose placeholder stands in until it is,
// tells of the loading order.) Every one but the boss-lines lookup, whose miss
// is part of the battle rules (an endless or tower boss looks its lines up by
// the last story level's ids and stays silent when none match).
inline bool missingArtOrRow(const std::string& line) {
    if (line.starts_with("get boss dialog not found")) return false;
    for (const char* words : {"not found", "cannot read", "cannot convert", "cannot be loaded", " error ",
                              "has no frames", "has no animation", "has no armature", "no skeleton set holds",
                              "did not load", "atlas: the sub-texture"})
        if (line.find(words) != std::string::npos) return true;
    return false;
}

class NotFoundRule : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;

private:
    engine::Trace::Sink _previous;
};

}  // namespace vtest
