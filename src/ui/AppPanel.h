#pragma once
// The base of the full-screen panels: a container on the panel layer that
// keeps the name the screen manager built it with. show puts it on top of the
// panel layer, hide takes it off without disposing it, destroy disposes it.
// The back button in the top-right corner calls onBack, which goes back one
// screen; screens override it.
#include <any>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "ui/IAppPanel.h"

namespace varnholt {

class GameBtn;

class AppPanel : public engine::Sprite, public IAppPanel {
public:
    explicit AppPanel(std::string moduleName = "", bool withBackButton = false);

    [[nodiscard]] const std::string& moduleName() const { return _moduleName; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& backBtn() const { return _backBtn; }

    // A button of the main UI atlas in the top-right corner; none while the
    // picture is missing.
    void buildBackBtn(const std::string& textureName = "backBtn");
    virtual void onBack();
    void destroy() override;
    void dispose() override;
    void initData(const std::any& data = {}) override;
    void show() override;
    void hide() override;

protected:
    std::string _moduleName;
    std::shared_ptr<GameBtn> _backBtn;
    engine::ListenerHandle _backListener;
};

}  // namespace varnholt
