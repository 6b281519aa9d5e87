/*
 * Draws one upgrade box and carries its raise from the tap to the player state. The levels, values
 * and gold live in the shared player state and the prices in the static tables; the box keeps only
 * its kind and its labels, and refresh() redraws them from those sources. A tap passes the checks
 * in onLvUpBtn(), then a two-part reply runs: raise() changes the player state without needing the
 * box, and showRaise() animates and redraws while the box stands. Offline and tutorial raises go
 * through the same reply, so both ways end alike.
 */
#include "panelModules/wallLevelUp/AtkSpdLvupContainer.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/Numbers.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BowAtkLevelSDS.h"
#include "data/staticData/sds/BowSpeedLevelSDS.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "panelModules/wallLevelUp/WallLevelUpPanel.h"
#include "ui/components/AddNumEffect.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// Where the rising numbers stand in the 960-wide design.
constexpr double kEffectX = 700;
constexpr double kAtkEffectY = 170;
constexpr double kSpdEffectY = 290;
constexpr double kEffectScale = 0.65;

}  // namespace

// A type other than SPD becomes ATK, so the rest of the class can test for ATK alone and treat
// everything else as speed.
AtkSpdLvupContainer::AtkSpdLvupContainer(int type) : _type(type == SPD ? SPD : ATK) {
    const bool atk = _type == ATK;
    _icon = TM::createImage(TM::ATLAS_MAIN_UI, atk ? "城防界面攻击icon" : "城防界面攻速icon");
    _icon->setPos(20, 6);
    addChild(_icon);
    _levelLab = std::make_shared<GameLab>(100, 26, "", TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    _levelLab->setHAlign(engine::HAlign::CENTER);
    // Half the label's width of 100 is taken off the icon's middle, which centres the level under
    // the icon.
    _levelLab->setPos(_icon->x() + _icon->width() / 2 - 50, _icon->y() + _icon->height() + 4);
    addChild(_levelLab);
    _captionLab = std::make_shared<GameLab>(70, 30, atk ? "攻击:" : "射速:", TM::DEFAULT_FONT, 24, TM::COLOR_BROWN);
    _captionLab->setHAlign(engine::HAlign::LEFT);
    _captionLab->setPos(VALUE_X - 68, VALUE_Y - 2);
    addChild(_captionLab);
    _valueLab = std::make_shared<GameLab>(100, 30, "", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
    _valueLab->setHAlign(engine::HAlign::LEFT);
    _valueLab->setPos(VALUE_X, VALUE_Y - 2);
    addChild(_valueLab);
    _nextLab = std::make_shared<GameLab>(150, 26, "", TM::DEFAULT_FONT, 20, TM::COLOR_RED);
    _nextLab->setHAlign(engine::HAlign::LEFT);
    _nextLab->setPos(VALUE_X - 68, VALUE_Y + 38);
    addChild(_nextLab);
    auto coin = TM::createImage(TM::ATLAS_MAIN_UI, "小金币");
    coin->setPos(BTN_X + 30, BTN_Y - 36 + (30 - coin->height()) / 2);
    addChild(coin);
    _priceLab = std::make_shared<GameLab>(90, 30, "", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
    _priceLab->setHAlign(engine::HAlign::LEFT);
    _priceLab->setPos(coin->x() + coin->width() + 6, BTN_Y - 36);
    addChild(_priceLab);
    _btn = TM::createLab3Btn("升级");
    _btn->setPos(BTN_X, BTN_Y);
    addChild(_btn);
    _btnL = _btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onLvUpBtn(); });
    // Comes last because it writes into the labels made above.
    refresh();
}

AtkSpdLvupContainer::~AtkSpdLvupContainer() = default;

// Static and given the type, like baseValueOf() and rowOf(), so that raise() can work after the
// box is gone.
int AtkSpdLvupContainer::levelOf(int type) {
    const auto& my = GameUtils::myInfo();
    return type == ATK ? my.bowAtkLv() : my.bowSpdLv();
}

int AtkSpdLvupContainer::baseValueOf(int type) {
    const auto& my = GameUtils::myInfo();
    return type == ATK ? my.baseArrowAtk() : my.baseShotFreq();
}

int AtkSpdLvupContainer::level() const { return levelOf(_type); }

int AtkSpdLvupContainer::maxLevel() const {
    return _type == ATK ? StaticData::getMaxBowAtkLv() : StaticData::getMaxBowSpdLv();
}

// The range is tested before the lookup, and a level outside 1 to the top, or one without a row,
// yields zeros. Callers can therefore ask for any level without a null check.
AtkSpdLvupContainer::Row AtkSpdLvupContainer::rowOf(int type, int lv) {
    const int top = type == ATK ? StaticData::getMaxBowAtkLv() : StaticData::getMaxBowSpdLv();
    if (lv < 1 || lv > top) return {};
    if (type == ATK) {
        const auto row = StaticData::getBowAtkLevel(lv);
        return row ? Row{row->atk(), row->gold()} : Row{};
    }
    const auto row = StaticData::getBowSpeedLevel(lv);
    return row ? Row{row->speed(), row->gold()} : Row{};
}

int AtkSpdLvupContainer::valueAt(int lv) const { return rowAt(lv).value; }
int AtkSpdLvupContainer::priceAt(int lv) const { return rowAt(lv).gold; }

double AtkSpdLvupContainer::effectX() const { return kEffectX + GameConstData::getDetalX(); }
double AtkSpdLvupContainer::effectY() const { return _type == ATK ? kAtkEffectY : kSpdEffectY; }

void AtkSpdLvupContainer::refresh() {
    const auto& my = GameUtils::myInfo();
    const int lv = level();
    const int base = _type == ATK ? my.baseArrowAtk() : my.baseShotFreq();
    // The total with the bonus may have a fraction, which is cut off before the base is
    // subtracted: 120.9 over a base of 100 shows a bonus of 20.
    const int with = detail::truncToInt(_type == ATK ? my.arrowAtk() : my.shotFreq());
    _levelLab->setText("Lv" + std::to_string(lv));
    _valueLab->setHtmlText(WallLevelUpPanel::valueLine(base, detail::subClamped(with, base)));
    // The gain is the difference of two rows: 40 at this level and 47 at the next give "+7". At
    // the top level it is 0 and the line stays empty, so the row past the table is not asked for.
    const int gain = lv < maxLevel() ? detail::subClamped(valueAt(lv + 1), valueAt(lv)) : 0;
    _nextLab->setText(gain > 0 ? "下一级 +" + std::to_string(gain) : "");
    _priceLab->setText(std::to_string(priceAt(lv)));
}

// The level is tested before the gold, so a player at the top reads about the level even when
// short of gold.
void AtkSpdLvupContainer::onLvUpBtn() {
    const int lv = level();
    if (lv >= maxLevel()) {
        TextAlert::showTextTips("已达到最大等级");
        return;
    }
    if (GameUtils::myInfo().gold() < priceAt(lv)) {
        TextAlert::showTextTips("没有足够的铜钱");
        return;
    }
    const int type = _type;
    // The base value is captured now, before the raise, because showRaise() needs the old value to
    // work out the difference. The first handler holds only the type and not the box.
    auto reply = screenReply(
        _alive, [type](const nlohmann::json&) { raise(type); },
        [this, before = baseValueOf(type)](const nlohmann::json&) { showRaise(before); });
    // Neither handler reads the reply's content, so an empty object is enough to run the raise on
    // the spot.
    if (!ConfigInfo::ISNET || TutorialLogic::isInTutorial()) {
        reply(nlohmann::json::object());
        return;
    }
    if (_type == ATK)
        UrlLoaderService::strenBowAtk(std::move(reply));
    else
        UrlLoaderService::strenBowSpeed(std::move(reply));
    LoadingSpinner::show();
}

// The price stands in the row of the level being left, so it is taken before the level changes:
// from level 3 the gold of row 3 is paid and the level becomes 4.
void AtkSpdLvupContainer::raise(int type) {
    auto& my = GameUtils::myInfo();
    const int lv = levelOf(type);
    my.setGold(my.gold() - rowOf(type, lv).gold);
    if (type == ATK)
        my.setBowAtkLv(detail::addClamped(lv, 1));
    else
        my.setBowSpdLv(detail::addClamped(lv, 1));
}

// Runs after raise(), so the base value read here is the new one: 100 before and 108 now let "8"
// rise.
void AtkSpdLvupContainer::showRaise(int before) {
    auto effect =
        std::make_shared<AddNumEffect>(detail::subClamped(baseValueOf(_type), before), kEffectScale);
    effect->show(effectX(), effectY());
    refresh();
    TutorialLogic::showNextStep();
}

// _alive also serves as the mark of a box not yet disposed, which makes a second call harmless.
// With it gone, a late reply still books the raise but shows nothing.
void AtkSpdLvupContainer::dispose() {
    if (!_alive) return;
    _alive.reset();
    if (_btn) _btn->removeEventListener(_btnL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
