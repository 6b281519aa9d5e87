/*
 * Sets a tab's textures and label look; styleTab builds on styleTabKeepGlow and then also sets the
 * label's filter.
 */
#include "ui/detail/TabLook.h"

#include <memory>

#include "engine/display/GlowFilter.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"

namespace varnholt::detail {

void styleTabKeepGlow(LabBtn& tab, bool chosen, std::uint32_t labelColor) {
    tab.setSelected(chosen);
    // A tab may have no label; its textures still change.
    if (tab.lab()) tab.lab()->setColor(labelColor);
}

void styleTab(LabBtn& tab, bool chosen, std::uint32_t labelColor, bool glow) {
    styleTabKeepGlow(tab, chosen, labelColor);
    if (!tab.lab()) return;
    tab.lab()->setFilter(glow ? std::make_shared<engine::GlowFilter>(0x73360A, 1, 2, 2, 100) : nullptr);
}

}  // namespace varnholt::detail
