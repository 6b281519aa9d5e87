#pragma once
// The pictures of the main UI atlas that the screen manager's backdrop and the
// loading view use. Null (or empty) while the atlas or the picture is missing;
// those views then go without them.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
class Texture;
}  // namespace engine

namespace varnholt::detail {

class MainUiArt {
public:
    MainUiArt() = delete;
    [[nodiscard]] static std::shared_ptr<engine::Texture> texture(const std::string& name);
    // The frames whose names begin with the prefix, in name order.
    [[nodiscard]] static std::vector<std::shared_ptr<engine::Texture>> frames(const std::string& prefix);
    // The stretchable paper frame "牛皮纸背景" at width × height.
    [[nodiscard]] static std::shared_ptr<engine::DisplayObject> paperFrame(double width, double height);
};

}  // namespace varnholt::detail
