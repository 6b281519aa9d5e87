#pragma once
// Diagnostic output: plain trace lines without levels, to standard error.
// Tests replace the sink to capture and assert the lines they expect.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Trace {
public:
    using Sink = std::function<void(const std::string& line)>;

    Trace() = delete;

    static void write(std::string_view line);
    // Installs a sink and returns the one it replaces; an empty sink restores stderr.
    static Sink setSink(Sink sink);
};

// Shorthand used everywhere: trace("some text").
inline void trace(std::string_view line) { Trace::write(line); }

}  // namespace engine
