/*
 * Reaches the juggler's state and the object through weak pointers, so a handle keeps neither
 * alive and cancelling does nothing once either is gone.
 */
#include "engine/animation/JugglerHandle.h"

#include "engine/animation/detail/JugglerState.h"

namespace engine {

JugglerHandle& JugglerHandle::operator=(JugglerHandle&& other) noexcept {
    if (this != &other) {
        cancel();
        _state = std::move(other._state);
        _object = std::move(other._object);
    }
    return *this;
}

void JugglerHandle::cancel() {
    const std::shared_ptr<detail::JugglerState> state = _state.lock();
    const std::shared_ptr<IAnimatable> object = _object.lock();
    // Cleared before the removal, so a nested or second cancel finds nothing to do.
    _state.reset();
    _object.reset();
    if (state && object) state->remove(object.get());
}

bool JugglerHandle::active() const {
    const std::shared_ptr<detail::JugglerState> state = _state.lock();
    const std::shared_ptr<IAnimatable> object = _object.lock();
    // A running pass can keep the state after its juggler has ended, hence the alive test.
    return state && state->alive && object && state->contains(object.get());
}

}  // namespace engine
