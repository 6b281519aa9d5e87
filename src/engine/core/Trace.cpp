/*
 * Sends each trace line to the replaceable sink held in sink(), or, while that sink is empty, to
 * stderr with a newline and a flush.
 */
#include "engine/core/Trace.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
Trace::Sink& sink() {
    static Trace::Sink s;
    return s;
}
}  // namespace

void Trace::write(std::string_view line) {
    if (auto& s = sink()) {
        s(std::string(line));
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

Trace::Sink Trace::setSink(Sink s) { return std::exchange(sink(), std::move(s)); }

}  // namespace engine
