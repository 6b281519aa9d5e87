#include "ui/LoadingSpinner.h"

namespace varnholt {

namespace {
bool& shown() {
    static bool s = false;
    return s;
}
}  // namespace

void LoadingSpinner::show(bool, double) { shown() = true; }
void LoadingSpinner::hide() { shown() = false; }
bool LoadingSpinner::isShown() { return shown(); }

}  // namespace varnholt
