/*
 * Reads an application file asynchronously and passes its address and result to the callback; both
 * are captured, so the loader may be a temporary.
 */
#include "toolkit/sound/WavUrlLoader.h"

namespace varnholt {

void WavUrlLoader::load(Done done) const {
    engine::FileStorage::readBytesAsync(engine::Root::Application, res,
                                        [res = res, done = std::move(done)](engine::Result<engine::Bytes> data) {
                                            done(res, std::move(data));
                                        });
}

}  // namespace varnholt
