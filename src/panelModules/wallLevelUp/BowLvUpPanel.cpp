/*
 * Shows what the next crossbow grade costs, asks and brings, and carries out the evolution when
 * the player confirms. The constructor reads the current and next grade's rows once and build()
 * draws from them, while onConfirm() tests the player state again at the tap. A confirmed raise
 * ends in succeed(), at once when offline or in the tutorial, otherwise on the server's reply;
 * that books the price and grade, sends STREN_BOW_SUC and closes. If the panel was closed
 * meanwhile, the reply books the raise by itself. The panel must be owned by a shared_ptr, since
 * showing and closing call shared_from_this().
 */
#include "panelModules/wallLevelUp/BowLvUpPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BowLevelSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/events/PanelEvent.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "tutorial/TutorialLogic.h"
#include "ui/GamePrompts.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// The path whose failed requests onConfirm() watches; the watch helps only while levelUpBolt()
// uses this same path.
const std::string kPath = "/Wall/strenBow";
constexpr double kPictureSize = 256;

// A missing row or a row without a name gives an empty text, so build() can draw either grade
// without testing it.
std::string nameOf(const std::shared_ptr<const BowLevelSDS>& row) {
    return row && row->name() ? *row->name() : "";
}

std::string pictureOf(const std::shared_ptr<const BowLevelSDS>& row) {
    return row && row->res() ? StaticData::getBoltPath(*row->res()) : "";
}

std::shared_ptr<GameLab> label(int width, int height, const std::string& text, int size, std::uint32_t color,
                               bool glow = false) {
    auto lab = std::make_shared<GameLab>(width, height, text, TM::DEFAULT_FONT, size, color, glow, 0,
                                         TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::LEFT);
    return lab;
}

}  // namespace

// Grades start at 1; a lower one gives null without a lookup.
std::shared_ptr<const BowLevelSDS> BowLvUpPanel::gradeRow(int grade) {
    return grade >= 1 ? StaticData::getBow(grade) : nullptr;
}

BowLvUpPanel::BowLvUpPanel() {
    const int grade = GameUtils::myInfo().curBowLevel();
    _cur = BowLvUpPanel::gradeRow(grade);
    // Stays null at the highest grade. With a top of 10, grade 9 previews row 10 and grade 10 has
    // no preview: its name, picture and values are blank and onConfirm() does nothing.
    if (_cur && grade < StaticData::getMaxBowLevel()) _next = BowLvUpPanel::gradeRow(grade + 1);
    build();
}

BowLvUpPanel::~BowLvUpPanel() = default;

void BowLvUpPanel::build() {
    const double stageW = GameConstData::STAGE_WIDTH, stageH = GameConstData::STAGE_HEIGHT;
    auto black = std::make_shared<engine::Quad>(stageW, stageH, 0x000000);
    black->setAlpha(0.8);
    addChild(black);

    const double fx = (stageW - W) / 2, fy = FRAME_Y;
    if (auto frame = TM::getSmallPanelBG(W, H)) {
        frame->setPos(fx, fy);
        addChild(frame);
    }
    auto title = TM::createTitle("弩机进阶");
    title->setPos((stageW - title->width()) / 2, fy - title->height() / 2);
    addChild(title);

    // What the evolution asks.
    const auto& my = GameUtils::myInfo();
    // Without a current row both demands are 0 and count as met.
    const int reqAtk = _cur ? _cur->reqAtkLv() : 0, reqSpd = _cur ? _cur->reqSpeedLv() : 0;
    auto heading = label(140, 30, "进阶需求", 24, TM::COLOR_BROWN);
    heading->setPos(fx + 40, fy + 62);
    addChild(heading);
    // Draws one demand, the icon with its level centred below, and returns the label so that it
    // can be kept. The colour reflects the levels at the moment of building; onConfirm() compares
    // them anew.
    auto requirement = [&](const char* icon, int needed, bool met, double x) {
        auto image = TM::createImage(TM::ATLAS_MAIN_UI, icon);
        image->setPos(x, fy + 36);
        addChild(image);
        auto lab = label(120, 26, "Lv " + std::to_string(needed), 20, met ? COLOR_MET : COLOR_SHORT, true);
        lab->setHAlign(engine::HAlign::CENTER);
        lab->setPos(x + image->width() / 2 - 60, image->y() + image->height() + 2);
        addChild(lab);
        return lab;
    };
    _atkReq = requirement("城防界面攻击icon", reqAtk, my.bowAtkLv() >= reqAtk, fx + 230);
    _spdReq = requirement("城防界面攻速icon", reqSpd, my.bowSpdLv() >= reqSpd, fx + 380);
    auto line = TM::getHTwoLine(W - 60);
    line->setPos(fx + 30, fy + 134);
    addChild(line);

    // The next grade's picture on the left.
    _picture = std::make_shared<LocalImage>(pictureOf(_next), kPictureSize, kPictureSize);
    _picture->setTouchable(false);
    _picture->setPos(fx + 30, fy + 140);
    addChild(_picture);

    // The two grades' names and values on the right.
    _curName = nameOf(_cur);
    _nextName = nameOf(_next);
    const double rx = fx + 300;
    auto names = label(160, 36, _curName, 30, TM::COLOR_BROWN);
    names->setHAlign(engine::HAlign::RIGHT);
    names->setPos(rx - 10, fy + 150);
    addChild(names);
    auto arrow = TM::createImage(TM::ATLAS_MAIN_UI, "属性升级箭头");
    arrow->setPos(rx + 160, fy + 168 - arrow->height() / 2);
    addChild(arrow);
    auto nextNames = label(160, 36, _nextName, 30, COLOR_MET, true);
    nextNames->setPos(arrow->x() + arrow->width() + 10, fy + 150);
    addChild(nextNames);

    // Turns one field of a row into text, or into an empty text when the row is null. This is what
    // leaves the right column blank at the highest grade.
    auto pair = [](const std::shared_ptr<const BowLevelSDS>& row, auto field) {
        return row ? field(*row) : std::string();
    };
    // Each entry holds a caption, the current grade's value and the next one's. The texts are
    // finished here, so the loop below only places them.
    _rows = {
        {"等级：", pair(_cur, [](const BowLevelSDS& r) { return "Lv" + std::to_string(r.id()); }),
         pair(_next, [](const BowLevelSDS& r) { return "Lv" + std::to_string(r.id()); })},
        {"暴击：", pair(_cur, [](const BowLevelSDS& r) { return std::to_string(r.crit()) + "%"; }),
         pair(_next, [](const BowLevelSDS& r) { return std::to_string(r.crit()) + "%"; })},
        {"击退：", pair(_cur, [](const BowLevelSDS& r) { return std::to_string(r.weight()); }),
         pair(_next, [](const BowLevelSDS& r) { return std::to_string(r.weight()); })},
        {"箭数：", pair(_cur, [](const BowLevelSDS& r) { return std::to_string(r.arrowNum()); }),
         pair(_next, [](const BowLevelSDS& r) { return std::to_string(r.arrowNum()); })},
    };
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        // The rows stand 46 apart: the first at fy + 206, the fourth at fy + 206 + 138 = fy + 344.
        const double y = fy + 206 + 46 * static_cast<double>(i);
        auto caption = label(80, 30, _rows[i].caption, 24, TM::COLOR_BROWN);
        caption->setPos(rx + 10, y);
        addChild(caption);
        auto current = label(90, 30, _rows[i].current, 24, TM::COLOR_BROWN);
        current->setPos(rx + 90, y);
        addChild(current);
        auto rowArrow = TM::createImage(TM::ATLAS_MAIN_UI, "属性升级箭头");
        rowArrow->setPos(rx + 180, y + 15 - rowArrow->height() / 2);
        addChild(rowArrow);
        auto next = label(90, 30, _rows[i].next, 24, COLOR_MET, true);
        next->setPos(rx + 230, y);
        addChild(next);
    }

    // "取消" and the confirm button with the price, where the tutorial points.
    _cancelBtn = TM::createLab3Btn("取消");
    _cancelBtn->setPos(stageW / 2 - 150, BTN_Y);
    addChild(_cancelBtn);
    _cancelL = _cancelBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onCancel(); });
    // Made without a caption, because the jade icon and the price added to it below take that
    // place.
    _okBtn = TM::createLab3Btn("");
    _okBtn->setPos(stageW / 2 + 20, BTN_Y);
    addChild(_okBtn);
    auto jade = TM::createImage(TM::ATLAS_MAIN_UI, "icon_diamond_s");
    jade->setPos(18, (_okBtn->height() - jade->height()) / 2 - 2);
    jade->setTouchable(false);
    _okBtn->addChild(jade);
    // The price of leaving a grade stands in that grade's own row, so the current row is read and
    // not the next.
    _priceLab = label(80, 30, std::to_string(_cur ? _cur->upgradeDiamond() : 0), 24, TM::COLOR_FONT, true);
    _priceLab->setPos(jade->x() + jade->width() + 4, (_okBtn->height() - 30) / 2 - 2);
    _okBtn->addChild(_priceLab);
    _okL = _okBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });
}

// Kept apart from the constructor because shared_from_this() works only once a shared_ptr owns the
// panel. The tutorial moves on after the popup is up.
void BowLvUpPanel::show() {
    PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), false, false);
    TutorialLogic::showNextStep();
}

void BowLvUpPanel::hide() {
    if (_closed) return;
    _closed = true;
    // The popup manager may hold the last reference. This one keeps the panel alive until
    // dispose() has run.
    const auto keep = shared_from_this();
    PopupManager::hide(std::dynamic_pointer_cast<IPopupable>(keep), false);
    dispose();
}

// Tests the attack level, then the speed level, then the diamonds, and reports the first that
// falls short. A missing level leaves the panel open; missing diamonds close it and hand over to
// the prompt.
void BowLvUpPanel::onConfirm() {
    // One raise per request: a tap before the reply sends nothing.
    if (_requesting || _closed || !_cur || !_next) return;
    auto& my = GameUtils::myInfo();
    if (_cur->reqAtkLv() > my.bowAtkLv()) {
        TextAlert::showTextTips("攻击等级不足!");
        return;
    }
    if (_cur->reqSpeedLv() > my.bowSpdLv()) {
        TextAlert::showTextTips("射速等级不足!");
        return;
    }
    // Looked up again from the player's grade, as succeed() does, so the sum tested follows the
    // same rule as the sum paid.
    const auto row = BowLvUpPanel::gradeRow(my.curBowLevel());
    if (my.diamond() < (row ? row->upgradeDiamond() : 0)) {
        // The panel may be destroyed when hide() returns, so nothing after it touches a member.
        hide();
        GamePrompts::showDiamondNotEnough();
        return;
    }
    if (!ConfigInfo::ISNET || TutorialLogic::isInTutorial()) {
        succeed();
        return;
    }
    _requesting = true;
    // The handler below raises the grade, so it cannot stand for a failure. The watch covers that
    // end: it clears _requesting, without which the confirm button would stay dead after one
    // failed request.
    _endWatch = ServiceLoader::watchUnsuccessfulEnd(kPath, [this] {
        _endWatch.reset();
        _requesting = false;
    });
    // The reply can come after the panel is gone. It holds this weak copy and uses the panel only
    // if the lock succeeds.
    const std::weak_ptr<int> alive = _alive;
    UrlLoaderService::levelUpBolt([this, alive](const nlohmann::json&) {
        if (alive.lock()) {
            succeed();
            return;
        }
        // Closed with "取消" while the request was out: the server raised the
        // crossbow all the same.
        auto& me = GameUtils::myInfo();
        // The same booking as in succeed(), but with no event and no tutorial step. The price is
        // read before the grade goes up: leaving grade 3 costs row 3's diamonds and gives grade 4.
        const auto paid = BowLvUpPanel::gradeRow(me.curBowLevel());
        me.setDiamond(me.diamond() - (paid ? paid->upgradeDiamond() : 0));
        me.setCurBowLevel(me.curBowLevel() + 1);
    });
}

// The player state is changed before the event goes out, so listeners already read the new grade
// and the diamonds left.
void BowLvUpPanel::succeed() {
    _endWatch.reset();
    _requesting = false;
    auto& my = GameUtils::myInfo();
    const auto row = BowLvUpPanel::gradeRow(my.curBowLevel());
    my.setDiamond(my.diamond() - (row ? row->upgradeDiamond() : 0));
    my.setCurBowLevel(my.curBowLevel() + 1);
    // A listener of the event may let go of the panel; this reference keeps it alive for the
    // hide() that follows.
    const auto keep = shared_from_this();
    PanelEvent event(PanelEvent::STREN_BOW_SUC);
    dispatchEvent(event);
    hide();
    TutorialLogic::showNextStep();
}

// Allowed while a request is out. Closing drops _alive, so the reply then takes its second way and
// books the raise without the panel.
void BowLvUpPanel::onCancel() {
    if (_closed) return;
    const auto keep = shared_from_this();
    PanelEvent event(PanelEvent::STREN_BOW_CANCEL);
    dispatchEvent(event);
    hide();
}

// _alive marks a panel not yet disposed, so a second call returns at once. Dropping the watch with
// it keeps a late failure from reaching a panel that is gone.
void BowLvUpPanel::dispose() {
    if (!_alive) return;
    _alive.reset();
    _endWatch.reset();
    if (_okBtn) _okBtn->removeEventListener(_okL);
    if (_cancelBtn) _cancelBtn->removeEventListener(_cancelL);
    if (_picture) _picture->dispose();
    engine::Sprite::dispose();
}

}  // namespace varnholt
