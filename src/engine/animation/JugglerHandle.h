#pragma once
// Owns one object's place on a Juggler: destroying the handle or calling
// cancel() takes the object off (a cancel during the juggler's pass takes
// effect at once: the object is not advanced again). A handle may outlive its
// juggler. Move-only.
#include <memory>

#include "engine/animation/IAnimatable.h"

namespace engine {

namespace detail {
struct JugglerState;
}

class [[nodiscard]] JugglerHandle {
public:
    JugglerHandle() = default;
    ~JugglerHandle() { cancel(); }
    JugglerHandle(JugglerHandle&& other) noexcept = default;
    JugglerHandle& operator=(JugglerHandle&& other) noexcept;
    JugglerHandle(const JugglerHandle&) = delete;
    JugglerHandle& operator=(const JugglerHandle&) = delete;

    void cancel();
    // Whether the object is still on the juggler (false once a delayed call has
    // fired its last time or a tween has completed).
    [[nodiscard]] bool active() const;

private:
    friend class Juggler;
    JugglerHandle(std::weak_ptr<detail::JugglerState> state, std::weak_ptr<IAnimatable> object)
        : _state(std::move(state)), _object(std::move(object)) {}

    std::weak_ptr<detail::JugglerState> _state;
    std::weak_ptr<IAnimatable> _object;
};

}  // namespace engine
