/*
 * Draws the tags of the followed role views in a pass of its own, apart from their figures.
 * follow() marks a view's tags as lifted and stores the view weakly; render() drops views that are
 * gone, works out each figure's matrix and alpha relative to the layer's parent, sorts by foot
 * height and calls renderTags. dispose() clears the lifted mark on the views still alive.
 */
#include "inGame/view/role/RoleTagLayer.h"

#include <algorithm>

#include "engine/display/DisplayObjectContainer.h"
#include "inGame/view/role/ARoleView.h"

namespace varnholt {

RoleTagLayer::RoleTagLayer() { setTouchable(false); }

// Call once per view: each entry is drawn, so a second one would draw the same tags twice.
void RoleTagLayer::follow(const std::shared_ptr<ARoleView>& view) {
    if (!view) return;
    view->setTagsLifted(true);
    _views.push_back(view);
}

std::vector<std::shared_ptr<ARoleView>> RoleTagLayer::views() const {
    std::vector<std::shared_ptr<ARoleView>> out;
    for (const auto& weak : _views)
        if (auto view = weak.lock(); view && !view->isDisposed()) out.push_back(std::move(view));
    return out;
}

engine::Rectangle RoleTagLayer::getBounds(const DisplayObject* targetSpace) const {
    const auto at = getTransformationMatrix(targetSpace).transform(engine::Point{0, 0});
    return {at.x, at.y, 0, 0};
}

void RoleTagLayer::render(engine::Renderer& renderer, const engine::RenderState& state) const {
    std::erase_if(_views, [](const std::weak_ptr<ARoleView>& weak) {
        const auto view = weak.lock();
        return !view || view->isDisposed();
    });
    const DisplayObject* field = parent();
    if (!field) return;
    struct Drawn {
        const ARoleView* view;
        engine::RenderState state;
        double foot;
    };
    std::vector<Drawn> drawn;
    for (const auto& weak : _views) {
        const auto view = weak.lock();
        const auto figure = view ? view->displayObject() : nullptr;
        if (!figure) continue;
        // The figure and every parent up to the field shown; their alphas composed.
        double alpha = 1;
        const DisplayObject* at = figure.get();
        // An ancestor that is not drawable ends the walk early, and a figure outside the field
        // runs it to null; either way its tags are skipped. Alphas of 0.5 and 0.8 on the way give
        // 0.4.
        for (; at && at != field; at = at->parent()) {
            if (!at->drawable()) break;
            alpha *= at->alpha();
        }
        if (at != field) continue;
        engine::RenderState s;
        s.matrix = state.matrix * figure->getTransformationMatrix(field);
        s.alpha = state.alpha * alpha;
        s.blend = state.blend;
        drawn.push_back({view.get(), s, figure->getTransformationMatrix(field).transform(engine::Point{0, 0}).y});
    }
    // Smaller y first, so a figure lower on the field has its tags on top: foot 340 draws after
    // 300. Equal feet keep the order of follow(), so their tags do not swap between frames.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.foot < b.foot; });
    for (const auto& d : drawn) d.view->renderTags(renderer, d.state);
}

void RoleTagLayer::dispose() {
    for (const auto& view : views()) view->setTagsLifted(false);
    _views.clear();
    engine::DisplayObject::dispose();
}

}  // namespace varnholt
