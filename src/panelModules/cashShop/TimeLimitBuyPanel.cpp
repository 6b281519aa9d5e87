/*
 * Lays out the offer popup at fixed positions and keeps its countdown in step with the player
 * info. The constructor adds the parts from back to front, fills in the time once and then listens
 * for TIME_LIMIT_TIME_CHANGE; the popup runs no timer of its own. Jade amount and prices are
 * literal texts, while the payment is started by the id from PlatformManager. A tap on the buy
 * button runs onBuy, which ends in hide. The time listener sits on the player info, so dispose or
 * the destructor must remove it.
 */
#include "panelModules/cashShop/TimeLimitBuyPanel.h"

#include "data/config/ConfigInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "platform/PlatformManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;

// Made untouchable so that the text does not catch taps.
std::shared_ptr<GameLab> brownLab(int width, int height, const std::string& text, int size) {
    auto lab = std::make_shared<GameLab>(width, height, text, TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
    lab->setTouchable(false);
    return lab;
}

// A picture missing from the atlas is skipped and the popup is built without it. With centred set,
// x and y name the picture's middle instead of its top left corner.
void addImage(engine::DisplayObjectContainer& parent, const std::string& name, double x, double y,
              bool centred = false) {
    auto image = TM::createImage(TM::ATLAS_MAIN_UI, name);
    if (!image) return;
    if (centred) {
        image->setPivotX(image->width() / 2);
        image->setPivotY(image->height() / 2);
    }
    image->setPos(x, y);
    image->setTouchable(false);
    parent.addChild(image);
}
}  // namespace

// Negative input counts as 0. For 7384 the parts are 7384 / 3600 = 2, (7384 / 60) % 60 = 123 % 60
// = 3 and 7384 % 60 = 4, giving "2小时3分4秒".
std::string TimeLimitBuyPanel::formatTime(int seconds) {
    if (seconds < 0) seconds = 0;
    const int hours = seconds / 3600, minutes = (seconds / 60) % 60;
    std::string text;
    if (hours != 0) text += std::to_string(hours) + "小时";
    // Once hours are shown the minutes follow even when 0, so 3600 reads "1小时0分0秒".
    if (minutes != 0 || hours != 0) text += std::to_string(minutes) + "分";
    return text + std::to_string(seconds % 60) + "秒";
}

TimeLimitBuyPanel::TimeLimitBuyPanel() {
    // Added first so that everything after it is drawn on top.
    addChild(TM::getSmallPanelBG(W, H));
    auto plate = TM::createTitle("购买道具");
    // Half the plate's height above the top edge, so it straddles the border.
    plate->setPos((W - plate->width()) / 2, -plate->height() / 2);
    addChild(plate);

    auto text = brownLab(580, 60,
                         "主公，恭喜你收到一份大礼！在限定时间内通过当前界面完成充值，即可获得五折优惠，仅限购买一次。"
                         "机不可失，失不再来哦！",
                         18);
    text->setHAlign(engine::HAlign::LEFT);
    // The height follows the wrapped text; the first separator at 110 leaves it 68 px from its top
    // at 42.
    text->setAutoSize(engine::TextFieldAutoSize::Vertical);
    text->setPos((W - 580) / 2.0, 42);
    addChild(text);
    for (const double y : {110.0, 300.0}) {
        auto line = Scale9ImageFactory::getLine(580);
        line->setPos((W - 580) / 2.0, y);
        line->setTouchable(false);
        addChild(line);
    }
    if (auto girl = TM::createImage(TM::ATLAS_MAIN_UI, "貂蝉")) {
        // Half of the figure stands outside the left edge, with its bottom on the popup's bottom.
        girl->setPos(-girl->width() / 2, H - girl->height());
        girl->setTouchable(false);
        addChild(girl);
    }
    addImage(*this, "玉箱", 260, 130);
    auto jade = std::make_shared<GameLab>(200, 40, "3300勾玉", TM::DEFAULT_FONT, 32, GameLab::COLOR_WHITE, true, 0,
                                          TM::COLOR_BROWN, 2);
    // The label is 200 px wide, so starting at 220 puts its middle at 320, 60 px right of the box
    // picture's left edge.
    jade->setPos(260 + 60 - 100, 250);
    addChild(jade);
    addImage(*this, "5折热抢", 430, 180);
    addImage(*this, "时钟", 430, 140);
    _timeLab = brownLab(220, 26, "", 18);
    _timeLab->setHAlign(engine::HAlign::LEFT);
    _timeLab->setPos(470, 146);
    addChild(_timeLab);

    auto oldPrice = brownLab(160, 26, "原价：￥60.00", 20);
    // A 160 px label starting at 140 has its middle at x 220. The slash below is centred on 220
    // and on 315 + 13, half the label's height, so it crosses out the old price; moving one means
    // moving both.
    oldPrice->setPos(220 - 80, 315);
    addChild(oldPrice);
    addImage(*this, "斜杠", 220, 315 + 13, true);
    auto newPrice = std::make_shared<GameLab>(160, 26, "现价：￥30.00", TM::DEFAULT_FONT, 20, GameLab::COLOR_RED);
    newPrice->setTouchable(false);
    newPrice->setPos(420 - 80, 315);
    addChild(newPrice);

    _buyBtn = TM::createLabBtn("立即获得", 140, 64, 24);
    // 360 is half of W and 70 half of the button's width, which centres it.
    _buyBtn->setPos(360 - 70, 360);
    addChild(_buyBtn);
    _buyListener = _buyBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onBuy(); });
    buildCloseBtn();

    // Without this first call the label would stay empty until the next change event.
    updateTime();
    _timeListener = GameUtils::myInfo().addEventListener(MyEvent::TIME_LIMIT_TIME_CHANGE,
                                                         [this](engine::Event&) { updateTime(); });
}

// Covers a popup destroyed without dispose, whose listener would otherwise call into a dead
// object.
TimeLimitBuyPanel::~TimeLimitBuyPanel() {
    if (_timeListener.valid()) GameUtils::myInfo().removeEventListener(_timeListener);
}

// Reads the remaining seconds afresh from the player info; the event only says that they changed.
void TimeLimitBuyPanel::updateTime() {
    if (_timeLab) _timeLab->setText(formatTime(GameUtils::myInfo().timeLimitBuySec));
}

void TimeLimitBuyPanel::onBuy() {
    if (ConfigInfo::ISNET)
        PlatformManager::pay(PlatformManager::timeLimitId());
    else
        TextAlert::showTextTips("离线模式无法连接服务器");
    hide();
}

// Clearing the handles makes the destructor's check fail, so the time listener is removed once.
// The base's dispose comes last, after the popup's own listeners are gone.
void TimeLimitBuyPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_timeListener.valid()) GameUtils::myInfo().removeEventListener(_timeListener);
    _timeListener = {};
    if (_buyBtn && _buyListener.valid()) _buyBtn->removeEventListener(_buyListener);
    _buyListener = {};
    PopupPanelBase::dispose();
}

}  // namespace varnholt
