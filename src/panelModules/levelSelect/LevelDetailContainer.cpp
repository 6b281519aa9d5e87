/*
 * Shows one level and starts what can be done with it: a battle, a sweep or the purchase of
 * another attempt. The views are built once, and update stores the level and runs the refresh
 * methods, which read the stored row and the shared player info. Battle and sweep both turn to the
 * purchase when a hard level has no attempts left, and both check the stamina before going on.
 * Server replies and answers to questions arrive later, so their callbacks hold a weak copy of
 * _alive and test it before they touch the panel.
 */
#include "panelModules/levelSelect/LevelDetailContainer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "inGame/ui/GameResultPanel.h"
#include "panelModules/levelSelect/LevelGradeBar.h"
#include "panelModules/levelSelect/QuickBattleAnima.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/detail/LoadedArt.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"
#include "utils/SceneLevelUtil.h"

namespace varnholt {

namespace {

using Q = QelPanelManager;
using TM = TextureManager;

const char* const kWho = "[level detail]";
constexpr std::uint32_t kRowLabelColor = 0x63381E;
constexpr double kRowLabelX = 20;
constexpr double kRowContentX = 115;
constexpr double kRowStep = 52;
// The tutorial's battle starts at once at these server steps; from the next
// one on the player first chooses an assisting player.
constexpr int kAssistFromServerStep = 3;
// Shown until the first update; it matches the cost of 1 that update falls back to when the level
// has no row.
const std::string kDefaultApText = "消耗体力:1";

std::shared_ptr<GameLab> brownLab(int width, int height, const std::string& text, int size = 18) {
    auto lab = std::make_shared<GameLab>(width, height, text, TM::DEFAULT_FONT, size, kRowLabelColor);
    lab->setTouchable(false);
    return lab;
}

// A 45-px slot holding a picture drawn at its own size.
std::shared_ptr<engine::Sprite> fitted(const std::shared_ptr<engine::DisplayObject>& picture, double ownSize) {
    // The scale is 45 over the picture's own size: 0.9 for a 50-px icon, about 0.64 for a 70-px
    // one. A null picture gives an empty sprite, which buildDropSlots uses as a placeholder.
    auto slot = std::make_shared<engine::Sprite>();
    if (picture) {
        picture->setScale(LevelDetailContainer::DROP_ICON_SIZE / ownSize);
        slot->addChild(picture);
    }
    slot->setTouchable(false);
    return slot;
}

// Gold or jade: the picture scaled to 45 px inside a 45-px frame of quality 0.
std::shared_ptr<engine::Sprite> coinSlot(const std::string& picture) {
    const int size = LevelDetailContainer::DROP_ICON_SIZE;
    auto slot = std::make_shared<engine::Sprite>();
    if (auto frame = Scale9ImageFactory::getHeroFrame(0, size, size)) slot->addChild(frame);
    if (auto texture = detail::loadedTexture(TM::ATLAS_ICONS, picture, kWho)) {
        auto image = std::make_shared<engine::Image>(std::move(texture));
        // The floor of 1 keeps a picture without width from causing a division by zero. Only the
        // width sets the scale, so the height follows in proportion.
        image->setScale(size / std::max(1.0, image->width()));
        slot->addChild(image);
    }
    slot->setTouchable(false);
    return slot;
}

// One more attempt today: the jade after the purchase, one fight less.
void applyPurchase(int levelId, double jade) {
    // Touches the player info alone, so it can run after the panel has gone. The jade is the new
    // balance, not the price, and replaces the old one. Lowering the fight count is what adds the
    // attempt: with a limit of 3, a count going from 3 to 2 makes leftTimes return 1.
    auto& info = GameUtils::myInfo();
    TextAlert::showTextTips("购买成功，挑战次数+1");
    info.setDiamond(jade);
    info.addLevelFightNumInfo(levelId, detail::addClamped(info.getLevelFightNumInfo(levelId), -1));
}

}  // namespace

// Returns one slot for each merged token, in token order, including those that have no picture to
// show. An unknown group gives an empty list.
std::vector<LevelDetailContainer::DropSlot> LevelDetailContainer::buildDropSlots(int dropGroup, bool withHeroes) {
    std::vector<DropSlot> slots;
    if (!StaticData::hasRow("dropGroup", dropGroup)) {
        engine::trace(std::string(kWho) + " drop group " + std::to_string(dropGroup) + " is not in the tables; no drops shown");
        return slots;
    }
    auto group = StaticData::getDropGroup(dropGroup);
    for (const auto& token : GameUtils::mergeRewardTokens(GameUtils::parseRewardTokens(group->items()))) {
        DropSlot slot{token.code, nullptr, true};
        // Answers whether the row is lacking and leaves a trace if so. The callers test the id
        // against 0 first, so a token without an id makes its slot empty without a trace.
        const auto missing = [&](const char* table) {
            if (StaticData::hasRow(table, token.id)) return false;
            engine::trace(std::string(kWho) + " drop " + token.code + " names no row of " + table + "; its slot stays empty");
            return true;
        };
        // Gold and jade are matched by their whole code, while the other tokens are told apart by
        // kind and looked up by id. Kinds s and h both name rows of the hero table; h gets a
        // picture only if the caller asked for heroes.
        if (token.code == "g") slot.view = coinSlot("金币70");
        else if (token.code == "d") slot.view = coinSlot("勾玉70");
        else if (token.kind == "e" && token.id != 0 && !missing("item"))
            slot.view = fitted(std::make_shared<ItemIcon>(token.id), 70);
        else if (token.kind == "s" && token.id != 0 && !missing("hero"))
            slot.view = fitted(std::make_shared<HeroIcon>(token.id, HeroIcon::SIZE_S, false, true), 50);
        else if (token.kind == "i" && token.id != 0 && !missing("shopItem"))
            slot.view = fitted(std::make_shared<ShopItemIcon>(token.id), 70);
        else if (withHeroes && token.kind == "h" && token.id != 0 && !missing("hero"))
            slot.view = fitted(std::make_shared<HeroIcon>(token.id, HeroIcon::SIZE_S), 50);
        // The flag must be taken before the placeholder goes in, since afterwards the view is no
        // longer null. From here on a slot has a view, which is why placeDropSlots and the refresh
        // code use it unchecked.
        slot.empty = slot.view == nullptr;
        if (slot.empty) slot.view = fitted(nullptr, DROP_ICON_SIZE);
        slots.push_back(std::move(slot));
    }
    return slots;
}

// Adds the views in a row from x 0 without removing earlier ones, so a caller that refills a row
// must first take the old slots out.
void LevelDetailContainer::placeDropSlots(engine::DisplayObjectContainer& parent, const std::vector<DropSlot>& slots,
                                          double spacing) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].view->setPos((DROP_ICON_SIZE + spacing) * static_cast<double>(i), 0);
        parent.addChild(slots[i].view);
    }
}

LevelDetailContainer::LevelDetailContainer() {
    // The views come first because the listener below calls refreshSweepBtn, which writes to the
    // ticket label and the sweep button.
    buildView();
    _qbListener = GameUtils::myInfo().addEventListener(MyEvent::QUICK_BATTLE_TIME_CHANGE, _alive,
                                                        [this](engine::Event&) { refreshSweepBtn(); });
}

// The listener sits on the shared player info and its callback uses this panel, so it is taken off
// here as well as in dispose.
LevelDetailContainer::~LevelDetailContainer() { GameUtils::myInfo().removeEventListener(_qbListener); }

void LevelDetailContainer::buildView() {
    _titleLab = TM::createTitleLab(26);
    // A fixed width with no auto-sizing is what lets the title be centred across the whole panel.
    _titleLab->setAutoSize(engine::TextFieldAutoSize::None);
    _titleLab->setWidth(WIDTH);
    _titleLab->setHeight(36);
    _titleLab->setHAlign("center");
    _titleLab->setPos(0, 72);
    _titleLab->setTouchable(false);
    addChild(_titleLab);

    const double thumbX = (WIDTH - THUMB_WIDTH) / 2.0, thumbY = 114;
    // The backing is 6 px larger each way and shifted by 3, which leaves a 3-px border around the
    // picture.
    auto thumbBack = TM::createQuad(THUMB_WIDTH + 6, THUMB_HEIGHT + 6, 0x3A2616);
    thumbBack->setPos(thumbX - 3, thumbY - 3);
    thumbBack->setTouchable(false);
    addChild(thumbBack);
    _thumbHolder = std::make_shared<engine::Sprite>();
    _thumbHolder->setPos(thumbX, thumbY);
    _thumbHolder->setTouchable(false);
    addChild(_thumbHolder);
    // Without this texture _bossTip stays null, so refreshThumb tests it before use.
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "BOSS提示", kWho)) {
        _bossTip = std::make_shared<engine::Image>(std::move(texture));
        _bossTip->setPos(thumbX + 4, thumbY + 4);
        _bossTip->setTouchable(false);
        _bossTip->setVisible(false);
        addChild(_bossTip);
    }

    _descLab = brownLab(DESC_WIDTH, 24, "", 16);
    _descLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _descLab->setHAlign("center");
    _descLab->setPos((WIDTH - DESC_WIDTH) / 2.0, thumbY + THUMB_HEIGHT + 8);
    addChild(_descLab);

    // The three rows share one sprite so that update can move them together below a description of
    // varying height.
    _rows = std::make_shared<engine::Sprite>();
    addChild(_rows);
    const char* names[] = {"完成度", "额外掉落", "达成条件"};
    for (int i = 0; i < 3; ++i) {
        auto lab = brownLab(90, 28, names[i], 20);
        // The labels land at y 10, 62 and 114 inside the sprite; the grade bar, the drops and the
        // condition use the same 52-px step.
        lab->setPos(kRowLabelX, kRowStep * i + 10);
        _rows->addChild(lab);
    }
    _gradeBar = std::make_shared<LevelGradeBar>();
    _gradeBar->setScale(0.8);
    _gradeBar->setPos(kRowContentX, 2);
    _rows->addChild(_gradeBar);
    _dropRow = std::make_shared<engine::Sprite>();
    _dropRow->setPos(kRowContentX, kRowStep + 2);
    _rows->addChild(_dropRow);
    auto condBack = Scale9ImageFactory::getAlphaLabBG(320, 34);
    if (condBack) {
        condBack->setPos(kRowContentX - 6, kRowStep * 2 + 6);
        _rows->addChild(condBack);
    }
    _conditionLab = std::make_shared<GameLab>(310, 30, "", TM::DEFAULT_FONT, 18, 0xFFF666);
    _conditionLab->setPos(kRowContentX, kRowStep * 2 + 10);
    _conditionLab->setTouchable(false);
    _rows->addChild(_conditionLab);

    _apLab = brownLab(200, 28, kDefaultApText, 20);
    _apLab->setPos(kRowLabelX, 480);
    addChild(_apLab);
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "扫荡券Icon", kWho)) {
        _ticketIcon = std::make_shared<engine::Image>(std::move(texture));
        _ticketIcon->setPos(250, 476);
        _ticketIcon->setTouchable(false);
        addChild(_ticketIcon);
    }
    _ticketLab = brownLab(150, 28, "扫荡券:0", 20);
    _ticketLab->setPos(288, 480);
    addChild(_ticketLab);
    _leftTimesLab = brownLab(200, 28, "", 20);
    _leftTimesLab->setPos(kRowLabelX, 518);
    addChild(_leftTimesLab);
    // The plus button exists only when its texture does, hence the null tests in refreshLeftTimes
    // and dispose.
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "增加经验按钮", kWho)) {
        _addBtn = std::make_shared<GameBtn>(std::move(texture));
        _addBtn->setPos(200, 514);
        _addListener = _addBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { buyAttempt(); });
        addChild(_addBtn);
    }

    _sweepBtn = TM::createLab4Btn("三星后可扫荡", 20, false, 180, 48);
    _sweepBtn->setPos(60, START_Y);
    _sweepListener = _sweepBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onSweep(); });
    addChild(_sweepBtn);
    _startBtn = TM::createLab3Btn("挑战", 26, false, 120, 48);
    _startBtn->setPos(START_X, START_Y);
    _startListener = _startBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onStart(); });
    addChild(_startBtn);
    // Both refreshes write to labels and buttons made above, so they have to stay at the end.
    refreshLeftTimes();
    refreshSweepBtn();
}

// Stores the choice before anything else, because the refresh methods take the level, the
// difficulty and the row from the members. Without a row the texts go blank, the drops vanish and
// the cost reads 1.
void LevelDetailContainer::update(int sceneId, int levelId, bool hard) {
    _sceneId = sceneId;
    _levelId = levelId;
    _hard = hard;
    if (StaticData::hasRow("sceneLevel", levelId)) {
        _row = StaticData::getSceneLevel(levelId);
    } else {
        engine::trace(std::string(kWho) + " level " + std::to_string(levelId) + " is not in the tables");
        _row.reset();
    }
    const std::string name = _row && _row->name() ? *_row->name() : "";
    // The number shown is the last three digits of the id without leading zeros: 12007 gives 7.
    _titleLab->setText(std::to_string(levelId % 1000) + " " + name);
    refreshThumb();
    _descLab->setText(_row && _row->desc() ? *_row->desc() : "");
    // Has to follow the text above, which changes the label's height. A description 50 px high
    // puts the rows 58 px below its top; one shorter than 24 px counts as 24.
    _rows->setPos(0, _descLab->y() + std::max(24.0, _descLab->height()) + 8);
    _gradeBar->setGrade(GameUtils::myInfo().getLevelInfoByLevel(levelId));
    refreshDrops();
    _conditionLab->setText(_row ? SceneLevelUtil::getLevelWinCondiTxt(*_row) : "");
    _apLab->setText("消耗体力:" + std::to_string(_row ? _row->apCost() : 1));
    _ticketLab->setText("扫荡券:" + std::to_string(GameUtils::myInfo().freeQbNum));
    refreshLeftTimes();
    refreshSweepBtn();
}

// The old picture goes first, so a level whose picture cannot be found shows an empty frame and
// not the previous level's image.
void LevelDetailContainer::refreshThumb() {
    if (_thumb) _thumb->removeFromParent(true);
    _thumb.reset();
    const std::string thumb = _row && _row->thumb() ? *_row->thumb() : "";
    // An empty name skips the atlas lookup but still ends in the trace below.
    auto texture = thumb.empty() ? nullptr : TM::getTexture(TM::ATLAS_MAIN_UI, thumb);
    if (!texture) {
        engine::trace(std::string(kWho) + " the picture \"" + thumb + "\" of level " + std::to_string(_levelId) +
                      " is not in the main UI atlas; the picture stays empty");
    } else {
        _thumb = std::make_shared<engine::Image>(std::move(texture));
        // Width and height are set separately, so the picture fills the frame whatever its own
        // proportions.
        _thumb->setWidth(THUMB_WIDTH);
        _thumb->setHeight(THUMB_HEIGHT);
        _thumbHolder->addChild(_thumb);
    }
    if (_bossTip) _bossTip->setVisible(_row && _row->isBoss());
}

void LevelDetailContainer::refreshDrops() {
    // The old views leave the row before the list is replaced, since the list is how they are
    // found.
    for (auto& slot : _dropSlots) slot.view->removeFromParent(true);
    _dropSlots = _row ? buildDropSlots(_row->dropGroup()) : std::vector<DropSlot>{};
    placeDropSlots(*_dropRow, _dropSlots, DROP_ICON_SPACING);
}

// The daily limit less the fights counted, never below 0: a limit of 3 with 1 fight gives 2, with
// 5 fights 0. A purchase raises the result by lowering the count, not by raising the limit.
int LevelDetailContainer::leftTimes() const {
    const int limit = _row ? _row->dailyLimit() : 0;
    const int fought = GameUtils::myInfo().getLevelFightNumInfo(_levelId);
    return std::max(0, detail::subClamped(limit, fought));
}

// Attempts are shown for hard levels alone; on a normal level the label keeps its old text but is
// hidden together with the plus button.
void LevelDetailContainer::refreshLeftTimes() {
    _leftTimesLab->setVisible(_hard);
    if (_addBtn) _addBtn->setVisible(_hard);
    if (_hard) _leftTimesLab->setText("今日剩余次数:" + std::to_string(leftTimes()));
}

// Also runs whenever the player info reports a change of the cool-down. Three stars alone decide
// whether the button is enabled; the cool-down changes just the caption, because a tap during it
// leads to the ticket or jade question.
void LevelDetailContainer::refreshSweepBtn() {
    auto& my = GameUtils::myInfo();
    _ticketLab->setText("扫荡券:" + std::to_string(my.freeQbNum));
    const bool threeStars = _levelId != 0 && my.getLevelInfoByLevel(_levelId) >= 3;
    _sweepBtn->setContent(threeStars ? sweepText(my.quickBattleSec) : "三星后可扫荡");
    EnableUtils::setButtonEnable(_sweepBtn, threeStars);
}

// 20 jade for each full 600 seconds left, plus 20: 0 and 599 seconds cost 20, 600 cost 40 and 1500
// cost 60. A negative cool-down counts as 0.
int LevelDetailContainer::sweepPrice(int cooldownSeconds) { return 20 * (std::max(0, cooldownSeconds) / 600 + 1); }

// Minutes are rounded down, so 119 seconds reads as 1 minute, while 59 is given in seconds.
std::string LevelDetailContainer::sweepText(int cooldownSeconds) {
    if (cooldownSeconds >= 60) return std::to_string(cooldownSeconds / 60) + "分钟后可扫荡";
    if (cooldownSeconds > 0) return std::to_string(cooldownSeconds) + "秒后可扫荡";
    return "立即扫荡!";
}

// The checks run from attempts through row and stamina to the connection, and then the means of
// payment is chosen. With 300 seconds left and a ticket in hand the ticket is offered; without a
// ticket the offer is 20 jade; with no cool-down the sweep starts unasked.
void LevelDetailContainer::onSweep() {
    if (_hard && leftTimes() <= 0) {
        buyAttempt();
        return;
    }
    if (!_row) return;
    auto& my = GameUtils::myInfo();
    if (my.curAP() < _row->apCost()) {
        GamePrompts::showApNotEnoughPanel();
        return;
    }
    // Offline no server answers: a sweep would wait for ever behind its backdrop.
    if (!ConfigInfo::ISNET) return;
    std::weak_ptr<int> alive = _alive;
    if (my.quickBattleSec > 0 && my.freeQbNum > 0) {
        ConfirmPanel::show("主公，是否需要消耗1个扫荡券来进行扫荡？", [this, alive] {
            if (alive.expired()) return;
            auto& me = GameUtils::myInfo();
            // The ticket is taken before the server has answered; the failure callback in
            // startSweep gives it back. The floor covers a count that fell to 0 while the question
            // stood.
            me.freeQbNum = std::max(0, me.freeQbNum - 1);
            _ticketLab->setText("扫荡券:" + std::to_string(me.freeQbNum));
            startSweep(QuickBattleAnima::TYPE_TICKET);
        });
        return;
    }
    if (my.quickBattleSec > 0) {
        ConfirmPanel::show("主公，是否需要花费" + std::to_string(sweepPrice(my.quickBattleSec)) + "勾玉强制进行扫荡?",
                           [this, alive] {
                               if (alive.expired()) return;
                               // The price of the moment of the answer: the cool-down ran on meanwhile.
                               auto& me = GameUtils::myInfo();
                               // If the question came at 650 seconds it named 40 jade; answered at
                               // 590, a balance of 20 is enough. Nothing is deducted here: onSwept
                               // books the cost the reply names.
                               if (me.diamond() < sweepPrice(me.quickBattleSec)) {
                                   TextAlert::showTextTips("勾玉不足");
                                   return;
                               }
                               startSweep(QuickBattleAnima::TYPE_JADE);
                           });
        return;
    }
    startSweep(QuickBattleAnima::TYPE_FREE);
}

// Hands the sweep two callbacks, both of which may run after the panel has gone. The first does
// its work only while the panel stands.
void LevelDetailContainer::startSweep(int type) {
    std::weak_ptr<int> alive = _alive;
    auto onDone = [this, alive](const nlohmann::json& reply) {
        if (!alive.expired()) onSwept(reply);
    };
    // A refused sweep charged nothing; the ticket taken at the question is
    // shown again (the server never took it).
    auto onFailed = [this, alive, type] {
        // Only a ticket was taken ahead of the reply, so the jade and free types have nothing to
        // give back.
        if (type != QuickBattleAnima::TYPE_TICKET) return;
        auto& me = GameUtils::myInfo();
        // The count belongs to the player info and is restored even without a panel; just the
        // label depends on the token.
        me.freeQbNum = detail::addClamped(me.freeQbNum, 1);
        if (!alive.expired()) _ticketLab->setText("扫荡券:" + std::to_string(me.freeQbNum));
    };
    std::make_shared<QuickBattleAnima>(_levelId, type, std::move(onDone), std::move(onFailed))->show();
}

// Books a successful sweep: the cool-down and jade cost come from the reply, the stamina cost from
// the level's row. All three are stored before refreshSweepBtn, so the button shows the new
// cool-down at once.
void LevelDetailContainer::onSwept(const nlohmann::json& reply) {
    const int costJade = detail::recordInt(reply, "costJade");
    const std::string name = _row && _row->name() ? *_row->name() : "";
    std::string text = "扫荡【" + name + (_hard ? "(困难)" : "") + "】成功";
    if (costJade > 0) text += "，消耗" + std::to_string(costJade) + "勾玉";
    TextAlert::showTextTips(text);
    auto& my = GameUtils::myInfo();
    my.quickBattleSec = std::max(0, detail::recordInt(reply, "qbLeftTime"));
    // A negative cost counts as 0 and so cannot add jade.
    my.setDiamond(my.diamond() - std::max(0, costJade));
    if (_row) my.setCurAP(my.curAP() - _row->apCost());
    refreshSweepBtn();
    // A reply without a prize hands the result panel an empty object.
    const nlohmann::json prize =
        reply.is_object() && reply.contains("prize") ? reply["prize"] : nlohmann::json::object();
    std::make_shared<GameResultPanel>(true, true)->showQuickBattle(prize, _levelId);
    refreshLeftTimes();
}

// Does nothing while the tutorial holds its time lock. Stamina is only checked here, not deducted.
void LevelDetailContainer::onStart() {
    if (TutorialLogic::timeLock()) return;
    if (_hard && leftTimes() <= 0) {
        buyAttempt();
        return;
    }
    if (!_row) return;
    if (GameUtils::myInfo().curAP() < _row->apCost()) {
        GamePrompts::showApNotEnoughPanel();
        return;
    }
    // Both ways on get the same data, so the choice of an assisting player knows which level is
    // meant.
    InGameStateData data{_sceneId, _levelId, _hard, {}};
    if (TutorialLogic::curServerStep < kAssistFromServerStep) Q::setPanelState(Q::STATE_IN_GAME, data);
    else Q::setPanelState(Q::STATE_SELECT_ASSIST_FRIEND, data);
    TutorialLogic::showNextStep();
}

// The first of two requests: this one asks how many purchases are left and at what price, and
// onBuyInfo puts the question that leads to the second. The level is copied so that question and
// purchase stay with the one tapped, whatever update shows meanwhile.
void LevelDetailContainer::buyAttempt() {
    // Offline no request is sent and none answers, so the spinner would stay.
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(MSG_OFFLINE);
        return;
    }
    LoadingSpinner::show();
    std::weak_ptr<int> alive = _alive;
    const int level = _levelId;
    UrlLoaderService::getSceneLimitBuyInfo(level, [this, alive, level](const nlohmann::json& data) {
        // Hidden before the token is tested; the other way round the spinner would stay up if the
        // panel had gone.
        LoadingSpinner::hide();
        if (alive.expired()) return;
        onBuyInfo(level, detail::recordInt(data, "leftTimes"), detail::recordInt(data, "jade"));
    });
}

// With no purchases left it only says so and sends nothing. Otherwise the confirmed answer sends
// the purchase.
void LevelDetailContainer::onBuyInfo(int levelId, int left, int price) {
    if (left <= 0) {
        Alert::show("主公，今天的关卡挑战次数已经用完了,明天再来吧!");
        return;
    }
    std::weak_ptr<int> alive = _alive;
    ConfirmPanel::show(
        "花费" + std::to_string(price) + "勾玉可购买1次额外挑战机会(今天还可购买" + std::to_string(left) + "次)",
        [this, alive, levelId] {
            // No token test is needed yet, because the request uses just the copied level id.
            LoadingSpinner::show();
            UrlLoaderService::buySceneLimit(levelId, [this, alive, levelId](const nlohmann::json& data) {
                LoadingSpinner::hide();
                // The attempt is bought on the server: the player state takes it
                // even when the panel has gone meanwhile.
                applyPurchase(levelId, detail::recordNumber(data, "jade"));
                // Redrawn only if the panel still shows the level bought; another level's count
                // has not changed.
                if (!alive.expired() && levelId == _levelId) refreshLeftTimes();
            });
        },
        "购买", "取消");
}

void LevelDetailContainer::dispose() {
    GameUtils::myInfo().removeEventListener(_qbListener);
    if (_startBtn) _startBtn->removeEventListener(_startListener);
    if (_sweepBtn) _sweepBtn->removeEventListener(_sweepListener);
    if (_addBtn) _addBtn->removeEventListener(_addListener);
    // Expires the weak copies held by open questions and pending requests, so that none of them
    // writes to the views disposed of below.
    _alive.reset();
    _dropSlots.clear();
    engine::Sprite::dispose();
}

}  // namespace varnholt
