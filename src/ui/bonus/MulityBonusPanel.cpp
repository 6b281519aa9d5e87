/*
 * Lays out one or two lists of rewards as grids of BonusSprite cells on a fixed band and adds glow
 * clips to the cells that ask for them. The constructor does all the layout; show() and hide()
 * handle the dimming, the sound and the tutorial. The clips of both lists are gathered in _glows,
 * so that dispose() can take them off the juggler.
 */
#include "ui/bonus/MulityBonusPanel.h"

#include <algorithm>
#include <numbers>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/utils/Random.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/BonusSprite.h"

namespace varnholt {

namespace {
using TM = TextureManager;
// With cells 70 wide, a full row measures 5 × 70 + 4 × 40 = 510 and fits the band of 668 with 79
// left on each side.
constexpr double kCellGap = 40;
constexpr double kRowGap = 25;
}  // namespace

MulityBonusPanel::MulityBonusPanel(const BonusList& list, const std::optional<BonusList>& extra,
                                   const std::string& title)
    : _title(title.empty() ? "恭喜主公获得" : title) {
    // The band takes touches, so a tap on the popup never reaches the dimming.
    auto frame = Scale9ImageFactory::getInGameAlphaBG(W, H);
    frame->setTouchable(true);
    addChild(frame);

    auto grid = buildGrid(list, _cells);
    if (!extra) {
        grid->setPos((W - grid->width()) / 2, (H - grid->height()) / 2);
    } else {
        // Two lists share the band: the first grid is centred on y 125, the label on 200 and the
        // second grid on 325.
        grid->setPos((W - grid->width()) / 2, (200 - grid->height()) / 2 + 25);
        auto lab = TM::createCommonLab(200, 30, 24, "额外获得");
        lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        lab->setPos((W - lab->width()) / 2, (H - lab->height()) / 2);
        addChild(lab);
        _extraLabel = lab;
    }
    addChild(grid);
    // Comes after the grid has been measured and placed, since a clip larger than its icon would
    // widen the cell and shift the layout.
    placeGlows(_cells);
    if (extra) {
        auto extraGrid = buildGrid(*extra, _extraCells);
        extraGrid->setPos((W - extraGrid->width()) / 2, (200 - extraGrid->height()) / 2 + 225);
        addChild(extraGrid);
        placeGlows(_extraCells);
    }

    auto plate = TM::createTitle(_title);
    plate->setPos((W - plate->width()) / 2, -plate->height() / 2);
    addChild(plate);

    detail::addSpinningGlow(*this, W / 2.0, height() / 2);

    auto tip = TM::getClickContinueView2();
    tip->setPos((W - tip->width()) / 2, height() + 15);
    addChild(tip);

    addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE, [this](engine::Event& e) {
        if (e.target() == this) _mask.restore();
    });
}

MulityBonusPanel::~MulityBonusPanel() = default;

// Appends the cells to out but indexes it from 0, so out must be empty on entry. Entries past
// MAX_CELLS are dropped: 12 rewards give 10 cells. Seven give rows of five and two, the second
// starting at the left edge. An empty list gives an empty grid.
std::shared_ptr<engine::Sprite> MulityBonusPanel::buildGrid(const BonusList& list,
                                                            std::vector<std::shared_ptr<BonusSprite>>& out) {
    auto grid = std::make_shared<engine::Sprite>();
    const std::size_t n = std::min<std::size_t>(list.size(), MAX_CELLS);
    for (std::size_t i = 0; i < n; ++i) out.push_back(std::make_shared<BonusSprite>(list[i]));
    double y = 0;
    for (std::size_t row = 0; row * PER_ROW < n; ++row) {
        const std::size_t end = std::min(n, (row + 1) * PER_ROW);
        double rowH = 0;
        // The tallest cell must be known before any is placed, because each is centred in the
        // row's height: 120 in a row of 126 moves down by 3.
        for (std::size_t i = row * PER_ROW; i < end; ++i) rowH = std::max(rowH, out[i]->height());
        double x = 0;
        for (std::size_t i = row * PER_ROW; i < end; ++i) {
            out[i]->setPos(x, y + (rowH - out[i]->height()) / 2);
            grid->addChild(out[i]);
            x += out[i]->width() + kCellGap;
        }
        y += rowH + kRowGap;
    }
    return grid;
}

void MulityBonusPanel::placeGlows(const std::vector<std::shared_ptr<BonusSprite>>& cells) {
    for (const auto& cell : cells) {
        if (!cell->showEffect) continue;
        auto clip = TM::createMovieClip(TM::ATLAS_MAIN_UI, "bonusIconEffect_view_", 24);
        if (!clip) continue;
        // A random starting frame keeps neighbouring glows from running in step.
        clip->setCurrentFrame(Random::integer(clip->numFrames()));
        const auto& icon = cell->icon();
        // Cell coordinates, as the clip becomes a child of the cell and moves with it.
        clip->setPos(icon->x() + (icon->width() - clip->width()) / 2, icon->y() + (icon->height() - clip->height()) / 2);
        clip->setTouchable(false);
        cell->addChild(clip);
        _glows.push_back(clip);
    }
}

void MulityBonusPanel::show() {
    GameSound::playFX("open.wav");
    _mask.raise(0.8);
    MaskClickHidePopup::show();
    detail::addTitleFlower(*this, W);
}

void MulityBonusPanel::hide() {
    // Lowered before the base class closes the popup; the tutorial moves on only after that.
    _mask.restore();
    MaskClickHidePopup::hide();
    TutorialLogic::showNextStep();
}

void MulityBonusPanel::dispose() {
    // The juggler could otherwise hold and advance the clips after the popup is gone. Once
    // disposed, the panel reports empty cell and glow lists.
    for (const auto& clip : _glows) engine::Stage::juggler().remove(clip);
    _glows.clear();
    _cells.clear();
    _extraCells.clear();
    MaskClickHidePopup::dispose();
}

}  // namespace varnholt
