/*
 * Builds the title, the text-area frame, a dotted divider and two labels once, then fills or
 * empties the labels as skills change. Calls to update with 0 or with an id that has no row both
 * end in clear, so the stored id and the two texts change together.
 */
#include "panelModules/junji/MSkillDescContainer.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kPad = 18;
constexpr int kDash = 8, kGap = 6;
}  // namespace

MSkillDescContainer::MSkillDescContainer(const std::string& title) {
    _titleLab = TM::createTitleLab(24, title);
    _titleLab->setPos(4, 0);
    addChild(_titleLab);
    if (auto frame = Scale9ImageFactory::getTextArea(W, H)) {
        frame->setPos(0, FRAME_Y);
        frame->setTouchable(false);
        addChild(frame);
    }
    // The dotted line across the middle.
    for (double x = kPad; x + kDash <= W - kPad; x += kDash + kGap) {
        // With W at 520 the dashes start at 18, 32 and so on up to 494; the last of the 35 ends at
        // 502, exactly on the right margin.
        auto dash = std::make_shared<engine::Quad>(kDash, 2, 0xBBA278);
        dash->setPos(x, FRAME_Y + H / 2.0);
        dash->setTouchable(false);
        addChild(dash);
    }
    _nameLab = std::make_shared<GameLab>(W - 2 * int(kPad), 32, "", TM::DEFAULT_FONT, 22, 0xFFFFFF);
    _nameLab->setHAlign(engine::HAlign::LEFT);
    // Taking off 16, half the label's height of 32, centres the name on the line a quarter of the
    // way down the frame.
    _nameLab->setPos(kPad, FRAME_Y + H / 4.0 - 16);
    _nameLab->setTouchable(false);
    addChild(_nameLab);
    _descLab = std::make_shared<GameLab>(W - 2 * int(kPad), H / 2 - 8, "", TM::DEFAULT_FONT, 18, TM::COLOR_FONT);
    _descLab->setHAlign(engine::HAlign::LEFT);
    _descLab->setPos(kPad, FRAME_Y + H / 2.0 + 10);
    _descLab->setTouchable(false);
    addChild(_descLab);
}

void MSkillDescContainer::update(int id) {
    if (id == 0) {
        clear();
        return;
    }
    // An id the table lacks (a reply's): no skill to show.
    if (!StaticData::hasRow("mSkill", id)) {
        engine::trace("[main-hero skill] the reply names skill " + std::to_string(id) +
                      ", which no skill row holds: none is shown");
        clear();
        return;
    }
    const auto row = StaticData::getMSkill(id);
    mSkillID = id;
    GameUtils::setMSkillLabColorByQuality(*_nameLab, row->quality());
    _nameLab->setText(row->name());
    _descLab->setText(row->desc());
}

// The name's colour is left as it was; update sets it again before it writes the next name.
void MSkillDescContainer::clear() {
    mSkillID = 0;
    _nameLab->setText("");
    _descLab->setText("");
}

}  // namespace varnholt
