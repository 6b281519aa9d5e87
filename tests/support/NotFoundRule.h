#pragma once
// Every test fails when a "not found" trace line is written while it runs and no
// TraceCapture of the test takes it: the registry and the image factories log
// that line for a picture the code asks for and the art does not hold, so each
// test of a screen proves the pictures its code uses exist. A test that expects
// the line captures it (vtest::TraceCapture) and asserts it.
#include <gtest/gtest.h>

#include "engine/core/Trace.h"

namespace vtest {

class NotFoundRule : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;

private:
    engine::Trace::Sink _previous;
};

}  // namespace vtest
