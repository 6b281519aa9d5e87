/*
 * Shows text over a frame and takes the bubble off its parent after a delay on the battle juggler.
 * At most one hide call is pending: show() drops the earlier one first, and dispose() and the
 * destructor drop it too. show() does not attach the bubble, so its user must add it to a parent.
 */
#include "inGame/view/role/RoleDialogBox.h"

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "inGame/GameFactory.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

RoleDialogBox::RoleDialogBox(int width, int height) {
    setTouchable(false);
    _frame = Scale9ImageFactory::getDialogFrame(width, height + 4);
    if (_frame) addChild(_frame);
    _label = std::make_shared<GameLab>(width, height, "", TextureManager::DEFAULT_FONT, 18, TEXT_COLOUR, false, 5);
    _label->setTouchable(false);
    addChild(_label);
}

RoleDialogBox::~RoleDialogBox() { cancelHide(); }

// Works byte by byte, which leaves UTF-8 text intact because a backslash byte never occurs inside
// a multi-byte character. The four bytes a, backslash, n, b become three; a backslash at the very
// end is kept.
std::string RoleDialogBox::lines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void RoleDialogBox::setContent(const std::string& text) {
    if (_label) _label->setText(lines(text));
}

void RoleDialogBox::cancelHide() {
    if (_hide && GameFactory::juggler) GameFactory::juggler->remove(_hide.get());
    _hide = nullptr;
}

void RoleDialogBox::show() {
    cancelHide();
    // Without a juggler no hide is scheduled and the bubble stays up.
    if (!GameFactory::juggler) return;
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    _hide = GameFactory::juggler->delayCall(shared_from_this(), [weak] {
        if (auto self = weak.lock()) self->removeFromParent();
    }, SHOW_SECONDS);
}

void RoleDialogBox::dispose() {
    cancelHide();
    if (_frame) _frame->removeFromParent(true);
    if (_label) _label->removeFromParent(true);
    _frame = nullptr;
    _label = nullptr;
    engine::Sprite::dispose();
}

}  // namespace varnholt
