/*
 * Shows the state of the endless mode kept in MyInfo and leads from it to a battle, an automatic
 * run or the purchase of a try. The constructor builds all parts, subscribes to MyInfo and then
 * calls refresh, which derives texts and button states from the current mode. Purchases from the
 * plus button, the challenge button and the automatic button all pass through priceOfATry, a
 * confirmation and buyTry. Those answers can arrive after the panel is gone, so the callbacks hold
 * a weak pointer to _alive and test it before they touch the panel. dispose ends that pointer and
 * removes the listeners, which capture the bare this.
 */
#include "panelModules/endlessInfo/EndlessInfoPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/QuadBatch.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/endlessInfo/AutoEndlessBuyPanel.h"
#include "panelModules/endlessInfo/AutoEndlessConst.h"
#include "panelModules/endlessInfo/AutoEndlessProcessPanel.h"
#include "panelModules/endlessInfo/EndlessInfoBonusListItemView.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/TextAlert.h"
#include "ui/TextDetailPanel.h"
#include "utils/GameUtils.h"
#include "data/info/detail/Numbers.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;
using Item = EndlessInfoBonusListItemView;

constexpr double kTitleY = 100, kLabelsY = 146, kTeaserY = 186;
// The upper row's circles end at 236 + 42 + 44 = 322, which leaves 52 for the arrows down to the
// lower row at 374. Across, the last column ends at 52 + 78 * 10 + 44 = 876, within the 960 of the
// layout.
constexpr double kTrackX = 52, kUpperY = 236, kLowerY = 374;
constexpr double kButtonsY = 548, kButtonGap = 40;
constexpr int kLegendW = 830, kLegendH = 100;
// Must equal the number of floors from 5 to 50 in milestoneFloors, since buildTrack splits the
// rows by index.
constexpr int kMilestonesPerRow = 10;

const std::vector<std::string>& legendParagraphs() {
    static const std::vector<std::string> paragraphs = {
        "西域大漠深处，矗立着一座不知何人所建的高塔，人称试炼之塔。塔中每一层都有守军镇守，越往上守军越强，"
        "据说塔顶藏着足以平定天下的兵法秘卷。",
        "每日都有各路主公率军入塔，一层一层向上攻打。只要城墙不倒，便可继续向上挑战；城墙一旦被攻破，"
        "这一趟的攀登便就此结束，只能明日再来。",
        "传说昔日曾有两位名震天下的英雄先后入塔，一位力战至第77层，另一位苦撑到第89层，终因守军太强而止步，"
        "从此再无人能及。",
        "直到今天，还没有人越过第90层。主公若能登上前人未至之处，必将名扬天下，塔中的宝藏也将尽归主公所有。",
    };
    return paragraphs;
}

std::shared_ptr<GameLab> infoLab(int width) {
    auto lab = std::make_shared<GameLab>(width, 30, "", TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setTouchable(false);
    return lab;
}

// Zero and negative numbers mean that there is no figure yet.
std::string dashedNumber(int n) { return n <= 0 ? "--" : std::to_string(n); }

}  // namespace

EndlessInfoPanel::EndlessInfoPanel(const std::string& panelName) : AppPanel(panelName, false) {
    buildBackBtn("backBtn");
    _content = std::make_shared<engine::Sprite>();
    // All positions below are laid out for a width of 960; this one shift moves the whole screen
    // into place.
    _content->setX(GameConstData::getDetalX());
    addChild(_content);
    auto title = TM::createTitle("挑战模式");
    title->setPos((960 - title->width()) / 2, kTitleY - title->height() / 2);
    _content->addChild(title);
    buildLabels();
    buildTrack();
    buildButtons();
    auto& my = GameUtils::myInfo();
    // MyInfo outlives the panel, and the lambda holds a bare this, so the handle is kept for
    // dispose. The refresh that follows needs all labels and buttons, hence the build calls come
    // first.
    _infoListener = my.addEventListener(MyEvent::ENDLESS_INFO_CHANGE, [this](engine::Event&) { refresh(); });
    refresh();
}

EndlessInfoPanel::~EndlessInfoPanel() = default;

// Ten floors for the upper row, then 55 to 95 and 99, ten more for the lower one. The last stop is
// 99 and not 100, so it falls outside the steps of five and is added by hand.
std::vector<int> EndlessInfoPanel::milestoneFloors() {
    std::vector<int> floors;
    for (int f = 5; f <= 50; f += 5) floors.push_back(f);
    for (int f = 55; f <= 95; f += 5) floors.push_back(f);
    floors.push_back(99);
    return floors;
}

std::string EndlessInfoPanel::legendText() {
    std::string text;
    // Each paragraph is indented by four blanks. The text is empty just for the first one, so the
    // blank line comes between paragraphs and not at the top.
    for (const auto& p : legendParagraphs()) text += (text.empty() ? "    " : "\n\n    ") + p;
    return text;
}

std::string EndlessInfoPanel::legendTeaser() {
    const std::string& first = legendParagraphs().front();
    // Cuts before the first full stop. find returns the byte at which that character begins, so
    // the cut does not split a multi-byte character; without a full stop the whole paragraph would
    // be kept.
    return first.substr(0, first.find("。")) + ".....";
}

void EndlessInfoPanel::buildLabels() {
    _countLab = infoLab(220);
    _countLab->setPos(40, kLabelsY);
    _content->addChild(_countLab);
    _plusBtn = TM::createGameBtn(TM::ATLAS_MAIN_UI, "加");
    // The button may be missing when its image is; plusBtn() is then null and the label row stays
    // as it is. Its x of 260 is where the count label, 40 + 220, ends.
    if (_plusBtn) {
        _plusBtn->setPos(260, kLabelsY - 5);
        _listeners.emplace_back(_plusBtn, _plusBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                                     [this](engine::Event&) { onPlus(); }));
        _content->addChild(_plusBtn);
    }
    _levelLab = infoLab(160);
    _levelLab->setPos(330, kLabelsY);
    _content->addChild(_levelLab);
    _recordLab = infoLab(160);
    _recordLab->setPos(500, kLabelsY);
    _content->addChild(_recordLab);
    _rankLab = infoLab(230);
    _rankLab->setPos(670, kLabelsY);
    _content->addChild(_rankLab);

    auto teaser = std::make_shared<GameLab>(700, 28, legendTeaser(), TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    teaser->setHAlign(engine::HAlign::LEFT);
    teaser->setTouchable(false);
    teaser->setPos(60, kTeaserY);
    _content->addChild(teaser);
    // Two arrows right after the teaser's text (leading on to the legend), not
    // out at the track's right end, where they read as a stray piece of it.
    auto arrows = Item::buildArrows(false, 12, 2);
    // Measures the drawn text rather than the label's 700, so the arrows follow the words even if
    // the teaser changes length.
    const auto text = teaser->textBounds();
    arrows->setPos(teaser->x() + text.x + text.width + 14, kTeaserY + 14);
    _content->addChild(arrows);
    _legendBtn = TM::createAlphaGameBtn(kLegendW, kLegendH);
    // The tap area runs from y 146 to 246 and so also covers the row of labels, which are not
    // touchable themselves.
    _legendBtn->setPos((960 - kLegendW) / 2.0, kTeaserY - 40);
    _listeners.emplace_back(_legendBtn, _legendBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) {
        std::make_shared<TextDetailPanel>("详  情", legendText())->show();
    }));
    // Under the labels and the plus button, which stay tappable.
    _content->addChildAt(_legendBtn, 0);
}

void EndlessInfoPanel::buildTrack() {
    // The floor is read once, while the track is built. refresh does not recolour the circles;
    // they show the state at the panel's construction.
    const int cur = GameUtils::myInfo().curEndlessLevel();
    const auto floors = milestoneFloors();
    // The start: a green circle with "开始" and green arrows.
    if (auto start = TM::createImage(TM::ATLAS_MAIN_UI, "yuan_g")) {
        start->setPos(kTrackX, kUpperY + Item::CHEST_H);
        start->setTouchable(false);
        _content->addChild(start);
    }
    auto startLab = std::make_shared<GameLab>(Item::CIRCLE, Item::CIRCLE, "开始", TM::DEFAULT_FONT, 16,
                                              GameLab::COLOR_WHITE, true, 0, TM::COLOR_BROWN3);
    startLab->setPos(kTrackX, kUpperY + Item::CHEST_H);
    _content->addChild(startLab);
    auto startArrows = Item::buildArrows(true, 10);
    // The offset 44 + 7 = 51 is the one the upper milestones use for their arrows, so the start
    // looks like one more stop in column 0.
    startArrows->setPos(kTrackX + Item::CIRCLE + 7, kUpperY + Item::CHEST_H + Item::CIRCLE / 2.0);
    _content->addChild(startArrows);

    for (std::size_t i = 0; i < floors.size(); ++i) {
        const bool upper = i < kMilestonesPerRow;
        // The upper row counts columns upwards, the lower one downwards. With 20 floors, index 9
        // (floor 50) and index 10 (floor 55) both get column 10 and stand above each other; index
        // 19 (floor 99) ends in column 1.
        const auto column = static_cast<double>(upper ? i + 1 : floors.size() - i);
        // A floor counts as passed when the current floor is beyond it: at floor 5 the first
        // circle is still yellow, at floor 6 it is green.
        auto item = std::make_shared<Item>(upper, TRACK_ICON_KIND, floors[i], cur > floors[i]);
        item->setPos(kTrackX + Item::W * column, upper ? kUpperY : kLowerY);
        // These are the last stops of the two rows. After 50 the arrows added below the loop lead
        // on; after 99 nothing follows.
        if (floors[i] == 50 || floors[i] == 99) item->setArrowDisable();
        _content->addChild(item);
        _milestones.push_back(item);
    }
    // Down from the right end of the upper row to the lower one.
    auto down = Item::buildArrows(false, 12);
    // A quarter turn makes the steps along x run down the screen. The centres lie at x 854, the
    // middle of column 10, and at y 334, 346 and 358.
    down->setRotation(3.14159265358979 / 2);
    down->setPos(kTrackX + Item::W * kMilestonesPerRow + Item::CIRCLE / 2.0, kUpperY + Item::CHEST_H + Item::CIRCLE + 12);
    _content->addChild(down);
}

void EndlessInfoPanel::buildButtons() {
    _rewardBtn = TM::createLabBtn("领取奖励");
    _autoBtn = TM::createLabBtn("自动挑战");
    _challengeBtn = TM::createLabBtn("挑战");
    const double w = _rewardBtn->width();
    // Centres three buttons and two gaps, taking the first button's width for all. With a width of
    // 140 they would start at 230, 410 and 590.
    double x = (960 - 3 * w - 2 * kButtonGap) / 2;
    const std::pair<std::shared_ptr<LabBtn>, std::function<void()>> buttons[] = {
        {_rewardBtn, [] { Q::setPanelState(Q::STATE_ENDLESS_DAILY_BONUS); }},
        {_autoBtn, [this] { onAuto(); }},
        {_challengeBtn, [this] { onChallenge(); }},
    };
    for (const auto& [btn, act] : buttons) {
        btn->setPos(x, kButtonsY);
        x += w + kButtonGap;
        _listeners.emplace_back(btn, btn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                           [act = act](engine::Event&) { act(); }));
        _content->addChild(btn);
    }
}

void EndlessInfoPanel::show() {
    AppPanel::show();
    refresh();
}

void EndlessInfoPanel::refresh() {
    const auto& my = GameUtils::myInfo();
    _countLab->setHtmlText(GameLab::coffee("今日剩余挑战次数: ") + GameLab::red(std::to_string(my.endLessLeftCount())));
    _levelLab->setHtmlText(GameLab::coffee("当前层数: ") + GameLab::red(std::to_string(my.curEndlessLevel())));
    _recordLab->setText("今日记录: " + dashedNumber(my.maxEndlessLevel()));
    _rankLab->setText("今日预计排名： " + dashedNumber(my.maxEndlessRank()));

    const int mode = my.endlessMode();
    // Without a run both buttons are enabled. During a normal run just the challenge button is,
    // with a caption to continue; during an automatic run just the automatic one.
    const bool automatic =
        mode == MyLevelInfo::ENDLESS_MODE_AUTO_LEFT || mode == MyLevelInfo::ENDLESS_MODE_AUTO_RIGHT;
    _autoBtn->setContent(automatic ? "继续自动" : "自动挑战");
    EnableUtils::setButtonEnable(_autoBtn, mode != MyLevelInfo::ENDLESS_MODE_NORMAL);
    _challengeBtn->setContent(mode == MyLevelInfo::ENDLESS_MODE_NORMAL ? "继续挑战" : "挑战");
    EnableUtils::setButtonEnable(_challengeBtn, !automatic);
}

void EndlessInfoPanel::buyTry(std::function<void()> then) {
    std::weak_ptr<int> alive = _alive;
    // Books the purchase in MyInfo and does not capture this, so a reply that arrives after the
    // panel is closed still updates the player's figures. Just the follow-up is dropped then. An
    // empty `then` is allowed and means that nothing follows.
    auto bought = [alive, then = std::move(then)] {
        auto& my = GameUtils::myInfo();
        // The price of the count before this purchase.
        const int price = my.getEndlessBuyCost();
        my.endlessBuyCount = detail::addClamped(my.endlessBuyCount, 1);
        my.setEndLessLeftCount(detail::addClamped(my.endLessLeftCount(), 1));
        my.setDiamond(my.diamond() - price);
        if (then && alive.lock()) then();
    };
    if (!ConfigInfo::ISNET) {
        bought();
        return;
    }
    UrlLoaderService::buyEndlessCount([bought](const nlohmann::json&) { bought(); });
}

std::optional<int> EndlessInfoPanel::priceOfATry(const std::function<void()>& onShortOfJade) {
    const auto& my = GameUtils::myInfo();
    // The day's limit is tested before the jade, so a player who has reached both hears of the
    // limit. With 5 bought the answer is no; jade exactly equal to the price is enough.
    if (my.endlessBuyCount >= MAX_BUY_COUNT) {
        Alert::show(TOO_MANY_TEXT);
        return std::nullopt;
    }
    const int price = my.getEndlessBuyCost();
    if (my.diamond() < price) {
        onShortOfJade();
        return std::nullopt;
    }
    return price;
}

void EndlessInfoPanel::offerTryWithoutTries(std::function<void()> then) {
    const auto price = priceOfATry([] { TextAlert::showTextTips(NO_TRIES_TEXT); });
    if (!price) return;
    ConfirmPanel::show("挑战次数不足, 主公，确认花费" + std::to_string(*price) + "勾玉购买1次挑战次数么？",
                       [this, alive = std::weak_ptr<int>(_alive), then = std::move(then)] {
                           if (alive.lock()) buyTry(then);
                       });
}

void EndlessInfoPanel::startBattle() {
    // The mode is set before the panel switch, so MyInfo already reports a normal run when the
    // battle screen is asked for.
    GameUtils::myInfo().setEndlessMode(MyLevelInfo::ENDLESS_MODE_NORMAL);
    Q::setPanelState(Q::STATE_ENDLESS_GAME);
}

void EndlessInfoPanel::onChallenge() {
    auto& my = GameUtils::myInfo();
    // A try is spent just when a new run begins; a run that is already under way goes on without
    // costing one.
    if (my.endlessMode() == MyLevelInfo::ENDLESS_MODE_NONE) {
        if (my.endLessLeftCount() <= 0) {
            // The purchase raises the count from 0 to 1, and the follow-up takes that try at once,
            // back to 0, before the battle starts. The bare this is fine here because buyTry tests
            // _alive before it calls.
            offerTryWithoutTries([this] {
                auto& info = GameUtils::myInfo();
                info.setEndLessLeftCount(info.endLessLeftCount() - 1);
                startBattle();
            });
            return;
        }
        my.setEndLessLeftCount(my.endLessLeftCount() - 1);
    }
    if (my.curEndlessLevel() >= TOP_LEVEL) {
        Alert::show(TOP_TEXT);
        return;
    }
    startBattle();
}

void EndlessInfoPanel::onPlus() {
    const auto price = priceOfATry([] { GamePrompts::showDiamondNotEnough(); });
    if (!price) return;
    ConfirmPanel::show("主公，确认花费" + std::to_string(*price) + "勾玉购买1次挑战次数么？",
                       [this, alive = std::weak_ptr<int>(_alive)] {
                           if (alive.lock()) buyTry({});
                       });
}

void EndlessInfoPanel::onAuto() {
    const auto& my = GameUtils::myInfo();
    const int mode = my.endlessMode();
    // A running automatic climb needs no checks or tries; its progress panel is opened again with
    // the choice that belongs to the mode.
    if (mode == MyLevelInfo::ENDLESS_MODE_AUTO_LEFT || mode == MyLevelInfo::ENDLESS_MODE_AUTO_RIGHT) {
        std::make_shared<AutoEndlessProcessPanel>(AutoEndlessConst::choiceOfMode(mode))->show();
        return;
    }
    if (my.lastEndlessLevel() <= 1) {
        Alert::show(LOW_TEXT);
        return;
    }
    if (my.endLessLeftCount() <= 0) {
        // Nothing follows this purchase: the player has to press the button again to set up the
        // automatic run.
        offerTryWithoutTries({});
        return;
    }
    std::make_shared<AutoEndlessBuyPanel>()->show();
}

void EndlessInfoPanel::onBack() { Q::setToMain(); }

// The panel is given up when it is hidden and is not shown a second time.
void EndlessInfoPanel::hide() { hideAndDispose(); }

void EndlessInfoPanel::dispose() {
    // Done first, so that confirmations and replies still pending find the panel gone.
    _alive.reset();
    GameUtils::myInfo().removeEventListener(_infoListener);
    // The stored pointers keep the targets alive up to this point, so the handles can be removed
    // whatever has happened to the display tree.
    for (auto& [target, handle] : _listeners)
        if (target) target->removeEventListener(handle);
    _listeners.clear();
    _milestones.clear();
    AppPanel::dispose();
}

}  // namespace varnholt
