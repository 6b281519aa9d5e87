/*
 * Shows the month card offer, the days left and the daily claim. Online, the constructor requests
 * the card's state, and its reply builds the whole board; offline the board stays empty.
 * Afterwards refresh re-reads the state, after a claim or when MONTH_CARD_GET is raised, and
 * applyState turns _leftDays and _isGet into enabled buttons and the day count. Replies test
 * _alive before they use the panel.
 */
#include "panelModules/gameEvent/monthCard/MonthCardPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "platform/PlatformManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {
using TM = TextureManager;

// The label is created empty and filled through setHtmlText, so that colour tags and line breaks
// in the text work as markup.
std::shared_ptr<GameLab> htmlLab(int width, int height, int size, const std::string& html) {
    auto lab = std::make_shared<GameLab>(width, height, "", TM::DEFAULT_FONT, size, GameLab::COLOR_WHITE);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setHtmlText(html);
    return lab;
}
}  // namespace

MonthCardPanel::MonthCardPanel(int activityId) : GameEventSubPanel(activityId) {
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    UrlLoaderService::getMonthCardInfo([alive = std::weak_ptr<int>(_alive), this](const nlohmann::json& data) {
        LoadingSpinner::hide();
        // The spinner is shared and must be hidden in any case; the panel's members may be used
        // only past this check.
        if (alive.expired()) return;
        readState(data);
        GameUtils::myInfo().freeQbNum = detail::recordInt(data, "freeQbNum");
        buildContent();
        // The listener sits on the player's info, which outlives the panel, and captures this, so
        // it has to be removed before the panel goes. It is added with the reply, so a panel
        // without one has no valid handle.
        _cardListener = GameUtils::myInfo().addEventListener(MyEvent::MONTH_CARD_GET, [this](engine::Event&) {
            if (ConfigInfo::ISNET) {
                LoadingSpinner::show();
                refresh();
            }
        });
    });
}

// Covers a panel destroyed without dispose; after dispose the handle is empty and nothing is
// removed twice.
MonthCardPanel::~MonthCardPanel() {
    if (_cardListener.valid()) GameUtils::myInfo().removeEventListener(_cardListener);
}

void MonthCardPanel::readState(const nlohmann::json& data) {
    _isGet = detail::recordInt(data, "isGet");
    _leftDays = detail::recordInt(data, "leftDays");
}

void MonthCardPanel::buildContent() {
    place(Scale9ImageFactory::getActivityFullBG(820, 480), -10, -5);
    place(Scale9ImageFactory::getActivityBG(680, 190), 65, 20);
    for (const auto& [name, x, y] :
         std::initializer_list<std::tuple<const char*, double, double>>{{"act_month_speLab2", 287, 45},
                                                                        {"act_month_speLab", 355, 34},
                                                                        {"act_month_smallBoard", 540, 40},
                                                                        {"act_month_1zhe", 580, 72},
                                                                        {"act_month_board", 108, 268},
                                                                        {"act_month_hollow", 134, 294},
                                                                        {"act_month_30yuan", 285, 316}})
        place(TM::createImage(TM::ATLAS_MAIN_UI, name), x, y);
    // The total is the 1500 paid at once plus 30 days of 500: 1500 + 15000 = 16500. These figures
    // are fixed texts, so a change of the reward must be made in each of them.
    place(htmlLab(420, 30, 22, "只需30元可获得" + GameLab::color("16500", "#fff04f") + "勾玉，勾玉折扣低于"), 135, 82);
    place(htmlLab(620, 50, 18,
                  "说明：购买30天月卡后，立刻获得1500勾玉。<br>接下来30天每天可领取500勾玉。30天X500勾玉 = 15000勾玉"),
          135, 118);
    place(htmlLab(420, 30, 22, "额外获赠" + GameLab::color("20", "#fff04f") + "次免费扫荡/每天。"), 135, 168);

    _buyBtn = TM::createLabBtn("立即购买", 130, 50, 20);
    _buyBtn->setPos(275, 355);
    addChild(_buyBtn);
    auto note =
        std::make_shared<GameLab>(300, 22, "月卡福利与首充奖励不可同时享受。", TM::DEFAULT_FONT, 16, TM::COLOR_BROWN);
    // Centres the 300 wide note under the 130 wide button: the button's middle is 275 + 65 = 340,
    // less 150 gives 190. The day labels beside it are centred on the claim button in the same
    // way, at 528.
    place(note, 275 + 65 - 150, 355 + 35 + 22);
    _getBtn = TM::createLabBtn("领取", 130, 50, 20);
    _getBtn->setPos(563, 357);
    addChild(_getBtn);
    _daysLab = std::make_shared<GameLab>(200, 22, "", TM::DEFAULT_FONT, 16, TM::COLOR_BROWN);
    place(_daysLab, 563 + 65 - 100, 310);
    place(std::make_shared<GameLab>(200, 22, "每天可领取500勾玉", TM::DEFAULT_FONT, 16, TM::COLOR_BROWN),
          563 + 65 - 100, 330);
    // Nothing is updated here after the payment call; the board changes when MONTH_CARD_GET leads
    // to a refresh.
    _buyListener = _buyBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                             [](engine::Event&) { PlatformManager::payMonthCard(); });
    _getListener = _getBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onClaim(); });
    // Comes last because it uses both buttons and the day label.
    applyState();
}

void MonthCardPanel::applyState() {
    // The buttons and the day label are created and released together, so this one test covers all
    // three, before the board is built and after dispose.
    if (!_buyBtn) return;
    EnableUtils::setButtonEnable(_buyBtn, _leftDays <= BUY_DAYS);
    // A claim needs a running card and no claim yet: 5 days left with isGet 0 enables the button,
    // isGet 1 or 0 days left disables it.
    EnableUtils::setButtonEnable(_getBtn, _leftDays > 0 && _isGet <= 0);
    _daysLab->setText("剩余" + std::to_string(_leftDays) + "天");
}

// Shows no spinner itself: callers show it first, and the reply hides it.
void MonthCardPanel::refresh() {
    UrlLoaderService::getMonthCardInfo([alive = std::weak_ptr<int>(_alive), this](const nlohmann::json& data) {
        LoadingSpinner::hide();
        if (alive.expired()) return;
        readState(data);
        applyState();
    });
}

void MonthCardPanel::onClaim() {
    LoadingSpinner::show();
    UrlLoaderService::getMonthCardReward([alive = std::weak_ptr<int>(_alive), this](const nlohmann::json&) {
        GameSound::playFX("open.wav");
        TextAlert::showTextTips("领取成功，勾玉+500");
        // The spinner stays up until the fresh state is in.
        if (alive.expired()) {
            LoadingSpinner::hide();
            return;
        }
        // The new state is read from the server rather than worked out here, so the button and day
        // count follow its answer.
        refresh();
    });
}

void MonthCardPanel::dispose() {
    // Released first, so that replies still on their way skip the panel and do not reach the
    // buttons dropped below.
    _alive.reset();
    if (_cardListener.valid()) GameUtils::myInfo().removeEventListener(_cardListener);
    // Clearing the handle keeps the destructor from removing the same listener again.
    _cardListener = {};
    if (_buyBtn) _buyBtn->removeEventListener(_buyListener);
    if (_getBtn) _getBtn->removeEventListener(_getListener);
    _buyBtn.reset();
    _getBtn.reset();
    _daysLab.reset();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
