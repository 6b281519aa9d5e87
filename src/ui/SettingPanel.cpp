/*
 * Lays out a popup of labelled rows at fixed heights and wires each row to an action. The
 * constructor does all the building: a label comes first, then a switch, a tap area or a button
 * placed from that label's measured position and size. Taps reach the panel through one listener
 * helper and either change a stored preference and save it, or open another screen. Whether the
 * panel is opened before login decides its height and which rows are built; members of rows left
 * out stay null.
 */
#include "ui/SettingPanel.h"

#include <utility>

#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "login/account/AccountInGameCreatePanel.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/mainMenu/AnnoucementPanel.h"
#include "platform/PlatformManager.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/GamePrompts.h"
#include "ui/SmallWidgets.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
// The switch is centred on its label with this fixed height, not a measured one, so its place does
// not depend on a face having been loaded.
constexpr double kSwitchHeight = 49;

// Gives null when the texture is not loaded; buildSwitch then leaves that state unregistered and
// the switch shows nothing for it.
std::shared_ptr<GameBtn> switchFace(const std::string& name) {
    auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, name, "SettingPanel");
    return texture ? std::make_shared<GameBtn>(std::move(texture)) : nullptr;
}

}  // namespace

SettingPanel::SettingPanel(bool preLogin) : _preLogin(preLogin) {
    const int h = preLogin ? H_PRE_LOGIN : H_FULL;
    addChild(TM::getSmallPanelBG(W, h));
    auto plate = TM::createTitle("设  置");
    // Centred across the panel, with half of its height above the top edge: a plate 200 wide
    // stands at x = 220.
    plate->setPos((W - plate->width()) / 2, -plate->height() / 2);
    addChild(plate);
    // Each line lies about 58 below the label it closes off: labels stand at 57, 141, 225, 309 and
    // 393. The line at 368 only parts off the last row, which is not built before login.
    std::vector<double> lines = {114, 199, 283};
    if (!preLogin) lines.push_back(368);
    for (double y : lines) {
        auto line = TM::getHTwoLine(560);
        line->setPos((W - 560) / 2.0, y);
        addChild(line);
    }

    buildCloseBtn();

    // Each tap inverts the preference, shows its state and saves the record.
    using Get = bool (PreferenceInfo::*)() const;
    using Set = void (PreferenceInfo::*)(bool);
    // The member pointers let one lambda serve both preferences. The switch starts from the stored
    // value, so it agrees with the record when the panel opens.
    auto soundRow = [this](const char* text, double y, Get get, Set set) {
        auto label = rowLabel(text, 70, y);
        auto sw = buildSwitch(label->y(), label->height(), (GameUtils::preferenceInfo().*get)());
        // The listener is kept by the switch itself, so a shared pointer in it would form a cycle
        // and the switch would never be freed.
        std::weak_ptr<SwitchButton> weak = sw;
        listen(*sw, [weak, get, set] {
            auto& p = GameUtils::preferenceInfo();
            (p.*set)(!(p.*get)());
            if (auto shown = weak.lock()) shown->showButton((p.*get)() ? "on" : "off");
            RecordInfo::saveRecordData();
        });
        return sw;
    };
    _effectSwitch = soundRow("音效", 57, &PreferenceInfo::musicEffect, &PreferenceInfo::setMusicEffect);
    _musicSwitch = soundRow("背景音乐", 141, &PreferenceInfo::musicVoice, &PreferenceInfo::setMusicVoice);

    auto about = rowLabel("关于我们", 70, 225);
    // Covers the left half of the row; the manual's area takes the right half of the same row, so
    // the two do not overlap.
    _aboutArea = rowArea(false, *about);
    listen(*_aboutArea, [] { GamePrompts::showAboutUs(); });

    // Fetched outside the login test because the account row, which can also appear before login,
    // reads it too.
    auto& my = GameUtils::myInfo();
    if (!preLogin) {
        auto manual = rowLabel("图鉴", 440, 225);
        if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "图鉴", "SettingPanel")) {
            auto image = std::make_shared<engine::Image>(std::move(texture));
            image->setTouchable(false);
            image->setPos(manual->x() + manual->width() + 6, manual->y() + (manual->height() - image->height()) / 2);
            addChild(image);
        }
        _manualArea = rowArea(true, *manual);
        listen(*_manualArea, [this] {
            hide();
            QelPanelManager::setPanelState(QelPanelManager::STATE_GAME_MANUAL);
        });

        _codeLabel = rowLabel("兑换码", 440, 393);
        _codeArea = rowArea(true, *_codeLabel);
        // Label and area are hidden together; otherwise a row without text would still take taps.
        _codeLabel->setVisible(my.isShowCode);
        _codeArea->setVisible(my.isShowCode);
        // The screen switch takes this popup off the layer.
        listen(*_codeArea, [] { QelPanelManager::setPanelState(QelPanelManager::STATE_EXCHANGECODE); });
    }

    // An empty account name stands for an unbound account: the row then shows "未绑定" and gets the
    // bind button. With a name, _bindBtn stays null.
    if (!PlatformManager::isAccountSDK()) {
        auto account = rowLabel("账号设置", 70, 309);
        const bool bound = !my.accountName.empty();
        _accountText = std::make_shared<GameLab>(10, 10, bound ? my.accountName : "未绑定", TM::DEFAULT_FONT, 22,
                                                 TM::COLOR_BROWN);
        _accountText->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        _accountText->setUnderline(true);
        // Needs the auto-sized width, so it comes after setAutoSize. A text 200 wide stands at
        // (640 - 200) / 2 - 10 = 210.
        _accountText->setPos((W - _accountText->width()) / 2 - 10,
                             account->y() + (account->height() - _accountText->height()) / 2);
        addChild(_accountText);
        if (!bound) {
            _bindBtn = TM::createLab5Btn("绑定邮箱");
            // A switch without a loaded face has no width, so 110 stands in. The bind button is
            // centred under the switches: one 90 wide goes to 440 + (110 - 90) / 2 = 450. The
            // sound rows must be built before this.
            double switchWidth = _effectSwitch->width() > 0 ? _effectSwitch->width() : 110;
            _bindBtn->setPos(SWITCH_X + (switchWidth - _bindBtn->btnWidth()) / 2,
                             _accountText->y() + (_accountText->height() - _bindBtn->btnHeight()) / 2);
            addChild(_bindBtn);
            // The settings close first: the account panel hides every popup anyway.
            listen(*_bindBtn, [this] {
                hide();
                std::make_shared<AccountInGameCreatePanel>()->show();
            });
        }
    }

    // Shares the row at 393 with the redeem code, which has the right half.
    if (!preLogin) {
        auto ann = rowLabel("公告", 70, 393);
        _annArea = rowArea(false, *ann);
        listen(*_annArea, [this] {
            hide();
            std::make_shared<AnnoucementPanel>()->show();
        });
    }
}

SettingPanel::~SettingPanel() = default;

// The 10 × 10 start size grows to fit the text. Callers align switches, icons and tap areas by the
// resulting width and height, so auto-sizing is set before the label is handed out.
std::shared_ptr<GameLab> SettingPanel::rowLabel(const std::string& text, double x, double y) {
    auto lab = std::make_shared<GameLab>(10, 10, text, TM::DEFAULT_FONT, 30, TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    lab->setPos(x, y);
    addChild(lab);
    return lab;
}

// Faces are registered before showButton, which can only show a known key. A label at y 57 and 35
// high puts the switch at 57 + (35 - 49) / 2 = 50.
std::shared_ptr<SwitchButton> SettingPanel::buildSwitch(double labelY, double labelHeight, bool on) {
    auto sw = std::make_shared<SwitchButton>();
    if (auto face = switchFace("onBtn")) sw->addButton("on", face);
    if (auto face = switchFace("offBtn")) sw->addButton("off", face);
    sw->showButton(on ? "on" : "off");
    sw->setPos(SWITCH_X, labelY + (labelHeight - kSwitchHeight) / 2);
    addChild(sw);
    return sw;
}

// A half-panel tap target reaching 20 above and 20 below the label, so the whole row responds and
// not just the text. A label at y 225 and 35 high gives an area from 205 to 280. It is added after
// the label and so lies over it.
std::shared_ptr<AlphaGameBtn> SettingPanel::rowArea(bool rightHalf, const GameLab& label) {
    auto area = TM::createAlphaGameBtn(W / 2, static_cast<int>(label.height()) + 40);
    area->setPos(rightHalf ? W / 2.0 : 0, label.y() - 20);
    addChild(area);
    return area;
}

// Drops the event argument, so actions are plain callables. The action moves into the listener and
// must not rely on the caller's locals.
void SettingPanel::listen(engine::EventDispatcher& target, std::function<void()> action) {
    target.addEventListener(engine::DisplayEvent::TRIGGERED, [action = std::move(action)](engine::Event&) { action(); });
}

// Lets go of the panel's own references before the base disposes; the getters return null from
// then on.
void SettingPanel::dispose() {
    _effectSwitch.reset();
    _musicSwitch.reset();
    _aboutArea.reset();
    _manualArea.reset();
    _codeArea.reset();
    _annArea.reset();
    _codeLabel.reset();
    _accountText.reset();
    _bindBtn.reset();
    PopupPanelBase::dispose();
}

}  // namespace varnholt
