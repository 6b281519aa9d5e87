/*
 * Lays the ten talents out as a tree by plain arithmetic and ties the selection to the detail
 * strip. spotOf is the one source of icon positions: buildIcons places the icons by it and
 * buildLines derives the joining bars from the same centres, so a moved icon takes its lines
 * along. A tap on an icon, or show with talent 1, ends in select, which moves the single selection
 * frame and refreshes the strip. hide disposes the panel, and dispose unhooks the icons before the
 * base class's dispose runs.
 */
#include "panelModules/wallTalent/WallTalentPanel.h"

#include <algorithm>

#include "data/gameConst/GameConstData.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/WallTalentSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/wallTalent/WallTalentDetailView.h"
#include "panelModules/wallTalent/WallTalentIcon.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

constexpr double kIcon = WallTalentIcon::SIZE;
constexpr double kCaptionH = 28;
constexpr double kCaptionBottom = 6;
constexpr double kColumnMargin = 30;
constexpr double kStripGap = 8;

// The icon's top-left corner in the tree frame, talent ids 1 to 10.
struct Spot {
    double x, y;
};

// Four columns of 213.5 and five gaps of 6 fill the tree's 884, so the columns start at 6, 225.5,
// 445 and 664.5.
double columnLeft(int column) { return WallTalentPanel::GAP + column * (WallTalentPanel::COLUMN_W + WallTalentPanel::GAP); }

Spot spotOf(int talentId) {
    const double h = WallTalentPanel::TREE_H;
    auto x = [](int column) { return columnLeft(column) + (WallTalentPanel::COLUMN_W - kIcon) / 2; };
    // Two icons leave 268 of the 408 height, split into three gaps of about 89.3: the rows start
    // at about 89.3 and 248.7.
    const double gap2 = (h - 2 * kIcon) / 3;
    // Four icons with a margin of 30 above and below leave 68, so five gaps of 13.6 and rows at
    // 43.6, 127.2, 210.8 and 294.4. The last icon ends at 364.4, just above the caption plate,
    // which starts at 374.
    const double gap3 = (h - 2 * kColumnMargin - 4 * kIcon) / 5;
    auto third = [&](int row) { return kColumnMargin + gap3 * (row + 1) + kIcon * row; };
    switch (talentId) {
        case 1: return {x(0), (h - kIcon) / 2};
        case 2: return {x(1), gap2};
        case 3: return {x(1), 2 * gap2 + kIcon};
        case 4: return {x(2), third(0)};
        case 5: return {x(2), third(1)};
        case 6: return {x(2), third(2)};
        case 7: return {x(2), third(3)};
        case 8: return {x(3), third(0)};
        case 9: return {x(3), third(1)};
        default: return {x(3), 2 * gap2 + kIcon};
    }
}

double centreY(int talentId) { return spotOf(talentId).y + kIcon / 2; }
double centreX(int talentId) { return spotOf(talentId).x + kIcon / 2; }

}  // namespace

WallTalentPanel::WallTalentPanel(const std::string& panelName) : AppPanel(panelName, true) {
    const double w = GameConstData::STAGE_WIDTH;
    _tree = std::make_shared<engine::Sprite>();
    _tree->setPos(treeX(), TREE_Y);
    addChild(_tree);
    if (auto frame = Scale9ImageFactory::getMyInfoFrame2(TREE_W, TREE_H)) {
        frame->setTouchable(false);
        _tree->addChild(frame);
    }
    // Children added later lie on top: the lines start at icon centres and rely on the icons,
    // added next, to cover their ends.
    buildLines();
    buildIcons();
    buildPlayerLvTips();
    _selection = Scale9ImageFactory::getWallTalentIconSelectedView();
    if (_selection) _selection->setTouchable(false);

    auto title = TM::createTitle("城墙工事");
    title->setPos((w - title->width()) / 2, TREE_Y - title->height() / 2);
    title->setTouchable(false);
    addChild(title);
    if (auto help = buildHelpBtn(*_tree, TREE_W - 8, 8)) help->setPos(TREE_W - help->width() - 8, 8);

    _detail = std::make_shared<WallTalentDetailView>();
    _detail->setPos((w - WallTalentDetailView::W) / 2, TREE_Y + TREE_H + kStripGap);
    addChild(_detail);
    if (_backBtn) addChild(_backBtn);
}

WallTalentPanel::~WallTalentPanel() = default;

double WallTalentPanel::treeX() const { return (GameConstData::STAGE_WIDTH - TREE_W) / 2.0; }

const std::shared_ptr<WallTalentIcon>& WallTalentPanel::icon(int talentId) const {
    // The getter returns a reference, so an id outside 1 to 10 needs a lasting null pointer to
    // refer to.
    static const std::shared_ptr<WallTalentIcon> none;
    return talentId >= 1 && talentId <= TALENT_COUNT ? _icons[static_cast<std::size_t>(talentId - 1)] : none;
}

void WallTalentPanel::buildIcons() {
    for (int id = 1; id <= TALENT_COUNT; ++id) {
        const auto i = static_cast<std::size_t>(id - 1);
        auto icon = std::make_shared<WallTalentIcon>(id, FRAME_QUALITY[i]);
        const auto spot = spotOf(id);
        icon->setPos(spot.x, spot.y);
        _tree->addChild(icon);
        _iconL[i] = icon->addEventListener(engine::DisplayEvent::TRIGGERED, [this, id](engine::Event&) { select(id); });
        _icons[i] = std::move(icon);
    }
}

void WallTalentPanel::buildLines() {
    auto bar = [this](double x, double y, double bw, double bh) {
        auto quad = std::make_shared<engine::Quad>(std::max(1.0, bw), std::max(1.0, bh), 0xFFFFFF);
        quad->setPos(x, y);
        quad->setTouchable(false);
        _tree->addChild(quad);
    };
    const double half = LINE_THICKNESS / 2;
    // From the icons of one column to the middle of the gap after it, down
    // that gap, and on to the icons of the next column.
    auto join = [&](std::initializer_list<int> from, std::initializer_list<int> to, int column) {
        // For column 0 the vertical runs at 225.5 - 3 = 222.5. Talent 1 sends a bar there from x
        // 112.75, and the extra half thickness takes it to 225, the far edge of the vertical, so
        // the corner has no notch.
        const double gapX = columnLeft(column + 1) - GAP / 2;
        double top = 1e9, bottom = -1e9;
        for (int id : from) {
            bar(centreX(id), centreY(id) - half, gapX - centreX(id) + half, LINE_THICKNESS);
            top = std::min(top, centreY(id));
            bottom = std::max(bottom, centreY(id));
        }
        for (int id : to) {
            bar(gapX - half, centreY(id) - half, centreX(id) - gapX + half, LINE_THICKNESS);
            top = std::min(top, centreY(id));
            bottom = std::max(bottom, centreY(id));
        }
        // Skipped when both ends share one height, as with 4 to 8 and 5 to 9, where the horizontal
        // bars already form a straight line. For 1 to 2 and 3 it spans centres 124.3 to 283.7,
        // plus half a thickness at each end.
        if (bottom > top) bar(gapX - half, top - half, LINE_THICKNESS, bottom - top + LINE_THICKNESS);
    };
    join({1}, {2, 3}, 0);
    join({2}, {4, 5}, 1);
    join({3}, {6, 7}, 1);
    join({4}, {8}, 2);
    join({5}, {9}, 2);
    join({6, 7}, {10}, 2);
}

void WallTalentPanel::buildPlayerLvTips() {
    // The first talent of each column; its required level stands for the whole column.
    const int firsts[] = {1, 2, 4, 8};
    for (int column = 0; column < 4; ++column) {
        auto tip = std::make_shared<engine::Sprite>();
        tip->setTouchable(false);
        if (auto plate = Scale9ImageFactory::getAlphaLabBG(static_cast<int>(COLUMN_W), static_cast<int>(kCaptionH)))
            tip->addChild(plate);
        const auto row = StaticData::getWallTalent(firsts[column]);
        auto lab = std::make_shared<GameLab>(static_cast<int>(COLUMN_W), static_cast<int>(kCaptionH),
                                             "主公" + std::to_string(row ? row->requireLevel() : 0) + "级解锁",
                                             TM::DEFAULT_FONT, 18, TM::COLOR_FONT, true, 0, TM::COLOR_BROWN);
        lab->setHAlign(engine::HAlign::CENTER);
        lab->setVAlign(engine::VAlign::CENTER);
        tip->addChild(lab);
        tip->setPos(columnLeft(column), TREE_H - kCaptionBottom - kCaptionH);
        _tree->addChild(tip);
        _captions[static_cast<std::size_t>(column)] = tip;
    }
}

void WallTalentPanel::show() {
    AppPanel::show();
    select(1);
}

void WallTalentPanel::select(int talentId) {
    const auto& target = icon(talentId);
    // An id without an icon leaves the old selection and strip as they are.
    if (!target || _disposed) return;
    _selected = talentId;
    if (_selection) {
        _selection->setPos((kIcon - _selection->width()) / 2, (kIcon - _selection->height()) / 2);
        // There is one frame for all ten icons, so adding it here takes it off the icon that held
        // it before.
        target->filterContainer()->addChildAt(_selection, 0);
    }
    _detail->updateView(talentId);
}

void WallTalentPanel::hide() { hideAndDispose(); }

void WallTalentPanel::onBack() {
    if (TutorialLogic::timeLock()) return;
    Q::setToLastState();
    TutorialLogic::showNextStep();
}

void WallTalentPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // The tap handlers capture the panel, so they go first. The frame sits inside an icon and is
    // detached before the base dispose.
    for (std::size_t i = 0; i < _icons.size(); ++i)
        if (_icons[i]) _icons[i]->removeEventListener(_iconL[i]);
    if (_selection) _selection->removeFromParent();
    _selection.reset();
    AppPanel::dispose();
}

}  // namespace varnholt
