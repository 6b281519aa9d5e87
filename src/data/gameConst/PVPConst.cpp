/*
 * Provides the colours, titles and labels of arena ranks. The two colour functions repeat the same
 * level limits and colours, once as a number and once as text, so a change to one must be made in
 * the other.
 */
#include "data/gameConst/PVPConst.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

std::uint32_t PVPConst::getLvLabColor(int level) {
    if (level <= 6) return 0xFFFFFF;
    if (level <= 12) return 0x00E23A;
    if (level <= 17) return 0x009CFF;
    if (level <= 22) return 0xFF22F7;
    return 0xFFD200;
}

std::string PVPConst::getLvLabColorStr(int level) {
    if (level <= 6) return "#ffffff";
    if (level <= 12) return "#00e23a";
    if (level <= 17) return "#009cff";
    if (level <= 22) return "#ff22f7";
    return "#ffd200";
}

std::string PVPConst::getFullPvpName(int level, int wins) {
    auto rank = StaticData::getPvpExp(level);
    if (!rank) return "";
    // The limits belong to the higher prefix: 99 wins take preName1, 100 take preName2 and 200
    // take preName3. The prefix may refer into the row, so rank has to stay alive until the title
    // is joined.
    const std::string& prefix = wins < 100 ? rank->preName1() : wins < 200 ? rank->preName2() : rank->preName3();
    return prefix + rank->name();
}

std::shared_ptr<GameLab> PVPConst::createLvNameLab(int fontSize, const std::string& text) {
    auto lab = std::make_shared<GameLab>(1, 1, text, TextureManager::DEFAULT_FONT, fontSize, 0x3CFF00, true, 0, 0x073F00);
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    return lab;
}

}  // namespace varnholt
