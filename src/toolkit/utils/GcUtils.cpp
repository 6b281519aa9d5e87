#include "toolkit/utils/GcUtils.h"

namespace varnholt {

void GcUtils::gc() {}

}  // namespace varnholt
