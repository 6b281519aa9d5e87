#pragma once
// Seams of a tiled picture in a frame. Across a seam the picture jumps: many
// more neighbouring pixels differ there than between two neighbouring columns
// (or rows) inside a tile, where only the edges of the picture's own shapes do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/display/Pixels.h"

namespace vtest {

// How many of the pixels from `from` to `to` (exclusive) along the line differ
// clearly from their neighbour across it: column x − 1 against x (vertical
// line), or row y − 1 against y. A few steps of lossy compression do not count.
inline int changesAcross(const engine::Pixels& frame, bool vertical, int line, int from, int to) {
    int changes = 0;
    for (int i = from; i < to; ++i) {
        const auto* a = vertical ? frame.at(line - 1, i) : frame.at(i, line - 1);
        const auto* b = vertical ? frame.at(line, i) : frame.at(i, line);
        if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24) ++changes;
    }
    return changes;
}

// The most changes across any line strictly inside a tile from `start` to `end`.
inline int changesInside(const engine::Pixels& frame, bool vertical, int start, int end, int from, int to) {
    int most = 0;
    for (int line = start + 2; line < end - 1; ++line)
        most = std::max(most, changesAcross(frame, vertical, line, from, to));
    return most;
}

// Tiles laid every `step` px from `first` on meet along lines (columns when
// `vertical`, else rows); each of them, from `from` to `to` along it, must show
// no more changes than the lines inside the tiles next to it (a few more for
// the shapes' own edges).
inline void expectNoSeams(const engine::Pixels& frame, bool vertical, int first, int step, int from, int to) {
    const int size = vertical ? frame.width : frame.height;
    for (int edge = first; edge < size - 3; edge += step) {
        SCOPED_TRACE(::testing::Message() << "tile edge at " << (vertical ? "x" : "y") << " = " << edge);
        const int inside = changesInside(frame, vertical, edge, std::min(edge + step, size), from, to);
        EXPECT_LE(changesAcross(frame, vertical, edge, from, to), inside + 4);
    }
}

}  // namespace vtest
