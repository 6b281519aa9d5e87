/*
 * Draws the shared board and rows of the activity panels and formats their dates. buildClaimBoard
 * stacks the board's parts from back to front, and ClaimRow supplies a tappable bar on which
 * derived rows lay their content. Nearly everything goes through placeUntouchable, so that a row's
 * decorations do not take the taps meant for the bar beneath them. A row's action is set with
 * onTap, and dispose ends both that tap and the token handed out by alive().
 */
#include "panelModules/gameEvent/detail/ClaimBoard.h"

#include <vector>

#include "engine/controls/Scale9Image.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameUtils.h"

namespace varnholt::detail {

namespace {

using TM = TextureManager;

// Cuts at either character and keeps empty parts, so "2015--24" gives three parts with an empty
// middle one. The result holds at least one part, even for empty text.
std::vector<std::string> split(const std::string& text, char a, char b) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == a || c == b)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

void placeUntouchable(engine::Sprite& parent, const std::shared_ptr<engine::DisplayObject>& part, double x, double y) {
    if (!part) return;
    part->setPos(x, y);
    part->setTouchable(false);
    parent.addChild(part);
}

std::string activityDateText(const std::string& stored) {
    auto cut = stored.find('T');
    if (cut == std::string::npos) cut = stored.find(' ');
    // Without a separator cut is npos and substr takes the whole text: "2015/04/24" becomes
    // "2015年04月24日" with no time after it.
    const std::string date = stored.substr(0, cut);
    const std::string time = cut == std::string::npos ? "" : stored.substr(cut + 1);
    const auto parts = split(date, '-', '/');
    // Only the number of parts is checked, not that they are digits.
    if (parts.size() != 3) return stored;
    return parts[0] + "年" + parts[1] + "月" + parts[2] + "日" + time;
}

std::string activityPeriodText(const std::string& start, const std::string& end) {
    return "活动时间: " + activityDateText(start) + " - " + activityDateText(end);
}

void addCornerOrnaments(engine::Sprite& parent, const std::string& name, double x, double y, double w, double h) {
    for (int corner = 0; corner < 4; ++corner) {
        auto ornament = TM::createImage(TM::ATLAS_MAIN_UI, name);
        if (!ornament) return;
        // The corners run top left, top right, bottom left, bottom right. A mirrored ornament
        // extends back from its position, so it is anchored on the far edge: for the board's box
        // at (-10, -5) of 820 × 480, corner 3 sits at (810, 475).
        const bool right = corner % 2 == 1, bottom = corner >= 2;
        ornament->setScaleX(right ? -1 : 1);
        ornament->setScaleY(bottom ? -1 : 1);
        placeUntouchable(parent, ornament, right ? x + w : x, bottom ? y + h : y);
    }
}

void buildClaimBoard(engine::Sprite& panel, const std::string& titleImage) {
    placeUntouchable(panel, Scale9ImageFactory::getActivityFullBG(820, 480), -10, -5);
    // The top board is 120 high and starts at -125, so it ends at -5, just where the main frame
    // begins.
    placeUntouchable(panel, Scale9ImageFactory::getActivityFullBG(820, 120), -10, -125);
    addCornerOrnaments(panel, "act_BoardArrow_1", -10, -5, 820, 480);
    placeUntouchable(panel, Scale9ImageFactory::getActivityBrownBG(800, 385), 0, 55);
    placeUntouchable(panel, Scale9ImageFactory::getActivityBrownBG(278, 38), 268, 11);
    placeUntouchable(panel, TM::createImage(TM::ATLAS_MAIN_UI, "act_month_speLab2"), 290, 22);
    placeUntouchable(panel, TM::createImage(TM::ATLAS_MAIN_UI, titleImage), 360, 16);
}

ClaimRow::ClaimRow() {
    const auto bar = Scale9ImageFactory::getActivityTitleBarBG(W, H);
    // Without the bar's textures the row has no button; onTap and dispose therefore check _bgBtn
    // first.
    if (const auto looks = bar ? bar->textures() : nullptr) {
        _bgBtn = std::make_shared<Scale9ImageBtn>(W, H, looks, looks);
        addChild(_bgBtn);
    }
    addCornerOrnaments(*this, "act_BoardArrow_2", 0, 0, W, H);
}

void ClaimRow::onTap(std::function<void()> action) {
    if (!_bgBtn) return;
    // A row holds one action at a time: a new one replaces the old instead of running beside it.
    // The action must not be empty, since the tap calls it unchecked.
    if (_tapL.valid()) _bgBtn->removeEventListener(_tapL);
    _tapL = _bgBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                     [action = std::move(action)](engine::Event&) { action(); });
}

void ClaimRow::dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    if (_bgBtn && _tapL.valid()) _bgBtn->removeEventListener(_tapL);
    engine::Sprite::dispose();
}

void ClaimRow::addRewards(const std::vector<std::string>& tokens, double spacing) {
    constexpr double scale = 0.7;
    placeUntouchable(*this, Scale9ImageFactory::getActivityBrownBG(280, 58), 375, 26);
    auto rewards = RewardViews::getListViewByDropGroupItems(tokens, nullptr, spacing);
    rewards->setScale(scale);
    // The bounds are in the list's own unscaled coordinates, so they are multiplied by the scale
    // before use. The frame's middle is at 26 + 29 = 55: bounds from y 0 with a height of 80 put
    // the list at 55 - 28 = 27.
    const auto bounds = rewards->getBounds(rewards.get());
    placeUntouchable(*this, rewards, 390 - bounds.x * scale, 26 + 29 - (bounds.y + bounds.height / 2) * scale);
}

void ClaimRow::placeAtRight(const std::shared_ptr<engine::DisplayObject>& part) {
    // The null check has to come first because the part's size is read here. A part of 100 × 35
    // lands at (635, 40).
    if (part) placeUntouchable(*this, part, W - 50 - part->width(), (H - part->height()) / 2);
}

void ClaimRow::addTakeImages() {
    _getImage = TM::createImage(TM::ATLAS_MAIN_UI, "act_payReward_get");
    placeAtRight(_getImage);
    _alreadyGetImage = TM::createImage(TM::ATLAS_MAIN_UI, "act_payReward_got");
    // Both pictures share the right margin and the middle line, so a derived row switches state by
    // visibility alone.
    placeAtRight(_alreadyGetImage);
    if (_alreadyGetImage) _alreadyGetImage->setVisible(false);
}

void ClaimRow::setLocked(bool locked) {
    if (!locked) {
        setFilter(nullptr);
        return;
    }
    auto darken = std::make_shared<engine::ColorMatrixFilter>();
    // The filter takes the offset on a 0 to 255 scale: -0.3 becomes -76.5.
    darken->adjustBrightness(LOCKED_BRIGHTNESS * 255);
    setFilter(darken);
}

}  // namespace varnholt::detail
