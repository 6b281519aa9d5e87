/*
 * Runs the nickname screen from typing to the created player. Typed or diced text ends in the
 * input field, and onConfirm checks it, sends the request and locks the button until an answer
 * comes. onCreated then stores the player's id, name and token before it reports the login and
 * switches to the hero choice. Replies reach the panel through a weak pointer, so one that comes
 * after dispose changes nothing.
 */
#include "panelModules/createPlayer/CreatePlayerPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/RandomNameSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/TextInput.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "platform/PlatformManager.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "toolkit/utils/Random.h"
#include "toolkit/utils/StringUtils.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// Compared with a length in UTF-16 units: a common Chinese character counts as 1, an emoji outside
// the basic plane as 2, so three such emoji fill the limit.
constexpr std::size_t MAX_NAME_CHARS = CreatePlayerPanel::MAX_NAME_LENGTH;

constexpr double kLogoY = 40;
constexpr double kPromptY = 228;
// The buttons are centred on the same row: 290 + 60 / 2 = 320 is the middle line.
constexpr double kInputX = 200, kInputY = 290;
constexpr int kInputWidth = 320, kInputHeight = 60;
constexpr double kErrorY = 366;
constexpr std::uint32_t kPromptColor = 0x84300C;
constexpr std::uint32_t kInputColor = 0xFFFBCA;
const std::string kReply = "reply of /User/createPlayer";

// The cast cuts the draw down to an index: in a list of five, 4.9 gives index 4. The draw must
// therefore stay below the size. An empty list gives "", so the name just lacks that part.
std::string pick(const std::vector<std::string>& list) {
    if (list.empty()) return "";
    return list[static_cast<std::size_t>(Random::range(0, static_cast<double>(list.size())))];
}

}  // namespace

CreatePlayerPanel::CreatePlayerPanel(const std::string& name) : AppPanel(name) { build(); }

// Returns "" when the table has no row. The result gets its length and word checks at the confirm,
// like typed text.
std::string CreatePlayerPanel::randomName() {
    auto row = StaticData::getRanDomName(0);
    if (!row) return "";
    // Home town, family name, given name, each drawn on its own.
    std::string name = pick(row->from());
    name += pick(row->lastname());
    name += pick(row->firstname());
    return name;
}

// Looks for each word as a plain substring and returns the first hit in table order. Empty words
// are skipped because find would match them in any text and so reject every name.
std::string CreatePlayerPanel::forbiddenWordIn(const std::string& text) {
    for (const auto& word : StaticData::getForbiddenWordsSds(1))
        if (!word.empty() && text.find(word) != std::string::npos) return word;
    return "";
}

// Positions are laid out for a width of 960 and shifted by detalX as a whole; the 700 px prompt,
// for example, starts at detalX + 130.
void CreatePlayerPanel::build() {
    const double detalX = GameConstData::getDetalX();
    if (ConfigInfo::isNew) {
        if (auto logo = TextureManager::createImage(TextureManager::ATLAS_QEL02, "mingzi")) {
            logo->setPos(detalX + (960 - logo->width()) / 2, kLogoY);
            addChild(logo);
        }
    } else if (auto logo = TextureManager::createImage(TextureManager::ATLAS_TUTORIAL, ConfigInfo::LOGO_PATH)) {
        logo->setPos(detalX + (960 - logo->width()) / 2, kLogoY);
        addChild(logo);
    }

    auto prompt = std::make_shared<GameLab>(700, 40, PROMPT, TextureManager::DEFAULT_FONT, 30, kPromptColor);
    prompt->setPos(detalX + (960 - 700) / 2.0, kPromptY);
    addChild(prompt);

    // The 7 px lift on iOS applies to the field and its background together, so they stay aligned;
    // the buttons keep kInputY.
    const double inputY = kInputY - (Platform::type == Platform::TYPE_IOS ? 7 : 0);
    if (auto bg = Scale9ImageFactory::getTextInputBG(kInputWidth, kInputHeight)) {
        bg->setPos(detalX + kInputX, inputY);
        addChild(bg);
    }
    // 20 px narrower than the background and placed 10 px in, which leaves a margin of 10 on both
    // sides.
    _input = std::make_shared<engine::TextInput>(kInputWidth - 20, kInputHeight, TextureManager::DEFAULT_FONT, 36,
                                                 kInputColor);
    _input->textField()->setBold(true);
    _input->setPos(detalX + kInputX + 10, inputY);
    _input->addEventListener(engine::Event::CHANGE, [this](engine::Event&) { onTextChange(); });
    addChild(_input);

    // Left edge of the next button, starting at 200 + 320 + 15 = 535 plus detalX. A dice 60 px
    // wide moves it to 615; if the dice picture is missing, the confirm button takes its place.
    double right = detalX + kInputX + kInputWidth + 15;
    _diceBtn = TextureManager::createGameBtn(TextureManager::ATLAS_TUTORIAL, "shaizi");
    if (_diceBtn) {
        _diceBtn->setPos(right, kInputY + (kInputHeight - _diceBtn->height()) / 2);
        _diceBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onDice(); });
        addChild(_diceBtn);
        right += _diceBtn->width() + 20;
    }
    _confirmBtn = TextureManager::createLabBtn(LABEL_CONFIRM);
    _confirmBtn->setPos(right, kInputY + (kInputHeight - _confirmBtn->height()) / 2);
    _confirmBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });
    addChild(_confirmBtn);

    _errorLab = std::make_shared<GameLab>(600, 40, "", TextureManager::DEFAULT_FONT, 30, TextureManager::COLOR_RED);
    _errorLab->setHAlign(engine::HAlign::LEFT);
    _errorLab->setPos(detalX + kInputX, kErrorY);
    addChild(_errorLab);
}

std::string CreatePlayerPanel::errorText() const { return _errorLab ? _errorLab->text() : ""; }

void CreatePlayerPanel::setError(const std::string& text) {
    if (_errorLab) _errorLab->setText(text);
}

// Clears the line last, so no message about the former text stays beside the new name.
void CreatePlayerPanel::onDice() {
    _input->setText(randomName());
    setError("");
}

// Clears first and then sets the length message again if it still applies. Empty text leaves the
// line alone, so "请填写昵称" stays until something is typed. The text itself is not cut here.
void CreatePlayerPanel::onTextChange() {
    const std::string& text = _input->text();
    if (!text.empty()) setError("");
    // The phones' own keyboards on iOS end the typing first; elsewhere at once.
    if (Platform::type != Platform::TYPE_IOS && StringUtils::utf16Length(text) > MAX_NAME_CHARS)
        setError(ERROR_TOO_LONG);
}

// The first failed check sets its message and ends the attempt, so a request is sent only for a
// name that passed them all.
void CreatePlayerPanel::onConfirm() {
    // A copy, because the field can change while the request runs; onCreated must store the name
    // that was sent.
    const std::string name = _input->text();
    if (name.empty()) {
        setError(ERROR_EMPTY);
        return;
    }
    if (StringUtils::utf16Length(name) > MAX_NAME_CHARS) {
        setError(ERROR_TOO_LONG);
        return;
    }
    if (!forbiddenWordIn(name).empty()) {
        setError(ERROR_FORBIDDEN);
        return;
    }
    // Offline no id or token is set, just the name.
    if (!ConfigInfo::ISNET) {
        GameUtils::myInfo().nickName = name;
        QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_SELECTED);
        return;
    }
    // Keeps a second tap from sending another request; both callbacks below enable the button
    // again.
    enableConfirm(false);
    // A strong pointer in the callbacks would keep a closed panel alive until the reply. live
    // gives null for a destroyed panel and also for one that is disposed but still held elsewhere.
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    auto live = [self]() -> std::shared_ptr<CreatePlayerPanel> {
        auto panel = std::dynamic_pointer_cast<CreatePlayerPanel>(self.lock());
        return panel && !panel->_disposed ? panel : nullptr;
    };
    UrlLoaderService::createPlayer(
        name,
        [live, name](const nlohmann::json& reply) {
            if (auto panel = live()) panel->onCreated(name, reply);
        },
        [live](const nlohmann::json&) {
            if (auto panel = live()) panel->enableConfirm(true);
        });
}

void CreatePlayerPanel::onCreated(const std::string& name, const nlohmann::json& reply) {
    // Done before the checks, so each early return leaves the player able to try again.
    enableConfirm(true);
    // Checked before the id and token, so a taken name shows its own message instead of ending in
    // the trace below.
    if (detail::recordFlag(reply, "nameExist")) {
        setError(ERROR_TAKEN);
        return;
    }
    // A reply without the new player's id or token cannot be used: nothing of
    // it is taken, and the player may confirm again.
    const auto uid = detail::numberOf(detail::recordField(reply, "uid"));
    const std::string token = detail::recordText(reply, "token");
    if (!uid || token.empty()) {
        // Names one missing field: with both absent it says "uid".
        engine::trace("[create player] the " + kReply + " lacks " + (uid ? "token" : "uid") +
                      "; the player was not created here");
        return;
    }
    // Id, name and token are stored before the submit calls and the screen change, so whatever
    // these run already finds the new player. The screen change stays last because it leaves this
    // panel.
    auto& me = GameUtils::myInfo();
    me.uid = detail::intOf(detail::recordField(reply, "uid"));
    me.nickName = name;
    me.initTimeLimitEvent(detail::recordField(reply, "timeLimitPay"));
    UrlLoaderService::token = token;
    PlatformManager::submitLoginInfo();
    PlatformManager::submitCreatePlayerInfo();
    QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_SELECTED);
}

void CreatePlayerPanel::enableConfirm(bool enabled) {
    if (_confirmBtn) EnableUtils::setButtonEnable(_confirmBtn, enabled);
}

void CreatePlayerPanel::hide() { hideAndDispose(); }

// The flag makes replies still under way find no live panel. The focus is given up before the
// base's dispose, while the input is still in place.
void CreatePlayerPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_input) _input->clearFocus();
    AppPanel::dispose();
}

}  // namespace varnholt
