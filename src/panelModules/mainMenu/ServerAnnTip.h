#pragma once
// The notice bar of the main menu: the game server's short notices scroll
// through it from right to left at 50 px a second, then the bar fades out.
// It asks for them when it is built and then once a minute while it lives
// (the main menu builds one on each show outside the tutorial and destroys it
// on hide). Offline it shows three built-in lines at once.
//
// A notice reply with an error status never reaches the bar: the request then
// stays in flight and the bar polls no more until the next show builds a new
// one. Nothing is lost by that; the notices come again with the next bar.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Sprite.h"

namespace engine {
class Timer;
class Tween;
}  // namespace engine

namespace varnholt {

class HBox;

class ServerAnnTip : public engine::Sprite {
public:
    static constexpr double H = 45;
    static constexpr double POLL_MS = 60000;
    static constexpr double SPEED = 50;  // px a second
    static constexpr double FADE_SECONDS = 0.25;
    static constexpr double EDGE = 20;
    static inline const std::vector<std::string> OFFLINE_NOTICES = {
        "欢迎来到Varnholt！守住城墙，击退从七条道路来犯的怪物。",
        "离线模式：当前数据均为本地测试数据，不会上传服务器。",
        "每日登录可领取奖励，记得去活动中看看哦！"};

    ServerAnnTip();
    ~ServerAnnTip() override;

    // Stops the poll and both animations; later replies change nothing.
    void dispose() override;

    [[nodiscard]] double barWidth() const { return _w; }
    [[nodiscard]] bool isGetting() const { return _isGetting; }
    [[nodiscard]] bool isDisposed() const { return _isDispose; }
    [[nodiscard]] const std::shared_ptr<HBox>& row() const { return _row; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& clipLayer() const { return _clip; }
    // The seconds of the scroll now running; 0 when none runs.
    [[nodiscard]] double scrollSeconds() const { return _scrollSeconds; }

    // One poll: online a request unless one is in flight, offline the built-in lines.
    void poll();
    // The reply's list of texts (entries that are no text are skipped).
    void onNotice(const nlohmann::json& data);

private:
    void stopAnimations();
    void onScrolled();

    double _w;
    std::shared_ptr<engine::Sprite> _clip;
    std::shared_ptr<HBox> _row;
    std::unique_ptr<engine::Timer> _timer;
    std::shared_ptr<engine::Tween> _scroll, _fade;
    double _scrollSeconds = 0;
    bool _isGetting = false;
    bool _isDispose = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
