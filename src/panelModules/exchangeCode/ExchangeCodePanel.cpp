/*
 * Takes a typed gift code, checks it locally, sends it to the server and hands out the rewards
 * that come back. The constructor builds the field, the tap area behind it and the claim button,
 * whose tap runs onGet. Each request that onGet starts has a success and a failure callback, and
 * both hide the spinner shown before it. A reply can arrive after dispose, so the callbacks reach
 * the screen's own field only through the _alive token, while toast and rewards do without the
 * screen.
 */
#include "panelModules/exchangeCode/ExchangeCodePanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/RecordFields.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/TextInput.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// With these figures the frame starts 375 left of the stage centre (65 + 620 / 2), and the claim
// button 260 right of it (-375 + 620 + 15).
constexpr int kFrameW = 620, kFrameH = 54;
constexpr int kInputW = 600, kInputH = 32;
constexpr double kFrameY = 300, kLeftOfCentre = 65, kBtnGap = 15;

}  // namespace

ExchangeCodePanel::ExchangeCodePanel(const std::string& panelName) : AppPanel(panelName, false) {
    buildBackBtn("backBtn");
    const double centre = GameConstData::STAGE_WIDTH / 2.0;
    auto title = TM::createTitleLab(26, "兑换码");
    // Auto-size has to be set before the next line, which centres the title by its width.
    title->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    title->setPos(centre - title->width() / 2, 105);
    addChild(title);
    if (auto strip = TM::createImage(TM::ATLAS_MAIN_UI, "武将列表-白条")) {
        strip->setPos(centre - strip->width() / 2, title->y() + title->height() + 4);
        strip->setTouchable(false);
        addChild(strip);
    }

    const double frameX = centre - kLeftOfCentre - kFrameW / 2.0;
    if (auto frame = Scale9ImageFactory::getAccountInputBG(kFrameW, kFrameH)) {
        frame->setPos(frameX, kFrameY);
        frame->setTouchable(false);
        addChild(frame);
    }
    // A tap anywhere on the frame gives the field the focus.
    _focusBtn = TM::createAlphaGameBtn(kFrameW, kFrameH);
    _focusBtn->setPos(frameX, kFrameY);
    _focusL =
        _focusBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { _input->setFocus(); });
    addChild(_focusBtn);
    // Added after the tap area and so lying above it. Centred in the frame, the field leaves 10
    // free at each side and 11 above and below.
    _input = std::make_shared<engine::TextInput>(kInputW, kInputH, TM::DEFAULT_FONT, 24, 0x000000);
    _input->setMaxChars(MAX_CHARS);
    _input->textField()->setHAlign(engine::HAlign::CENTER);
    _input->setPos(frameX + (kFrameW - kInputW) / 2.0, kFrameY + (kFrameH - kInputH) / 2.0);
    // Enter only drops the focus; it does not send the code.
    _enterL = _input->addEventListener(engine::TextInput::ENTER, [this](engine::Event&) { _input->clearFocus(); });
    addChild(_input);

    _getBtn = TM::createLab5Btn("领取");
    _getBtn->setPos(frameX + kFrameW + kBtnGap, kFrameY + (kFrameH - _getBtn->height()) / 2);
    _getL = _getBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onGet(); });
    addChild(_getBtn);
}

ExchangeCodePanel::~ExchangeCodePanel() = default;

void ExchangeCodePanel::onGet() {
    const std::string code = _input->text();
    // Counts code points, not bytes: a Chinese character counts as 1 although it takes three bytes
    // in UTF-8.
    const int length = engine::TextInput::codePointCount(code);
    // Tested before the range below, where a length of 0 would get the wrong-code text instead.
    if (length == 0) {
        TextAlert::showTextTips(EMPTY_TEXT);
        return;
    }
    // Both limits are allowed lengths: 10 and 20 pass, 9 and 21 are refused.
    if (length < MIN_CODE || length > MAX_CODE) {
        TextAlert::showTextTips(WRONG_TEXT);
        return;
    }
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(OFFLINE_TEXT);
        return;
    }
    LoadingSpinner::show();
    // The callbacks hold the token weakly, so that dispose can expire it; a strong copy would keep
    // it alive until the reply.
    const std::weak_ptr<int> alive = _alive;
    UrlLoaderService::useRedeemCode(
        code,
        [this, alive](const nlohmann::json& data) {
            LoadingSpinner::hide();
            TextAlert::showTextTips(DONE_TEXT);
            if (alive.lock()) _input->setText("");
            // The rewards are the player's whether or not the screen still stands.
            const auto list = GameUtils::bonusListFromJson(data);
            // The list is captured by value because the call runs a second later, when the reply
            // object may be gone.
            GameUtils::addSimpleDelayCall([list] { GameUtils::addBonusByServerData(list); }, REWARD_DELAY_SECONDS);
        },
        [](const nlohmann::json& failure) {
            LoadingSpinner::hide();
            // A failure whose server_msg is not a string gives an empty text; get<std::string>
            // would throw on another type.
            const auto& text = detail::recordField(failure, "server_msg");
            TextAlert::showTextTips(text.is_string() ? text.get<std::string>() : "");
        });
}

// The token goes first, so a reply from here on no longer touches the field.
void ExchangeCodePanel::dispose() {
    _alive.reset();
    if (_getBtn) _getBtn->removeEventListener(_getL);
    if (_focusBtn) _focusBtn->removeEventListener(_focusL);
    if (_input) _input->removeEventListener(_enterL);
    AppPanel::dispose();
}

}  // namespace varnholt
