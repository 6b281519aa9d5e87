/*
 * Shows the scene at once and adds the controls only when the server's worship state arrives in
 * loadInfo. The button then leads through onWorship to a second request, whose reply refreshes the
 * label and button through worshipped, announces the event and hands out the rewards. _alive ties
 * replies to the panel: dispose drops it, so a late worship reply no longer reaches the widgets.
 */
#include "panelModules/gameEvent/worShip/WorShipPanel.h"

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
#include "panelModules/gameEvent/worShip/WorShipAnima.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/DisplayUtils.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kSceneX = 10, kSceneY = 5;
constexpr double kFrameX = -10, kFrameY = -5, kFrameW = 820, kFrameH = 430;
constexpr double kBubbleW = 220, kBubbleH = 70;
// 5 + 340 + 8 = 353, just under the scene; the button shares this top edge.
constexpr double kBubbleY = kSceneY + WorShipAnima::HH + 8;

}  // namespace

WorShipPanel::WorShipPanel(int activityId) : GameEventSubPanel(activityId) {
    _anima = std::make_shared<WorShipAnima>();
    _anima->setPos(kSceneX, kSceneY);
    addChild(_anima);
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    UrlLoaderService::getWorshipInfo(screenReply(_alive, [this](const nlohmann::json& data) { loadInfo(data); }));
}

WorShipPanel::~WorShipPanel() = default;

std::string WorShipPanel::leftText(int needDays) {
    return "武侯显灵，连续祭拜" + DisplayUtils::formatCNNum(needDays) + "天，有神秘奖励哦。";
}

void WorShipPanel::loadInfo(const nlohmann::json& data) {
    // The spinner goes away even for a reply that is then ignored. _btn doubles as the mark that
    // the controls exist, so a second call does not stack another set.
    LoadingSpinner::hide();
    if (_disposed || _btn) return;
    _data = data;
    auto frame = Scale9ImageFactory::getActivityIndexBarBG(int(kFrameW), int(kFrameH));
    if (frame) {
        frame->setPos(kFrameX, kFrameY);
        frame->setTouchable(false);
        // Index 0 puts the frame behind the scene added by the constructor.
        addChildAt(frame, 0);
    }
    // The two bubbles beside the button, the right one mirrored, and a censer
    // under its smoke at each lower corner.
    const double leftX = kFrameX + 105, rightX = kFrameX + kFrameW - 105;
    const auto bubble = [this](double x, bool mirrored, const std::string& text) {
        auto box = Scale9ImageFactory::getActivityDialogBG(int(kBubbleW), int(kBubbleH));
        // A scale of -1 draws the box leftwards from x: at 705 it covers 485 to 705. The label is
        // not mirrored, so it starts from x - kBubbleW instead.
        if (box && mirrored) box->setScaleX(-1);
        place(box, x, kBubbleY);
        auto lab = std::make_shared<GameLab>(int(kBubbleW) - 24, int(kBubbleH) - 14, text, TM::DEFAULT_FONT, 16,
                                             TM::COLOR_BROWN);
        place(lab, (mirrored ? x - kBubbleW : x) + 12, kBubbleY + 7);
        return lab;
    };
    _labLeft = bubble(leftX, false, leftText(detail::recordInt(data, "needDays")));
    bubble(rightX, true, "每天祭拜一次，中断的话，就要重新来过啦~");
    for (const bool right : {false, true}) {
        auto lu = TM::createImage(TM::ATLAS_MAIN_UI, "act_worshipLu");
        auto smoke = TM::createImage(TM::ATLAS_MAIN_UI, "act_worshipSmoke");
        if (!lu) continue;
        const double luX = right ? kFrameX + kFrameW - 5 - lu->width() : kFrameX + 5;
        const double luY = kFrameY + kFrameH - 5 - lu->height();
        if (smoke) {
            if (right) smoke->setScaleX(-1);
            // Mirrored smoke also extends left from its x, hence the added width. For a censer 60
            // wide and smoke 40 wide the offset is 10 on the left and 50 on the right, and both
            // cover 10 to 50. The bottom 10 px of the smoke overlap the censer.
            place(smoke, luX + (lu->width() + (right ? smoke->width() : -smoke->width())) / 2,
                  luY - smoke->height() + 10);
        }
        place(lu, luX, luY);
    }
    _btn = TM::createLab7Btn("祭  拜");
    _btn->setPos(kSceneX + (WorShipAnima::WW - _btn->width()) / 2, kBubbleY);
    _btnL = _btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onWorship(); });
    addChild(_btn);
    _procLab = std::make_shared<GameLab>(300, 28, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    _procLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    place(_procLab, 0, _btn->y() - 50);

    _procLab->setText("已祭拜 " + std::to_string(detail::recordInt(data, "worshipDays")) + " / " +
                      std::to_string(detail::recordInt(data, "needDays")));
    centreProc();
    const bool done = detail::recordInt(data, "isWorship") == 1;
    EnableUtils::setButtonEnable(_btn, !done);
    _btn->setContent(done ? "已祭拜" : "祭  拜");
}

void WorShipPanel::centreProc() {
    // The label sizes itself to its text, so this has to run after each setText.
    _procLab->setX(_btn->x() + (_btn->width() - _procLab->width()) / 2);
}

void WorShipPanel::onWorship() {
    LoadingSpinner::show();
    // The weak pointer guards only the label and button. The event and the rewards concern the
    // player, so they go through even when the panel was disposed while the request was under way.
    UrlLoaderService::worship([this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json& data) {
        LoadingSpinner::hide();
        if (alive.lock()) worshipped(detail::recordInt(data, "worshipDays"), detail::recordInt(data, "needDays"));
        GameUtils::myInfo().dispatchEventWith(MyEvent::HAS_WORSHIP);
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(detail::recordField(data, "reward")));
    });
}

void WorShipPanel::worshipped(int days, int need) {
    _procLab->setText("已祭拜" + std::to_string(days) + "天/" + std::to_string(need) + "天");
    centreProc();
    EnableUtils::setButtonEnable(_btn, false);
    _btn->setContent("已祭拜");
}

void WorShipPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Expires the weak pointer held by a pending worship reply before the members it would use are
    // reset.
    _alive.reset();
    if (_btn) _btn->removeEventListener(_btnL);
    if (_anima) _anima->dispose();
    _anima.reset();
    _data = nullptr;
    _procLab.reset();
    _labLeft.reset();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
