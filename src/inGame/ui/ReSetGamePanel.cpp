/*
 * Lets the player move the heroes in the middle of a battle and writes the new cells back to the
 * live field. show hides the scene and puts the figures on their stored cells; playTheGame saves
 * the cells and then calls hide, which brings the scene back and resumes play. The blocks shown
 * are still copies of GameFactory::blockItems, while drop checks read that list itself.
 */
#include "inGame/ui/ReSetGamePanel.h"

#include <algorithm>

#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/BlockItems.h"
#include "inGame/model/role/Iron.h"
#include "inGame/model/role/Stone.h"
#include "inGame/ui/DragSprite.h"
#include "inGame/view/role/HeroView.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

std::shared_ptr<ReSetGamePanel> ReSetGamePanel::create() { return build<ReSetGamePanel>(); }

std::shared_ptr<ReSetGamePanel> ReSetGamePanel::open() { return buildAndShow<ReSetGamePanel>(); }

void ReSetGamePanel::init() {
    // The line-up comes first because resetHeroPos pairs heroes and figures by index.
    addLineUp();
    addNpcs();
    initBlocks();
    buildCommonParts();
}

void ReSetGamePanel::initBlocks() {
    std::vector<std::pair<std::shared_ptr<engine::DisplayObject>, std::shared_ptr<ARoleView>>> views;
    for (const auto& block : GameFactory::blockItems) {
        std::shared_ptr<ARoleView> view;
        if (auto stone = std::dynamic_pointer_cast<Stone>(block)) {
            if (stone->isDead) continue;
            view = ARoleView::create<StoneView>();
        } else if (std::dynamic_pointer_cast<Iron>(block)) {
            view = ARoleView::create<IronView>();
        } else {
            continue;
        }
        auto display = view->displayObject();
        display->setPos(block->x(), block->y());
        display->setTouchable(false);
        views.emplace_back(display, view);
    }
    // Later children draw over earlier ones, so a block at y 200 must be added after one at y 150
    // to overlap it. The stable sort keeps list order for equal y.
    std::stable_sort(views.begin(), views.end(), [](const auto& a, const auto& b) { return a.first->y() < b.first->y(); });
    for (auto& [display, view] : views) {
        addChild(display);
        _blockViews.push_back(display);
        _blockRoleViews.push_back(view);
    }
}

// Compares cells, not pixels: the block's position is turned into a column and row and matched
// with the cell the figure would land on.
bool ReSetGamePanel::blockAt(const DragSprite& figure) const {
    const int c = figure.getNextGridx(), r = figure.getNextGridy();
    return std::any_of(GameFactory::blockItems.begin(), GameFactory::blockItems.end(), [&](const auto& block) {
        return !block->isDead && MonsterFactory::getCurGridXByPosx(block->x()) == c &&
               MonsterFactory::getCurGridYByPosy(block->y()) == r;
    });
}

void ReSetGamePanel::resetHeroPos() {
    const auto& data = GameSceneUtil::myInfoDatas;
    if (!data) return;
    const auto& heroes = data->workingHeroList();
    const auto& figures = heroViewVec();
    // Figures beyond the hero list, such as the assisting hero's, keep the place they were built
    // with.
    for (std::size_t i = 0; i < heroes.size() && i < figures.size(); ++i)
        figures[i]->setOrgPos(heroes[i]->inGamePosX, heroes[i]->inGamePosY);
}

void ReSetGamePanel::show() {
    if (isShown() || isDisposed()) return;
    GameFactory::visibleGameScene(false);
    InGameSettingPanel::show();
    resetHeroPos();
    if (_tip) engine::Stage::juggler().add(_tip);
}

void ReSetGamePanel::hide() {
    if (isDisposed()) return;
    // Holds the panel until the end, even if the base hide releases the last other reference.
    auto keep = shared_from_this();
    GameFactory::visibleGameScene(true);
    InGameSettingPanel::hide();
    GameFactory::play();
    if (auto scene = GameFactory::gameScene) scene->visibeInGameScene(true);
}

void ReSetGamePanel::playTheGame() {
    if (_confirmed || isDisposed()) return;
    // Never reset, so a panel confirms once; a second press cannot move the heroes again.
    _confirmed = true;
    // The cells are read from the figures, so they are saved before hide closes the panel.
    saveData();
    hide();
}

void ReSetGamePanel::saveData() {
    for (const auto& figure : heroViewVec()) {
        if (figure->_isNpc) continue;
        const int c = figure->getCurGridx(), r = figure->getCurGridy();
        if (figure->_isAssist) {
            // The assisting hero follows its figure like the player's own, as
            // the pre-battle start does.
            GameFactory::resetAssistHeroPos(c, r);
            storeAssistCell(c, r);
            continue;
        }
        // Two writes: the hero on the field moves now, and the stored record gets the cell for
        // later.
        GameFactory::resetCurHeroPos(figure->data, c, r);
        if (const auto& data = GameSceneUtil::myInfoDatas) data->resetHeroPos(figure->data, c, r);
    }
}

void ReSetGamePanel::dispose() {
    if (isDisposed()) return;
    // The global juggler is not owned by the panel, so the hint is taken off it here.
    if (_tip) engine::Stage::juggler().remove(_tip);
    for (const auto& view : _blockRoleViews) view->dispose();
    _blockRoleViews.clear();
    _blockViews.clear();
    InGameSettingPanel::dispose();
}

}  // namespace varnholt
