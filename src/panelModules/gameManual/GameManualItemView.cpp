/*
 * Builds a cell's picture and name on the first onShown, taking what differs between heroes and
 * items from the virtual makeIcon, name, nameSize and nameY. Those are pure virtual here, so the
 * work could not be done in this class's constructor.
 */
#include "panelModules/gameManual/GameManualItemView.h"

#include <algorithm>

#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kNameWidth = 110;
constexpr std::uint32_t kNameColor = 0xF5E6C8;
}  // namespace

void GameManualItemView::onShown() {
    if (_built) return;
    _built = true;
    const int state = _state == -1 ? STATE_UNKNOWN : _state;

    // Created before the picture but added after it, so the name draws on top.
    _nameLab = std::make_shared<GameLab>(kNameWidth, int(nameSize()) + 8, name(), TM::DEFAULT_FONT, nameSize(),
                                         kNameColor);
    _nameLab->setHAlign(engine::HAlign::CENTER);
    _nameLab->setPos((ICON_SIZE - kNameWidth) / 2.0, nameY());
    _nameLab->setTouchable(false);
    _nameLab->setVisible(state != STATE_UNKNOWN);

    if (state == STATE_UNKNOWN) {
        auto box = std::make_shared<engine::Sprite>();
        auto picture = std::make_shared<IconImage>("unknownIcon");
        picture->setPos(3, 3);
        box->addChild(picture);
        box->addChild(TM::getIconFrame(0));
        _icon = box;
    } else if (state == STATE_HAVED) {
        _icon = makeIcon(true);
        _tapL = _icon->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
            e.stopPropagation();
            onTap();
        });
    } else if (state == STATE_SEEN) {
        auto box = std::make_shared<engine::Sprite>();
        auto icon = makeIcon(false);
        box->addChild(icon);
        // Over the whole icon, frame included.
        const auto r = icon->getBounds(box.get());
        // The shade is at least the 70 px square. An icon whose bounds start at -4 and are 78 wide
        // gets a shade 78 wide starting at -4.
        auto shade = std::make_shared<engine::Quad>(std::max<double>(ICON_SIZE, r.width),
                                                    std::max<double>(ICON_SIZE, r.height), 0x000000);
        shade->setPos(std::min(0.0, r.x), std::min(0.0, r.y));
        shade->setAlpha(0.5);
        box->addChild(shade);
        box->setTouchable(false);
        _icon = box;
    }
    // A picture 90 wide puts the 110 wide label at x -10; without a picture it stays at (70 - 110)
    // / 2 = -20.
    if (_icon) {
        _icon->setPos(0, ICON_Y);
        addChild(_icon);
        // Centred under the picture as drawn.
        _nameLab->setX((std::max<double>(ICON_SIZE, _icon->width()) - kNameWidth) / 2);
    }
    addChild(_nameLab);
}

void GameManualItemView::dispose() {
    // No picture exists for a cell that was never shown.
    if (_icon) _icon->removeEventListener(_tapL);
    _icon.reset();
    _nameLab.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
