/*
 * Builds the whole popup in the constructor, back to front, because later children are drawn over
 * earlier ones. The text label is a child of the scroller, so its position counts from the
 * scroller's corner, and its height, which grows with the text, sets how far it scrolls. Closing
 * goes through the inherited hide(). After dispose() the label, scroller and button accessors
 * return null.
 */
#include "ui/TextDetailPanel.h"

#include <utility>

#include "engine/controls/Scale9Image.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/MyScrollContainer.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameUtils.h"

namespace varnholt {

TextDetailPanel::TextDetailPanel(std::string title, const std::string& text) : _title(std::move(title)) {
    // The backdrop takes touches, so a tap on the popup never reaches the mask.
    auto backdrop = std::make_shared<engine::Quad>(W - 10, H - 10, 0x4E2E19);
    backdrop->setPos(5, 5);
    addChild(backdrop);
    // The frame and the board are each left out when the factory returns null; nothing below
    // depends on them.
    if (auto frame = Scale9ImageFactory::getGameEventPanelFrame(W, H)) addChild(frame);
    if (auto board = Scale9ImageFactory::getGameEventItemBG(W - 30, H - 30)) {
        board->setPos((W - board->width()) / 2, 15);
        addChild(board);
    }

    _label = std::make_shared<engine::TextField>(TEXT_WIDTH, 20, GameUtils::toNNNNTxt(text),
                                                 TextureManager::DEFAULT_FONT, 18, 0x000000, false, 6);
    _label->setHAlign(engine::HAlign::LEFT);
    _label->setVAlign(engine::VAlign::TOP);
    _label->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _label->setTouchable(false);
    // (680 - 600) / 2 leaves 40 px on either side of the text.
    _label->setPos((W - TEXT_WIDTH) / 2.0, 5);

    auto plate = TextureManager::createTitle(_title);
    // The negative y lifts the plate by half its height, so its middle sits on the popup's top
    // edge.
    plate->setPos((W - plate->width()) / 2, -plate->height() / 2);
    addChild(plate);

    _scroller = std::make_shared<MyScrollContainer>();
    _scroller->setVerticalScrollPolicy(engine::ScrollPolicy::ON);
    _scroller->setHorizontalScrollPolicy(engine::ScrollPolicy::OFF);
    _scroller->setSize(W, SCROLL_HEIGHT);
    _scroller->setY(SCROLL_Y);
    _scroller->addChild(_label);
    addChild(_scroller);

    // Without the art there is no button, and closeBtn() stays null.
    if (auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, "close", "TextDetailPanel")) {
        _closeBtn = std::make_shared<GameBtn>(std::move(texture));
        _closeBtn->setPos(W - 70, -29);
        _closeListener = _closeBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { hide(); });
        addChild(_closeBtn);
    }
}

TextDetailPanel::~TextDetailPanel() {
    // closeBtn() hands out shared ownership, so the button can outlive the panel, and its listener
    // holds a bare this. After dispose() the pointer is null and nothing is left to remove.
    if (_closeBtn) _closeBtn->removeEventListener(_closeListener);
}

void TextDetailPanel::dispose() {
    // The listener has to go while the button is still held; after the reset there is no way left
    // to reach it.
    if (_closeBtn) _closeBtn->removeEventListener(_closeListener);
    _closeBtn.reset();
    _label.reset();
    _scroller.reset();
    MaskClickHidePopup::dispose();
}

}  // namespace varnholt
