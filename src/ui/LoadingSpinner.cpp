/*
 * Keeps one lazily made spinner and a separate shown flag behind the static show() and hide(). The
 * flag changes first in both, so isShown() answers even when nothing can be drawn yet. show() then
 * builds the spinner if needed, puts it on top and starts the clip, and hide() undoes the same
 * steps.
 */
#include "ui/LoadingSpinner.h"

#include "data/gameConst/GameConstData.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Trace.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

namespace {
std::shared_ptr<LoadingSpinner>& shared() {
    static std::shared_ptr<LoadingSpinner> s;
    return s;
}
// Shown, whether or not the UI layers are up to hold it yet.
bool& shownFlag() {
    static bool shown = false;
    return shown;
}
}  // namespace

LoadingSpinner::LoadingSpinner()
    : _cover(std::make_shared<engine::Quad>(GameConstData::STAGE_WIDTH, GameConstData::STAGE_HEIGHT, 0x000000)) {
    addChild(_cover);
    attachClip();
}

void LoadingSpinner::attachClip() {
    // An existing clip ends the call, so the repeated calls from show() do not add a second one.
    if (_clip) return;
    if (detail::atlasLoaded(TextureManager::ATLAS_MAIN_UI)) _clip = TextureManager::getSpinner();
    if (!_clip) {
        engine::trace("LoadingSpinner: the atlas " + TextureManager::ATLAS_MAIN_UI +
                      " is not loaded yet, the cover shows without its clip");
        return;
    }
    _clip->setPos(GameConstData::STAGE_WIDTH / 2.0, GameConstData::STAGE_HEIGHT / 2.0 - GameConstData::getDetalY());
    addChild(_clip);
}

LoadingSpinner::~LoadingSpinner() = default;

const std::shared_ptr<LoadingSpinner>& LoadingSpinner::instance() { return shared(); }

void LoadingSpinner::show(bool showSpinner, double alpha) {
    shownFlag() = true;
    // The flag is already set, so a show this early is remembered although nothing is drawn.
    if (!UIMananger::exists()) return;
    auto& s = shared();
    if (!s) s = std::make_shared<LoadingSpinner>();
    s->attachClip();  // the atlas may have loaded since the spinner was made
    UIMananger::addAtTop(s);
    s->_cover->setAlpha(alpha);
    if (!s->_clip) return;
    s->_clip->setVisible(showSpinner);
    s->_clip->play();
    // This pointer shares ownership of the clip but points at its animatable part, the same
    // address that hide() passes to remove().
    engine::Stage::juggler().add(std::shared_ptr<engine::IAnimatable>(s->_clip, &s->_clip->animatable()));
}

void LoadingSpinner::hide() {
    shownFlag() = false;
    auto& s = shared();
    if (!s) return;
    UIMananger::removeAtTop(s.get());
    if (!s->_clip) return;
    s->_clip->stop();
    engine::Stage::juggler().remove(&s->_clip->animatable());
}

bool LoadingSpinner::isShown() { return shownFlag(); }

}  // namespace varnholt
