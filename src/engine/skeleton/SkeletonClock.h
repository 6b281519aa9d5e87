#pragma once
// The clock of armatures. One shared clock moves every armature of the game:
// the battle advances it by each frame's time while the battle runs, and
// stand-alone skeletal objects on the stage advance it by the time since its
// last advance, so several of them in one frame move it once. An armature may
// be put on any other Juggler instead (a role view's own clock, a test's).
//
// The clock holds what it advances (a Juggler underneath); an armature leaves
// it with remove() or by disposing itself.
#include <memory>
#include <optional>

#include "engine/animation/Juggler.h"

namespace engine {

class SkeletonClock {
public:
    // A gap longer than this since the last advance means nobody ran the clock
    // meanwhile (menus without armatures): advanceSinceLast() then restarts the
    // count instead of jumping every armature ahead by the whole gap.
    static constexpr double MAX_CATCH_UP_SECONDS = 0.25;

    SkeletonClock() = default;
    SkeletonClock(const SkeletonClock&) = delete;
    SkeletonClock& operator=(const SkeletonClock&) = delete;

    // The shared clock.
    [[nodiscard]] static SkeletonClock& shared();

    void add(std::shared_ptr<IAnimatable> object) { _juggler.add(std::move(object)); }
    bool remove(const IAnimatable* object) { return _juggler.remove(object); }
    template <class T>
    bool remove(const std::shared_ptr<T>& object) {
        return remove(static_cast<const IAnimatable*>(object.get()));
    }
    [[nodiscard]] bool contains(const IAnimatable* object) const { return _juggler.contains(object); }
    template <class T>
    [[nodiscard]] bool contains(const std::shared_ptr<T>& object) const {
        return contains(static_cast<const IAnimatable*>(object.get()));
    }
    // Drops everything and forgets the last advance.
    void clear();

    // Moves everything on the clock by the seconds and notes the runtime's time.
    void advanceTime(double seconds);
    // Moves it by the runtime time passed since the last advance (nothing on the
    // first call, nor after a gap above MAX_CATCH_UP_SECONDS).
    void advanceSinceLast();

private:
    [[nodiscard]] static std::optional<double> nowMs();

    Juggler _juggler;
    std::optional<double> _lastMs;
};

}  // namespace engine
