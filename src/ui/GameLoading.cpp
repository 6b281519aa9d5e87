/*
 * Keeps one loading view in a file-level pointer that show, hide and reset share. The first show
 * builds it; each show attaches it to the scene, sets the tip and starts the clips. hide detaches
 * the view and stops its clips but keeps it for the next show, while reset empties the pointer so
 * that a later show builds a new one. Pictures that can't be had leave their members null, so the
 * code tests the clips before using them.
 */
#include "ui/GameLoading.h"

#include <utility>

#include "app/GameMain.h"
#include "data/gameConst/GameConstData.h"
#include "data/staticData/StaticData.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "toolkit/slComponent/UIMananger.h"
#include "managers/TextureManager.h"
#include "ui/detail/LoadedArt.h"
#include "tutorial/TutorialUI.h"

namespace varnholt {

namespace {
std::shared_ptr<GameLoading> g_view;

// The pictures of the main UI atlas; the view goes without those that are
// missing (the atlas loads with the start-up loading of the login screen).
constexpr const char* kWho = "GameLoading";

// Gives null both for an atlas that isn't loaded and for a clip without frames, so callers need
// one test.
std::shared_ptr<engine::MovieClip> clip(const std::string& prefix, double fps) {
    if (!detail::atlasLoaded(TextureManager::ATLAS_MAIN_UI)) return nullptr;
    auto clip = TextureManager::createMovieClip(TextureManager::ATLAS_MAIN_UI, prefix, fps, false, false);
    if (clip && clip->numFrames() == 0) return nullptr;
    return clip;
}

std::shared_ptr<engine::Image> image(const std::string& name) {
    auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, name, kWho);
    if (!texture) return nullptr;
    auto picture = std::make_shared<engine::Image>(std::move(texture));
    picture->setTouchable(false);
    return picture;
}
}  // namespace

GameLoading::GameLoading() : _figure(std::make_shared<engine::Sprite>()) {
    const double stageW = GameConstData::STAGE_WIDTH;
    if ((_runner = clip("gameLoading_view_", 24))) {
        _runner->setScale(1.2);
        _runner->setY(20);
        _figure->addChild(_runner);
    }
    // The width counts the runner only once it is a child, so the pivot is set after addChild;
    // show() then puts x at the stage's middle.
    _figure->setPivotX(_figure->width() / 2);  // placed by its centre
    _figure->setY(FIGURE_Y);
    addChild(_figure);

    // Without a caption the dots hang on the stage's middle at 330. With one they follow its right
    // end: on a stage 1000 wide, a caption of 200 by 40 stands at x 400, giving right 600 and
    // bottom 370, and dots 20 high go to (600, 340).
    double captionRight = stageW / 2, captionBottom = 330;
    if ((_caption = image("loadingImg"))) {
        _caption->setPos((stageW - _caption->width()) / 2, 330);
        addChild(_caption);
        captionRight = _caption->x() + _caption->width();
        captionBottom = _caption->y() + _caption->height();
    }
    if ((_dots = clip("loadingTxt_", 3))) {
        _dots->setPos(captionRight, captionBottom - 10 - _dots->height());
        addChild(_dots);
    }
    const double iconX = 180 + GameConstData::getDetalX(), iconY = 400;
    if ((_tipIcon = image("tips-icon"))) {
        _tipIcon->setPos(iconX, iconY);
        addChild(_tipIcon);
    }
    _tip = std::make_shared<engine::TextField>(TIP_WIDTH, TIP_HEIGHT, "", "simHei", 28, TIP_COLOR, false, 5);
    _tip->setHAlign(engine::HAlign::LEFT);
    _tip->setVAlign(engine::VAlign::TOP);
    _tip->setAutoSize(engine::TextFieldAutoSize::Vertical);  // a long tip grows downwards
    _tip->setPos(iconX + 30, iconY - 5);
    _tip->setTouchable(false);
    addChild(_tip);
}

GameLoading::~GameLoading() = default;

std::shared_ptr<GameLoading> GameLoading::current() { return g_view; }

void GameLoading::show(std::optional<std::string> text) {
    if (!g_view) g_view = std::make_shared<GameLoading>();
    auto root = GameMain::instance();
    if (root) {
        root->addToScene(g_view);  // on top of everything of the scene
        root->showTile(false);
    }
    // Only an absent text draws a random tip; an empty string is shown as it is.
    g_view->_tip->setText(text ? std::move(*text) : StaticData::getRandomTip());
    // The tutorial's overlay goes while the view is up (a pending completion runs).
    TutorialUI::hide();
    g_view->startClips();
    // The view is reused and figure() hands the figure out, so each show puts its scale and place
    // back.
    g_view->_figure->setScaleX(1);
    g_view->_figure->setX(GameConstData::STAGE_WIDTH / 2.0);
}

void GameLoading::hide() {
    if (g_view) {
        g_view->removeFromParent();
        g_view->stopClips();
    }
    if (auto root = GameMain::instance()) root->showTile(true);
}

void GameLoading::reset() {
    if (!g_view) return;
    // The pointer is emptied first, so current() already gives null during the teardown; the local
    // one keeps the view alive until dispose is done.
    auto view = std::move(g_view);
    view->stopClips();
    view->removeFromParent();
    view->dispose();
}

void GameLoading::startClips() {
    for (auto* c : {&_runner, &_dots}) {
        if (!*c) continue;
        (*c)->play();
        auto& clock = engine::Stage::juggler();
        // A show over a view that is already up must not add a clip twice. The pointer handed over
        // aims at the clip's animatable part but shares ownership of the whole clip.
        if (!clock.contains(&(*c)->animatable()))
            clock.add(std::shared_ptr<engine::IAnimatable>(*c, &(*c)->animatable()));
    }
}

void GameLoading::stopClips() {
    for (auto* c : {&_runner, &_dots}) {
        if (!*c) continue;
        (*c)->stop();
        engine::Stage::juggler().remove(&(*c)->animatable());
    }
}

bool GameLoading::clipsRunning() const {
    return (_runner && _runner->isPlaying()) || (_dots && _dots->isPlaying());
}

}  // namespace varnholt
