/*
 * Builds the drink panel from a single state reply and turns a press of its button into a drink
 * request. Online the constructor asks the server and loadInfo runs on the reply; offline loadInfo
 * runs at once on a built-in state. loadInfo settles which windows can still be drunk, and onDrink
 * reads those two flags to choose the window it asks for. A successful reply changes the player's
 * stamina whether or not the panel still exists, while _alive decides whether the panel itself may
 * be touched.
 */
#include "panelModules/gameEvent/dailyDrink/DailyDrinkPanel.h"

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameEvent/dailyDrink/DailyDrinkAvatar.h"
#include "panelModules/gameEvent/detail/JadeRequest.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// The frame begins left of and above the panel's origin, so its right edge is at x 810 and its
// bottom at y 475. The content below is placed from these values.
constexpr double kFrameX = -10, kFrameY = -5, kFrameW = 820, kFrameH = 480;
constexpr double kColumnW = 200;

}  // namespace

DailyDrinkPanel::DailyDrinkPanel(int activityId) : GameEventSubPanel(activityId) {
    if (!ConfigInfo::ISNET) {
        loadInfo(offlineInfo());
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::getDrinkInfo(screenReply(_alive, [this](const nlohmann::json& data) { loadInfo(data); }));
}

DailyDrinkPanel::~DailyDrinkPanel() = default;

nlohmann::json DailyDrinkPanel::offlineInfo() {
    return {{"isInDrinkTime1", 1}, {"isInDrinkTime2", 0}, {"isDrunk1", 0}, {"isDrunk2", 0}};
}

// The drunk flag outranks the time: a drink taken in a window that is still open reads "饮用过了". A
// time state other than 1 or 2 counts as not yet begun, and only then does the window matter: (1,
// 0, 0) gives "时间没到", (2, 0, 0) gives "没到时间".
std::string DailyDrinkPanel::stateText(int window, int timeState, int drunk) {
    if (drunk == 1) return "饮用过了";
    if (timeState == 1) return "饮酒时间";
    if (timeState == 2) return "时间过了";
    return window == 1 ? "时间没到" : "没到时间";
}

void DailyDrinkPanel::loadInfo(const nlohmann::json& data) {
    // _btn doubles as the mark that the content is built, so a second call adds nothing and leaves
    // the shown state as it is.
    if (_disposed || _btn) return;
    place(Scale9ImageFactory::getDrinkFrame(int(kFrameW), int(kFrameH)), kFrameX, kFrameY);
    if (auto cloud = TM::createImage(TM::ATLAS_MAIN_UI, "act_drink_Cloud")) place(cloud, kFrameX + 30, kFrameY + 25);
    if (auto cloud = TM::createImage(TM::ATLAS_MAIN_UI, "act_drink_Cloud")) {
        // Mirrored, the cloud extends to the left of its position, hence the anchor at the right
        // edge less 30 (x 780).
        cloud->setScaleX(-1);
        place(cloud, kFrameX + kFrameW - 30, kFrameY + 25);
    }
    _dailyDrinkAvatar = std::make_shared<DailyDrinkAvatar>();
    // Centres a width of 300 in the frame: -10 + (820 - 300) / 2 = 250.
    _dailyDrinkAvatar->setPos(kFrameX + (kFrameW - 300) / 2, 70);
    addChild(_dailyDrinkAvatar);

    // The two windows: caption, hours and state, in a column at each side.
    const auto column = [this](double x, const std::string& caption, const std::string& hours) {
        auto title = std::make_shared<GameLab>(int(kColumnW), 40, caption, TM::DEFAULT_FONT, 32, 0xFFF04F, true, 0,
                                               TM::COLOR_BROWN);
        place(title, x, 130);
        auto span = std::make_shared<GameLab>(int(kColumnW), 30, hours, TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
        place(span, x, 175);
        auto state = std::make_shared<GameLab>(int(kColumnW), 30, "", TM::DEFAULT_FONT, 22, TM::COLOR_RED);
        place(state, x, 210);
        return state;
    };
    _stateLab1 = column(kFrameX + 20, "中午", "12点-13点");
    // Mirrors the left column's margin of 20: the left one starts at x 10, this one at -10 + 820 -
    // 20 - 200 = 590.
    _stateLab2 = column(kFrameX + kFrameW - 20 - kColumnW, "晚间", "21点-22点");

    const int time1 = detail::recordInt(data, "isInDrinkTime1"), time2 = detail::recordInt(data, "isInDrinkTime2");
    const int drunk1 = detail::recordInt(data, "isDrunk1"), drunk2 = detail::recordInt(data, "isDrunk2");
    _stateLab1->setText(stateText(1, time1, drunk1));
    _stateLab2->setText(stateText(2, time2, drunk2));
    // Uses the same tests as stateText, so a window can be drunk exactly when its label reads
    // "饮酒时间".
    _canDrunk1 = drunk1 != 1 && time1 == 1;
    _canDrunk2 = drunk2 != 1 && time2 == 1;

    _btn = TM::createLab7Btn("饮酒");
    // Centred in the frame, with the button's lower edge 20 above the frame's, at y 455.
    _btn->setPos(kFrameX + (kFrameW - _btn->width()) / 2, kFrameY + kFrameH - _btn->height() - 20);
    _btnL = _btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onDrink(); });
    addChild(_btn);
    EnableUtils::setButtonEnable(_btn, _canDrunk1 || _canDrunk2);
    LoadingSpinner::hide();
}

void DailyDrinkPanel::onDrink() {
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(detail::OFFLINE_TEXT);
        return;
    }
    // The button is enabled only with at least one flag set, so a false _canDrunk1 means that the
    // evening window is the open one. With both set, noon is asked for.
    const int type = _canDrunk1 ? 1 : 2;
    LoadingSpinner::show();
    const std::weak_ptr<int> alive = _alive;
    UrlLoaderService::drink(
        type,
        [this, alive](const nlohmann::json&) {
            LoadingSpinner::hide();
            auto& my = GameUtils::myInfo();
            // Player state is updated before HAS_DRINK goes out, so its listeners already read the
            // new stamina.
            my.setCurAP(detail::addClamped(my.curAP(), AP_GAIN));
            // The 10 in this text is written out; it has to change together with AP_GAIN.
            TextAlert::showTextTips("体力回复10点");
            // The one step that needs the panel; after dispose the weak pointer is empty and it is
            // skipped.
            if (alive.lock()) drunk();
            my.dispatchEventWith(MyEvent::HAS_DRINK);
            GameSound::playFX("open.wav");
        },
        [](const nlohmann::json&) {
            LoadingSpinner::hide();
            TextAlert::showTextTips("喝酒失败");
        });
}

void DailyDrinkPanel::drunk() {
    EnableUtils::setButtonEnable(_btn, false);
    if (_dailyDrinkAvatar) _dailyDrinkAvatar->playDrink();
}

void DailyDrinkPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // From here on a drink reply still pays out its stamina but no longer reaches the panel.
    _alive.reset();
    if (_btn) _btn->removeEventListener(_btnL);
    if (_dailyDrinkAvatar) _dailyDrinkAvatar->dispose();
    _dailyDrinkAvatar.reset();
    _stateLab1.reset();
    _stateLab2.reset();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
