/*
 * Frees and remakes the transparent texture through two stage listeners, while touch handling
 * stays that of GameBtn. The size is kept in _width and _height so that a new texture matches the
 * old one.
 */
#include "toolkit/slComponent/AlphaGameBtn.h"

#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"

namespace varnholt {

AlphaGameBtn::AlphaGameBtn(int width, int height)
    : GameBtn(engine::Texture::empty(width, height), nullptr, false, true, false), _width(width), _height(height) {
    // Registered after the base's reset on leaving the stage, so it runs after it.
    addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE, [this](engine::Event&) {
        if (mUpState) mUpState->dispose();
        if (mDownState) mDownState->dispose();
    });
    addEventListener(engine::DisplayEvent::ADDED_TO_STAGE, [this](engine::Event&) {
        // On the first entry the constructor's texture is normally still live and is kept; only a
        // missing or disposed one is replaced.
        if (mUpState && !mUpState->disposed()) return;
        mUpState = engine::Texture::empty(_width, _height);
        if (mBackground) {
            mBackground->setTexture(mUpState);
            mBackground->readjustSize();
        }
    });
}

AlphaGameBtn::~AlphaGameBtn() = default;

void AlphaGameBtn::dispose() {
    if (mUpState) mUpState->dispose();
    if (mDownState) mDownState->dispose();
    GameBtn::dispose();
}

}  // namespace varnholt
