#include "utils/GameUtils.h"

#include "data/info/myInfos/MyInfo.h"
#include "ui/ConfirmPanel.h"

namespace varnholt {

MyInfo& GameUtils::myInfo() {
    static MyInfo info;
    return info;
}

void GameUtils::showDiamondNotEnough() {
    // "购买" will switch to the cash shop once the screen manager has that state.
    ConfirmPanel::show("主公，勾玉不够啦，要去购买吗？", {}, "购买", "我再想想");
}

}  // namespace varnholt
