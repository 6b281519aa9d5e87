/*
 * Draws progress by clipping and not by resizing: the fill and the stripes keep their full size
 * inside _maskContainer, and setPercent() changes just that container's clip. The frame is a
 * sibling beneath it and so stays whole.
 */
#include "ui/components/bars/LoadingBar.h"

#include <algorithm>

#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

LoadingBar::LoadingBar() {
    setTouchable(false);
    _bg = Scale9ImageFactory::getBaseLoadingBarBG();
    addChild(_bg);
    _maskContainer = std::make_shared<engine::Sprite>();
    addChild(_maskContainer);
    auto fill = Scale9ImageFactory::getBaseLoadingBar();
    fill->setPos(FILL_INSET, FILL_INSET);
    _maskContainer->addChild(fill);
    _stripes = std::make_shared<HBox>();
    _stripes->setSpacing(STRIPE_SPACING);
    // Each further stripe widens the row by its width less 1, because the spacing is -1. A stripe
    // 1 px wide would add nothing and the loop below would never end; without a texture the row
    // stays empty.
    if (auto stripe = detail::loadedTexture(TextureManager::ATLAS_BASE_UI, "loading条", "LoadingBar");
        stripe && stripe->width() > 1) {
        const double limit = fill->width() - STRIPE_MARGIN;
        while (_stripes->width() < limit) _stripes->add(std::make_shared<engine::Image>(stripe));
    }
    _stripes->setPos((_bg->width() - _stripes->width()) / 2, (_bg->height() - _stripes->height()) / 2);
    _maskContainer->addChild(_stripes);
    setPercent(0);
}

void LoadingBar::setPercent(double p) {
    // On a frame 400 px wide, 0.25 shows the left 100 px.
    _percent = std::clamp(p, 0.0, 1.0);
    // The clip is in the bar's own space, from its left edge.
    _maskContainer->setClipRect(engine::Rectangle{0, 0, _percent * _bg->width(), _bg->height()});
}

void LoadingBar::dispose() {
    _bg.reset();
    _maskContainer.reset();
    _stripes.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
