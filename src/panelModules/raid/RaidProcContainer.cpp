/*
 * Shows a running raid from two replies. The info reply, kept in _data, drives the buttons,
 * countdown, HP bar and figures; the status reply requested after it chooses between the ranking
 * and a notice on the right. Timer ticks count the times in _data down and redraw from it without
 * asking the server. A strike passes through beginStrike and a free or paid reply handler, and
 * ends in the battle, a toast or a reload of the tab. init must run before onAdd, which writes
 * into the parts that init creates.
 */
#include "panelModules/raid/RaidProcContainer.h"

#include <utility>

#include "data/gameConst/RaidConst.h"
#include "data/info/detail/Numbers.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/RaidSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/raid/RaidBossHPBar.h"
#include "panelModules/raid/RaidProcRankList.h"
#include "panelModules/raid/RaidProcRankListItemView.h"
#include "panelModules/raid/detail/RaidReply.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/TextDetailPanel.h"
#include "utils/GameUtils.h"

namespace varnholt {

// The request layer builds every entry of the list that the screen shows.
static_assert(RaidProcRankList::MAX_ROWS <= UrlLoaderService::LIST_ENTRIES_KEPT);

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

constexpr double kLeftX = RaidProcContainer::SPACE;
// The layout is chained: the right area starts one gap after the left frame, the bar lies one gap
// below that frame, and the buttons 15 px below the bar. Changing one size moves all that follows
// it.
constexpr double kRightX = kLeftX + RaidProcContainer::LEFT_W + RaidProcContainer::SPACE;
constexpr double kBarY = RaidProcContainer::LEFT_H + RaidProcContainer::SPACE;
constexpr double kBtnY = kBarY + RaidProcContainer::BAR_H + 15;
constexpr int kBtnW = 183, kBtnH = 66;
// "再次讨伐" and "立刻讨伐" carry their label in the upper part, a figure under it.
constexpr int kLowerPart = 26;
// The two cool-down buttons are centred on the quarter points of the bar, each moved inwards by
// this much. Their centres are therefore BAR_W / 2 - 100 apart, and at 183 px wide they stay clear
// of each other only while BAR_W is above 566.
constexpr double kTowardsMiddle = 50;

const std::string kDongBackground =
    "公元190年，董卓率西凉大军进入洛阳，废立天子，独揽朝政。他纵兵劫掠，焚毁宫室，又挟天子西迁长安，"
    "天下诸侯无不切齿，百姓流离失所。\n\n"
    "如今董卓身披玄铁重甲，化身钢铁董卓，刀枪难入，力大无穷，一人之力绝难撼动。"
    "唯有天下主公齐心协力、并肩讨伐，才有机会将其击破。\n\n"
    "钢铁董卓的等级会随着各位主公的成长而提升：主公们越强，它的生命越厚、攻击越猛，讨伐也就越难。\n\n"
    "讨伐每天中午12:30开启。钢铁董卓通常在20分钟左右便被击破，来晚的主公只能等待第二天再战。";

std::shared_ptr<GameLab> lab(int w, int h, const std::string& text, int size, std::uint32_t color) {
    return std::make_shared<GameLab>(w, h, text, TM::DEFAULT_FONT, size, color);
}

std::shared_ptr<LabBtn> twoPartBtn(const std::string& text) {
    return std::make_shared<LabBtn>(TM::DEFAULT_FONT, text, 26, TM::COLOR_FONT, kBtnW, kBtnH,
                                    Scale9ImageFactory::getBtnUpTexture(), nullptr, true, 0, 0, 0x43610A, kLowerPart);
}

}  // namespace

// The timer is only created here; init starts it once the parts that tick redraws exist.
RaidProcContainer::RaidProcContainer() : _timer(std::make_shared<engine::Timer>(TIMER_MS)) {}

RaidProcContainer::~RaidProcContainer() = default;

const RaidProcContainer::Notices& RaidProcContainer::dongNotices() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The texts are matched to the members by position, so their order matters.
    static const Notices notices{
        "讨伐董卓每天12:30开启",
        "若想参加挑战钢铁董卓的任务，一定要留意任务的开启时间哦！击破董卓的时间大约在20分钟左右，来晚的主公只能坐等明日再次开启啦！",
        "摔！董卓已逃跑",
        "主公们一定要齐心协力，不要给董卓逃跑的机会！讨伐失败的话，是没有排名奖励的呢。",
    };
    return notices;
}

void RaidProcContainer::init() {
    // The frames come first because the later steps add their parts to _figureBar and _rightArea.
    buildFrames();
    buildLabs();
    buildNotice();
    buildBtns();
    // The listener captures this, which is why dispose has to remove it. Ticks that come before
    // the first info reply do nothing.
    _timerListener = _timer->addEventListener(engine::Timer::TIMER, [this](engine::Event&) { tick(); });
    _timer->start();
}

void RaidProcContainer::buildFrames() {
    _leftFrame = std::make_shared<engine::Sprite>();
    _leftFrame->setPos(kLeftX, 0);
    // The sprite is added even when no frame image is available, because addAvatar uses its place
    // in the child order.
    if (auto frame = Scale9ImageFactory::getBaseFrame(LEFT_W, LEFT_H)) {
        frame->setTouchable(false);
        _leftFrame->addChild(frame);
    }
    addChild(_leftFrame);

    _rightArea = std::make_shared<engine::Sprite>();
    _rightArea->setPos(kRightX, 0);
    addChild(_rightArea);

    _figureBar = std::make_shared<engine::Sprite>();
    _figureBar->setPos(kLeftX, kBarY);
    if (auto bar = Scale9ImageFactory::getLabelAlphaBG(BAR_W, BAR_H)) {
        bar->setTouchable(false);
        _figureBar->addChild(bar);
    }
    addChild(_figureBar);
}

void RaidProcContainer::buildLabs() {
    _nameLab = lab(240, 64, "", 26, TM::COLOR_BROWN);
    _nameLab->setLeading(4);
    _nameLab->setPos(CENTRE_X - 120, 30);
    addChild(_nameLab);
    _countDownLab = lab(240, 60, "", 22, TM::COLOR_BROWN3);
    _countDownLab->setLeading(4);
    _countDownLab->setPos(CENTRE_X - 120, 130);
    addChild(_countDownLab);
    _hpLab = lab(160, 26, LABEL_HP, 22, TM::COLOR_BROWN3);
    _hpLab->setPos(CENTRE_X - 80, 220);
    addChild(_hpLab);
    _hpBar = std::make_shared<RaidBossHPBar>();
    _hpBar->setPos(CENTRE_X - _hpBar->width() / 2, _hpLab->y() + _hpLab->height() + 8);
    addChild(_hpBar);
    // The HP parts stay hidden until updateCountDown finds the raid in progress.
    _hpLab->setVisible(false);
    _hpBar->setVisible(false);
    // There is no info reply yet, so the level reads "LV 0" until updateLabs writes it again.
    setNameText("钢铁董卓");

    _detailBtn = TM::createLab2Btn(LABEL_DETAIL, 150, 50, 24);
    _detailBtn->setPos(CENTRE_X - _detailBtn->width() / 2, LEFT_H - SPACE - _detailBtn->height());
    _detailListener =
        _detailBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onDetailBtnClick(); });
    addChild(_detailBtn);

    // The bar is split into three equal slots. On a bar 800 px wide, the labels would be 266 px
    // wide at x 0, 266.67 and 533.33; only the width is cut to a whole number.
    const double third = BAR_W / 3.0;
    const auto figure = [&](int slot) {
        auto l = lab(static_cast<int>(third), 28, "", 20, TM::COLOR_FONT);
        l->setPos(third * slot, (BAR_H - 28) / 2.0);
        _figureBar->addChild(l);
        return l;
    };
    _countLab = figure(0);
    _rankLab = figure(1);
    _damageLab = figure(2);
}

// The ranking and the notice box share the right area. Both start hidden, and showStatus hides
// both before it shows one, so they never overlap.
void RaidProcContainer::buildNotice() {
    _rankList = std::make_shared<RaidProcRankList>();
    _rankList->setVisible(false);
    _rightArea->addChild(_rankList);

    _noticeBox = std::make_shared<engine::Sprite>();
    if (auto frame = Scale9ImageFactory::getTextArea(RIGHT_W, LEFT_H)) {
        frame->setTouchable(false);
        _noticeBox->addChild(frame);
    }
    _noticeTitle = lab(RIGHT_W - 40, 80, "", 26, TM::COLOR_RED);
    _noticeTitle->setLeading(6);
    _noticeTitle->setPos(20, 36);
    _noticeBox->addChild(_noticeTitle);
    _noticeCaption = lab(RIGHT_W - 48, 30, CAPTION_TIP, 22, TM::COLOR_BROWN3);
    _noticeCaption->setHAlign(engine::HAlign::LEFT);
    _noticeCaption->setPos(24, 146);
    _noticeBox->addChild(_noticeCaption);
    _noticeText = lab(RIGHT_W - 48, 200, "", 20, TM::COLOR_BROWN);
    _noticeText->setLeading(6);
    _noticeText->setHAlign(engine::HAlign::LEFT);
    _noticeText->setVAlign(engine::VAlign::TOP);
    _noticeText->setPos(24, 184);
    _noticeBox->addChild(_noticeText);
    _noticeBox->setVisible(false);
    _rightArea->addChild(_noticeBox);
}

void RaidProcContainer::buildBtns() {
    _enterBtn = TM::createLabBtn(LABEL_ATTACK, kBtnW, kBtnH);
    _enterBtn->setPos(kLeftX + (BAR_W - kBtnW) / 2.0, kBtnY);
    _enterListener =
        _enterBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onEnterBtnClick(); });
    addChild(_enterBtn);

    // "再次讨伐" has no action: it only carries the cool-down.
    _againBtn = twoPartBtn(LABEL_AGAIN);
    _againBtn->setPos(kLeftX + BAR_W / 4.0 + kTowardsMiddle - kBtnW / 2.0, kBtnY);
    EnableUtils::setButtonEnable(_againBtn, false);
    addChild(_againBtn);
    _cooldownLab = lab(kBtnW, kLowerPart, "", 20, TM::COLOR_FONT);
    // The label lies over the lower part of the button, at kBtnY + 66 - 26 - 6 = kBtnY + 34. It is
    // added after the button so that it is drawn on top.
    _cooldownLab->setPos(_againBtn->x(), kBtnY + kBtnH - kLowerPart - 6);
    addChild(_cooldownLab);

    _diamondBtn = twoPartBtn(LABEL_NOW);
    _diamondBtn->setPos(kLeftX + BAR_W * 3 / 4.0 - kTowardsMiddle - kBtnW / 2.0, kBtnY);
    _diamondListener = _diamondBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                     [this](engine::Event&) { onUseDiamondBtnClick(); });
    addChild(_diamondBtn);
    _diamondIcon = TM::createImage(TM::ATLAS_MAIN_UI, "icon_diamond_s");
    if (_diamondIcon) {
        _diamondIcon->setTouchable(false);
        addChild(_diamondIcon);
    }
    _costLab = lab(70, kLowerPart, "", 20, GameLab::COLOR_YELLOW);
    _costLab->setHAlign(engine::HAlign::LEFT);
    addChild(_costLab);
    // The icon and the price, centred together in the lower part.
    const double iconW = _diamondIcon ? _diamondIcon->width() : 0;
    // The icon, a 4 px gap and the 70 px price label are centred as one group. With an icon 24 px
    // wide, the group starts (183 - 24 - 4 - 70) / 2 = 42.5 px into the button and the price at
    // 70.5 px. A missing icon counts as 0 px wide.
    const double rowX = _diamondBtn->x() + (kBtnW - iconW - 4 - _costLab->width()) / 2;
    const double lowerY = kBtnY + kBtnH - kLowerPart - 6;
    if (_diamondIcon) _diamondIcon->setPos(rowX, lowerY + (kLowerPart - _diamondIcon->height()) / 2);
    _costLab->setPos(rowX + iconW + 4, lowerY);
    // Which controls apply depends on the status and the cool-down, so none is shown until
    // setStrikeBtns has an info reply to go by.
    hideStrikeBtns();
}

void RaidProcContainer::buildAvatar() { addAvatar("res/icon/avatar/gangtiedongzhuo.atf"); }

void RaidProcContainer::addAvatar(const std::string& url) {
    // onAdd asks for the avatar every time, and this test keeps it to a single image.
    if (_avatar || _disposed) return;
    _avatar = std::make_shared<LocalImage>(url, 179, 358);
    _avatar->setTouchable(false);
    _avatar->setPos(62, 35);
    // Over the frame, under the labels.
    addChildAt(_avatar, getChildIndex(_leftFrame.get()) + 1);
}

void RaidProcContainer::setNameText(const std::string& bossName) {
    // The level comes from _data, so the name has to be set again after each info reply, as
    // updateLabs does.
    _nameLab->setText(bossName + "\nLV " + std::to_string(_data ? _data->lv : 0));
}

void RaidProcContainer::onDetailBtnClick() { std::make_shared<TextDetailPanel>(DETAIL_TITLE, kDongBackground)->show(); }

// ---- the info reply ----

RaidProcContainer::Info RaidProcContainer::readInfo(const nlohmann::json& data, bool withLimit) const {
    detail::RaidReply r(data, "the raid info of " + controller());
    Info info;
    info.status = r.integer("status");
    info.beginLeft = r.number("beginLeft");
    info.endLeft = r.number("endLeft");
    info.cooldownLeft = r.number("cooldownLeft");
    info.cost = r.integer("cost");
    info.lv = r.integer("lv");
    info.hp = r.number("hp");
    info.fightNum = r.integer("fightNum");
    // Without a strike limit the field is read straight from data and not through r, so it plays
    // no part in r.report().
    info.fightLimit = withLimit ? r.integer("fightLimit") : detail::recordInt(data, "fightLimit");
    info.damage = r.number("damage");
    info.selfRank = r.integer("selfRank");
    info.rankList = r.list("rankList");
    r.report();
    return info;
}

void RaidProcContainer::onAdd(const nlohmann::json& data) {
    // _data must be filled first, because the updates below read it, and without it they do
    // nothing or show zeros. updateRankList also needs it in place, as the status reply takes the
    // ranking entries from here.
    _data = readInfo(data, hasStrikeLimit());
    updateBtns();
    updateCountDown();
    updateHPBar();
    updateLabs();
    updateRankList();
    buildAvatar();
}

void RaidProcContainer::updateHPBar() { showHP(StaticData::getRaid(_data ? _data->lv : 0)); }

void RaidProcContainer::showHP(const std::shared_ptr<const RaidSDS>& row) {
    if (!_data) return;
    // Kept apart from _data because enterBattle passes it on to the battle, and a free strike
    // replaces it with the figure from its own reply.
    _curHP = _data->hp;
    const double full = row ? row->hp() : 0;
    // Testing for 0 avoids a division by zero when the level has no table row; the bar is then
    // empty. With 30000 of 120000 HP left the ratio is 0.25, a fill of 39.5 px.
    _hpBar->setPercent(full > 0 ? _data->hp / full : 0);
}

void RaidProcContainer::updateLabs() {
    setNameText("钢铁董卓");
    setFigures("已挑战次数：" + std::to_string(_data ? _data->fightNum : 0));
}

void RaidProcContainer::setFigures(const std::string& countText) {
    _countLab->setText(countText);
    _rankLab->setText("你的排名：" + std::to_string(_data ? _data->selfRank : 0));
    _damageLab->setText("造成总伤害：" + detail::decimalText(_data ? _data->damage : 0));
}

// ---- the status request ----

void RaidProcContainer::updateRankList() { askStatus(&UrlLoaderService::getRaidStatusInfo); }

void RaidProcContainer::askStatus(void (*send)(UrlLoaderService::Callback)) {
    // Both views are hidden while the request runs, so the right side does not show an old state
    // behind the spinner.
    _noticeBox->setVisible(false);
    _rankList->setVisible(false);
    LoadingSpinner::show();
    // The handler uses this, so screenReply is given _alive, which dispose resets.
    send(screenReply(_alive, [this](const nlohmann::json& data) { onGetRaidStatusInfo(data); }));
}

void RaidProcContainer::onGetRaidStatusInfo(const nlohmann::json& data) { showStatus(data, dongNotices()); }

void RaidProcContainer::showStatus(const nlohmann::json& data, const Notices& notices) {
    LoadingSpinner::hide();
    detail::RaidReply r(data, "the raid status of " + controller() + "getStatus");
    const int status = r.integer("status");
    // The name is read only for a killed boss, so the other statuses do not depend on that field.
    const std::string killer = status == RaidConst::STATUS_BOSS_DEAD_END ? r.text("finalKillName") : "";
    r.report();
    _noticeBox->setVisible(false);
    _rankList->setVisible(false);
    // An empty title hides the title label, and the caption can be switched off separately, so one
    // box serves all three kinds of notice.
    const auto notice = [&](const std::string& title, bool caption, const std::string& text) {
        _noticeTitle->setText(title);
        _noticeTitle->setVisible(!title.empty());
        _noticeCaption->setVisible(caption);
        _noticeText->setText(text);
        _noticeBox->setVisible(true);
    };
    switch (status) {
        case RaidConst::STATUS_PRE_START: notice("", true, notices.beforeOpening); break;
        case RaidConst::STATUS_FIGHTING:
            // The ranking always comes from the info reply.
            _rankList->clear();
            // Without an info reply the ranking is shown empty. Positions count from 0 in the
            // order of the entries.
            if (_data) {
                int position = 0;
                for (const auto& entry :
                     detail::shownEntries(_data->rankList, RaidProcRankList::MAX_ROWS, "[raid] the live ranking"))
                    _rankList->add(std::make_shared<RaidProcRankListItemView>(position++, entry));
            }
            _rankList->setVisible(true);
            break;
        case RaidConst::STATUS_BOSS_DEAD_END:
            notice(killer + "\n，最终击杀！", true, notices.afterKill);
            showBeginCountDown();
            break;
        case RaidConst::STATUS_BOSS_ESCAPE_END:
            notice(notices.escapeHeadline, false, notices.afterEscape);
            showBeginCountDown();
            break;
        // Any other status leaves the right side empty, since both views were hidden above.
        default: break;
    }
}

// ---- the countdowns and the strike controls ----

void RaidProcContainer::updateCountDown() {
    if (!_data) return;
    // Only a raid in progress shows the time to its end and the HP parts; in every other status
    // the label counts towards the next opening.
    const bool fighting = _data->status == RaidConst::STATUS_FIGHTING;
    if (fighting)
        _countDownLab->setText(END_COUNTDOWN + "\n" + GameUtils::formatTs(detail::truncToInt(_data->endLeft)));
    else
        showBeginCountDown();
    _hpBar->setVisible(fighting);
    _hpLab->setVisible(fighting);
}

void RaidProcContainer::showBeginCountDown() {
    if (_data)
        _countDownLab->setText(BEGIN_COUNTDOWN + "\n" + GameUtils::formatTs(detail::truncToInt(_data->beginLeft)));
}

void RaidProcContainer::updateBtns() { setStrikeBtns(); }

void RaidProcContainer::setStrikeBtns() {
    if (!_data) return;
    // The status settles the caption and state of the strike button, and the cool-down below then
    // decides whether that button or the cool-down group is visible. An unknown status leaves the
    // caption as it was.
    switch (_data->status) {
        case RaidConst::STATUS_PRE_START:
            _enterBtn->setContent(LABEL_WAIT);
            EnableUtils::setButtonEnable(_enterBtn, false);
            break;
        case RaidConst::STATUS_FIGHTING:
            _enterBtn->setContent(LABEL_ATTACK);
            EnableUtils::setButtonEnable(_enterBtn, true);
            break;
        case RaidConst::STATUS_BOSS_DEAD_END:
        case RaidConst::STATUS_BOSS_ESCAPE_END:
            _enterBtn->setContent(LABEL_OVER);
            EnableUtils::setButtonEnable(_enterBtn, false);
            break;
        default: break;
    }
    // The time is cut to whole units, so 0.6 left already counts as ready and brings the strike
    // button back.
    const bool coolingDown = detail::truncToInt(_data->cooldownLeft) != 0;
    _enterBtn->setVisible(!coolingDown);
    // The icon may be null when its image was not found, hence the test inside the loop.
    for (const auto& o : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             _againBtn, _cooldownLab, _diamondBtn, _diamondIcon, _costLab})
        if (o) o->setVisible(coolingDown);
    if (!coolingDown) return;
    _cooldownLab->setText(GameUtils::formatTs(detail::truncToInt(_data->cooldownLeft)));
    _costLab->setText(std::to_string(_data->cost));
    EnableUtils::setButtonEnable(_diamondBtn, true);
}

void RaidProcContainer::hideStrikeBtns() {
    for (const auto& o : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             _enterBtn, _againBtn, _cooldownLab, _diamondBtn, _diamondIcon, _costLab})
        if (o) o->setVisible(false);
}

void RaidProcContainer::tick() {
    if (!_data) return;
    auto& d = *_data;
    // The times are counted down here between replies, so the labels move without further
    // requests.
    d.endLeft -= 1;
    d.beginLeft -= 1;
    d.cooldownLeft -= 1;
    // The end is tested on the truncated value: 1.5 becomes 0.5 on this tick, which truncates to 0
    // and counts as over. beginLeft and cooldownLeft are compared with their fractions, so 0.5
    // there lasts one more tick.
    if (detail::truncToInt(d.endLeft) <= 0) {
        d.endLeft = 0;
        d.status = RaidConst::STATUS_BOSS_DEAD_END;
    }
    if (d.beginLeft <= 0) {
        d.beginLeft = 0;
        // Only a raid that has not started moves on to fighting, so one that has ended stays ended
        // when this countdown runs out.
        if (d.status == RaidConst::STATUS_PRE_START) d.status = RaidConst::STATUS_FIGHTING;
    }
    // Holding the value at 0 matters: a later tick would make it -1, which setStrikeBtns would
    // take for a running cool-down because it tests for anything but 0.
    if (d.cooldownLeft <= 0) d.cooldownLeft = 0;
    updateBtns();
    updateCountDown();
}

// ---- strikes ----

void RaidProcContainer::onEnterBtnClick() { beginStrike(STRIKE_FREE, &UrlLoaderService::beginRaid); }

void RaidProcContainer::onUseDiamondBtnClick() {
    if (canPay()) beginStrike(STRIKE_PAID, &UrlLoaderService::beginRaid);
}

bool RaidProcContainer::canPay() const {
    if (!_data) return false;
    // The balance is checked before any request is sent. A balance equal to the price is enough:
    // 50 against a price of 50 passes, 49 shows the prompt.
    if (GameUtils::myInfo().diamond() < _data->cost) {
        GamePrompts::showDiamondNotEnough();
        return false;
    }
    return true;
}

void RaidProcContainer::beginStrike(int type, void (*send)(long long, UrlLoaderService::Callback)) {
    if (!_data) return;
    LoadingSpinner::show();
    // The price is fixed when the strike is sent, so the amount taken off later is the one that
    // canPay checked, even if _data changes in between.
    const int cost = type == STRIKE_FREE ? 0 : _data->cost;
    // The first handler captures nothing but the price, so paying needs nothing from this tab. The
    // second one works on the tab through this.
    send(type, screenReply(
                   _alive, [cost](const nlohmann::json& data) { payStrike(data, cost); },
                   [this, type](const nlohmann::json& data) {
                       if (type == STRIKE_FREE)
                           onBeginRaidFree(data);
                       else
                           onBeginRaidCost(data);
                   }));
}

std::optional<int> RaidProcContainer::strikeStatusOf(const nlohmann::json& data) {
    const auto& info = detail::recordField(data, "statusInfo");
    const auto status = detail::numberOf(detail::recordField(info, "status"));
    // Accepts whole numbers from 0 to 3: 2.0 gives 2, while 1.5, -1 and 4 give no status. The
    // range is tested before the cast because converting a double that does not fit into an int is
    // undefined.
    if (status && *status >= 0 && *status <= 3 && *status == static_cast<int>(*status))
        return static_cast<int>(*status);
    return std::nullopt;
}

void RaidProcContainer::payStrike(const nlohmann::json& data, int cost) {
    if (cost == 0) return;
    const auto status = strikeStatusOf(data);
    // A refused strike and an unreadable answer cost nothing. With a balance of 120 and a price of
    // 20, an accepted strike leaves 100 and a strike on a boss already killed leaves 120.
    if (!status || *status == RaidConst::STATUS_BOSS_DEAD_END || *status == RaidConst::STATUS_BOSS_ESCAPE_END) return;
    // The reply carries no balance: the price the tab showed is taken off.
    auto& my = GameUtils::myInfo();
    my.setDiamond(my.diamond() - cost);
}

std::optional<int> RaidProcContainer::beginStatus(const nlohmann::json& data) {
    const std::string path = controller() + "beginFight";
    LoadingSpinner::hide();
    // A usable status goes straight back to the caller. Anything else is traced, triggers a reload
    // and returns nothing, which tells the caller to stop.
    if (const auto valid = strikeStatusOf(data)) return valid;
    const auto status = detail::numberOf(detail::recordField(detail::recordField(data, "statusInfo"), "status"));
    // Neither a strike nor a refusal: the server's state is shown afresh.
    engine::trace("[raid] the strike begin of " + path + " answers the status " +
                  (status ? detail::decimalText(*status) : std::string("none")) +
                  "; nothing is spent and the tab is loaded again");
    // The reload disposes this tab (and its hook) on the way.
    auto keep = shared_from_this();
    // A copy of the hook is called because dispose sets the member to nullptr, which would destroy
    // the function while it is still running.
    if (auto reload = onReloadWanted) reload();
    return std::nullopt;
}

void RaidProcContainer::onBeginRaidFree(const nlohmann::json& data) {
    detail::RaidReply r(data, "the strike begin of " + controller() + "beginFight");
    detail::RaidReply s(r.record("statusInfo"), "the statusInfo of " + controller() + "beginFight");
    _curHP = s.number("hp");
    const std::string key = r.text("key");
    const auto status = beginStatus(data);
    // By now the reload may have disposed this tab, so nothing more of it is touched.
    if (!status) return;
    // The reports wait for a usable status, because beginStatus has already traced an unusable
    // one.
    r.report();
    s.report();
    if (*status == RaidConst::STATUS_BOSS_DEAD_END)
        TextAlert::showTextTips(KILLED_TOAST);
    else if (*status == RaidConst::STATUS_BOSS_ESCAPE_END)
        TextAlert::showTextTips(ESCAPED_TOAST);
    else
        enterRaid(key);
}

void RaidProcContainer::onBeginRaidCost(const nlohmann::json& data) {
    detail::RaidReply r(data, "the strike begin of " + controller() + "beginFight");
    const std::string key = r.text("key");
    const auto status = beginStatus(data);
    if (!status) return;
    r.report();
    if (*status == RaidConst::STATUS_BOSS_DEAD_END) {
        // The boss fell before this strike counted, so the player gets a message and no battle
        // opens.
        TextAlert::showTextTips(KILLED_TOAST);
    } else if (*status == RaidConst::STATUS_BOSS_ESCAPE_END) {
        TextAlert::showTextTips(ESCAPED_TOAST);
    } else {
        // The price was taken off as the reply came (payStrike).
        enterRaid(key);
    }
}

void RaidProcContainer::enterRaid(const std::string& key) { enterBattle(Q::STATE_RAID_GAME, key); }

void RaidProcContainer::enterBattle(const std::string& state, const std::string& key) {
    // Without an info reply there is no level to hand to the battle.
    if (!_data) return;
    // Entering the battle hides the panel, which disposes this tab.
    auto keep = shared_from_this();
    // The state data is complete before the call begins, so the level and HP are read before this
    // tab is disposed.
    Q::setPanelState(state, RaidStateData{_data->lv, key, _curHP});
}

void RaidProcContainer::dispose() {
    // A second call returns here, so the teardown runs only once.
    if (_disposed) return;
    _disposed = true;
    // Reset before the parts are released, because late replies are tied to this pointer and their
    // handlers use those parts.
    _alive.reset();
    if (_timer) {
        // The timer is stopped and its listener removed before the labels go, since tick writes to
        // them through this.
        _timer->stop();
        _timer->removeEventListener(_timerListener);
        _timer.reset();
    }
    // The buttons are null when the tab is disposed before init has built them.
    if (_enterBtn) _enterBtn->removeEventListener(_enterListener);
    if (_diamondBtn) _diamondBtn->removeEventListener(_diamondListener);
    if (_detailBtn) _detailBtn->removeEventListener(_detailListener);
    onReloadWanted = nullptr;
    _nameLab.reset();
    _countDownLab.reset();
    _hpLab.reset();
    _hpBar.reset();
    _avatar.reset();
    _detailBtn.reset();
    _countLab.reset();
    _rankLab.reset();
    _damageLab.reset();
    _rankList.reset();
    _noticeBox.reset();
    _noticeTitle.reset();
    _noticeCaption.reset();
    _noticeText.reset();
    _enterBtn.reset();
    _againBtn.reset();
    _diamondBtn.reset();
    _cooldownLab.reset();
    _costLab.reset();
    _diamondIcon.reset();
    _leftFrame.reset();
    _rightArea.reset();
    _figureBar.reset();
    // Comes last, after the members have let go of their parts, so that the base class finishes
    // the teardown.
    engine::Sprite::dispose();
}

}  // namespace varnholt
