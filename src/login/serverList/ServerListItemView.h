#pragma once
// One entry of the server list: the server's name on the entry look and, once
// update() has run, the badge of its status at the right edge. A tap on a
// server under maintenance shows the maintenance alert; any other tap
// re-emits TRIGGERED.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "net/ServerInfo.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameLab;
class Scale9ImageBtn;

class ServerListItemView : public engine::Sprite {
public:
    static constexpr int WIDTH = 240;
    static constexpr int HEIGHT = 40;
    static inline const std::string MSG_SERVER_DOWN = "服务器正在维护中。";

    explicit ServerListItemView(ServerInfo info);

    [[nodiscard]] const ServerInfo& getServerInfo() const { return _info; }
    // Adds the status badge (none for a status without one).
    void update();
    // The badge image of a status, "" for none.
    [[nodiscard]] static std::string badgeName(int status);
    [[nodiscard]] const std::shared_ptr<engine::Image>& badge() const { return _badge; }
    [[nodiscard]] const std::shared_ptr<Scale9ImageBtn>& button() const { return _btn; }

    void dispose() override;

private:
    void onTap();

    ServerInfo _info;
    std::shared_ptr<Scale9ImageBtn> _btn;
    std::shared_ptr<GameLab> _label;
    std::shared_ptr<engine::Image> _badge;
    engine::ListenerHandle _tap;
};

}  // namespace varnholt
