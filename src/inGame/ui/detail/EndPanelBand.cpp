/*
 * Gives end panels a common band at their origin and a helper that centres further rows on it.
 */
#include "inGame/ui/detail/EndPanelBand.h"

#include "engine/controls/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "managers/TextureManager.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt::detail {

void addEndPanelBand(engine::Sprite& panel) {
    panel.addChild(Scale9ImageFactory::getInGameAlphaBG(END_BAND_WIDTH, END_BAND_HEIGHT));
    auto title = TextureManager::createTitle("战斗奖励");
    title->setTouchable(false);
    // Half the title's height lies above y = 0, so the plate straddles the band's edge.
    title->setPos((END_BAND_WIDTH - title->width()) / 2, -title->height() / 2);
    panel.addChild(title);
}

// Uses the width at the time of the call, so size the object first: 200 wide gives x = (668 - 200)
// / 2 = 234.
void centreOnBand(engine::DisplayObject& object, double y) { object.setPos((END_BAND_WIDTH - object.width()) / 2, y); }

}  // namespace varnholt::detail
