/*
 * Feeds the shared raid tab with this raid's requests, texts and boss table, and takes the strike
 * buttons away once the limit is met. `_data` may be null, so each method here that reads it has a
 * fallback. Both strike buttons start the same request and differ in the strike kind; the paid one
 * must pass canPay() first.
 */
#include "panelModules/raidSouth/RaidSouthProcContainer.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/RaidMengSDS.h"
#include "managers/QelPanelManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/TextDetailPanel.h"

namespace varnholt {

namespace {

const std::string kMengBackground =
    "南中蛮王孟获，力大如牛，偏偏脑筋转得比牛还慢。他被诸葛亮擒了又放、放了又擒，每回都拍着胸脯说"
    "“这回真服了”，一转身又磨刀霍霍地杀了回来。如今他给自己披上一身钢甲，自号钢铁孟获，"
    "又一次“诚心诚意”地前来投降——只是手里那口大刀，从来没有放下过。\n\n"
    "讨伐钢铁孟获每天在固定的时段内长时间开放。开放期间，每位主公最多可以挑战7次，"
    "请合理安排出战，给这位蛮王一点颜色看看。";

const std::string kBossName = "钢铁孟获";

}  // namespace

// With a limit of 7, 6 strikes give false and 7 give true. Without a record the answer is false,
// so updateBtns() then follows the base rules.
bool RaidSouthProcContainer::limitReached() const { return _data && _data->fightNum >= _data->fightLimit; }

void RaidSouthProcContainer::enterRaid(const std::string& key) {
    enterBattle(QelPanelManager::STATE_RAID_SOUTH_GAME, key);
}

void RaidSouthProcContainer::onDetailBtnClick() {
    std::make_shared<TextDetailPanel>(DETAIL_TITLE, kMengBackground)->show();
}

void RaidSouthProcContainer::buildLabs() {
    RaidProcContainer::buildLabs();
    setNameText(kBossName);
}

// Without a record, level 0 is looked up.
void RaidSouthProcContainer::updateHPBar() { showHP(StaticData::getRaidMeng(_data ? _data->lv : 0)); }

void RaidSouthProcContainer::buildAvatar() { addAvatar("res/icon/avatar/gangTieNaMang.atf"); }

void RaidSouthProcContainer::onGetRaidStatusInfo(const nlohmann::json& data) {
    static const Notices notices{
        "每日开启时间为13：30至23:00",
        "若想参加挑战钢铁孟获的任务，一定要留意任务的开启时间哦！击破孟获的时间大约在20分钟左右，来晚的主公只能坐等明日再次开启啦！",
        "摔！孟获已逃跑",
        "主公们一定要齐心协力，不要给孟获逃跑的机会！讨伐失败的话，是没有排名奖励的呢。",
    };
    showStatus(data, notices);
}

void RaidSouthProcContainer::updateLabs() {
    setNameText(kBossName);
    // After 3 strikes of 7 the line ends in "3/7"; without a record it ends in "0/0".
    const int num = _data ? _data->fightNum : 0, limit = _data ? _data->fightLimit : 0;
    setFigures("已挑战次数：" + std::to_string(num) + "/" + std::to_string(limit));
}

void RaidSouthProcContainer::onUseDiamondBtnClick() {
    // When canPay() refuses, no strike is begun.
    if (canPay()) beginStrike(STRIKE_PAID, &UrlLoaderService::beginRaidSouthMan);
}

void RaidSouthProcContainer::updateRankList() { askStatus(&UrlLoaderService::getRaidSouthManStatusInfo); }

void RaidSouthProcContainer::onEnterBtnClick() { beginStrike(STRIKE_FREE, &UrlLoaderService::beginRaidSouthMan); }

void RaidSouthProcContainer::updateBtns() {
    // At the limit the base update is skipped, so nothing in it runs after the buttons are hidden.
    if (limitReached()) {
        hideStrikeBtns();
        return;
    }
    RaidProcContainer::updateBtns();
}

}  // namespace varnholt
