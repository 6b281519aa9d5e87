/*
 * Fits a label to a width by shrinking its font or by cutting its text, measuring the label as
 * laid out.
 */
#include "toolkit/slComponent/FitWidth.h"

#include "engine/display/TextField.h"

namespace varnholt {

void fitWidth(engine::TextField& label, double room, double size) {
    // Starting from the full size lets a label shrunk earlier grow back when its text gets
    // shorter.
    label.setFontSize(size);
    while (label.width() > room && label.fontSize() > 1) label.setFontSize(label.fontSize() - 1);
}

void cutToWidth(engine::TextField& label, double room) {
    if (!(room > 0) || label.width() <= room) return;
    const double height = label.height();
    label.setAutoSize(engine::TextFieldAutoSize::None);
    label.setWidth(room);
    label.setHeight(height);
    label.setEllipsis(true);
}

}  // namespace varnholt
