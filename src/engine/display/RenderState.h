#pragma once
// What a parent hands down while the display list is drawn: the transform to
// stage pixels, the combined alpha, the blend mode and the filters above.
// Copied per level; a child composes its own part into its copy.
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/Matrix.h"

namespace engine {

class FragmentFilter;

// The filters above an object, innermost first: its own, then its container's,
// and so on up. Links live on the stack of the drawing pass, so handing the
// chain down costs nothing for the many objects without filters.
struct FilterLink {
    const FragmentFilter* filter;
    const FilterLink* next;
};

struct FilterChain {
    const FilterLink* head = nullptr;
    [[nodiscard]] bool empty() const { return head == nullptr; }
    [[nodiscard]] std::vector<const FragmentFilter*> toVector() const {
        std::vector<const FragmentFilter*> out;
        for (const FilterLink* l = head; l; l = l->next) out.push_back(l->filter);
        return out;
    }
};

struct RenderState {
    Matrix matrix;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
    FilterChain filters;
};

}  // namespace engine
