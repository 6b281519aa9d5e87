#pragma once
// The base of the full-screen panels: a container on the panel layer that
// keeps the name the screen manager built it with. show puts it on top of the
// panel layer, hide takes it off without disposing it, destroy disposes it.
// onBack goes back one screen; screens override it.
#include <any>
#include <string>

#include "engine/display/Sprite.h"
#include "ui/IAppPanel.h"

namespace varnholt {

class AppPanel : public engine::Sprite, public IAppPanel {
public:
    explicit AppPanel(std::string moduleName = "");

    [[nodiscard]] const std::string& moduleName() const { return _moduleName; }

    virtual void onBack();
    void destroy() override;
    void initData(const std::any& data = {}) override;
    void show() override;
    void hide() override;

protected:
    std::string _moduleName;
};

}  // namespace varnholt
