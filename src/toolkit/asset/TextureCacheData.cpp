/*
 * Releases a cached texture; a repeated dispose() finds none and does nothing.
 */
#include "toolkit/asset/TextureCacheData.h"

#include "engine/display/Texture.h"

namespace varnholt {

void TextureCacheData::dispose() {
    if (texture) texture->dispose();
    texture.reset();
}

}  // namespace varnholt
