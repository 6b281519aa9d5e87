#pragma once
// The contract of a full-screen panel as the screen manager uses it: built with
// its panel name, then on every entry of its state initData (with the state's
// data object, empty for none) and show; hide on every switch away.
#include <any>

namespace varnholt {

class IAppPanel {
public:
    virtual ~IAppPanel() = default;
    virtual void initData(const std::any& data = {}) = 0;
    virtual void destroy() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

}  // namespace varnholt
