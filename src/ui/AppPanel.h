#pragma once
// The base of the full-screen panels: a container on the panel layer that
// keeps the name the screen manager built it with. show puts it on top of the
// panel layer, hide takes it off without disposing it, destroy disposes it.
// The back button in the top-right corner calls onBack, which goes back one
// screen; screens override it. The help button opens the help page of the
// panel's name in a text popup.
//
// Most screens are built anew on every entry of their state: their hide is
// hideAndDispose, which takes them out of the screen manager's cache, off the
// panel layer and disposes them.
#include <any>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "ui/IAppPanel.h"

namespace engine {
class DisplayObjectContainer;
}

namespace varnholt {

class GameBtn;

class AppPanel : public engine::Sprite, public IAppPanel {
public:
    explicit AppPanel(std::string moduleName = "", bool withBackButton = false);

    [[nodiscard]] const std::string& moduleName() const { return _moduleName; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& backBtn() const { return _backBtn; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& helpBtn() const { return _helpBtn; }

    // The help page of a panel name (0, the table's fall-back, for a screen
    // without one).
    [[nodiscard]] static int helpIdOf(const std::string& panelName);

    // "帮助" of the main UI atlas at (x, y) in the parent; a tap opens a new
    // text popup "帮  助" with the help page of the panel's name. Null while
    // the picture is missing.
    std::shared_ptr<GameBtn> buildHelpBtn(engine::DisplayObjectContainer& parent, double x, double y);
    // A button of the main UI atlas in the top-right corner; none while the
    // picture is missing.
    void buildBackBtn(const std::string& textureName = "backBtn");
    virtual void onBack();
    void destroy() override;
    void initData(const std::any& data = {}) override;
    // Stops listening to the back and help buttons, forgets them, then
    // disposes the container with its children.
    void dispose() override;
    void show() override;
    void hide() override;

protected:
    // The hide of a screen built anew on each entry: out of the screen
    // manager's cache, off the panel layer, disposed.
    void hideAndDispose();
    // Back from a screen the chapter panel or the main menu opens: to the
    // chapter panel when it was the screen before, else to the main menu.
    // Nothing while the tutorial holds taps; the tutorial's next step after.
    void backToChapterOrMain();

    std::string _moduleName;
    std::shared_ptr<GameBtn> _backBtn;
    std::shared_ptr<GameBtn> _helpBtn;
    engine::ListenerHandle _backListener;
    engine::ListenerHandle _helpListener;
};

}  // namespace varnholt
