/*
 * Fills the level-up band with a lead line and the name of the player's current arena rank, looked
 * up in the static data by pvpLevel.
 */
#include "ui/PvpLvUpPopUp.h"

#include "data/gameConst/PVPConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "utils/GameUtils.h"

namespace varnholt {

PvpLvUpPopUp::PvpLvUpPopUp() {
    auto lead = TextureManager::createCommonLab(BAND_W, 30, 22, "主公你的爵位升级至");
    lead->setPos(0, 100);
    _content->addChild(lead);
    const auto& my = GameUtils::myInfo();
    const auto row = StaticData::getPvpExp(my.pvpLevel());
    // Without a table row the name is empty, but the label is still built, coloured and centred.
    _rankLab = PVPConst::createLvNameLab(36, row ? row->name() : "");
    _rankLab->setColor(PVPConst::getLvLabColor(my.pvpLevel()));
    _rankLab->setPos((BAND_W - _rankLab->width()) / 2, 160);
    _content->addChild(_rankLab);
    addLight();
}

}  // namespace varnholt
