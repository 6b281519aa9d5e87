#pragma once
// The walker: the real shell (Qel with its display root, the login screen and
// every screen after it) on a headless Runtime and stage of a given size, with
// the build's application folder and a temporary storage folder of its own,
// driven as a player would. It finds a control by the picture or the label it
// shows, taps its centre with TouchSim (the tap must reach that control, not
// a mask or popup over it), turns the loop until a state is current or a
// condition holds (bounded in wall time; game time moves a frame a turn), and
// keeps a PNG of each screen it is asked to: in the build's screenshot folder
// under walk/ and, when VARNHOLT_FRAME_DIR is set, there too.
//
// A walker's finders and taps add a test failure naming what was missing and
// return false (or null), so that a walk reads as a list of ASSERT_TRUE steps.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "managers/QelPanelManager.h"
#include "support/HeadlessStage.h"
#include "support/ShellReset.h"
#include "support/TempDir.h"
#include "support/TouchSim.h"
#include "toolkit/slComponent/PopupManager.h"

namespace engine {
class DisplayObject;
class Texture;
}  // namespace engine

namespace varnholt {
class GameSceneUI;
class Qel;
}  // namespace varnholt

namespace vtest {

// The shown popup of that class, or null.
template <class Panel>
std::shared_ptr<Panel> popup() {
    for (const auto& p : varnholt::PopupManager::getInstance().popups())
        if (auto panel = std::dynamic_pointer_cast<Panel>(p)) return panel;
    return nullptr;
}

// The cached screen panel of that name as that class, or null.
template <class Panel>
std::shared_ptr<Panel> panel(const std::string& name) {
    using Q = varnholt::QelPanelManager;
    return Q::hasPanel(name) ? std::dynamic_pointer_cast<Panel>(Q::getPanel(name)) : nullptr;
}

// The current battle's HUD, or null outside a battle.
std::shared_ptr<varnholt::GameSceneUI> hud();

class Walker {
public:
    // One frame of the desktop player's 30 a second: the game time a turn moves.
    static constexpr double FRAME_MS = 1000.0 / 30;
    static constexpr int DEFAULT_WAIT_MS = 20000;

    explicit Walker(int width = 960, int height = 640);
    ~Walker();
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    // The shell starts on the stage; true once the login state is current.
    // `configure` runs once the shell is made, before its first turn (a walk
    // against a server sets the release flag and the server addresses there).
    bool start(const std::function<void()>& configure = {});
    // From the login screen of a started walker to the main menu as a new
    // offline player: the start, the dice's name, "创建账号", the starter
    // "曹操", "确定". True once the main menu is current.
    bool newPlayerToMainMenu();

    HeadlessStage& headless() { return _stage; }
    engine::Runtime& runtime() { return _stage.runtime(); }
    engine::Stage& stage() { return _stage.stage(); }
    TouchSim& touch() { return _touch; }
    [[nodiscard]] varnholt::Qel* shell() const { return _shell.get(); }

    // ---- finding ----
    // The topmost object on screen (it and every parent visible, not fully
    // transparent) showing the label, or null. Labels compare without their
    // colour tags.
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> findLabel(const std::string& text) const;
    // The topmost object on screen showing that picture of that atlas (an
    // image, or a button whose face it is), or null; null too when the atlas
    // lacks the picture.
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> findPicture(const std::string& atlas,
                                                                     const std::string& name) const;
    // Every label on screen, top last (for a failure's message and for looking).
    [[nodiscard]] std::vector<std::string> labels() const;

    // ---- tapping ----
    // A tap at the centre of the object; fails (and sends nothing) when the
    // object is off screen or another object would take the touch there.
    bool tap(const std::shared_ptr<engine::DisplayObject>& object, const std::string& what = "the control");
    bool tapLabel(const std::string& text);
    bool tapPicture(const std::string& atlas, const std::string& name);
    // A tap at a stage point, whatever is there.
    void tapAt(double x, double y);

    // ---- time ----
    // Turns the loop a frame at a time until the condition holds; false (with
    // a test failure naming `what`) when it still does not after maxWallMs.
    bool until(const std::function<bool()>& done, const std::string& what, int maxWallMs = DEFAULT_WAIT_MS);
    // Until the state is the current screen state and no switch to another is waiting.
    bool untilState(const std::string& state, int maxWallMs = DEFAULT_WAIT_MS);
    // Until a label or a picture shows.
    bool untilLabel(const std::string& text, int maxWallMs = DEFAULT_WAIT_MS);
    bool untilPicture(const std::string& atlas, const std::string& name, int maxWallMs = DEFAULT_WAIT_MS);
    // Game time passes, a frame a turn.
    void wait(double ms);

    // ---- looking ----
    // Draws a frame and keeps it as <name>.png.
    void keep(const std::string& name);

private:
    ShellReset _reset;
    TempDir _storage{"walk-storage"};
    std::filesystem::path _storageBefore;
    HeadlessStage _stage;
    TouchSim _touch;
    std::unique_ptr<varnholt::Qel> _shell;
};

}  // namespace vtest
