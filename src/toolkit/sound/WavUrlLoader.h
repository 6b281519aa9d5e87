#pragma once
// Reads the raw bytes of one file of the application folder and keeps the
// address it was made for, so the completion knows its cache key.
#include <functional>
#include <string>

#include "engine/core/Result.h"
#include "engine/storage/FileStorage.h"

namespace varnholt {

class WavUrlLoader {
public:
    using Done = std::function<void(const std::string& res, engine::Result<engine::Bytes> data)>;

    explicit WavUrlLoader(std::string res) : res(std::move(res)) {}

    // Completes on a later turn of the Runtime, with the bytes or the reason.
    void load(Done done) const;

    const std::string res;
};

}  // namespace varnholt
