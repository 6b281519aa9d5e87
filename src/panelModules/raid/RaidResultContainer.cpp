/*
 * Shows the outcome of the last raid and lets a ranked player claim the reward. The constructor
 * builds all the parts once, with the badge and the kill mark hidden and the button disabled; fill
 * then sets them from a reply, reading each field through a RaidReply that notes what is wrong.
 * The claim runs from the button through a request to recordReward, which changes the player
 * state, and showClaimed, which changes the tab. The raid's own field name and texts are
 * parameters of fill, so another raid can reuse the same path.
 */
#include "panelModules/raid/RaidResultContainer.h"

#include <nlohmann/json.hpp>

#include "data/gameConst/RaidConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/raid/RaidResultRankList.h"
#include "panelModules/raid/RaidResultRankListItemView.h"
#include "panelModules/raid/detail/RaidReply.h"
#include "panelModules/rankList/RankImage.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

// The request layer builds every entry of the list that the screen shows.
static_assert(RaidResultRankList::MAX_ROWS <= UrlLoaderService::RAID_REPORT_ENTRIES_KEPT);

namespace {

using TM = TextureManager;

constexpr int kClaimW = 150, kClaimH = 54;
constexpr int kReportW = 770;
// The bars stack downwards: the text bar starts at 26 + 64 + 6 = 96 and the list at 96 + 60 + 12 =
// 168, so a change to TOP_Y or TOP_H moves both.
constexpr double kTextBarY = RaidResultContainer::TOP_Y + RaidResultContainer::TOP_H + 6;
constexpr double kListY = kTextBarY + RaidResultContainer::TEXT_BAR_H + RaidResultContainer::SPACE;

const std::string kKillTail = "击破。伤害血量前10名的主公，请点击本页面的“领取奖励”按钮来享受战果吧！";

}  // namespace

RaidResultContainer::RaidResultContainer() {
    _top = std::make_shared<engine::Sprite>();
    _top->setPos(SPACE, TOP_Y);
    if (auto frame = Scale9ImageFactory::getMyInfoFrame1(TOP_W, TOP_H)) {
        frame->setTouchable(false);
        _top->addChild(frame);
    }
    addChild(_top);
    _rankLab = std::make_shared<GameLab>(300, 30, RANK_CAPTION, TM::DEFAULT_FONT, 24, TM::COLOR_BROWN3);
    _rankLab->setHAlign(engine::HAlign::LEFT);
    _rankLab->setPos(30, (TOP_H - 30) / 2.0);
    _top->addChild(_rankLab);
    _rankImg = std::make_shared<RankImage>(64, 64, 1, false);
    _rankImg->setPos((TOP_W - 64) / 2.0, (TOP_H - 64) / 2.0);
    _rankImg->setVisible(false);
    _top->addChild(_rankImg);
    // The image may come back empty, so each later use of _killImg tests it first.
    _killImg = TM::createImage(TM::ATLAS_MAIN_UI, "最终击杀图标");
    if (_killImg) {
        _killImg->setTouchable(false);
        _killImg->setPos(KILL_X, (TOP_H - _killImg->height()) / 2);
        _killImg->setVisible(false);
        _top->addChild(_killImg);
    }
    _bonusBtn = TM::createLabBtn(LABEL_CLAIM, kClaimW, kClaimH, 26);
    // Centres the button in a strip of 160 to the right of the top frame: x is 12 + 640 + 5 = 657,
    // y is 26 + 5 = 31.
    _bonusBtn->setPos(SPACE + TOP_W + (160 - kClaimW) / 2.0, TOP_Y + (TOP_H - kClaimH) / 2.0);
    _bonusListener =
        _bonusBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onBonusBtnClick(); });
    // Nothing can be claimed until fill has seen a rank and a killed boss.
    EnableUtils::setButtonEnable(_bonusBtn, false);
    addChild(_bonusBtn);

    _textBar = std::make_shared<engine::Sprite>();
    _textBar->setPos(SPACE, kTextBarY);
    // A light veil over the paper, under the brown report text.
    auto veil = std::make_shared<engine::Quad>(TEXT_BAR_W, TEXT_BAR_H, 0xFFFFFF);
    veil->setAlpha(0.4);
    veil->setTouchable(false);
    _textBar->addChild(veil);
    addChild(_textBar);
    _lab2 = std::make_shared<GameLab>(kReportW, TEXT_BAR_H, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN, false, 4);
    _lab2->setHAlign(engine::HAlign::LEFT);
    // The label's height follows its text; setReportText relies on that to centre it.
    _lab2->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _textBar->addChild(_lab2);

    _rankList = std::make_shared<RaidResultRankList>();
    _rankList->setPos(SPACE, kListY);
    addChild(_rankList);
}

RaidResultContainer::~RaidResultContainer() = default;

const RaidResultContainer::Texts& RaidResultContainer::dongTexts() {
    static const Texts texts{
        "级董卓，经过大约",
        "级董卓，在讨伐",
        "分钟后侥幸逃跑，未能被击破。讨伐失败的情况下，各位主公将无法获得礼包。所以，主公们一定要并肩战斗，齐心协力，别留给董卓逃跑的机会。",
    };
    return texts;
}

// Reads the state off the button itself, touchable and without a filter, so there is no separate
// flag to keep in step. After dispose the button is gone and the answer is false.
bool RaidResultContainer::claimEnabled() const { return _bonusBtn && _bonusBtn->touchable() && !_bonusBtn->filter(); }

void RaidResultContainer::onAdd(const nlohmann::json& data) { fill(data, "dongInfo", dongTexts()); }

void RaidResultContainer::fill(const nlohmann::json& data, const char* raidField, const Texts& texts) {
    // Cleared before anything else, so a second reply never stacks its rows on the first one's,
    // and an empty reply leaves no old ranking behind.
    _rankList->clear();
    // null or false: no finished raid yet (a null reply arrives as an empty record).
    if (!data.is_object() || data.empty()) {
        // null, false and an empty record are ordinary answers and pass silently; true, a number,
        // a string or a list is traced. All of them end in the same blank tab.
        if (!data.is_null() && !data.is_object() && data != false)
            engine::trace("[raid] the last report is no record; nothing is reported");
        setReportText("");
        _rankImg->setVisible(false);
        if (_killImg) _killImg->setVisible(false);
        EnableUtils::setButtonEnable(_bonusBtn, false);
        return;
    }
    // Both readers keep references into data, or to the static empty record when the raid's field
    // is missing, so data has to outlive them. The raid reader depends on r, which notes the
    // missing field under its own name.
    detail::RaidReply r(data, std::string("the last report of the ") + raidField + " raid");
    detail::RaidReply raid(r.record(raidField), std::string("the report's ") + raidField);
    const int status = raid.integer("status");
    const int lv = raid.integer("lv");
    // The division is done on a real and then cut to whole minutes: a fightTime of 150 gives 2.5
    // and is reported as 2.
    const int minutes = detail::truncToInt(raid.number("fightTime") / 60);
    const auto& rewardList = raid.list("rewardList");
    const int selfRank = r.integer("selfRank");
    const auto& rankList = r.list("rankList");

    // The final killer's row heads the list.
    const auto& finalKill = detail::recordField(data, "finalKill");
    std::string killer;
    if (finalKill.is_object()) {
        killer = detail::recordText(finalKill, "name");
        // Position -1 keeps the killer's row out of the count: the ranking below still starts at
        // 0, and this row gets its foot line. It must be added before the ranking to stand at the
        // head.
        _rankList->add(std::make_shared<RaidResultRankListItemView>(-1, finalKill));
        // uid is read only when there is a killer, so a report without one is not blamed for
        // lacking it.
        if (_killImg) _killImg->setVisible(r.integer("uid") == GameUtils::myInfo().uid);
    } else {
        if (_killImg) _killImg->setVisible(false);
        if (status == RaidConst::STATUS_BOSS_DEAD_END)
            engine::trace("[raid] the report of a killed boss names no final killer; the name stays empty");
    }

    const std::string level = std::to_string(lv), mins = std::to_string(minutes);
    // With level 30 and 12 minutes the sentence opens "30级董卓，经过大约12分钟的战斗，最终被", followed by the
    // killer's name. Any status other than the two end states leaves the bar empty.
    if (status == RaidConst::STATUS_BOSS_DEAD_END)
        setReportText(level + texts.killed + mins + "分钟的战斗，最终被" + killer + kKillTail);
    else if (status == RaidConst::STATUS_BOSS_ESCAPE_END)
        setReportText(level + texts.escaped + mins + texts.escapedTail);
    else
        setReportText("");

    // One layout for the whole ranking (a row at a time lays every row out
    // again), and no more rows than a player could scroll through.
    std::vector<std::shared_ptr<RaidResultRankListItemView>> rows;
    // The position is the number of rows built so far, so the tenth entry shown gets 9, the one
    // position without a foot line.
    for (const auto& entry : detail::shownEntries(rankList, RaidResultRankList::MAX_ROWS, "[raid] the report's ranking"))
        rows.push_back(std::make_shared<RaidResultRankListItemView>(static_cast<int>(rows.size()), entry));
    _rankList->add(rows);

    // Three cases follow: a selfRank of 0, which a missing field also gives, reads as not struck;
    // 1 to 10 shows the badge; 11 and up reads as not listed.
    const bool ranked = selfRank >= 1 && selfRank <= 10;
    if (selfRank <= 0) {
        _rankImg->setVisible(false);
        _rankLab->setText(NOT_STRUCK);
    } else if (ranked) {
        _rankImg->showRank(selfRank);
        _rankImg->setVisible(true);
        _rankLab->setText(RANK_CAPTION);
    } else {
        _rankImg->setVisible(false);
        _rankLab->setText(NOT_LISTED);
    }

    // The claim needs both a rank from 1 to 10 and a killed boss. rewardList holds the ranks
    // already claimed: with selfRank 3 and a list of 1 and 3, the button reads as claimed and
    // stays disabled.
    if (ranked && status == RaidConst::STATUS_BOSS_DEAD_END) {
        const bool claimed = detail::listHoldsNumber(rewardList, selfRank);
        if (claimed) _bonusBtn->setContent(LABEL_CLAIMED);
        EnableUtils::setButtonEnable(_bonusBtn, !claimed);
    } else {
        EnableUtils::setButtonEnable(_bonusBtn, false);
    }
    // A fault is noted only when its field is read, so the reports come after the last read.
    r.report();
    raid.report();
}

void RaidResultContainer::setReportText(const std::string& text) {
    // The text goes in before the position is worked out, because the height depends on it: a text
    // 40 high lands at y 10, with x fixed at (800 - 770) / 2 = 15.
    _lab2->setText(text);
    // Centred in its bar again.
    _lab2->setPos((TEXT_BAR_W - kReportW) / 2.0, (TEXT_BAR_H - _lab2->height()) / 2);
}

void RaidResultContainer::onBonusBtnClick() { claim(&UrlLoaderService::getRaidReward); }

void RaidResultContainer::claim(void (*send)(UrlLoaderService::Callback)) {
    LoadingSpinner::show();
    // The work is split by what it needs: recordReward is static and touches no member, so it can
    // run without the tab, while showClaimed uses this and is tied to _alive.
    send(screenReply(_alive, &RaidResultContainer::recordReward, [this](const nlohmann::json&) { showClaimed(); }));
}

void RaidResultContainer::onGetReward(const nlohmann::json& data) {
    LoadingSpinner::hide();
    recordReward(data);
    showClaimed();
}

void RaidResultContainer::recordReward(const nlohmann::json& data) {
    if (!data.is_array()) engine::trace("[raid] the claimed reward is no list; nothing is added");
    GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
}

void RaidResultContainer::showClaimed() {
    // dispose drops the button, so there may be none left to relabel.
    if (!_bonusBtn) return;
    _bonusBtn->setContent(LABEL_CLAIMED);
    EnableUtils::setButtonEnable(_bonusBtn, false);
}

void RaidResultContainer::dispose() {
    if (_disposed) return;
    // The flag makes a second call do nothing. _alive is dropped before the parts, and the
    // listener, which captures this, is removed while the button is still held.
    _disposed = true;
    _alive.reset();
    if (_bonusBtn) _bonusBtn->removeEventListener(_bonusListener);
    _bonusBtn.reset();
    _rankLab.reset();
    _rankImg.reset();
    _killImg.reset();
    _lab2.reset();
    _rankList.reset();
    _top.reset();
    _textBar.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
