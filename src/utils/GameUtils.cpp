#include "utils/GameUtils.h"

#include <memory>

#include "data/info/myInfos/MyInfo.h"
#include "ui/ConfirmPanel.h"

namespace varnholt {

namespace {
std::unique_ptr<MyInfo>& instance() {
    static std::unique_ptr<MyInfo> info;
    return info;
}
}  // namespace

MyInfo& GameUtils::myInfo() {
    auto& info = instance();
    if (!info) info = std::make_unique<MyInfo>();
    return *info;
}

void GameUtils::resetMyInfo() { instance().reset(); }

void GameUtils::showDiamondNotEnough() {
    // "购买" will switch to the cash shop once the screen manager has that state.
    ConfirmPanel::show("主公，勾玉不够啦，要去购买吗？", {}, "购买", "我再想想");
}

}  // namespace varnholt
