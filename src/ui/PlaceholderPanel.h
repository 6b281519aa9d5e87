#pragma once
// What a screen state shows while its own panel is not built yet: the state's
// name and the panel class that will take its place, in the middle of the
// design area, so that every screen change can be followed on screen.
#include <memory>
#include <string>

#include "ui/AppPanel.h"

namespace engine {
class TextField;
}

namespace varnholt {

class PlaceholderPanel : public AppPanel {
public:
    PlaceholderPanel(std::string moduleName, std::string state, std::string className);

    [[nodiscard]] const std::string& state() const { return _state; }
    [[nodiscard]] const std::string& className() const { return _className; }
    // The data object of the last entry, as far as it can be told.
    [[nodiscard]] bool hasData() const { return _hasData; }

    void initData(const std::any& data = {}) override;
    void show() override;

private:
    std::string _state, _className;
    bool _hasData = false;
    std::shared_ptr<engine::TextField> _label;
};

}  // namespace varnholt
