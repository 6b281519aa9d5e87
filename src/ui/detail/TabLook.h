#pragma once
// The chosen and the normal look of a tab button: the chosen (pressed)
// textures or the normal ones, the label's colour and, for the top tabs, the
// label's glow.
#include <cstdint>

namespace varnholt {
class LabBtn;
}

namespace varnholt::detail {

// Glow: the top tabs' chosen label glows in 0x73360A; false takes the glow off.
void styleTab(LabBtn& tab, bool chosen, std::uint32_t labelColor, bool glow);
// The label keeps whatever glow it has.
void styleTabKeepGlow(LabBtn& tab, bool chosen, std::uint32_t labelColor);

}  // namespace varnholt::detail
