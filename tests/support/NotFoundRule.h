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

// A captured "not found" line that names a picture or row the code asks for
// and the data lacks: every one but the boss-lines lookup, whose miss is part
// of the battle rules (an endless or tower boss looks its lines up by the last
// story level's ids and stays silent when none match).
inline bool missingArtOrRow(const std::string& line) {
    return line.find("not found") != std::string::npos && !line.starts_with("get boss dialog not found");
}

class NotFoundRule : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;

private:
    engine::Trace::Sink _previous;
};

}  // namespace vtest
