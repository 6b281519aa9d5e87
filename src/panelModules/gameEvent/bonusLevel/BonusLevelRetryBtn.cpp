/*
 * Builds two buttons that hand a press on to a callback set by their owner. The first holds the
 * press back while a countdown runs: setTimeLeft puts a one-second timer on the stage's juggler,
 * tick lowers the count and takes the timer off at zero, and show brings label and button in line
 * after each change. The second has no wait and shows a price below its button. Both drop listener
 * and callback in dispose.
 */
#include "panelModules/gameEvent/bonusLevel/BonusLevelRetryBtn.h"

#include "engine/animation/Juggler.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/Alert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}

BonusLevelRetryBtn::BonusLevelRetryBtn() {
    _btn = TM::createLab7Btn("重试", 26);
    _btnL = _btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onTap(); });
    addChild(_btn);
    _timeLab = std::make_shared<GameLab>(int(_btn->width()), 20, "", TM::DEFAULT_FONT, 14, TM::COLOR_RED);
    _timeLab->setTouchable(false);
    _timeLab->setPos(0, _btn->height());
    addChild(_timeLab);
}

// The timer's callback holds a bare this, so it must leave the juggler even when dispose was not
// called.
BonusLevelRetryBtn::~BonusLevelRetryBtn() {
    if (_timer) engine::Stage::juggler().remove(_timer.get());
}

// Leftover seconds are dropped: 7325 gives 7325 / 3600 = 2 hours and 125 / 60 = 2 minutes, so
// "2小时2分钟".
std::string BonusLevelRetryBtn::timeText(int seconds) {
    if (seconds <= 0) return "";
    if (seconds < 60) return "小于1分钟";
    const int hours = seconds / 3600, minutes = seconds % 3600 / 60;
    return hours > 0 ? std::to_string(hours) + "小时" + std::to_string(minutes) + "分钟"
                     : std::to_string(minutes) + "分钟";
}

void BonusLevelRetryBtn::setTimeLeft(int seconds) {
    _timeLeft = std::max(seconds, 0);
    // The old timer goes first; with two running, the count would fall twice a second.
    if (_timer) engine::Stage::juggler().remove(_timer.get());
    _timer.reset();
    if (_timeLeft > 0) {
        _timer = GameUtils::addSimpleDelayCall([this] { tick(); }, 1);
        // The call has to repeat, as tick lowers the count by one each time and ends the timer
        // itself.
        _timer->setRepeatCount(0);
    }
    show();
}

void BonusLevelRetryBtn::tick() {
    if (_timeLeft > 0) --_timeLeft;
    if (_timeLeft == 0 && _timer) {
        engine::Stage::juggler().remove(_timer.get());
        _timer.reset();
    }
    show();
}

void BonusLevelRetryBtn::show() {
    _timeLab->setText(timeText(_timeLeft));
    // Greyed while waiting; a press then explains why nothing happens.
    EnableUtils::setOnlyEnableFilter(_btn, _timeLeft == 0);
}

void BonusLevelRetryBtn::onTap() {
    if (_timeLeft > 0) {
        Alert::show("主公，重试挑战的倒计时还没有结束哦，再等一下咯！");
        return;
    }
    if (_onPress) _onPress();
}

void BonusLevelRetryBtn::dispose() {
    if (_timer) engine::Stage::juggler().remove(_timer.get());
    // Cleared so that the destructor finds no timer to remove.
    _timer.reset();
    if (_btn) _btn->removeEventListener(_btnL);
    _onPress = nullptr;
    engine::Sprite::dispose();
}

RetryByDiamondBtn::RetryByDiamondBtn() {
    _btn = TM::createLab7Btn("立刻重试", 26);
    _btnL = _btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        if (_onPress) _onPress();
    });
    addChild(_btn);
    double x = 30;
    // Without the icon the price moves left into its place at x = 30.
    if (auto jade = TM::createImage(TM::ATLAS_MAIN_UI, "icon_diamond_s")) {
        jade->setPos(x, _btn->height() + 2);
        addChild(jade);
        x += jade->width() + 4;
    }
    _costLab = std::make_shared<GameLab>(80, 20, "", TM::DEFAULT_FONT, 16, TM::COLOR_BROWN);
    _costLab->setHAlign(engine::HAlign::LEFT);
    _costLab->setTouchable(false);
    _costLab->setPos(x, _btn->height() + 2);
    addChild(_costLab);
}

RetryByDiamondBtn::~RetryByDiamondBtn() = default;

void RetryByDiamondBtn::updateRetryCost(int cost) { _costLab->setText(std::to_string(cost)); }

void RetryByDiamondBtn::dispose() {
    if (_btn) _btn->removeEventListener(_btnL);
    _onPress = nullptr;
    engine::Sprite::dispose();
}

}  // namespace varnholt
