/*
 * Holds the drawing steps the raid rankings share, as free functions that add their parts to a
 * sprite passed in and keep no state. Children lie over those added earlier, so callers add the
 * band before the labels. Only isOwnName looks outside its arguments, at the player's own record.
 */
#include "panelModules/raid/detail/RaidRows.h"

#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt::raid {

using TM = TextureManager;

void addTitleAndFrame(engine::Sprite& parent, double width, double frameHeight, const std::vector<int>& columns,
                      const std::vector<std::string>& heads) {
    // The frame is drawn first: the title bar lies over its top edge.
    if (auto frame = Scale9ImageFactory::getRankFrame(static_cast<int>(width), static_cast<int>(frameHeight))) {
        frame->setTouchable(false);
        // The frame's top edge is at 48 - 8 = 40, so the title bar covers its first 8 px.
        frame->setY(TITLE_H - FRAME_OVERLAP);
        parent.addChild(frame);
    }
    if (auto title = Scale9ImageFactory::getRankTitle(static_cast<int>(width))) {
        title->setTouchable(false);
        parent.addChild(title);
    }
    double x = 0;
    // Stops at the shorter of the two lists; a column without a head is left blank.
    for (std::size_t i = 0; i < columns.size() && i < heads.size(); ++i) {
        auto lab = std::make_shared<GameLab>(columns[i], 30, heads[i], TM::DEFAULT_FONT, 22, TM::COLOR_FONT, true,
                                             0, 0x4B1000);
        // Centred in the 40 px above the frame's edge, not in the full bar: y is 5.
        lab->setPos(x, (TITLE_H - FRAME_OVERLAP - 30) / 2);
        parent.addChild(lab);
        x += columns[i];
    }
}

// An exact comparison, so a name differing in case or spacing does not count.
bool isOwnName(const std::string& name) { return name == GameUtils::myInfo().nickName; }

void addOwnBand(engine::Sprite& row, double width, double height) {
    // A row of 800 × 56 gets a band of 796 × 52.
    auto band = std::make_shared<engine::Quad>(width - 4, height - 4, OWN_ROW_COLOR);
    band->setTouchable(false);
    band->setPos(2, 2);
    row.addChild(band);
}

void addFootLine(engine::Sprite& row, double width, double height) {
    auto line = TM::getHTwoLine(width);
    line->setTouchable(false);
    line->setY(height - 2);
    row.addChild(line);
}

std::shared_ptr<GameLab> addColumnLab(engine::Sprite& row, double x, int width, double height,
                                      const std::string& text, std::uint32_t color, int size) {
    // The label's box is 8 px taller than the font size and centred by that height: at size 18 it
    // is 26 high and sits at y 15 in a 56 px row, at 4.5 in one of 35.
    auto lab = std::make_shared<GameLab>(width, size + 8, text, TM::DEFAULT_FONT, size, color);
    lab->setPos(x, (height - (size + 8)) / 2);
    row.addChild(lab);
    return lab;
}

}  // namespace varnholt::raid
