#pragma once
// How drawn pixels combine with what is below. Auto takes the parent's mode.
namespace engine {

enum class BlendMode { Auto, Normal, Add, Multiply, None };

}  // namespace engine
