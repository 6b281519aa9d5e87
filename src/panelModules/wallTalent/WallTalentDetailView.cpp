/*
 * Shows one wall talent with its requirement, effect and two prices, and raises it for coins or
 * jade. updateView selects the talent and fills the texts. A tap reads the talent afresh, checks
 * the maximum level and then the price, and either sends a request or, offline and for coins in
 * the tutorial, raises at once. Both ways end in applyRaise, which pays and raises in the player
 * state, followed by a refresh of the view.
 */
#include "panelModules/wallTalent/WallTalentDetailView.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/WallTalentSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
// These values go out as the request's type, so they are part of the exchange with the server.
constexpr int kPayGold = 1;
constexpr int kPayJade = 2;

// Ids and levels are parallel lists. Talents A and B with levels 3 and 5 give "（需要A3级，B5级)". An id
// without a row is printed as it is, and an id without a level counts as 0. Without prerequisites
// the text is empty.
std::string requirementText(const WallTalentSDS& row) {
    const auto& ids = row.preTalentId();
    if (ids.empty()) return "";
    const auto& levels = row.preTalentLevel();
    std::string text = "（需要";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto pre = StaticData::getWallTalent(StaticData::changeType(0, ids[i]));
        if (i > 0) text += "，";
        text += (pre ? pre->name() : ids[i]) + (i < levels.size() ? levels[i] : "0") + "级";
    }
    return text + ")";
}

// A price under a button: the coin or jade picture at half size and the number.
std::shared_ptr<GameLab> priceRow(engine::Sprite& parent, const char* picture, double x, double y) {
    auto icon = TM::createImage(TM::ATLAS_MAIN_UI, picture);
    icon->setScale(0.5);
    // Centres the halved picture on the 22 px text line, so it must be scaled before it is placed.
    icon->setPos(x, y + (22 - icon->height()) / 2);
    parent.addChild(icon);
    auto lab = std::make_shared<GameLab>(110, 22, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setPos(x + icon->width() + 4, y);
    parent.addChild(lab);
    return lab;
}

}  // namespace

WallTalentDetailView::WallTalentDetailView() {
    if (auto frame = Scale9ImageFactory::getMyInfoFrame1(W, H)) {
        frame->setTouchable(false);
        addChild(frame);
    }
    _nameLab = std::make_shared<GameLab>(180, 26, "", TM::DEFAULT_FONT, 20, GameLab::COLOR_YELLOW, true, 0,
                                         TM::COLOR_BROWN);
    _nameLab->setHAlign(engine::HAlign::LEFT);
    // The label's width follows its text; updateView relies on this to put the requirement right
    // after the name.
    _nameLab->setAutoSize(engine::TextFieldAutoSize::Horizontal);
    _nameLab->setPos(18, 8);
    addChild(_nameLab);
    _requireLab = std::make_shared<GameLab>(380, 24, "", TM::DEFAULT_FONT, 18, 0xFF0000);
    _requireLab->setHAlign(engine::HAlign::LEFT);
    _requireLab->setPos(200, 10);
    addChild(_requireLab);
    _descLab = std::make_shared<GameLab>(440, 24, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN, false, 6);
    _descLab->setHAlign(engine::HAlign::LEFT);
    _descLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _descLab->setPos(18, 38);
    addChild(_descLab);

    _coinBtn = TM::createLab7Btn("升级", 24);
    _diamondBtn = TM::createLab7Btn("升级", 24);
    const double bw = _coinBtn->width(), bh = _coinBtn->height();
    // Both buttons sit 6 px above the bottom edge, the jade one 16 px from the right and the coin
    // one 24 px to its left.
    const double by = H - bh - 6;
    _coinBtn->setPos(W - 2 * bw - 40, by);
    _diamondBtn->setPos(W - bw - 16, by);
    addChild(_coinBtn);
    addChild(_diamondBtn);
    // The prices take their x from the buttons, so the buttons have to be placed first.
    _goldLab = priceRow(*this, "icon_coin", _coinBtn->x() + 30, 4);
    _jadeLab = priceRow(*this, "icon_diamond", _diamondBtn->x() + 30, 4);
    _coinL = _coinBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onCoinBtnClick(); });
    _diamondL =
        _diamondBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onDiamondBtnClick(); });
}

WallTalentDetailView::~WallTalentDetailView() = default;

// A talent the player does not have yet is represented by a temporary one at level 0. It is not
// stored in the player state, so a change made to it would be lost; applyRaise creates its own
// entry for that reason.
std::shared_ptr<WallTalentInfo> WallTalentDetailView::talentOf(int talentId) {
    if (auto info = GameUtils::myInfo().getWallTalentInfo(talentId)) return info;
    return std::make_shared<WallTalentInfo>(talentId, 0);
}

void WallTalentDetailView::updateView(int talentId) {
    _id = talentId;
    const auto info = talentOf(talentId);
    const auto& row = info->sds();
    _nameLab->setText((row ? row->name() : "") + "Lv" + std::to_string(info->level()));
    // Has to follow the new name text, as the name's width decides the position.
    _requireLab->setPos(_nameLab->x() + _nameLab->width() + 10, 10);
    _requireLab->setText(row ? requirementText(*row) : "");
    std::string desc = info->desc();
    // Below the maximum a temporary info one level higher supplies the preview: at level 3 of 5 it
    // describes level 4. At the maximum the line is left out.
    if (row && info->level() < row->maxLevel()) desc += "\n下一级：" + WallTalentInfo(talentId, info->level() + 1).desc();
    _descLab->setText(desc);
    _goldLab->setText(std::to_string(info->goldNeed()));
    _jadeLab->setText(std::to_string(info->diamondNeed()));
    const bool enabled = info->isLevelUpEnable();
    EnableUtils::setButtonEnable(_coinBtn, enabled);
    EnableUtils::setButtonEnable(_diamondBtn, enabled);
}

// A talent without a row is treated like one at its maximum, which also protects the dereference
// of sds().
void WallTalentDetailView::onCoinBtnClick() {
    if (TutorialLogic::timeLock()) return;
    const auto info = talentOf(_id);
    if (!info->sds() || info->level() >= info->sds()->maxLevel()) {
        TextAlert::showTextTips("已达到最大等级");
        return;
    }
    // Having exactly the price is enough: 500 needed with 500 in hand goes through.
    if (info->goldNeed() > GameUtils::myInfo().gold()) {
        TextAlert::showTextTips("没有足够的铜钱");
        return;
    }
    // In the tutorial the raise happens locally and sends nothing, and the next step is shown once
    // the view is up to date.
    if (TutorialLogic::isInTutorial()) {
        onCoinUpgrade();
        TutorialLogic::showNextStep();
        return;
    }
    if (ConfigInfo::ISNET)
        send(kPayGold);
    else
        onCoinUpgrade();
}

// Checks in the same order as the coin button, but a shortage opens the jade prompt instead of a
// plain tip.
void WallTalentDetailView::onDiamondBtnClick() {
    const auto info = talentOf(_id);
    if (!info->sds() || info->level() >= info->sds()->maxLevel()) {
        TextAlert::showTextTips("已达到最大等级");
        return;
    }
    if (info->diamondNeed() > GameUtils::myInfo().diamond()) {
        GamePrompts::showDiamondNotEnough();
        return;
    }
    if (ConfigInfo::ISNET)
        send(kPayJade);
    else
        onDiamondeUpgrade();
}

void WallTalentDetailView::send(int type) {
    // Copied because the view may have moved on to another talent by the time the reply arrives.
    // The raise applies to the talent that was asked for, and the first callback does not touch
    // the view at all.
    const int id = _id;
    UrlLoaderService::upgradeTalent(
        id, type,
        screenReply(
            _alive, [id, type](const nlohmann::json&) { applyRaise(id, type == kPayGold); },
            [this, id](const nlohmann::json&) {
                // Refreshes only if the raised talent is still the one on display; otherwise the
                // view would gain nothing from it.
                if (id == _id) updateView(_id);
            }));
    LoadingSpinner::show();
}

// Changes only the player state, no labels, so the caller refreshes the view.
void WallTalentDetailView::applyRaise(int talentId, bool withGold) {
    auto& my = GameUtils::myInfo();
    auto info = my.getWallTalentInfo(talentId);
    if (!info) {
        engine::trace("[wall talent] talent " + std::to_string(talentId) +
                      " is not in the player state; it joins it at level 1");
        info = std::make_shared<WallTalentInfo>(talentId, 0);
        // The list is copied, extended and set back as a whole, so that updateWallTalent finds the
        // new entry.
        auto talents = my.curWallTalent();
        talents.push_back(info);
        my.setCurWallTalent(std::move(talents));
    }
    // The price belongs to the level before the raise, so it is paid before updateWallTalent; the
    // other way round the next level's price would be charged.
    if (withGold)
        my.setGold(my.gold() - info->goldNeed());
    else
        my.setDiamond(my.diamond() - info->diamondNeed());
    my.updateWallTalent(talentId);
}

// The path without a request: no reply will follow, so the raise and the refresh are done here
// directly.
void WallTalentDetailView::onCoinUpgrade() {
    LoadingSpinner::hide();
    applyRaise(_id, true);
    updateView(_id);
}

void WallTalentDetailView::onDiamondeUpgrade() {
    LoadingSpinner::hide();
    applyRaise(_id, false);
    updateView(_id);
}

void WallTalentDetailView::dispose() {
    // The token handed to screenReply doubles as the mark of a disposed view: once it is reset, a
    // second call returns here.
    if (!_alive) return;
    _alive.reset();
    if (_coinBtn) _coinBtn->removeEventListener(_coinL);
    if (_diamondBtn) _diamondBtn->removeEventListener(_diamondL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
