#pragma once
// The address that identifies an object whatever base-class pointer names it:
// a display object is a Tweenable, an event dispatcher and more at once, and
// each of those bases may sit at a different address inside it.
#include <type_traits>

namespace engine::detail {

template <class T>
[[nodiscard]] const void* objectKey(const T* object) {
    if (object == nullptr) return nullptr;
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(object);
    } else {
        return static_cast<const void*>(object);
    }
}

}  // namespace engine::detail
