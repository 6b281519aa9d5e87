/*
 * Draws one player's card and turns taps on its background into a TRIGGERED event of the card. The
 * tap first makes the marker if needed, then sends the event; the listener answers through
 * getSelected and setSelected. The contents wait for onShown, so cards never scrolled to stay
 * cheap.
 */
#include "panelModules/selectAssistFriend/SelectAssistFriendPanelView.h"

#include "data/info/PlayerInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "panelModules/selectAssistFriend/SelectAssistFriendContentView.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

SelectAssistFriendPanelView::SelectAssistFriendPanelView(std::shared_ptr<PlayerInfo> info) : _info(std::move(info)) {
    auto frame = _info && _info->isFriend ? Scale9ImageFactory::getAssistFriendBG(W, H)
                                          : Scale9ImageFactory::getTextArea(W, H);
    if (frame) {
        frame->setTouchable(false);
        addChild(frame);
    }
    _bgTap = TextureManager::createAlphaGameBtn(W, H);
    addChild(_bgTap);
    _bgListener = _bgTap->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
        // Stops the button's own event here, so that listeners on the card get just the one it
        // sends itself, with the card as target.
        e.stopPropagation();
        onBackgroundTap();
    });
}

SelectAssistFriendPanelView::~SelectAssistFriendPanelView() = default;

// The marker's visibility is the selection; there is no separate flag to keep in step.
bool SelectAssistFriendPanelView::getSelected() const { return _marker && _marker->visible(); }

void SelectAssistFriendPanelView::setSelected(bool selected) {
    if (_marker) _marker->setVisible(selected);
}

void SelectAssistFriendPanelView::onShown() {
    // Builds the contents once; later calls find _content set and return.
    if (_content || _disposed || !_info) return;
    _content = std::make_shared<SelectAssistFriendContentView>(_info);
    _content->setPos(CONTENT_INSET, CONTENT_INSET);
    addChild(_content);
    if (_marker) addChild(_marker);  // above the contents
}

void SelectAssistFriendPanelView::onBackgroundTap() {
    if (_disposed) return;
    // Made hidden, so getSelected() is still false when the listener asks. A visible marker would
    // make the first tap look like a deselection.
    if (!_marker) {
        _marker = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "选择标签");
        _marker->setPos(W - _marker->width(), H - _marker->height());
        _marker->setTouchable(false);
        _marker->setVisible(false);
        addChild(_marker);
    }
    // Kept to the end of the tap: the screen it leads to may drop the list.
    auto keep = shared_from_this();
    dispatchEventWith(engine::DisplayEvent::TRIGGERED);
}

void SelectAssistFriendPanelView::dispose() {
    if (_disposed) return;
    _disposed = true;
    _bgTap->removeEventListener(_bgListener);
    _content.reset();
    _marker.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
