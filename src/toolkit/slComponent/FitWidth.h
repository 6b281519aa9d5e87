#pragma once
// Shrink-to-fit for labels whose text must keep its wording (amounts, names):
// the text stays, the font gets smaller. Cut-to-fit for labels whose text may
// be of any length.
namespace engine {
class TextField;
}

namespace varnholt {

// Sets the label's font size to `size`, then lowers it a point at a time until
// the label, as laid out, is at most `room` wide (never below 1 point). Meant
// for labels sized to their text.
void fitWidth(engine::TextField& label, double room, double size);

// For a label sized to its text whose text may be anything (a server's): when
// the label, as laid out, is wider than `room`, it keeps `room` and its height
// and shows the text's beginning, cut with "…", instead of running past the
// frame it stands in.
void cutToWidth(engine::TextField& label, double room);

}  // namespace varnholt
