/*
 * Builds the header, the effect frame and the bonus line, and rebuilds that line whenever the
 * piece reports a new level. Subclasses add their own frames through addFrameBelowHeader and can
 * extend onImproveLevelChanged. The listener lives on the piece, so it has to go before _info is
 * released.
 */
#include "ui/components/infoPopup/ItemInfoPopupBase.h"

#include "data/gameConst/ItemConst.h"
#include "data/info/ItemInfo.h"
#include "data/info/event/ItemEvent.h"
#include "data/staticData/sds/ItemSDS.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/components/infoPopup/ItemInfoContainer.h"
#include "ui/components/infoPopup/detail/InfoPopupParts.h"

namespace varnholt {

ItemInfoPopupBase::ItemInfoPopupBase(std::shared_ptr<ItemInfo> info, std::string titleText, int width, int height)
    : InfoPopup(std::move(titleText), width, height), _info(std::move(info)) {
    _infoContainer = std::make_shared<ItemInfoContainer>(_info, width - 2 * MARGIN);
    _infoContainer->setPos(MARGIN, HEADER_Y);
    addChild(_infoContainer);

    // Needs _infoContainer, because headerBottom reads the icon's height from it: an icon 100 high
    // puts the bottom at 160 and this frame at 180.
    _frame = addFrameBelowHeader(20, 70);
    const auto& row = _info->sds();
    const int textW = width - 2 * MARGIN - 20;
    _descLab = detail::infoLab(textW, 26, "效果：" + (row && row->desc() ? *row->desc() : ""), 20,
                               TextureManager::COLOR_BROWN);
    _descLab->setPos(_frame->x() + 10, _frame->y() + 8);
    addChild(_descLab);
    _infoLab = detail::infoLab(textW, 26, "", 20, 0xDC0000);
    addChild(_infoLab);
    // Named with its class because a subclass's override cannot run during this constructor;
    // events arriving later go through the virtual call and do reach it.
    ItemInfoPopupBase::onImproveLevelChanged();

    _levelL = _info->addEventListener(ItemEvent::IMPROVE_LEVEL_CHANGE, [this](engine::Event&) {
        onImproveLevelChanged();
    });
}

ItemInfoPopupBase::~ItemInfoPopupBase() {
    if (_info) _info->removeEventListener(_levelL);
}

double ItemInfoPopupBase::headerBottom() const { return HEADER_Y + _infoContainer->iconSize(); }

std::shared_ptr<engine::DisplayObject> ItemInfoPopupBase::addFrameBelowHeader(double below, int height) {
    auto frame = detail::halfFrame(_w - 2 * MARGIN, height);
    frame->setPos(MARGIN, headerBottom() + below);
    addChild(frame);
    return frame;
}

void ItemInfoPopupBase::onImproveLevelChanged() {
    if (!_infoLab || !_info) return;
    _infoLab->setText(ItemConst::getInfoLabByInfo(*_info));
    // A fixed 30 px under the effect text's top, whatever that text's height.
    _infoLab->setPos(_descLab->x(), _descLab->y() + 30);
}

void ItemInfoPopupBase::dispose() {
    // Removal needs _info, so it comes before the reset; the null then tells the destructor that
    // nothing is left to remove.
    if (_info) _info->removeEventListener(_levelL);
    _info.reset();
    InfoPopup::dispose();
}

}  // namespace varnholt
