/*
 * Lays out a card once, in the constructor: the frame, the icon, and a label in the height left
 * below. Sizes and colours come from SupportItemPanelItemView, so a change there alters this card
 * too.
 */
#include "inGame/ui/SupportItemBonusView.h"

#include <string>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SupportItemSDS.h"
#include "engine/controls/Scale9Image.h"
#include "inGame/ui/SupportItemPanelItemView.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/utils/StringUtils.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

SupportItemBonusView::SupportItemBonusView(const SupportItemInfo& info) {
    using Card = SupportItemPanelItemView;
    addChild(Scale9ImageFactory::getSupportItemPanelItemViewFrame(Card::CARD_WIDTH, CARD_HEIGHT));
    // The side margin is also the top margin: a card 100 wide with an icon of 80 puts the icon at
    // (10, 10) and the label at y 90, with 80 of the 170 left.
    const double margin = (Card::CARD_WIDTH - Card::ICON_SIZE) / 2.0;
    auto icon = Card::createIcon(info.id);
    icon->setPos(margin, margin);
    addChild(icon);
    const double top = margin + Card::ICON_SIZE;
    const std::string name = StaticData::getSupportItem(info.id)->name().value_or("");
    _label = std::make_shared<GameLab>(Card::CARD_WIDTH, static_cast<int>(CARD_HEIGHT - top),
                                       name + StringUtils::gainText(info.count), TextureManager::DEFAULT_FONT, 24,
                                       Card::NAME_COLOR, true, 0, Card::NAME_GLOW);
    _label->setPos(0, top);
    addChild(_label);
    setTouchable(false);
}

}  // namespace varnholt
