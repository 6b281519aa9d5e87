/*
 * Shows the player's arena state and carries a challenge from the tap to the battle screen.
 * updateData() first writes a reply into the shared MyInfo, and the label and line-up methods then
 * read from there, so the account and the view agree. Line-up icons lead to the hero picker, and
 * challenger cards lead through onFight() to startBattle(), with a purchase in between when no
 * fights are left. Listeners sit in vectors parallel to the icons and cards they belong to. The
 * _alive token guards dialogs and replies that may finish after dispose().
 */
#include "panelModules/pvpInfo/battle/PvpBattleInfoContainer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/PVPConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/vo/GameSceneVO.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/pvpInfo/battle/PvpMatchUpListItemView.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "toolkit/slComponent/BoxLayout.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/components/bars/PvpExpBar.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

// The layout inside the content area.
constexpr double kFrameX = 14;
constexpr int kFrameW = 790, kUpperH = 150, kLowerH = 320;
// The title row starts at 162 and the lower frame at 202: a 12 px gap, a row 30 px high and
// another 10 px make up the 52.
constexpr double kTitleRowY = kUpperH + 12;
constexpr double kLowerY = kUpperH + 52;
constexpr double kDividerX = 130;
constexpr double kLineUpSpacing = 40;
constexpr int kHeadW = 124;

std::shared_ptr<GameLab> brownLab(int w, int h, const std::string& text, int size) {
    return std::make_shared<GameLab>(w, h, text, TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
}

}  // namespace

// Builds the fixed parts once; the line-up row and the card grid stay empty until updateData()
// fills them.
PvpBattleInfoContainer::PvpBattleInfoContainer() {
    // The upper frame: the line-up, the fight capacity and the tip.
    auto upper = Scale9ImageFactory::getTextArea2(kFrameW, kUpperH);
    upper->setPos(kFrameX, 0);
    addChild(upper);
    auto lineUpHead = brownLab(kHeadW, 30, "竞技阵容：", 22);
    lineUpHead->setPos(kFrameX + 14, 30);
    addChild(lineUpHead);
    _lineUpRow = std::make_shared<HBox>();
    _lineUpRow->setSpacing(kLineUpSpacing);
    _lineUpRow->setPos(kFrameX + 20 + kHeadW, 12);
    addChild(_lineUpRow);
    auto strip = Scale9ImageFactory::getAlphaLabBG(210, 40);
    strip->setPos(kFrameX + 14, 96);
    addChild(strip);
    auto atk = TM::createImage(TM::ATLAS_MAIN_UI, "atkIcon");
    // Centres the icon in the 40 px strip: one 24 px high starts 8 px below the strip's top.
    atk->setPos(strip->x() + 8, strip->y() + (40 - atk->height()) / 2);
    addChild(atk);
    _fpLab = std::make_shared<GameLab>(166, 40, "战斗力:计算中", TM::DEFAULT_FONT, 20, GameLab::COLOR_YELLOW, true);
    _fpLab->setHAlign(engine::HAlign::LEFT);
    _fpLab->setPos(atk->x() + atk->width() + 8, strip->y());
    addChild(_fpLab);
    auto tip = std::make_shared<GameLab>(540, 40, "<点击头像更换武将，竞技阵容只适用于群雄逐鹿>", TM::DEFAULT_FONT, 16,
                                         TM::COLOR_BROWN);
    tip->setHAlign(engine::HAlign::LEFT);
    // The strip is 210 px wide, so an offset of 224 leaves a gap of 14 px before the tip.
    tip->setPos(strip->x() + 224, strip->y());
    addChild(tip);

    // The title row.
    _titleHead = brownLab(kHeadW, 30, "当前爵位：", 22);
    _titleHead->setPos(kFrameX + 14, kTitleRowY);
    addChild(_titleHead);
    _titleLab = PVPConst::createLvNameLab(22, " ");
    addChild(_titleLab);
    _expBar = std::make_shared<PvpExpBar>();
    addChild(_expBar);
    _winLab = std::make_shared<GameLab>(160, 30, "", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
    _winLab->setHAlign(engine::HAlign::LEFT);
    addChild(_winLab);

    // The lower frame: the fights left on the left, the challengers on the right.
    auto lower = Scale9ImageFactory::getTextArea2(kFrameW, kLowerH);
    lower->setPos(kFrameX, kLowerY);
    addChild(lower);
    auto divider = TM::getVTwoLine(kLowerH - 24);
    divider->setPos(kFrameX + kDividerX, kLowerY + 12);
    addChild(divider);
    auto countHead = brownLab(static_cast<int>(kDividerX), 28, "今日剩余次数", 20);
    countHead->setPos(kFrameX, kLowerY + 36);
    addChild(countHead);
    _countLab = brownLab(static_cast<int>(kDividerX), 36, "", 28);
    _countLab->setPos(kFrameX, kLowerY + 70);
    addChild(_countLab);
    _buyBtn = TM::createLab3BtnS("购买次数", 20);
    _buyBtn->setPos(kFrameX + (kDividerX - _buyBtn->width()) / 2, kLowerY + 140);
    _buyListener = _buyBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onBuy(); });
    addChild(_buyBtn);
    _refreshBtn = TM::createLab3BtnS("换批对手", 20);
    _refreshBtn->setPos(kFrameX + (kDividerX - _refreshBtn->width()) / 2, kLowerY + 200);
    _refreshListener =
        _refreshBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onRefresh(); });
    addChild(_refreshBtn);
    _grid = std::make_shared<BoxLayout>(2, 2);
    _grid->setHSpace(0);
    _grid->setVSpace(20);
    // Centres two columns in the 660 px right of the divider and two rows with their 20 px gap in
    // the frame's height. Cards 300 px wide, for instance, would leave 30 px on either side. A
    // change to the spacing above has to be repeated in this sum.
    _grid->setPos(kFrameX + kDividerX + (kFrameW - kDividerX - 2 * PvpMatchUpListItemView::W) / 2,
                  kLowerY + (kLowerH - 2 * PvpMatchUpListItemView::H - 20) / 2.0);
    addChild(_grid);

    // pvpCountLeft is assigned directly, so the change of the purchase counter serves as the
    // signal to redraw the fights left. Code that changes both must therefore set pvpCountLeft
    // first.
    _countListener = GameUtils::myInfo().addEventListener(MyEvent::PVP_BUY_COUNT_LEFT_CHANGE,
                                                          std::weak_ptr<const void>(_alive),
                                                          [this](engine::Event&) { updateCountLab(); });
    // Draws what the account already holds, so the labels are filled before the first reply; the
    // fight capacity keeps its placeholder until then.
    updateLabels();
    updateCountLab();
}

PvpBattleInfoContainer::~PvpBattleInfoContainer() = default;

// Copies the reply into the shared account object, which other screens can read as well.
void PvpBattleInfoContainer::setMyInfo(const nlohmann::json& data) {
    using detail::recordInt;
    auto& my = GameUtils::myInfo();
    my.setPvpExp(recordInt(data, "pvpExp"));
    my.pvpWinCount = recordInt(data, "winNum");
    my.pvpCountLeft = recordInt(data, "leftFightNum");
    // Stays after pvpCountLeft: this setter triggers updateCountLab(), which would otherwise print
    // the previous number of fights.
    my.setPvpBuyCountLeft(recordInt(data, "leftBuyFightNum"));
    my.isGetPvpLvReward = detail::recordFlag(data, "isGetLvReward");
    my.setPvpWorkingHeroList(detail::recordField(data, "btHeroList"));
    my.lastPvpLv = recordInt(data, "lastPvpLv");
    my.lastPvpWinCount = recordInt(data, "lastWinNum");
}

void PvpBattleInfoContainer::updateData(const nlohmann::json& data) {
    if (!data.is_object()) engine::trace("[arena] the arena state is not an object; read as empty");
    // Must precede the update calls below, since apart from the fight capacity and the challengers
    // they read MyInfo, not the reply.
    setMyInfo(data);
    _fpLab->setText("战斗力：" + detail::recordText(data, "fightCapacity"));
    updateLabels();
    updateCountLab();
    updateLineUp();
    updateChallengers(detail::recordField(data, "challengerList"));
}

// Lays the row out from left to right: title, bar, wins. Each x depends on the width of the part
// before it, so the texts have to be set before the positions.
void PvpBattleInfoContainer::updateLabels() {
    const auto& my = GameUtils::myInfo();
    _titleLab->setText(my.pvpLevelName());
    _titleLab->setColor(PVPConst::getLvLabColor(my.pvpLevel()));
    _titleLab->setPos(_titleHead->x() + kHeadW, kTitleRowY + (30 - _titleLab->height()) / 2);
    // The bar follows the title, whose width changes with it.
    _expBar->setExp(my.pvpExp());
    _expBar->setPos(_titleLab->x() + _titleLab->width() + 20, kTitleRowY + (30 - PvpExpBar::HEIGHT) / 2.0);
    _winLab->setHtmlText(GameLab::coffee("胜场:") + GameLab::red(std::to_string(my.pvpWinCount)));
    _winLab->setPos(_expBar->x() + _expBar->width() + 24, kTitleRowY);
}

// The count turns red as soon as one fight is missing from the maximum. A count above it, as after
// a purchase with all fights left, stays brown.
void PvpBattleInfoContainer::updateCountLab() {
    const int left = GameUtils::myInfo().pvpCountLeft;
    const std::string count = std::to_string(left);
    const auto max = "/" + std::to_string(MyAccountInfo::MAX_PVP_COUNT);
    _countLab->setHtmlText((left >= MyAccountInfo::MAX_PVP_COUNT ? GameLab::coffee(count) : GameLab::red(count)) +
                           GameLab::coffee(max));
}

void PvpBattleInfoContainer::clearLineUp() {
    // Entry i of the listeners belongs to entry i of the line-up, so both vectors have to grow and
    // shrink together. The handles are removed while the icons are still held.
    for (std::size_t i = 0; i < _lineUp.size(); ++i) _lineUp[i]->removeEventListener(_lineUpListeners[i]);
    _lineUpListeners.clear();
    _lineUp.clear();
    _lineUpRow->removeAll(true);
}

// Rebuilds the whole row: one icon per hero in the arena line-up, then empty slots up to the
// working maximum. With three heroes and a maximum of five, two slots follow; a full line-up gets
// none.
void PvpBattleInfoContainer::updateLineUp() {
    clearLineUp();
    auto& my = GameUtils::myInfo();
    // curSid names the hero to be replaced, and 0 stands for none. The lambda captures nothing, so
    // the listeners below can hold copies of it after this method returns.
    const auto toPicker = [](int curSid) {
        Q::setPanelState(Q::STATE_SELECT_HERO_IN_LIST,
                         nlohmann::json{{"count", 1}, {"flag", SelectHeroInListPanel::PVP}, {"curSid", curSid}});
    };
    const auto& heroes = my.pvpWorkingHeroList();
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const auto& hero = heroes[i];
        auto icon = std::make_shared<HeroIcon>(hero->id(), HeroIcon::SIZE_L, true, false, false, hero->grade(), i == 0);
        const int heroId = hero->id();
        // Captures the id instead of the reference into the hero list, which a later reply may
        // replace. The sid is looked up at the tap, and a hero the player does not own opens the
        // picker as an empty slot would.
        _lineUpListeners.push_back(icon->addEventListener(engine::DisplayEvent::TRIGGERED, [toPicker, heroId](engine::Event&) {
            const auto own = GameUtils::myInfo().getHero(heroId);
            toPicker(own ? own->sid() : 0);
        }));
        _lineUp.push_back(icon);
    }
    while (static_cast<int>(_lineUp.size()) < my.maxWorkingHeroCount()) {
        auto slot = std::make_shared<AddHeroIcon>();
        _lineUpListeners.push_back(
            slot->addEventListener(engine::DisplayEvent::TRIGGERED, [toPicker](engine::Event&) { toPicker(0); }));
        _lineUp.push_back(slot);
    }
    for (const auto& entry : _lineUp) _lineUpRow->add(entry);
}

void PvpBattleInfoContainer::clearCards() {
    // Cards and listeners are paired by index as in clearLineUp(), but here the handle belongs to
    // the card's fight button.
    for (std::size_t i = 0; i < _cards.size(); ++i) _cards[i]->fightBtn()->removeEventListener(_cardListeners[i]);
    _cardListeners.clear();
    _cards.clear();
    _grid->removeAll(true);
}

// Used for the full arena reply and for a refreshed list alike. The old cards go first, so a list
// that is not an array leaves the grid empty.
void PvpBattleInfoContainer::updateChallengers(const nlohmann::json& list) {
    clearCards();
    if (!list.is_array()) return;
    for (const auto& entry : list) {
        // Entries beyond the limit are ignored; the first ones in the reply's order are kept.
        if (static_cast<int>(_cards.size()) >= MAX_CHALLENGERS) break;
        auto card = std::make_shared<PvpMatchUpListItemView>(entry);
        // The listener is stored on the card's own button, so a strong pointer in it would make
        // the card keep itself alive.
        const std::weak_ptr<PvpMatchUpListItemView> weak = card;
        _cardListeners.push_back(card->fightBtn()->addEventListener(
            engine::DisplayEvent::TRIGGERED, [this, weak](engine::Event&) {
                if (auto c = weak.lock()) onFight(c);
            }));
        _cards.push_back(card);
        _grid->addItem(card);
    }
}

// Checks the purchases left before the diamonds, so a player who has used up both hears about the
// daily limit. The price is read once and captured, which makes the confirmed amount the charged
// one.
void PvpBattleInfoContainer::onBuy() {
    auto& my = GameUtils::myInfo();
    if (my.pvpBuyCountLeft() <= 0) {
        Alert::show("今日购买次数已用完。");
        return;
    }
    const int price = my.getPvpBuyCost();
    if (my.diamond() < price) {
        GamePrompts::showDiamondNotEnough();
        return;
    }
    ConfirmPanel::show("您确定要花费" + std::to_string(price) + "勾玉购买一次挑战次数吗？",
                       [this, price, alive = std::weak_ptr<int>(_alive)] {
                           // The dialog can outlive the container, so the token is tested before
                           // this is used.
                           if (alive.lock()) buyFight(price);
                       });
}

// Buys one fight and then runs the optional continuation. With 500 diamonds, a price of 20, no
// fights and three purchases left, the account ends at 480, one and two. The caller has to check
// the balance and the daily limit beforehand.
void PvpBattleInfoContainer::buyFight(int price, std::function<void()> then) {
    // The purchase is the player's whether or not the screen still stands.
    const auto apply = [price] {
        auto& my = GameUtils::myInfo();
        my.setDiamond(my.diamond() - price);
        my.pvpCountLeft = detail::addClamped(my.pvpCountLeft, 1);
        // The last change fires the event that redraws the fights left.
        my.setPvpBuyCountLeft(detail::addClamped(my.pvpBuyCountLeft(), -1));
    };
    if (!ConfigInfo::ISNET) {
        apply();
        if (then) then();
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::buyArenaFightNum(
        [apply, then = std::move(then), alive = std::weak_ptr<int>(_alive)](const nlohmann::json&) {
            LoadingSpinner::hide();
            apply();
            // The continuation may use the container, as the one from onFight() does, so it runs
            // only while the token lives. The account change above does not depend on it.
            if (then && alive.lock()) then();
        });
}

void PvpBattleInfoContainer::onRefresh() {
    // Offline the button does nothing and the present challengers stay.
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    // The reply itself is the list here, while updateData() takes it from the challengerList
    // field.
    UrlLoaderService::refreshArenaList(screenReply(_alive, [this](const nlohmann::json& data) {
        updateChallengers(data);
    }));
}

// Three ways on: with a fight left the battle starts at once, with no purchase left an alert ends
// it, and otherwise the player is offered a purchase that leads straight into the battle with the
// chosen card.
void PvpBattleInfoContainer::onFight(const std::shared_ptr<PvpMatchUpListItemView>& card) {
    auto& my = GameUtils::myInfo();
    if (my.pvpCountLeft > 0) {
        startBattle(card);
        return;
    }
    if (my.pvpBuyCountLeft() <= 0) {
        Alert::show("剩余次数不足。购买次数已用尽。");
        return;
    }
    const int price = my.getPvpBuyCost();
    const std::weak_ptr<PvpMatchUpListItemView> weak = card;
    ConfirmPanel::show("剩余次数不足，您确定要花费" + std::to_string(price) + "勾玉购买一次挑战次数吗？",
                       [this, price, weak, alive = std::weak_ptr<int>(_alive)] {
                           if (!alive.lock()) return;
                           // The balance is tested after the confirmation, against its value at
                           // that moment, and before anything is sent.
                           if (GameUtils::myInfo().diamond() < price) {
                               GamePrompts::showDiamondNotEnough();
                               return;
                           }
                           // The card is held weakly across the purchase. If it has gone by the
                           // time the reply comes, the bought fight stays on the account and no
                           // battle starts.
                           buyFight(price, [this, weak] {
                               if (auto c = weak.lock()) startBattle(c);
                           });
                       });
}

// Collects what the battle needs from the card first. Offline that is enough to switch screens;
// online the server is told the challenger's index, and its reply adds the key and the parameters
// before the switch.
void PvpBattleInfoContainer::startBattle(const std::shared_ptr<PvpMatchUpListItemView>& card) {
    PvpStateData data;
    data.bossList = card->player()->workingHeroList;
    data.pvpLevel = card->pvpLevel();
    // This level is the player's own, whereas the line-up and the arena level above are the
    // opponent's.
    data.userLevel = GameUtils::myInfo().level();
    if (!ConfigInfo::ISNET) {
        Q::setPanelState(Q::STATE_PVP_GAME, std::move(data));
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::beginArena(
        card->challengerIndex(), screenReply(_alive, [data](const nlohmann::json& reply) mutable {
            data.key = detail::recordText(reply, "key");
            const auto& param = detail::recordField(reply, "param");
            // A param that is not an array leaves data.param as constructed, while an empty array
            // assigns an empty list. Entries that are not objects are skipped, so two objects and
            // a string give two parameters.
            if (param.is_array()) {
                std::vector<GameSceneVO::PvpParam> params;
                for (const auto& p : param)
                    if (p.is_object()) params.push_back({detail::recordInt(p, "id"), detail::recordNumber(p, "value")});
                data.param = std::move(params);
            }
            Q::setPanelState(Q::STATE_PVP_GAME, std::move(data));
        }));
}

void PvpBattleInfoContainer::dispose() {
    // A second call returns here, before it touches buttons and listeners already released.
    if (_disposed) return;
    _disposed = true;
    // Given up first, so that open dialogs and pending purchases find the token expired from here
    // on.
    _alive.reset();
    GameUtils::myInfo().removeEventListener(_countListener);
    // Both clear methods run before the base dispose, while the icons and cards whose listeners
    // they remove are still intact.
    clearLineUp();
    clearCards();
    _buyBtn->removeEventListener(_buyListener);
    _refreshBtn->removeEventListener(_refreshListener);
    engine::Sprite::dispose();
}

}  // namespace varnholt
