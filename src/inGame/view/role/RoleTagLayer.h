#pragma once
// The names layer of the battle field: it lies above every row layer (below
// the field's top layer) and draws the HP bar and the name label of every role
// view it follows, each at its own role's place, with the role's transform
// and alpha. Rows are drawn back to front, so the body of a role one row lower
// (70 px lower, drawn later) reaches over the foot line of the role above,
// where that one's name hangs, and would hide it.
//
// The layer owns nothing of the views: it keeps them weakly and forgets a view
// that is released. A view off the field (not under the layer's parent) or
// hidden there draws no tags.
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace varnholt {

class ARoleView;

class RoleTagLayer : public engine::DisplayObject {
public:
    RoleTagLayer();

    // The view's tags are drawn here from now on (ARoleView::setTagsLifted).
    void follow(const std::shared_ptr<ARoleView>& view);
    // The live views followed, in the order they were followed.
    [[nodiscard]] std::vector<std::shared_ptr<ARoleView>> views() const;

    [[nodiscard]] engine::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // Lower roles' tags over upper roles' (by the foot line), like the rows.
    void render(engine::Renderer& renderer, const engine::RenderState& state) const override;
    void dispose() override;

private:
    mutable std::vector<std::weak_ptr<ARoleView>> _views;
};

}  // namespace varnholt
