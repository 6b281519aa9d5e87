#pragma once
// Shrink-to-fit for labels whose text must keep its wording (amounts, names):
// the text stays, the font gets smaller.
namespace engine {
class TextField;
}

namespace varnholt {

// Sets the label's font size to `size`, then lowers it a point at a time until
// the label, as laid out, is at most `room` wide (never below 1 point). Meant
// for labels sized to their text.
void fitWidth(engine::TextField& label, double room, double size);

}  // namespace varnholt
