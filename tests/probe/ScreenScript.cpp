/*
 * Plays a list of text steps against the running stage, a little on every play() call. The caller
 * keeps calling play() with a rising clock; once a pause after a tap is over, the current step is
 * tried through playStep(), and at most one step completes per call. Targets are found by walking
 * the visible display tree, and taps leave through the callback handed to the constructor. The
 * failure text doubles as the failed flag: once it is set, later calls answer Failed.
 */
#include "probe/ScreenScript.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "support/Reach.h"
#include "utils/GameSceneUtil.h"

namespace probe {

namespace {

using Object = std::shared_ptr<engine::DisplayObject>;

// Depth first in drawing order: the last match is the topmost.
void visit(const Object& object, const std::function<void(const Object&)>& each) {
    // Returning before the children are walked leaves out the whole subtree of a hidden or fully
    // transparent holder.
    if (!object->visible() || object->alpha() <= 0) return;
    each(object);
    if (auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(object))
        for (const auto& child : container->children()) visit(child, each);
}

Object findLabel(const Object& stage, const std::string& text) {
    Object found;
    visit(stage, [&](const Object& o) {
        if (auto field = std::dynamic_pointer_cast<engine::TextField>(o); field && field->text() == text) found = o;
    });
    return found;
}

// The key of a menu atlas by its name ("baseUI"): the key becomes the
// atlas file's path once it has loaded.
std::string atlasKey(const std::string& name) {
    using TM = varnholt::TextureManager;
    const std::pair<const char*, const std::string*> atlases[] = {
        {"qel02", &TM::ATLAS_QEL02}, {"baseUI", &TM::ATLAS_BASE_UI}, {"mainUI", &TM::ATLAS_MAIN_UI},
        {"icon", &TM::ATLAS_ICONS},  {"inGame", &TM::ATLAS_INGAME},  {"tutorial", &TM::ATLAS_TUTORIAL}};
    for (const auto& [short_name, key] : atlases)
        if (name == short_name) return *key;
    // A name outside the table is taken as the key itself.
    return name;
}

Object findPicture(const Object& stage, const std::string& atlas, const std::string& name) {
    const auto texture = varnholt::TextureManager::getTexture(atlasKey(atlas), name);
    // Without the texture there is nothing to compare, so a picture step just keeps waiting.
    if (!texture) return nullptr;
    Object found;
    visit(stage, [&](const Object& o) {
        auto image = std::dynamic_pointer_cast<engine::Image>(o);
        if (!image || !image->texture()) return;
        // Pictures match by shared texture data and equal region, so two texture objects cut from
        // the same place count as the same picture.
        const auto &a = image->texture()->region(), &b = texture->region();
        if (image->texture()->data() == texture->data() && a.x == b.x && a.y == b.y && a.width == b.width &&
            a.height == b.height)
            found = o;
    });
    return found;
}

using vtest::reach::reaches;

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

ScreenScript::ScreenScript(std::vector<std::string> steps, Tap tap, Other other)
    : _steps(std::move(steps)), _tap(std::move(tap)), _other(std::move(other)) {}

std::vector<std::string> ScreenScript::toLogin() { return {"picture:baseUI:点击开始", "wait:500"}; }

std::vector<std::string> ScreenScript::toMainMenu() {
    // The picture step ahead of the tap on it has a time limit of its own, so the tap's limit
    // starts only once the picture has shown.
    return {"picture:baseUI:点击开始",    "tap-picture:baseUI:点击开始", "state:STATE_CREATE_PLAYER",
            "tap-picture:tutorial:shaizi", "tap-label:创建账号",          "state:STATE_HERO_SELECTED",
            "tap-label:曹操",              "tap-label:确定",              "state:STATE_MAIN_MENU",
            "wait:1000"};
}

std::vector<std::string> ScreenScript::toBattleLaunch() {
    auto steps = toMainMenu();
    for (const char* step : {"tap-label:涿郡", "state:STATE_LEVEL_SELECTED", "wait:300", "tap-label:挑战",
                             "state:STATE_SELECT_ASSIST_FRIEND", "tap-label:云中鹤", "wait:300", "tap-label:确 定"})
        steps.emplace_back(step);
    return steps;
}

std::vector<std::string> ScreenScript::toBattle() {
    auto steps = toBattleLaunch();
    for (const char* step : {"state:STATE_IN_GAME", "battle", "tap-picture:inGame:开始战斗", "wait:2000"}) steps.emplace_back(step);
    return steps;
}

ScreenScript::Status ScreenScript::play(engine::Stage& stage, double nowMs) {
    if (!_failure.empty()) return Status::Failed;
    if (_next >= _steps.size()) return Status::Done;
    // The pause comes before the step's start is stamped, so it doesn't count towards the step:
    // after a tap at 1000, a following wait:500 starts at 1400 at the earliest and ends at 1900.
    if (nowMs < _resumeAt) return Status::Playing;
    if (_stepStart < 0) _stepStart = nowMs;
    const std::string& step = _steps[_next];
    if (playStep(step, stage, nowMs)) {
        std::fprintf(stderr, "probe: %s\n", step.c_str());
        ++_next;
        // A negative start marks the next step as not begun; the next call past the pause stamps
        // it.
        _stepStart = -1;
        if (startsWith(step, "tap-")) _resumeAt = nowMs + AFTER_TAP_MS;
        return _next >= _steps.size() ? Status::Done : Status::Playing;
    }
    // The step was tried first, so one that succeeds late still counts. The limit holds for wait
    // steps too, which therefore have to stay within 60000.
    if (_failure.empty() && nowMs - _stepStart > STEP_LIMIT_MS) {
        _failure = "step '" + step + "' did not come; on screen:";
        visit(stage.shared_from_this(), [&](const Object& o) {
            if (auto field = std::dynamic_pointer_cast<engine::TextField>(o); field && !field->text().empty())
                _failure += " \"" + field->text() + "\"";
        });
    }
    return _failure.empty() ? Status::Playing : Status::Failed;
}

bool ScreenScript::playStep(const std::string& step, engine::Stage& stage, double nowMs) {
    using Q = varnholt::QelPanelManager;
    const Object root = stage.shared_from_this();
    // A tap at the object's centre when the touch would reach it there.
    auto tap = [&](const Object& object) {
        if (!object || !object->stage()) return false;
        const auto bounds = object->getBounds(&stage);
        const engine::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        const auto* hit = stage.hitTest(centre);
        // A bare stage hit or something lying over the object sends no tap; the step stays current
        // and is tried again on the next call.
        if (hit == &stage || !reaches(hit, object.get())) return false;
        _tap(centre.x, centre.y);
        return true;
    };
    if (startsWith(step, "state:")) return Q::curState() == step.substr(6);
    if (step == "battle") return varnholt::GameSceneUtil::_gameScene && !varnholt::GameSceneUtil::isLoading();
    if (startsWith(step, "label:")) return findLabel(root, step.substr(6)) != nullptr;
    if (startsWith(step, "tap-label:")) return tap(findLabel(root, step.substr(10)));
    const bool tapIt = startsWith(step, "tap-picture:");
    if (tapIt || startsWith(step, "picture:")) {
        // The prefix lengths are 12 and 8. "picture:baseUI:x" leaves "baseUI:x", split at the
        // first colon, so only the picture's name may hold further colons.
        const auto rest = step.substr(tapIt ? 12 : 8);
        const auto colon = rest.find(':');
        if (colon == std::string::npos) return false;
        const auto found = findPicture(root, rest.substr(0, colon), rest.substr(colon + 1));
        return tapIt ? tap(found) : found != nullptr;
    }
    if (startsWith(step, "wait:")) return nowMs - _stepStart >= std::stod(step.substr(5));
    // With a handler, an unfinished step is offered again on each try until the limit; without
    // one, an unknown step fails in the same call.
    if (_other && _other(step)) return true;
    if (!_other) _failure = "unknown step '" + step + "'";
    return false;
}

}  // namespace probe
