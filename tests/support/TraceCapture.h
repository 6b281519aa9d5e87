#pragma once
// Captures the trace lines written while it lives, so that a test can assert
// the lines it expects instead of leaving them in the log.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Trace.h"

namespace vtest {

class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return _lines; }
    // Whether some captured line contains the text.
    [[nodiscard]] bool contains(std::string_view text) const;
    void clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    engine::Trace::Sink _previous;
};

}  // namespace vtest
