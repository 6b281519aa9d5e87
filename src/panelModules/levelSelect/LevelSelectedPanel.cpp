/*
 * Lays out the chapter panel once in the constructor and fills it when initData brings the
 * chapter. Each tab change passes through setIndex, which rebuilds the grid, selects a default
 * level and refreshes the progress line and the fold-out box. A tap on a cell goes to selectLevel,
 * which passes the level to the detail on the right and marks the cell. The chosen tab in _index
 * decides which level list, progress pointer and difficulty the other methods use, so it is set
 * before they run. Leaving through hide stores chapter and tab in statics for the next entry.
 */
#include "panelModules/levelSelect/LevelSelectedPanel.h"

#include <charconv>
#include <cmath>

#include "data/gameConst/GameConstData.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneSDS.h"
#include "engine/controls/Scale3Image.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/levelSelect/LevelAllContainer.h"
#include "panelModules/levelSelect/LevelDetailContainer.h"
#include "panelModules/levelSelect/LevelSelectedItem.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/DisplayUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameUtils.h"
#include "utils/SceneLevelUtil.h"

namespace varnholt {

namespace {

using Q = QelPanelManager;
using TM = TextureManager;

const char* const kWho = "[chapter panel]";
constexpr double kTitleY = 92;
constexpr double kTitleWidth = 380;
constexpr double kTabY = 150;
constexpr int kTabWidth = 160;
constexpr int kTabHeight = 50;
constexpr double kLineY = 204;
constexpr double kProgressY = 212;
constexpr double kBoxY = 250;
constexpr double kGridX = 27;
constexpr std::uint32_t kLineColor = 0x7A4A24;
constexpr double kHalf = 480;

std::shared_ptr<engine::Quad> line(double w, double h, double x, double y) {
    auto quad = TM::createQuad(static_cast<int>(w), static_cast<int>(h), kLineColor);
    quad->setPos(x, y);
    return quad;
}

std::shared_ptr<engine::Image> art(const std::string& name) {
    auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, name, kWho);
    // Null when the picture is not loaded; callers test for it and leave the decoration out.
    if (!texture) return nullptr;
    auto image = std::make_shared<engine::Image>(std::move(texture));
    image->setTouchable(false);
    return image;
}

std::shared_ptr<LabBtn> tabBtn(const std::string& text) {
    return std::make_shared<LabBtn>(TM::DEFAULT_FONT, text, 24, LevelSelectedPanel::TAB_OTHER_COLOR, kTabWidth,
                                    kTabHeight, Scale9ImageFactory::getIndexBtnUpTexture(),
                                    Scale9ImageFactory::getIndexBtnDownTexture(), false);
}

void styleTab(LabBtn& tab, bool chosen) {
    tab.setSelected(chosen);
    // The selected state changes even for a tab without a label; only the colour and glow need
    // one. A null filter takes the glow off again.
    if (!tab.lab()) return;
    tab.lab()->setColor(chosen ? LevelSelectedPanel::TAB_CHOSEN_COLOR : LevelSelectedPanel::TAB_OTHER_COLOR);
    tab.lab()->setFilter(chosen ? std::make_shared<engine::GlowFilter>(LevelSelectedPanel::TAB_CHOSEN_GLOW, 1, 2, 2, 100)
                                : nullptr);
}

}  // namespace

LevelSelectedPanel::LevelSelectedPanel(std::string moduleName) : AppPanel(std::move(moduleName), true) { buildView(); }

LevelSelectedPanel::~LevelSelectedPanel() = default;

void LevelSelectedPanel::buildView() {
    // Both margins are cut to whole pixels: a getDetalX() of 61 gives 30 for the left half and 91
    // for the right.
    _leftX = std::trunc(GameConstData::getDetalX() / 2.0);
    const double rightX = std::trunc(GameConstData::getDetalX() * 1.5);
    const double lx = _leftX;

    // Title between two mirrored flowers.
    if (auto banner = Scale9ImageFactory::getLevelTitleImageBG(static_cast<int>(kTitleWidth))) {
        banner->setPos(lx + kHalf / 2 - kTitleWidth / 2, kTitleY - 8);
        addChild(banner);
    }
    _titleLab = TM::createTitleLab(26);
    _titleLab->setAutoSize(engine::TextFieldAutoSize::None);
    _titleLab->setWidth(kTitleWidth - 80);
    _titleLab->setHeight(40);
    _titleLab->setHAlign("center");
    _titleLab->setPos(lx + kHalf / 2 - (kTitleWidth - 80) / 2, kTitleY);
    _titleLab->setTouchable(false);
    addChild(_titleLab);
    if (auto left = art("标题花纹")) {
        left->setPos(lx + kHalf / 2 - kTitleWidth / 2 + 2, kTitleY);
        addChild(left);
    }
    if (auto right = art("标题花纹")) {
        // A negative scale draws to the left of x, so the x set next is the flower's right edge, 2
        // px inside the title's right end.
        right->setScaleX(-1);
        right->setPos(lx + kHalf / 2 + kTitleWidth / 2 - 2, kTitleY);
        addChild(right);
    }

    // The tabs over a double line.
    _normalTab = tabBtn("普通难度");
    _normalTab->setPos(lx + 60, kTabY);
    // The handler holds a bare this, so dispose takes the listener off again; the hard tab and the
    // arrow do the same.
    _normalListener = _normalTab->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { setIndex(0); });
    addChild(_normalTab);
    _hardTab = tabBtn("挑战难度");
    _hardTab->setPos(lx + 260, kTabY);
    _hardListener = _hardTab->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { setIndex(1); });
    addChild(_hardTab);
    _hardLock = art("bigLock");
    if (_hardLock) {
        // Scaled before it is placed, as the position is worked out from width().
        _hardLock->setScale(0.5);
        _hardLock->setPos(lx + 260 + kTabWidth - _hardLock->width() - 4, kTabY - 10);
        addChild(_hardLock);
    }
    addChild(line(kHalf - 40, 2, lx + 20, kLineY));
    addChild(line(kHalf - 40, 2, lx + 20, kLineY + 4));

    // The progress line with the fold-out arrow.
    _progressLab = std::make_shared<GameLab>(190, 30, "", TM::DEFAULT_FONT, 20, TM::COLOR_BROWN2);
    _progressLab->setPos(lx + 26, kProgressY + 4);
    _progressLab->setTouchable(false);
    addChild(_progressLab);
    _progressStar = art("星0");
    if (_progressStar) {
        _progressStar->setPos(lx + 226, kProgressY + 6);
        addChild(_progressStar);
    }
    _starLab = std::make_shared<GameLab>(100, 30, "", TM::DEFAULT_FONT, 20, TM::COLOR_BROWN2);
    _starLab->setPos(lx + 252, kProgressY + 4);
    _starLab->setTouchable(false);
    addChild(_starLab);
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "隐藏开启箭头", kWho)) {
        _arrowBtn = std::make_shared<GameBtn>(std::move(texture));
        _arrowBtn->setPos(lx + kHalf - 30 - _arrowBtn->width(), kProgressY);
        _arrowListener = _arrowBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { toggleBox(); });
        addChild(_arrowBtn);
    }

    _box = std::make_shared<LevelAllContainer>();
    _box->setPos(lx + 20, kBoxY);
    _box->setVisible(false);
    addChild(_box);

    _scroller = std::make_shared<engine::ScrollContainer>();
    _scroller->setHorizontalScrollPolicy(engine::ScrollPolicy::OFF);
    _gridContent = std::make_shared<engine::Sprite>();
    _scroller->addChild(_gridContent);
    addChild(_scroller);
    // Needs _leftX and _scroller to be set already; the box starts closed, so the grid gets its
    // tall layout.
    layoutGrid();

    // The double line between the halves.
    const double mid = GameConstData::STAGE_WIDTH / 2.0;
    addChild(line(2, 560, mid - 3, 72));
    addChild(line(2, 560, mid + 1, 72));

    _detail = std::make_shared<LevelDetailContainer>();
    _detail->setPos(DETAIL_X + rightX, 0);
    // Hidden until selectLevel has a level to show, so no empty detail appears for a chapter
    // without levels.
    _detail->setVisible(false);
    addChild(_detail);

    // Moved to the last child index, so that nothing added above covers the back button.
    if (_backBtn) setChildIndex(_backBtn.get(), numChildren() - 1);
}

void LevelSelectedPanel::layoutGrid() {
    const double y = _boxOpen ? kBoxY + LevelAllContainer::HEIGHT + 6 : kBoxY;
    // Five cells of 80 px, four gaps of 6 and 6 px to spare: 400 + 24 + 6 = 430.
    const double width = COLUMNS * 80 + (COLUMNS - 1) * GRID_GAP + 6;
    _scroller->setPos(_leftX + kGridX, y);
    // The open box pushes the grid down, so its visible height shrinks from 360 to 160 and the
    // rest is reached by scrolling.
    _scroller->setSize(width, _boxOpen ? GRID_OPEN_HEIGHT : GRID_CLOSED_HEIGHT);
}

void LevelSelectedPanel::initData(const std::any& data) {
    // The pointer form of any_cast yields null for empty data or another type instead of throwing,
    // which leads to the fallback to chapter 1.
    const auto* d = std::any_cast<LevelSelectedStateData>(&data);
    if (!d) engine::trace(std::string(kWho) + " entered without a chapter; chapter 1 is shown");
    _sceneId = d ? d->sceneID : 1;
    LoadingSpinner::hide();
    // A chapter missing from the tables leaves _scene null; the level list is then empty and the
    // hard tab closed.
    _scene = StaticData::hasRow("scene", _sceneId) ? StaticData::getScene(_sceneId) : nullptr;
    if (!_scene) engine::trace(std::string(kWho) + " chapter " + std::to_string(_sceneId) + " is not in the tables");
    _hardEnabled = _scene && _scene->hEnable() && GameUtils::myInfo().curHSceneId >= _sceneId;
    if (_hardLock) _hardLock->setVisible(!_hardEnabled);

    const std::string name = _scene && _scene->name() ? *_scene->name() : "";
    _titleLab->setText("第" + DisplayUtils::formatCNNum(_sceneId) + "章  " + name);
    // Reset so that setIndex does not take the same tab for no change and skip building the grid
    // for the new chapter.
    _index = -1;
    setIndex(_sceneId == lastSceneId && lastIndex != -1 ? lastIndex : 0);
    // Must follow setIndex, because item() searches the grid just built. A level that is not in
    // the shown tab is ignored and the default selection stays.
    if (d && d->levelID != 0 && item(d->levelID)) selectLevel(d->levelID);

    TutorialLogic::showNextStep();
    // Read after showNextStep, so the policy follows the tutorial's state after that call. While
    // the tutorial runs the grid cannot be scrolled vertically.
    _scroller->setVerticalScrollPolicy(TutorialLogic::isInTutorial() ? engine::ScrollPolicy::OFF
                                                                     : engine::ScrollPolicy::AUTO);
}

void LevelSelectedPanel::setIndex(int index) {
    if (index == _index) return;
    if (index == 1 && !_hardEnabled) {
        // Three reasons in turn: the chapter has no hard mode, or chapter 3, say, asks for normal
        // chapter 3 and hard chapter 2, while chapter 1 has no earlier chapter to name.
        if (!_scene || !_scene->hEnable()) TextAlert::showTextTips("关卡暂未开启");
        else if (_sceneId > 1)
            TextAlert::showTextTips("需通关普通难度第" + DisplayUtils::formatCNNum(_sceneId) + "章和挑战难度第" +
                                    DisplayUtils::formatCNNum(_sceneId - 1) + "章");
        else TextAlert::showTextTips("需通关普通难度第" + DisplayUtils::formatCNNum(1) + "章");
        return;
    }
    // Stored first, since all the calls below read it; the grid must also exist before
    // selectDefault looks for a level in it. Any index other than 1 becomes the normal tab.
    _index = index == 1 ? 1 : 0;
    updateTabs();
    buildGrid();
    selectDefault();
    updateProgress();
    _box->update(_sceneId, _index == 1);
}

void LevelSelectedPanel::updateTabs() {
    styleTab(*_normalTab, _index == 0);
    styleTab(*_hardTab, _index == 1);
}

const std::vector<std::string>& LevelSelectedPanel::levelList() const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<std::string> none;
    return _scene ? SceneLevelUtil::getSceneLevelsByCurSceneDiffculty(*_scene, _index == 1) : none;
}

void LevelSelectedPanel::clearGrid() {
    // _items and _itemListeners run in parallel: entry i of one belongs to entry i of the other,
    // so both are filled and cleared together.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        _items[i]->removeEventListener(_itemListeners[i]);
        _items[i]->removeFromParent(true);
    }
    _items.clear();
    _itemListeners.clear();
}

void LevelSelectedPanel::buildGrid() {
    clearGrid();
    _selectedLevel = 0;
    int position = 0;
    for (const auto& text : levelList()) {
        int id = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole text must be a number: "101a" would parse as 101 but stop before the end, so
        // it is left out.
        if (ec != std::errc() || end != text.data() + text.size()) {
            engine::trace(std::string(kWho) + " chapter " + std::to_string(_sceneId) + " lists \"" + text +
                          "\", which is no level id; left out");
            continue;
        }
        auto cell = std::make_shared<LevelSelectedItem>(id, _index == 1);
        // position counts only the cells built, so a skipped entry leaves no hole. Position 7 is
        // column 2 of row 1, at x 172 with cells 80 px wide.
        cell->setPos((cell->width() + GRID_GAP) * (position % COLUMNS), (cell->height() + GRID_GAP) * (position / COLUMNS));
        // The id is captured by value, because the loop variable is gone by the time of the tap.
        _itemListeners.push_back(
            cell->addEventListener(engine::DisplayEvent::TRIGGERED, [this, id](engine::Event&) { selectLevel(id); }));
        _gridContent->addChild(cell);
        _items.push_back(std::move(cell));
        ++position;
    }
    _scroller->setVerticalScrollPosition(0);
}

void LevelSelectedPanel::selectDefault() {
    if (_items.empty()) return;
    const auto& info = GameUtils::myInfo();
    const bool hard = _index == 1;
    const int pointerScene = hard ? info.curHSceneId : info.curSceneId;
    // In the chapter the player has reached, the level at the progress pointer is chosen; in any
    // other chapter, the first cell.
    if (pointerScene != _sceneId) selectLevel(_items.front()->id());
    else selectLevel(hard ? info.curHSceneLevel() : info.curSceneLevel());
}

std::shared_ptr<LevelSelectedItem> LevelSelectedPanel::item(int levelId) const {
    for (const auto& cell : _items)
        if (cell->id() == levelId) return cell;
    return nullptr;
}

void LevelSelectedPanel::selectLevel(int levelId) {
    // Only membership in the grid is tested, not the lock, so entry data can name a locked level
    // and the detail shows it.
    if (!item(levelId)) return;
    _selectedLevel = levelId;
    _detail->setVisible(true);
    _detail->update(_sceneId, levelId, _index == 1);
    // A locked item keeps its look and stays untouchable.
    for (const auto& cell : _items)
        if (!cell->isLock()) cell->setSelected(cell->id() == levelId);
}

void LevelSelectedPanel::updateProgress() {
    const auto& info = GameUtils::myInfo();
    const bool hard = _index == 1;
    // Counts the entries of the table's list, not the cells built, so an entry buildGrid left out
    // still counts.
    const int count = static_cast<int>(levelList().size());
    _progressLab->setText("章节完成度:" + std::to_string(info.getScenceLevelCompleteCount(_sceneId, hard)) + "/" +
                          std::to_string(count));
    _starLab->setText(info.getScenePerfectProcess(_sceneId, hard));
}

void LevelSelectedPanel::toggleBox() {
    _boxOpen = !_boxOpen;
    _box->setVisible(_boxOpen);
    if (_arrowBtn) {
        // Upside down while the box is open.
        _arrowBtn->setScaleY(_boxOpen ? -1 : 1);
        // The flip mirrors the picture about its pivot. With the pivot at the full height, say 30,
        // the edge at 30 lands on 0 and the edge at 0 on 30, so the arrow keeps its place.
        _arrowBtn->setPivotY(_boxOpen ? _arrowBtn->height() : 0);
    }
    layoutGrid();
}

void LevelSelectedPanel::hide() {
    // Stored before the panel is disposed. A stored tab of -1 makes the next entry open the normal
    // tab.
    lastSceneId = _sceneId;
    lastIndex = _index;
    hideAndDispose();
}

void LevelSelectedPanel::onBack() { Q::setToMain(); }

void LevelSelectedPanel::dispose() {
    // The cells' handlers hold this as well, so they come off together with the tab and arrow
    // listeners before the base class disposes the panel.
    clearGrid();
    if (_normalTab) _normalTab->removeEventListener(_normalListener);
    if (_hardTab) _hardTab->removeEventListener(_hardListener);
    if (_arrowBtn) _arrowBtn->removeEventListener(_arrowListener);
    AppPanel::dispose();
}

}  // namespace varnholt
