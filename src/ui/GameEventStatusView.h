#pragma once
// The three marks of the double-reward events running now, one under the
// other: "宝物加成" (double hero-soul drops in normal levels), "经验加成"
// (double hero experience), "威望加成" (double prestige). All start hidden;
// online, the view asks the game server once, when it is built, and shows the
// marks whose reply field is 1. A failed request changes nothing.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameEventStatusView : public engine::Sprite {
public:
    GameEventStatusView();

    // Whether the reply field is the whole number 1 (a number or its text); a
    // field present but not a whole number leaves a trace line and reads false.
    [[nodiscard]] static bool isOn(const nlohmann::json& data, const std::string& field);

    // Shows the marks of a /Activity/getDoubleInfo reply.
    void onDoubleInfo(const nlohmann::json& data);

    [[nodiscard]] const std::shared_ptr<engine::Image>& heroSoulMark() const { return _heroSoul; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& heroExpMark() const { return _heroExp; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& expMark() const { return _exp; }

    void dispose() override;

private:
    std::shared_ptr<engine::Image> mark(const std::string& name, double y);

    std::shared_ptr<engine::Image> _heroSoul, _heroExp, _exp;
    // The reply is taken only while this lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
