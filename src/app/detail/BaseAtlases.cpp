/*
 * Runs the completion callback synchronously, before reload returns; an empty one is skipped.
 */
#include "app/detail/BaseAtlases.h"

namespace varnholt::detail {

void BaseAtlases::reload(std::function<void()> done) {
    if (done) done();
}

}  // namespace varnholt::detail
