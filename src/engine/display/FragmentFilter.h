#pragma once
// A filter computed on the CPU: it turns a picture into a new one, grown by
// padding() on every side (glow and blur reach beyond the shape). SDL's renderer
// has no shaders, so each texture or label keeps its filtered copy in a cache
// (Texture::filtered) until the filter's settings change.
//
// A filter set on a container applies to everything drawn below it, each object
// from its own cached copy.
#include <atomic>
#include <cstdint>

#include "engine/display/Pixels.h"

namespace engine {

class FragmentFilter {
public:
    FragmentFilter();
    virtual ~FragmentFilter() = default;
    FragmentFilter(const FragmentFilter&) = delete;
    FragmentFilter& operator=(const FragmentFilter&) = delete;

    [[nodiscard]] virtual Pixels apply(const Pixels& source) const = 0;
    // Pixels added on each side of the source by apply().
    [[nodiscard]] virtual int padding() const { return 0; }

    // Identity and settings version: the key of the cached copies.
    [[nodiscard]] std::uint64_t id() const { return _id; }
    [[nodiscard]] std::uint64_t version() const { return _version; }

    // A disposed filter draws like no filter at all.
    virtual void dispose() { _disposed = true; }
    [[nodiscard]] bool disposed() const { return _disposed; }

protected:
    // Settings changed: cached copies made with the old ones are stale.
    void changed() { ++_version; }

private:
    std::uint64_t _id;
    std::uint64_t _version = 0;
    bool _disposed = false;
};

}  // namespace engine
