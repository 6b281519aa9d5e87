/*
 * Runs the placement of heroes on the battle grid while the scene is paused. The add methods turn
 * hero data and level rows into DragSprite figures, all kept in _heroViewVec, which is also the
 * record of occupied cells. A touch is traced to its figure, the coloured square follows the
 * figure's next cell, and on release the drop rules either send it back or let it settle. show
 * pauses the battle and opens the popup; hide saves the record and ends in dispose, after which
 * the panel cannot be shown again.
 */
#include "inGame/ui/InGameSettingPanel.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/record/RecordInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "engine/skeleton/SkeletonClock.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/ui/DragSprite.h"
#include "inGame/view/role/ARoleView.h"
#include "inGame/view/role/MonsterView.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

constexpr int kColumns = 10;
constexpr int kRows = 7;
constexpr const char* kPlayBtn = "开始战斗";
constexpr const char* kTip = "拖拽武将字体效果";

// 0 stands for no battle data, and levelBlockCells and addNpcs treat it as a level without a row.
int levelId() { return GameSceneUtil::vo ? GameSceneUtil::vo->levelID : 0; }

// A whole number of a level-row list, or none for an entry that is not one.
bool readInt(const std::vector<std::string>& list, std::size_t i, int& out) {
    if (i >= list.size()) return false;
    const std::string& text = list[i];
    const auto* end = text.data() + text.size();
    // The whole text must be a number, so "12x", "7 " and an empty entry are refused. A refused
    // "12x" has still written 12 into out, so callers must not use out after a false result.
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

}  // namespace

InGameSettingPanel::InGameSettingPanel() {
    // Panel units are field units: the field stands right of the wide
    // screen's extra margin.
    setX(GameConstData::STAGE_WIDTH - GameConstData::INGAME_WIDTH);
}

InGameSettingPanel::~InGameSettingPanel() {
    // hide clears the handle, so this acts just for a panel destroyed while its frame handler is
    // still registered.
    if (_frameHandle.id != 0 && engine::Runtime::exists()) engine::Runtime::instance().removePhaseHandler(_frameHandle);
}

// Needs a shared_ptr that already owns the panel, so it cannot be called from the constructor;
// that is why the listeners are set up in buildCommonParts.
std::shared_ptr<InGameSettingPanel> InGameSettingPanel::self() {
    return std::static_pointer_cast<InGameSettingPanel>(shared_from_this());
}

// The limit is itself the last column allowed, since the checks refuse only columns greater than
// it.
int InGameSettingPanel::columnLimit() { return LevelConst::isRaid(GameSceneUtil::gameType()) ? RAID_COLUMN_LIMIT : COLUMN_LIMIT; }

int InGameSettingPanel::levelInt(const std::string& text, int fallback) {
    int value = 0;
    return readInt({text}, 0, value) ? value : fallback;
}

std::vector<std::pair<int, int>> InGameSettingPanel::cellsOf(const std::vector<std::string>& columns,
                                                             const std::vector<std::string>& rows, bool traceBad) {
    std::vector<std::pair<int, int>> cells;
    // Columns and rows are paired by index. With columns "3", "4" and rows "2", the second pair
    // has no row and is left out; surplus rows are ignored.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        int c = 0, r = 0;
        if (readInt(columns, i, c) && readInt(rows, i, r))
            cells.emplace_back(c, r);
        else if (traceBad)
            engine::trace("placement: level " + std::to_string(levelId()) + " has an unreadable block cell; left out");
    }
    return cells;
}

std::vector<std::pair<int, int>> InGameSettingPanel::levelBlockCells() {
    std::vector<std::pair<int, int>> cells;
    if (levelId() == 0) return cells;
    const auto row = StaticData::getSceneLevel(levelId());
    if (!row) return cells;
    // Asked at every move of a drag: the building of the blocks has traced
    // what it could not read.
    cells = cellsOf(row->stoneX(), row->stoneY(), false);
    const auto irons = cellsOf(row->ironX(), row->ironY(), false);
    cells.insert(cells.end(), irons.begin(), irons.end());
    return cells;
}

// Collects the level's stone and iron cells anew at each call, so nothing has to be refreshed when
// the level changes.
bool InGameSettingPanel::levelBlockOn(int column, int row) {
    const auto cells = levelBlockCells();
    return std::find(cells.begin(), cells.end(), std::pair{column, row}) != cells.end();
}

// ---- drop rules ----

bool InGameSettingPanel::checGridPosx(const DragSprite& figure) const { return figure.getNextGridx() > columnLimit(); }

bool InGameSettingPanel::checkHaveBlock(const DragSprite& figure) const {
    return levelBlockOn(figure.getNextGridx(), figure.getNextGridy());
}

// Compares the cell the dragged figure would take with the cells the others hold now. The figure
// is told apart by its hero data, so dropping it back on its own cell is not refused.
bool InGameSettingPanel::checkHavePersons(const DragSprite& figure) const {
    const int c = figure.getNextGridx(), r = figure.getNextGridy();
    return std::any_of(_heroViewVec.begin(), _heroViewVec.end(), [&](const auto& other) {
        return other->data != figure.data && other->getCurGridx() == c && other->getCurGridy() == r;
    });
}

// Each row has its own land edge in pixels. With an edge at 600, a cell whose x is 600 is still
// land and one at 601 is sea; a row without an edge counts as land.
bool InGameSettingPanel::isInSea(int column, int row) {
    if (!GameSceneUtil::vo || !GameSceneUtil::vo->isSeaBattle) return false;
    const auto& edges = GameFactory::landPixel;
    if (row < 0 || row >= static_cast<int>(edges.size())) return false;
    return MonsterFactory::getPosxByGridX(column) > edges[static_cast<std::size_t>(row)];
}

bool InGameSettingPanel::checkIsInSea(const DragSprite& figure) const {
    return isInSea(figure.getNextGridx(), figure.getNextGridy());
}

// Unlike checkHavePersons this leaves no figure out, so it suits a hero whose own figure is not in
// the list yet.
bool InGameSettingPanel::checkIsViewExit(int column, int row) const {
    return std::any_of(_heroViewVec.begin(), _heroViewVec.end(), [&](const auto& figure) {
        return figure->getCurGridx() == column && figure->getCurGridy() == row;
    });
}

// One broken rule is enough to refuse. The same test colours the square during the drag and
// decides the drop, so the two agree.
bool InGameSettingPanel::isRefused(const DragSprite& figure) const {
    return checGridPosx(figure) || blockAt(figure) || checkHavePersons(figure) || checkIsInSea(figure) ||
           figure.checkOnWall();
}

// ---- building ----

bool InGameSettingPanel::cellAllowedForNewHero(int column, int row) const {
    // The counterpart of isRefused for a bare cell, used before a figure has a position. A new
    // drop rule usually has to be added in both places.
    return !checkIsViewExit(column, row) && !isInSea(column, row) && column <= columnLimit() &&
           !levelBlockOn(column, row);
}

std::shared_ptr<DragSprite> InGameSettingPanel::addNewHero(const std::shared_ptr<HeroInfo>& hero, bool isAssist) {
    if (!hero) return nullptr;
    auto figure = std::make_shared<DragSprite>(hero, false, isAssist);
    // Clamped first, because the walk below assumes it starts inside the grid: a stored cell (12,
    // -1) becomes (9, 0).
    int column = std::clamp(hero->inGamePosX, 0, kColumns - 1);
    int row = std::clamp(hero->inGamePosY, 0, kRows - 1);
    if (column != hero->inGamePosX || row != hero->inGamePosY)
        engine::trace("placement: hero " + std::to_string(hero->sid()) + " had the cell (" +
                      std::to_string(hero->inGamePosX) + ", " + std::to_string(hero->inGamePosY) +
                      ") outside the grid; held within it");
    const int storedColumn = column, storedRow = row;
    int walked = 0;
    // Walks down the column, then on to the top of the next one, and from the last column back to
    // the first. From a taken (2, 6) it tries (3, 0), then (3, 1). The step count ends the walk
    // when no cell is allowed.
    while (walked < GRID_CELLS && !cellAllowedForNewHero(column, row)) {
        ++walked;
        if (++row >= kRows) {
            row = 0;
            if (++column >= kColumns) column = 0;
        }
    }
    if (walked == GRID_CELLS) {
        engine::trace("placement: no free cell allowed for hero " + std::to_string(hero->sid()) +
                      "; it keeps its cell (" + std::to_string(storedColumn) + ", " + std::to_string(storedRow) + ")");
        column = storedColumn;
        row = storedRow;
    }
    // The cell found goes back into the hero's data, so that data and figure name the same cell
    // even when the hero was moved.
    hero->inGamePosX = column;
    hero->inGamePosY = row;
    figure->setOrgPos(column, row);
    addFigure(figure);
    return figure;
}

void InGameSettingPanel::addFigure(const std::shared_ptr<DragSprite>& figure) {
    addChild(figure);
    _heroViewVec.push_back(figure);
}

void InGameSettingPanel::addControl(const std::shared_ptr<engine::DisplayObject>& control) {
    if (!control) return;
    addChild(control);
    _controls.push_back(control);
}

// Sorting the children by y can put figures over the button and the tip; adding these again brings
// them to the front. A control that has left the panel is not brought back.
void InGameSettingPanel::raiseControls() {
    for (const auto& control : _controls)
        if (control->parent() == this) addChild(control);
}

// Whole-number division gives one grade per ten levels: 51 to 60 give 10/10 to 19/10, both 1, and
// 90 gives 49/10 = 4. The tests above it take the levels up to 50 and beyond 90.
int InGameSettingPanel::npcGradeOf(int level) {
    if (level <= 50) return 0;
    if (level > 90) return 5;
    return (level - 41) / 10;
}

void InGameSettingPanel::addLineUp() {
    // Order matters: a figure already added keeps its cell, and a later hero with the same stored
    // cell walks on. The assisting hero comes last and so gives way to the player's own.
    if (const auto& data = GameSceneUtil::myInfoDatas)
        for (const auto& hero : data->workingHeroList()) addNewHero(hero);
    if (const auto& vo = GameSceneUtil::vo; vo && vo->assistInfo && vo->assistInfo->mainHero)
        addNewHero(vo->assistInfo->mainHero, true);
}

void InGameSettingPanel::storeAssistCell(int column, int row) {
    const auto& vo = GameSceneUtil::vo;
    if (!vo || !vo->assistInfo || !vo->assistInfo->mainHero) return;
    vo->assistInfo->mainHero->inGamePosX = column;
    vo->assistInfo->mainHero->inGamePosY = row;
}

void InGameSettingPanel::addNpcs() {
    const auto& vo = GameSceneUtil::vo;
    if (!vo || vo->levelID == 0 || vo->getLevelWinCondi() != LevelConst::WIN_COND_PROTECED) return;
    const auto level = StaticData::getSceneLevel(vo->levelID);
    if (!level) return;
    for (std::size_t i = 0; i < level->npcHeroId().size(); ++i) {
        int heroId = 0, npcLevel = 1, column = 0, row = 0;
        if (!readInt(level->npcHeroId(), i, heroId) || !readInt(level->npcX(), i, column) ||
            !readInt(level->npcY(), i, row)) {
            engine::trace("placement: level " + std::to_string(vo->levelID) + " has an unreadable character to protect (" +
                          std::to_string(i) + "); left out");
            continue;
        }
        // Set again on failure because readInt may have left a partly read number behind. A bad
        // level costs only the level, while a bad id, column or row drops the character.
        if (!readInt(level->npcLevel(), i, npcLevel)) npcLevel = 1;
        column = std::clamp(column, 0, kColumns - 1);
        row = std::clamp(row, 0, kRows - 1);
        auto hero = std::make_shared<HeroInfo>(heroId, 0);
        hero->setGrade(npcGradeOf(npcLevel));
        hero->forceNpcLevel(npcLevel);
        // Looks only downwards in the given column: if (3, 2) is taken, (3, 3) is tried next.
        // Without a free cell the character shares its original one, since its column is fixed by
        // the level.
        int free = row;
        while (free < kRows && checkIsViewExit(column, free)) ++free;
        if (free >= kRows) {
            engine::trace("placement: column " + std::to_string(column) + " is full below row " + std::to_string(row) +
                          "; the character to protect keeps its cell");
            free = row;
        }
        auto figure = std::make_shared<DragSprite>(hero, true, false);
        figure->setOrgPos(column, free);
        // It cannot be picked up, but as it is in _heroViewVec its cell still counts as occupied
        // for the heroes.
        figure->setTouchable(false);
        addFigure(figure);
    }
}

void InGameSettingPanel::addRaidBoss() {
    if (!LevelConst::isRaid(GameSceneUtil::gameType())) return;
    _raidArea = std::make_shared<engine::Quad>(280, 490, 0xFF0000);
    _raidArea->setAlpha(0.4);
    _raidArea->setPos(591, 125);
    _raidArea->setTouchable(false);
    addChild(_raidArea);
    _raidBand = std::make_shared<engine::Quad>(210, 70, 0x888888);
    _raidBand->setPos(591, 475);
    _raidBand->setTouchable(false);
    addChild(_raidBand);
    const int heroId = GameSceneUtil::gameType() == LevelConst::TYPE_RAID_BOSS ? 9999 : 9999999;
    // A still figure: its clips and armature are on the battle's clocks,
    // which stand while the panel is open.
    _raidBoss = ARoleView::create<RaidBossView>(heroId);
    auto display = _raidBoss->displayObject();
    display->setPos(GameConstData::WALL_POS_X + 520, MonsterFactory::getPosyByGridY(5));
    display->setTouchable(false);
    _raidBoss->showAnimation(RoleState::IDLE);
    _raidBoss->play();
    _raidBoss->hideHPBar();
    addChild(display);
}

void InGameSettingPanel::buildCommonParts() {
    // The panel is shifted right, so its x is taken off again to centre the button and the tip on
    // the whole stage.
    const double offset = x();
    if (auto btn = TextureManager::createGameBtn(TextureManager::ATLAS_INGAME, kPlayBtn)) {
        btn->setPos(GameConstData::STAGE_WIDTH / 2.0 - btn->width() / 2 - offset,
                    GameConstData::STAGE_HEIGHT - btn->height() - 12);
        // The listener holds the panel weakly: a shared pointer would form a cycle, since the
        // panel keeps the button that keeps the listener.
        std::weak_ptr<InGameSettingPanel> weak = self();
        _playHandle = btn->addEventListener(engine::DisplayEvent::TRIGGERED, [weak](engine::Event&) {
            if (auto panel = weak.lock()) panel->playTheGame();
        });
        addControl(btn);
        _playBtn = btn;
    }
    _tip = TextureManager::createMovieClip(TextureManager::ATLAS_INGAME, kTip, 24, false, false);
    if (_tip) {
        _tip->setPivotX(_tip->width() / 2);
        _tip->setPos(GameConstData::STAGE_WIDTH / 2.0 - offset, 20);
        _tip->setTouchable(false);
        addControl(_tip);
    }
    // Not added to the panel here. show puts it at the bottom of the scene container, so it lies
    // beneath the figures, and both hide and dispose must remove it from there.
    _selectedRect = std::make_shared<engine::Quad>(GameConstData::POS_INTER, GameConstData::POS_INTER, COLOR_ALLOWED);
    _selectedRect->setAlpha(0.7);
    _selectedRect->setTouchable(false);
    _selectedRect->setVisible(false);
    std::weak_ptr<InGameSettingPanel> weak = self();
    _touchHandle = addEventListener(engine::DisplayEvent::TOUCH, [weak](engine::Event& event) {
        if (auto panel = weak.lock()) panel->onTouch(event);
    });
}

// ---- drag feedback ----

void InGameSettingPanel::setRectPos(const DragSprite& figure) {
    if (!_selectedRect) return;
    // A cell's x is counted from its left edge but its y from its centre, hence the half cell
    // taken off in y alone. The extra 1 px shifts the square off the grid line.
    _selectedRect->setPos(GameConstData::WALL_POS_X + GameConstData::POS_INTER * figure.getNextGridx() + 1,
                          GameConstData::POS_OFFSET_Y - GameConstData::POS_INTER_HALF +
                              GameConstData::POS_INTER * figure.getNextGridy() + 1);
}

void InGameSettingPanel::checkMove(const DragSprite& figure) {
    if (_selectedRect) _selectedRect->setColor(isRefused(figure) ? COLOR_REFUSED : COLOR_ALLOWED);
}

// Figures lower on the field are drawn over those behind them. The sort is stable, so children
// with equal y keep their order, and the vector keeps them alive while the container is empty.
void InGameSettingPanel::swapDepthAll(engine::DisplayObjectContainer& container) {
    std::vector<std::shared_ptr<engine::DisplayObject>> children;
    for (int i = 0; i < container.numChildren(); ++i) children.push_back(container.getChildAt(i));
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    container.removeChildren(0, -1, false);
    for (const auto& child : children) container.addChild(child);
}

// The touched object may be a picture deep inside a figure, so this climbs the parents until it
// meets one. A touch on a button or the bare panel gives null.
std::shared_ptr<DragSprite> InGameSettingPanel::figureOf(const engine::DisplayObject* target) const {
    for (const auto* at = target; at; at = at->parent()) {
        for (const auto& figure : _heroViewVec)
            if (figure.get() == at) return figure;
    }
    return nullptr;
}

void InGameSettingPanel::onTouch(engine::Event& event) {
    auto* touchEvent = dynamic_cast<engine::TouchEvent*>(&event);
    if (!touchEvent) return;
    auto figure = figureOf(dynamic_cast<const engine::DisplayObject*>(event.target()));
    if (!figure) return;
    auto touch = touchEvent->getTouch(this);
    if (!touch) return;
    // Hold the panel: a hook may close it.
    auto keep = self();
    const std::string phase = touch->phase();
    if (phase == engine::TouchPhase::BEGAN) {
        mouseDown = true;
        _dragged = figure;
        figure->startToDrag(*touch);
        setRectPos(*figure);
        if (_selectedRect) _selectedRect->setVisible(true);
        onDragBegan(*figure);
    } else if (phase == engine::TouchPhase::MOVED) {
        // A move or release counts only for the figure the drag began with, so a second touch on
        // another figure cannot move or drop it.
        if (!mouseDown || figure != _dragged) return;
        figure->draging(*touch);
        setRectPos(*figure);
        checkMove(*figure);
    } else if (phase == engine::TouchPhase::ENDED) {
        if (!mouseDown || figure != _dragged) return;
        // The drag state is cleared before the hook runs, so a hook that closes the panel leaves
        // no drag half open.
        mouseDown = false;
        _dragged.reset();
        if (_selectedRect) _selectedRect->setVisible(false);
        // When the hook returns false, the drop rules and the settling below are skipped.
        if (!onDragEnded(*figure)) return;
        if (isRefused(*figure)) {
            figure->returnToPrePos();
            return;
        }
        figure->offsetPos();
        swapDepthAll(*this);
        raiseControls();
    }
}

// ---- lifecycle ----

void InGameSettingPanel::show() {
    // _shown stops a second call from pausing and registering again, and _disposed refuses a panel
    // that has been closed.
    if (_shown || _disposed) return;
    _shown = true;
    GameFactory::showLine(true);
    GameFactory::pause();
    if (auto scene = GameFactory::gameScene) scene->visibeInGameScene(false);
    PopupManager::show(self(), false, false, false);
    if (_selectedRect && GameFactory::sceneContainer) GameFactory::sceneContainer->addChildAt(_selectedRect, 0);
    // The battle's clocks stand while paused, so the panel advances the shared skeleton clock
    // itself at each frame. The test of the id prevents a second handler, which would have no
    // handle to remove it by.
    if (engine::Runtime::exists() && _frameHandle.id == 0) {
        engine::SkeletonClock::shared().advanceSinceLast();
        _frameHandle = engine::Runtime::instance().addPhaseHandler(
            engine::FramePhase::EnterFrame, [](double) { engine::SkeletonClock::shared().advanceSinceLast(); });
    }
}

void InGameSettingPanel::hide() {
    if (_disposed) return;
    // Closing the popup may release the last other owner, so this reference keeps the panel alive
    // through the steps below.
    auto keep = self();
    _shown = false;
    GameFactory::showLine(false);
    PopupManager::hide(keep);
    if (_selectedRect && _selectedRect->parent()) _selectedRect->parent()->removeChild(_selectedRect.get());
    if (_tip) engine::Stage::juggler().remove(_tip);
    RecordInfo::saveRecordData();
    if (_frameHandle.id != 0 && engine::Runtime::exists()) engine::Runtime::instance().removePhaseHandler(_frameHandle);
    _frameHandle = {};
    dispose();
}

void InGameSettingPanel::dispose() {
    if (_disposed) return;
    // Set before anything is torn down, so a dispose called again from one of these steps returns
    // at once.
    _disposed = true;
    if (_tip) engine::Stage::juggler().remove(_tip);
    if (_playBtn) _playBtn->removeEventListener(_playHandle);
    removeEventListener(_touchHandle);
    for (const auto& figure : _heroViewVec) {
        // Figures are taken out and disposed one by one, so the base class no longer finds them
        // among its children.
        if (figure->parent() == this) removeChild(figure.get());
        figure->dispose();
    }
    _heroViewVec.clear();
    _dragged.reset();
    _controls.clear();
    if (_raidBoss) _raidBoss->dispose();
    _raidBoss.reset();
    if (_selectedRect && _selectedRect->parent()) _selectedRect->parent()->removeChild(_selectedRect.get());
    _selectedRect.reset();
    // Last, because the steps above still need the panel's children and listeners.
    engine::Sprite::dispose();
}

}  // namespace varnholt
