/*
 * Builds the whole notice in the constructor and afterwards only reacts to taps. The optional
 * texts fall back to the defaults and are laid out from top to bottom over the paper frame. A
 * confirm tap runs the caller's function, then hide(); dispose() cuts both the tap and the
 * function before the base class cleans up.
 */
#include "login/UpdateVersionPanel.h"

#include <utility>

#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kInnerW = 824;
constexpr int kInnerH = 392;
constexpr double kInnerY = 76;
constexpr double kTitleY = 88;
constexpr double kContentY = 132;
constexpr double kContentX = 100;
constexpr int kButtonWidth = 160;
constexpr double kButtonCentreFromBottom = 80;
}  // namespace

// Only an absent text takes its default; a present but empty string stays empty.
UpdateVersionPanel::UpdateVersionPanel(std::optional<std::string> title, std::optional<std::string> content,
                                       bool closable, std::function<void()> onConfirm)
    : _title(title.value_or(DEFAULT_TITLE)),
      _content(content.value_or(DEFAULT_CONTENT)),
      _onConfirm(std::move(onConfirm)) {
    addChild(TM::getSmallPanelBG(W, H));
    // The plate straddling the top edge shows the default title whatever was passed in; the passed
    // title goes to the red label.
    auto plate = TM::createTitle(DEFAULT_TITLE);
    plate->setPos((W - plate->width()) / 2, -plate->height() / 2);
    addChild(plate);
    if (auto inner = Scale9ImageFactory::getPaperFrame(kInnerW, kInnerH)) {
        inner->setPos((W - kInnerW) / 2.0, kInnerY);
        addChild(inner);
    }

    _titleLab = std::make_shared<GameLab>(W - 200, 32, _title, TM::DEFAULT_FONT, 24, TM::COLOR_RED);
    _titleLab->setPos(100, kTitleY);
    addChild(_titleLab);

    _contentLab = std::make_shared<GameLab>(W - 200, 10, GameUtils::toNNNNTxt(_content), TM::DEFAULT_FONT, 18, TM::COLOR_BROWN,
                                            false, 10);
    _contentLab->setHAlign(engine::HAlign::LEFT);
    _contentLab->setVAlign(engine::VAlign::TOP);
    _contentLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _contentLab->setPos(kContentX, kContentY);
    addChild(_contentLab);

    _confirmBtn = TM::createLabBtn(LABEL_CONFIRM, kButtonWidth, 66, 26);
    // The button's centre lies at y 590 - 80 = 510, under the paper frame, which ends at 76 + 392
    // = 468.
    _confirmBtn->setPos((W - kButtonWidth) / 2.0, H - kButtonCentreFromBottom - _confirmBtn->btnHeight() / 2.0);
    _confirmTap = _confirmBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        // keep holds the panel until hide() returns, and the function is copied because dispose()
        // empties _onConfirm, which could happen during the call.
        auto keep = shared_from_this();
        if (auto confirm = _onConfirm) confirm();
        hide();
    });
    addChild(_confirmBtn);
    if (closable) buildCloseBtn();
}

UpdateVersionPanel::~UpdateVersionPanel() = default;

void UpdateVersionPanel::dispose() {
    if (_confirmBtn) _confirmBtn->removeEventListener(_confirmTap);
    _confirmBtn.reset();
    _titleLab.reset();
    _contentLab.reset();
    _onConfirm = nullptr;
    PopupPanelBase::dispose();
}

}  // namespace varnholt
