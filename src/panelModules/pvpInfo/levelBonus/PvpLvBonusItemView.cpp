/*
 * Builds one row of the title bonus list from the arena table entry for a bonus level and switches
 * its mark on and off. The entry is looked up once in the constructor and may be null, which each
 * later use allows for. The light background and the check are made hidden; updateData() compares
 * the player's level with the entry and setEnable() shows or hides both together.
 */
#include "panelModules/pvpInfo/levelBonus/PvpLvBonusItemView.h"

#include <string>

#include "data/gameConst/PVPConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr std::uint32_t kLight = 0xF8E9B8;
constexpr std::uint32_t kDarkRed = 0x8B1A00;
}  // namespace

PvpLvBonusItemView::PvpLvBonusItemView(int bonusLv) : _bonusLv(bonusLv), _row(StaticData::getPvpExpByBonusLv(bonusLv)) {
    if (!_row) engine::trace("[arena] no arena title carries bonus level " + std::to_string(bonusLv) + "; its row stays blank");
    // Added first so that it lies behind the texts. It ends at y = 2 + 78 = 80, just where the
    // dividing line starts.
    _light = TM::createQuad(W - 4, H - 6, kLight);
    _light->setPos(2, 2);
    _light->setVisible(false);
    addChild(_light);

    auto level = std::make_shared<GameLab>(64, 30, std::to_string(bonusLv) + "级", TM::DEFAULT_FONT, 24,
                                           TM::COLOR_BROWN);
    level->setPos(8, 10);
    addChild(level);
    _check = TM::createImage(TM::ATLAS_MAIN_UI, "act_multiCheck");
    // Centred under the 64-px level label: a check 40 px wide goes to 8 + 12 = 20.
    _check->setPos(8 + (64 - _check->width()) / 2, 42);
    _check->setVisible(false);
    addChild(_check);

    _descLab = std::make_shared<GameLab>(340, 60, _row ? _row->desc() : "", TM::DEFAULT_FONT, 20, kDarkRed);
    _descLab->setHAlign(engine::HAlign::LEFT);
    _descLab->setPos(84, (H - 60) / 2.0 - 2);
    addChild(_descLab);

    auto need = std::make_shared<GameLab>(110, 26, "需要爵位", TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    need->setPos(W - 122, 10);
    addChild(need);
    _nameLab = PVPConst::createLvNameLab(20, _row ? _row->name() : "");
    // Without a table entry the name is empty and takes the colour for level 0.
    _nameLab->setColor(PVPConst::getLvLabColor(_row ? _row->id() : 0));
    _nameLab->setPos(need->x() + (110 - _nameLab->width()) / 2, 44);
    addChild(_nameLab);

    auto line = TM::getHTwoLine(W);
    line->setPos(0, H - 4);
    addChild(line);
}

// The entry's id is the arena level needed, which is not the bonus level: an entry with id 12 is
// marked from arena level 12 on. A null entry gives false before its id is read.
void PvpLvBonusItemView::updateData() { setEnable(_row && GameUtils::myInfo().pvpLevel() >= _row->id()); }

void PvpLvBonusItemView::setEnable(bool on) {
    _enable = on;
    _light->setVisible(on);
    _check->setVisible(on);
}

// After this the row can't be marked any more, since setEnable() uses both pointers unchecked.
void PvpLvBonusItemView::dispose() {
    _light.reset();
    _check.reset();
    ScrollListItem::dispose();
}

}  // namespace varnholt
