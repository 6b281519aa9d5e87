#include "toolkit/slComponent/FitWidth.h"

#include "engine/display/TextField.h"

namespace varnholt {

void fitWidth(engine::TextField& label, double room, double size) {
    label.setFontSize(size);
    while (label.width() > room && label.fontSize() > 1) label.setFontSize(label.fontSize() - 1);
}

}  // namespace varnholt
