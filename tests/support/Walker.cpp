/*
 * Plays the game shell as a user would: it finds labels and pictures on the stage, taps them by
 * touch and advances frames until an awaited state, label or picture is there. Searches go through
 * visit(), the named taps through tap(), and the waits for a condition through until(). A miss is
 * recorded as a test failure and returned as false, so steps can be chained with &&. The
 * constructor sets the folders before start() builds the shell, and the destructor puts the
 * process-wide state back.
 */
#include "support/Walker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/Qel.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Renderer.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/ui/GameSceneUI.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "login/CreatePlayerProc.h"
#include "net/ServiceLoader.h"
#include "net/UrlLoaderService.h"
#include "support/Pump.h"
#include "support/Reach.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

namespace vtest {

namespace {

using Q = varnholt::QelPanelManager;
using TM = varnholt::TextureManager;

// One hidden ancestor hides the object, so the whole parent chain is checked. Alpha is tested
// level by level, not multiplied: 0.5 inside 0.5 still counts as shown. Being covered by something
// else is not noticed here; tap() checks that.
bool onScreen(const engine::DisplayObject& object) {
    if (!object.stage()) return false;
    for (const engine::DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0) return false;
    return true;
}

// Depth first in drawing order: the last match is the topmost.
void visit(const std::shared_ptr<engine::DisplayObject>& object,
           const std::function<void(const std::shared_ptr<engine::DisplayObject>&)>& each) {
    // Ends the whole branch, so children of a hidden container are never reported, even if visible
    // themselves.
    if (!object->visible() || object->alpha() <= 0) return;
    each(object);
    if (auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(object))
        for (const auto& child : container->children()) visit(child, each);
}

// The same picture: one texture, or two views of one stored region.
bool samePicture(const engine::Texture& a, const engine::Texture& b) {
    if (&a == &b) return true;
    const auto &ra = a.region(), &rb = b.region();
    // Without the first test, two different textures that both have no data would compare equal
    // through their null pointers. Equal data is not enough either, as pictures of one atlas share
    // it and differ only in region.
    return a.data() && a.data() == b.data() && ra.x == rb.x && ra.y == rb.y && ra.width == rb.width &&
           ra.height == rb.height;
}

std::string describe(const engine::DisplayObject* object) {
    if (!object) return "nothing";
    if (auto* text = dynamic_cast<const engine::TextField*>(object)) return "the label \"" + text->text() + "\"";
    // The casts below cut off fractions, so 12.9 is reported as 12.
    const auto b = object->getBounds(nullptr);
    return "an object at (" + std::to_string(static_cast<int>(b.x)) + ", " + std::to_string(static_cast<int>(b.y)) +
           ") " + std::to_string(static_cast<int>(b.width)) + " × " + std::to_string(static_cast<int>(b.height));
}

}  // namespace

// The touch helper keeps a reference to the stage inside _stage, so _stage has to be declared
// before _touch.
Walker::Walker(int width, int height) : _stage(width, height), _touch(_stage.stage()) {
    // Read before it is replaced, so the destructor can give the test's own storage folder back.
    _storageBefore = engine::FileStorage::rootDir(engine::Root::Storage);
    engine::FileStorage::setStorageDir(_storage.path());
    engine::FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR);
}

Walker::~Walker() {
    using namespace varnholt;
    // The shell goes first, while the stage and the storage folder it was started with are still
    // in place.
    _shell.reset();
    ShellReset::resetAll();
    // The run's player, tutorial and login leave nothing for the next test.
    CreatePlayerProc::reset();
    TutorialUI::reset();
    TutorialLogic::reset();
    GameUtils::resetMyInfo();
    UrlLoaderService::token = UrlLoaderService::defaultToken();
    UrlLoaderService::deviceToken = UrlLoaderService::defaultDeviceToken();
    UrlLoaderService::clearCurServer();
    ServiceLoader::resetRetries();
    _stage.stage().removeChildren(0, -1, true);
    // Done in the body, before the members go, so storage no longer points at the walker's folder
    // when that is removed.
    engine::FileStorage::setStorageDir(_storageBefore);
}

bool Walker::start(const std::function<void()>& configure) {
    _shell = std::make_unique<varnholt::Qel>(runtime(), _stage.stagePtr());
    // Runs after the shell is built and before start() advances a frame, so building cannot
    // overwrite what it sets. An empty function is skipped.
    if (configure) configure();
    return untilState(Q::STATE_LOGIN);
}

bool Walker::newPlayerToMainMenu() {
    // The chain stops at the first miss, so the failure reported is that of the step that went
    // wrong. Taps that follow a state need no wait of their own, because untilState() runs one
    // more frame for its panel.
    return untilPicture(TM::ATLAS_BASE_UI, "点击开始") && tapPicture(TM::ATLAS_BASE_UI, "点击开始") &&
           untilState(Q::STATE_CREATE_PLAYER) && tapPicture(TM::ATLAS_TUTORIAL, "shaizi") && tapLabel("创建账号") &&
           untilState(Q::STATE_HERO_SELECTED) && tapLabel("曹操") && tapLabel("确定") &&
           untilState(Q::STATE_MAIN_MENU);
}

// Null when there is no battle, and also when the battle's UI is of another type.
std::shared_ptr<varnholt::GameSceneUI> hud() {
    const auto& scene = varnholt::GameFactory::gameScene;
    return scene ? std::dynamic_pointer_cast<varnholt::GameSceneUI>(scene->ui()) : nullptr;
}

// ---- finding ----

std::shared_ptr<engine::DisplayObject> Walker::findLabel(const std::string& text) const {
    // Overwritten by each match, so of two equal labels the one drawn later, on top, is returned.
    // The text must match as a whole.
    std::shared_ptr<engine::DisplayObject> found;
    visit(_stage.stagePtr(), [&](const std::shared_ptr<engine::DisplayObject>& o) {
        if (auto field = std::dynamic_pointer_cast<engine::TextField>(o); field && field->text() == text) found = o;
    });
    return found;
}

std::shared_ptr<engine::DisplayObject> Walker::findPicture(const std::string& atlas, const std::string& name) const {
    const auto texture = varnholt::TextureManager::getTexture(atlas, name);
    // An unknown picture counts as not found. untilPicture() asks again on each pass, so a picture
    // that becomes available during the wait is still found.
    if (!texture) return nullptr;
    std::shared_ptr<engine::DisplayObject> found;
    visit(_stage.stagePtr(), [&](const std::shared_ptr<engine::DisplayObject>& o) {
        if (auto image = std::dynamic_pointer_cast<engine::Image>(o);
            image && image->texture() && samePicture(*image->texture(), *texture))
            found = o;
    });
    return found;
}

std::vector<std::string> Walker::labels() const {
    std::vector<std::string> out;
    visit(_stage.stagePtr(), [&](const std::shared_ptr<engine::DisplayObject>& o) {
        if (auto field = std::dynamic_pointer_cast<engine::TextField>(o); field && !field->text().empty())
            out.push_back(field->text());
    });
    return out;
}

// ---- tapping ----

bool Walker::tap(const std::shared_ptr<engine::DisplayObject>& object, const std::string& what) {
    // Covers both a search that found nothing and an object the caller held on to that has since
    // left the screen. The labels in the message show where the walk really stands.
    if (!object || !onScreen(*object)) {
        std::string seen;
        for (const auto& l : labels()) seen += " \"" + l + "\"";
        ADD_FAILURE() << what << " is not on screen (state " << Q::curState().value_or("none")
                      << "); the labels shown:" << seen;
        return false;
    }
    const auto b = object->getBounds(nullptr);
    // Aims at the centre: bounds from x 100 with width 40 are tapped at x 120.
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    const auto* hit = stage().hitTest({x, y}, true);
    // Something lying on top would take the touch instead. The tap is then not sent, so the walk
    // fails here with the name of what is in the way, not at a later step.
    if (!reach::reaches(hit, object.get())) {
        ADD_FAILURE() << "a tap on " << what << " at (" << x << ", " << y << ") would reach " << describe(hit);
        return false;
    }
    _touch.tap(x, y);
    return true;
}

bool Walker::tapLabel(const std::string& text) { return tap(findLabel(text), "the label \"" + text + "\""); }

bool Walker::tapPicture(const std::string& atlas, const std::string& name) {
    return tap(findPicture(atlas, name), "the picture " + atlas + "/" + name);
}

// Sends the touch without any check of what lies there, so a miss goes unreported.
void Walker::tapAt(double x, double y) { _touch.tap(x, y); }

// ---- time ----

bool Walker::until(const std::function<bool()>& done, const std::string& what, int maxWallMs) {
    if (pumpAdvancing(runtime(), done, maxWallMs, FRAME_MS)) return true;
    ADD_FAILURE() << "still waiting for " << what << " after " << maxWallMs << " ms (state "
                  << Q::curState().value_or("none") << ")";
    return false;
}

bool Walker::untilState(const std::string& state, int maxWallMs) {
    // While there is no current state the comparison is false, so the wait simply goes on.
    if (!until([&] { return Q::curState() == state; }, "the state " + state, maxWallMs)) return false;
    runtime().advance(FRAME_MS);  // the state's panel shows within its frame
    return true;
}

bool Walker::untilLabel(const std::string& text, int maxWallMs) {
    return until([&] { return findLabel(text) != nullptr; }, "the label \"" + text + "\"", maxWallMs);
}

bool Walker::untilPicture(const std::string& atlas, const std::string& name, int maxWallMs) {
    return until([&] { return findPicture(atlas, name) != nullptr; }, "the picture " + atlas + "/" + name,
                 maxWallMs);
}

void Walker::wait(double ms) {
    // Only whole frames are advanced, so the time is rounded up: with frames of 20 ms, wait(50)
    // would run three of them, 60 ms. Zero or less runs none.
    for (double t = 0; t < ms; t += FRAME_MS) runtime().advance(FRAME_MS);
}

// ---- looking ----

void Walker::keep(const std::string& name) {
    // Draws first, so that the saved picture shows the stage as it is now and not as last drawn.
    _stage.frame();
    // The ending is appended as text, so a dot in the name survives: "step.1" becomes
    // "step.1.png".
    const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / "walk" / (name + ".png");
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(stage().renderer()->savePng(out)) << out;
    _stage.keep(name);
}

}  // namespace vtest
