/*
 * Draws a list frame straight into the caller's container, back to front: the light frame, the
 * title strip over its top edge, then the column texts, with nothing returned or kept for later
 * changes.
 */
#include "panelModules/pvpInfo/detail/TitledFrame.h"

#include <memory>

#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayObjectContainer.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt::detail {

void addTitledFrame(engine::DisplayObjectContainer& parent, double x, double y, int width, int height,
                    const std::vector<std::pair<std::string, int>>& columns, int fontSize) {
    auto frame = Scale9ImageFactory::getTextArea2(width, height);
    frame->setPos(x, y);
    parent.addChild(frame);
    auto strip = Scale9ImageFactory::getRankTitle(width);
    strip->setPos(x, y);
    parent.addChild(strip);
    double left = x;
    // Each label starts where the one before ended: with x = 14, widths of 100 and 200 put labels
    // at 14 and 114. The widths are not checked against the frame, so the caller has to make them
    // add up to it.
    for (const auto& [text, columnW] : columns) {
        auto lab = std::make_shared<GameLab>(columnW, TITLED_FRAME_STRIP_H, text, TextureManager::DEFAULT_FONT,
                                             fontSize, TextureManager::COLOR_FONT, true, 0, 0x661A00);
        lab->setPos(left, y);
        parent.addChild(lab);
        left += columnW;
    }
}

}  // namespace varnholt::detail
