/*
 * Builds a two-column popup from the figures in AutoEndlessConst and turns a tap into the start of
 * a run. The constructor fills its per-choice arrays at index choice − 1, and each button's
 * listener hands its choice to choose(). That method checks the jade, then either starts at once
 * offline or waits for the server's reply; both ways run the same closure, which updates the
 * player state and puts the progress popup in place of this one. The closure holds the panel
 * weakly, so the run still starts if this popup is gone by then.
 */
#include "panelModules/endlessInfo/AutoEndlessBuyPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/DisplayEvent.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/endlessInfo/AutoEndlessConst.h"
#include "panelModules/endlessInfo/AutoEndlessProcessPanel.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// Indexed by choice − 1, so LEFT (1) takes the first picture; the order must match the values in
// AutoEndlessConst.
constexpr const char* kPictures[] = {"以逸待劳_初级", "以逸待劳_高级"};
constexpr double kBtnY = 110, kColumnW = 260, kColumnGap = 40;

}  // namespace

AutoEndlessBuyPanel::AutoEndlessBuyPanel() {
    addChild(TM::getSmallPanelBG(W, H));
    auto title = TM::createTitle("自动挑战");
    title->setPos((W - title->width()) / 2, -title->height() / 2);
    addChild(title);

    const auto& my = GameUtils::myInfo();
    _lastLevelLab = std::make_shared<GameLab>(W - 80, 30, "上次挑战层数:" + std::to_string(my.lastEndlessLevel()),
                                              TM::DEFAULT_FONT, 24, TM::COLOR_BROWN);
    _lastLevelLab->setPos(40, 56);
    _lastLevelLab->setTouchable(false);
    addChild(_lastLevelLab);

    // Centres the pair of columns: (650 − 520 − 40) / 2 = 45, so they start at x 45 and 345 and
    // leave 45 on the right as well.
    const double left = (W - 2 * kColumnW - kColumnGap) / 2;
    for (int choice : {AutoEndlessConst::LEFT, AutoEndlessConst::RIGHT}) {
        const auto slot = static_cast<std::size_t>(choice - 1);
        const double x = left + static_cast<double>(slot) * (kColumnW + kColumnGap);
        // Without a button the labels hang from the top of the button row, and _btns[slot] stays
        // null, which dispose() has to allow for.
        double bottom = kBtnY;
        if (auto btn = TM::createGameBtn(TM::ATLAS_MAIN_UI, kPictures[slot])) {
            btn->setPos(x + (kColumnW - btn->width()) / 2, kBtnY);
            _listeners[slot] =
                btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this, choice](engine::Event&) { choose(choice); });
            addChild(btn);
            _btns[slot] = btn;
            bottom = kBtnY + btn->height();
        }
        auto target = std::make_shared<GameLab>(
            static_cast<int>(kColumnW), 30, "自动挑战到" + std::to_string(AutoEndlessConst::targetLevel(choice)) + "层",
            TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
        target->setPos(x, bottom + 10);
        target->setTouchable(false);
        addChild(target);
        _targetLabs[slot] = target;

        auto jade = TM::createImage(TM::ATLAS_MAIN_UI, "icon_diamond_s");
        auto cost = std::make_shared<GameLab>(80, 32, std::to_string(AutoEndlessConst::cost(choice)),
                                              TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
        cost->setHAlign(engine::HAlign::LEFT);
        cost->setTouchable(false);
        // Icon, a gap of 6 and 60 for the price are centred as one row; with no icon jadeW is 0
        // and the price is centred alone.
        const double jadeW = jade ? jade->width() + 6 : 0;
        const double rowX = x + (kColumnW - jadeW - 60) / 2;
        if (jade) {
            jade->setPos(rowX, bottom + 46);
            jade->setTouchable(false);
            addChild(jade);
        }
        cost->setPos(rowX + jadeW, bottom + 46);
        addChild(cost);
        _costLabs[slot] = cost;
    }
    buildCloseBtn();
}

AutoEndlessBuyPanel::~AutoEndlessBuyPanel() = default;

void AutoEndlessBuyPanel::choose(int choice) {
    // Read once and captured below, so the amount charged is the amount checked here even if the
    // player state changes while the reply is awaited.
    const int price = AutoEndlessConst::cost(choice);
    if (GameUtils::myInfo().diamond() < price) {
        GamePrompts::showDiamondNotEnough();
        return;
    }
    // The try and the mode are taken once the server has begun the run, so a
    // refused begin leaves the player as he was.
    const bool newRun = GameUtils::myInfo().endlessMode() == MyLevelInfo::ENDLESS_MODE_NONE;
    std::weak_ptr<AutoEndlessBuyPanel> weak = std::static_pointer_cast<AutoEndlessBuyPanel>(shared_from_this());
    auto begun = [weak, choice, price, newRun] {
        LoadingSpinner::hide();
        auto& my = GameUtils::myInfo();
        if (newRun) my.setEndLessLeftCount(my.endLessLeftCount() - 1);
        my.setEndlessMode(AutoEndlessConst::mode(choice));
        my.setDiamond(my.diamond() - price);
        if (auto panel = weak.lock()) panel->hide();
        std::make_shared<AutoEndlessProcessPanel>(choice)->show();
    };
    if (!ConfigInfo::ISNET) {
        begun();
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::autoEndlessBegin(choice, [begun](const nlohmann::json&) { begun(); });
}

void AutoEndlessBuyPanel::dispose() {
    // The listeners capture a raw this, so they must be gone before the panel is.
    for (std::size_t i = 0; i < _btns.size(); ++i)
        if (_btns[i]) _btns[i]->removeEventListener(_listeners[i]);
    PopupPanelBase::dispose();
}

}  // namespace varnholt
