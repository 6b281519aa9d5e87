/*
 * Builds the main menu's button groups and keeps the changing ones in place. Taps lead to a panel
 * state or a popup, some through the tutorial's time lock, others through toGameEvent, which
 * fetches the activity list first. MyInfo events drive the timed offer and the first-pay button,
 * and both side columns are measured upwards from _basePointY. The saved fold preference, the
 * offer flag and the count _space decide what the right side shows, so the order of the layout
 * calls matters.
 */
#include "panelModules/mainMenu/MainMenuBtns.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/controls/Scale3Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/cashShop/TimeLimitBuyPanel.h"
#include "panelModules/mainMenu/MainMenuBtn.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "panelModules/mainMenu/NewServerGiftPopup.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/VBox.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/SmallWidgets.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {

using Q = QelPanelManager;
using TM = TextureManager;

constexpr double DESIGN_H = 640;
constexpr double COLUMN_W = 85;

// The handler owns the action by move, and its handle is not kept: the listener stays for the
// button's lifetime.
void onTap(engine::EventDispatcher& button, std::function<void()> action) {
    button.addEventListener(engine::DisplayEvent::TRIGGERED, [action = std::move(action)](engine::Event&) { action(); });
}

// A button a tutorial row may point at: one accepted tap per 200 ms inside
// the tutorial, then the tutorial moves on, then the screen changes.
void onTutorialTap(engine::EventDispatcher& button, std::function<void()> action) {
    onTap(button, [action = std::move(action)] {
        if (TutorialLogic::timeLock()) return;
        TutorialLogic::showNextStep();
        action();
    });
}

double stageW() { return GameConstData::STAGE_WIDTH; }

}  // namespace

// Leading zero units are left out, inner ones stay: 59 gives 59秒, 3600 gives 1小时0分0秒 and 3725
// gives 1小时2分5秒. Negative time counts as zero.
std::string MainMenuBtns::timeText(int seconds) {
    if (seconds < 0) seconds = 0;
    const int h = seconds / 3600, m = seconds / 60 % 60, r = seconds % 60;
    std::string text;
    if (h != 0) text += std::to_string(h) + "小时";
    if (m != 0 || h != 0) text += std::to_string(m) + "分";
    return text + std::to_string(r) + "秒";
}

MainMenuBtns::MainMenuBtns() {
    auto& my = GameUtils::myInfo();
    // The common foot line of both side columns, 60 px above the banner.
    _basePointY = DESIGN_H - BANNER_H - 60;

    // The banner and the five screen buttons on it.
    auto banner = Scale9ImageFactory::createScale3Image(TM::ATLAS_QEL02, "卷轴", engine::Scale3Direction::HORIZONTAL, 41,
                                                        2, 0, static_cast<int>(DESIGN_H - BANNER_H),
                                                        static_cast<int>(BANNER_W), static_cast<int>(BANNER_H));
    addChild(banner);
    _wallBtn = std::make_shared<MainMenuBtn>("城防", true);
    _heroBtn = std::make_shared<MainMenuBtn>("武将", true);
    _itemBtn = std::make_shared<MainMenuBtn>("宝物", true);
    _friendBtn = std::make_shared<MainMenuBtn>("好友icon", true);
    _shopBtn = std::make_shared<MainMenuBtn>("酒馆", true);
    _bottomRow = std::make_shared<HBox>(1);
    _bottomRow->add(_wallBtn, _heroBtn, _itemBtn, _friendBtn, _shopBtn);
    _bottomRow->setPos((BANNER_W - _bottomRow->width()) / 2, DESIGN_H - _bottomRow->height());
    addChild(_bottomRow);
    onTutorialTap(*_wallBtn, [] { Q::setPanelState(Q::STATE_WALL_LEVELUP); });
    onTutorialTap(*_heroBtn, [] { Q::setPanelState(Q::STATE_HERO_LIST); });
    onTutorialTap(*_itemBtn, [] { Q::setPanelState(Q::STATE_ITEM_LIST); });
    onTap(*_friendBtn, [] { Q::setPanelState(Q::STATE_FRIENDS); });
    // The tavern hides the spinner itself once its data is in.
    onTap(*_shopBtn, [] {
        // The lock is tested before the spinner shows: a rejected tap opens no tavern, so nothing
        // would take that spinner away again.
        if (TutorialLogic::timeLock()) return;
        LoadingSpinner::show();
        TutorialLogic::showNextStep();
        Q::setPanelState(Q::STATE_SHOP);
    });

    // The right row, 90 px from the right edge, and the fold button in the corner.
    _questBtn = std::make_shared<MainMenuBtn>("奖励", true);
    _activityBtn = std::make_shared<MainMenuBtn>("活动icon", true);
    _rankBtn = std::make_shared<MainMenuBtn>("rankBtn", true);
    _rightRow = std::make_shared<HBox>(1);
    _rightRow->setSpacing(10);
    _rightRow->add(_questBtn, _activityBtn, _rankBtn);
    _rightRow->setPos(rightRowX(), DESIGN_H - _rightRow->height());
    addChild(_rightRow);
    onTutorialTap(*_questBtn, [] { Q::setPanelState(Q::STATE_QUEST_REWARD); });
    onTap(*_activityBtn, [this] { toGameEvent(0, true); });
    onTap(*_rankBtn, [] { Q::setPanelState(Q::STATE_RANK_LIST); });

    _foldBtn = TM::createGameBtn(TM::ATLAS_MAIN_UI, "收起按钮");
    // The pivot in the middle lets the button turn on the spot when folding. Its position is
    // therefore its centre, which the two lines below allow for to leave 15 px to the right and
    // bottom edges.
    _foldBtn->setPivotX(_foldBtn->width() / 2);
    _foldBtn->setPivotY(_foldBtn->height() / 2);
    _foldBtn->setPos(stageW() - 15 - _foldBtn->width() / 2, DESIGN_H - 15 - _foldBtn->height() / 2);
    addChild(_foldBtn);
    onTap(*_foldBtn, [this] { onFold(); });

    // The top-right column: the gift above the offer, with the countdown under it.
    _newServerBtn = std::make_shared<MainMenuBtn>("新服礼包", true);
    onTap(*_newServerBtn, [] { std::make_shared<NewServerGiftPopup>()->show(); });
    _timeLimitBtn = TM::createCircleEffectGameBtn(TM::ATLAS_QEL02, "限时特惠");
    _timeLimitBtn->addCircle();
    onTap(*_timeLimitBtn, [] { std::make_shared<TimeLimitBuyPanel>()->show(); });
    _rightColumn = std::make_shared<VBox>();
    // The gap is chosen so that gift button plus gap make exactly RIGHT_SPACE, the step that
    // columnY() counts with. A button 80 px high gets a gap of 10 when the step is 90.
    _rightColumn->setSpacing(RIGHT_SPACE - _newServerBtn->height());
    addChild(_rightColumn);
    _timeLimitLab = std::make_shared<GameLab>(COLUMN_W, 20, "", TM::DEFAULT_FONT, 16, 0x552900);
    _timeLimitLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _timeLimitLab->setVisible(false);
    addChild(_timeLimitLab);

    // The left column waits for the activity list.
    _firstPayBtn = TM::createCircleEffectGameBtn(TM::ATLAS_MAIN_UI, "QEL02首充奖励");
    _payRewardBtn = std::make_shared<MainMenuBtn>("充值返利", false);
    _signBtn = std::make_shared<MainMenuBtn>("签到", false);
    _monthCardBtn = TM::createCircleEffectGameBtn(TM::ATLAS_MAIN_UI, "QEL02超值月卡");
    onTap(*_firstPayBtn, [this] { toGameEvent(9, true); });
    onTap(*_payRewardBtn, [this] { toGameEvent(2, false); });
    onTap(*_signBtn, [this] { toGameEvent(1, false); });
    onTap(*_monthCardBtn, [this] { toGameEvent(8, true); });
    _leftColumn = std::make_shared<VBox>();
    _leftColumn->setSpacing(10);
    addChild(_leftColumn);
    if (ConfigInfo::ISNET) {
        // The reply can come after dispose(); the expired token then stops it before it touches
        // the columns.
        std::weak_ptr<int> alive = _alive;
        UrlLoaderService::getActivityInfo([this, alive](const nlohmann::json& data) {
            if (alive.expired()) return;
            buildLeftColumn(&data);
        });
    } else {
        // Offline there is no list to wait for; the null pointer makes the column complete, rebate
        // button included.
        buildLeftColumn(nullptr);
    }

    updateTimeLimitVisible();
    // Has to follow updateTimeLimitVisible(), which makes the row and the column visible when the
    // offer runs. In the other order a menu saved as folded would open unfolded.
    applyFoldState();
    updateFirstPay();
    std::weak_ptr<const void> owner = _alive;
    my.addEventListener(MyEvent::TIME_LIMIT_BUY_DONE_CHANGE, owner, [this](engine::Event&) { updateTimeLimitVisible(); });
    my.addEventListener(MyEvent::TIME_LIMIT_TIME_CHANGE, owner, [this](engine::Event&) { onTimeLimitTime(); });
    my.addEventListener(MyEvent::FIRSTPAY_CHANGE, owner, [this](engine::Event&) { updateFirstPay(); });
    onTimeLimitTime();
    // Laid out once more now that the fold state is known: the earlier pass may have shown the
    // countdown while the column was still visible.
    layoutRightColumn();
}

MainMenuBtns::~MainMenuBtns() = default;

void MainMenuBtns::dispose() {
    // This token guards the activity reply and the end of a fold, and is the owner given to the
    // MyInfo listeners.
    _alive.reset();
    engine::Sprite::dispose();
}

double MainMenuBtns::rightRowX() const { return stageW() - _rightRow->width() - RIGHT_SPACE; }

// Moves the top up by one step per button, so the column ends near the foot line: with two buttons
// it starts 2 * RIGHT_SPACE above it.
double MainMenuBtns::columnY() const { return _basePointY - RIGHT_SPACE * _space; }

void MainMenuBtns::buildLeftColumn(const nlohmann::json* activities) {
    // The column is filled once; a second call would add the same buttons again.
    if (_leftColumnBuilt) return;
    _leftColumnBuilt = true;
    // The rebate button depends on an activity with the numeric id 2. A null pointer means offline
    // and shows it; a reply that is no array, or has 2 as a string, does not.
    bool hasRebate = activities == nullptr;
    if (activities && activities->is_array()) {
        for (const auto& entry : *activities)
            if (const auto& id = detail::recordField(entry, "id"); id.is_number() && detail::numberOf(id) == 2.0)
                hasRebate = true;
    }
    _leftColumn->add(_firstPayBtn);
    if (hasRebate) _leftColumn->add(_payRewardBtn);
    _leftColumn->add(_signBtn, _monthCardBtn);
    layoutLeftColumn();
}

void MainMenuBtns::layoutLeftColumn() {
    // The height is valid after the layout, and the foot of the column is derived from it. This
    // also runs while the column is still empty.
    _leftColumn->layout();
    _leftColumn->setPos(25, _basePointY - _leftColumn->height());
}

// Rebuilds the column from the current flags, so it can be called after any change. _space must be
// counted again before columnY() is read.
void MainMenuBtns::layoutRightColumn() {
    _rightColumn->removeAll();
    _timeLimitLab->setVisible(false);
    _space = 0;
    if (GameUtils::myInfo().isShowNewSrvGift) {
        _rightColumn->add(_newServerBtn);
        ++_space;
    }
    if (_isShowTimeLime) {
        _rightColumn->add(_timeLimitBtn);
        ++_space;
    }
    _rightColumn->layout();
    _rightColumn->setPos(stageW() - 88, columnY());
    if (_isShowTimeLime) {
        // The countdown is no child of the column and is placed by hand: 2 px under the foot line,
        // centred on 85 px, so a label 65 px wide stands 10 px in.
        _timeLimitLab->setPos(_rightColumn->x() + (COLUMN_W - _timeLimitLab->width()) / 2, _basePointY + 2);
        // Offline the offer shows with no time on it: no "0秒" under it.
        _timeLimitLab->setVisible(_rightColumn->visible() && GameUtils::myInfo().timeLimitBuySec > 0);
    }
}

void MainMenuBtns::updateTimeLimitVisible() {
    const auto& my = GameUtils::myInfo();
    // Offline the offer is always shown; online it needs time left and no purchase yet.
    setTimeLimitVisible(!ConfigInfo::ISNET || (!my.timeLimitBuyDone() && my.timeLimitBuySec > 0));
}

void MainMenuBtns::setTimeLimitVisible(bool show) {
    _isShowTimeLime = show;
    _timeLimitBtn->setVisible(show);
    if (show) {
        // Shown even while folded: the row and the column come back to their places.
        engine::Juggler::removeByTargetFromAll(_rightRow.get());
        engine::Juggler::removeByTargetFromAll(_rightColumn.get());
        _rightRow->setX(rightRowX());
        _rightRow->setVisible(true);
        _rightColumn->setVisible(true);
        // The text goes in before layoutRightColumn(), which centres the label by its width.
        _timeLimitLab->setText(timeText(GameUtils::myInfo().timeLimitBuySec));
    }
    layoutLeftColumn();
    layoutRightColumn();
}

void MainMenuBtns::onTimeLimitTime() {
    const int left = GameUtils::myInfo().timeLimitBuySec;
    // Online the offer goes when its time runs out. The early return is right because
    // setTimeLimitVisible has already laid everything out.
    if (left <= 0 && ConfigInfo::ISNET && _isShowTimeLime) {
        setTimeLimitVisible(false);
        return;
    }
    _timeLimitLab->setText(timeText(left));
    // Centred again on each change, since the width varies with the text, as from 10秒 to 9秒.
    _timeLimitLab->setX(_rightColumn->x() + (COLUMN_W - _timeLimitLab->width()) / 2);
}

void MainMenuBtns::updateFirstPay() { _firstPayBtn->setVisible(!GameUtils::myInfo().hasFirstPayed()); }

void MainMenuBtns::applyFoldState() {
    // The tutorial overrides the saved preference: its rows may point at these buttons, so they
    // stay visible.
    const bool folded = GameUtils::preferenceInfo().funcIsClose() && !TutorialLogic::isInTutorial();
    _rightRow->setX(rightRowX());
    _rightRow->setVisible(!folded);
    _rightColumn->setVisible(!folded);
    _foldBtn->setRotation(folded ? -std::numbers::pi : 0);
}

void MainMenuBtns::onFold() {
    // No folding inside the tutorial, in line with applyFoldState(), which keeps the menu open
    // there.
    if (TutorialLogic::isInTutorial()) return;
    auto& prefs = GameUtils::preferenceInfo();
    const bool fold = !prefs.funcIsClose();
    prefs.setFuncIsClose(fold);
    RecordInfo::saveRecordData();
    // When unfolding, the groups must be visible before they slide in; when folding, they stay
    // visible until settle runs.
    if (!fold) {
        _rightRow->setVisible(true);
        _rightColumn->setVisible(true);
    }
    // The countdown does not move with the column, so it is hidden as soon as folding starts.
    if (_isShowTimeLime) _timeLimitLab->setVisible(!fold && GameUtils::myInfo().timeLimitBuySec > 0);
    std::weak_ptr<int> alive = _alive;
    auto settle = [this, alive] {
        if (alive.expired()) return;
        // Reads the preference anew instead of using fold, so the latest tap decides. Both tweens
        // call this, and running it twice gives the same result.
        const bool folded = GameUtils::preferenceInfo().funcIsClose();
        _rightRow->setVisible(!folded);
        _rightColumn->setVisible(!folded);
    };
    auto& juggler = engine::Stage::juggler();
    // Old tweens go first, so a quick second tap starts from where the groups stand now and two
    // tweens do not pull at the same property.
    engine::Juggler::removeByTargetFromAll(_foldBtn.get());
    engine::Juggler::removeByTargetFromAll(_rightRow.get());
    engine::Juggler::removeByTargetFromAll(_rightColumn.get());
    juggler.tween(_foldBtn, FOLD_SECONDS, {.properties = {{"rotation", fold ? -std::numbers::pi : 0.0}}});
    // The row slides sideways to its own width beyond the fold button's centre, or back to its
    // place.
    juggler.tween(_rightRow, FOLD_SECONDS,
                  {.properties = {{"x", fold ? _foldBtn->x() + _rightRow->width() : rightRowX()}}, .onComplete = settle});
    // The column sinks to the fold button's height, or rises to the place its button count gives.
    juggler.tween(_rightColumn, FOLD_SECONDS,
                  {.properties = {{"y", fold ? _foldBtn->y() : columnY()}}, .onComplete = settle});
}

void MainMenuBtns::toGameEvent(int index, bool withSpinner) {
    // Captures the index alone and not the menu, so it can run after the menu is gone. Index 0
    // leaves data.index empty, meaning no particular entry is asked for.
    auto enter = [index](std::shared_ptr<const nlohmann::json> titles) {
        GameEventStateData data{std::move(titles), std::nullopt};
        if (index != 0) data.index = index;
        Q::setPanelState(Q::STATE_GAME_EVENT, data);
    };
    if (!ConfigInfo::ISNET) {
        enter(nullptr);
        return;
    }
    if (withSpinner) LoadingSpinner::show();
    UrlLoaderService::getActivityInfo([enter](const nlohmann::json& data) {
        LoadingSpinner::hide();
        // The reply is copied into shared ownership, so the panel state can keep the titles after
        // this callback has returned.
        enter(std::make_shared<const nlohmann::json>(data));
    });
}

void MainMenuBtns::updateTips() {
    _wallBtn->showTip(MainMenuTips::isWallTip());
    _heroBtn->showTip(MainMenuTips::isHeroTip());
    _itemBtn->showTip(MainMenuTips::isNewItemTip());
    _shopBtn->showTip(MainMenuTips::isShopTips() || MainMenuTips::isTravenFree());
    _friendBtn->showTip(MainMenuTips::isFriendTips());
    _activityBtn->showTip(MainMenuTips::isActivityTips());
    _questBtn->showTip(MainMenuTips::isQuestTips());
    // The gift's dot is set even when the button is not in the column; the layout below reads the
    // gift flag again and adds or drops the button.
    _newServerBtn->showTip(MainMenuTips::isNewServerGift());
    layoutRightColumn();
}

}  // namespace varnholt
