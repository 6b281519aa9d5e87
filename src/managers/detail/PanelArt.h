#pragma once
// The pictures of the screen manager's backdrop, from the main UI atlas: the
// wall tile of the base background and the paper frame. Null while the atlas
// (or the picture in it) is missing; the backdrop then goes without them.
#include <memory>

namespace engine {
class DisplayObject;
class Texture;
}  // namespace engine

namespace varnholt::detail {

class PanelArt {
public:
    PanelArt() = delete;
    // "zhuanqiang-bg".
    [[nodiscard]] static std::shared_ptr<engine::Texture> baseBgTile();
    // The stretchable paper frame "牛皮纸背景" at width × height.
    [[nodiscard]] static std::shared_ptr<engine::DisplayObject> paperFrame(double width, double height);
};

}  // namespace varnholt::detail
