/*
 * Swaps the trace sink for one that stores the lines and puts the earlier sink back on
 * destruction, so nested captures must end in reverse order.
 */
#include "support/TraceCapture.h"

namespace vtest {

TraceCapture::TraceCapture() {
    _previous = engine::Trace::setSink([this](const std::string& line) { _lines.push_back(line); });
}

TraceCapture::~TraceCapture() { engine::Trace::setSink(std::move(_previous)); }

bool TraceCapture::contains(std::string_view text) const {
    for (const auto& l : _lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace vtest
