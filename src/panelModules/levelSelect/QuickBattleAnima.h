#pragma once
// The sweep of a three-star level: sends "/Mission/quickBattle" and plays its
// show over the screen — a black backdrop that takes every touch, a white band
// across the middle, the title "扫荡文字" shrinking from 8 times its size to
// its own in 8/24 s, then three marching figures on dust clips crossing the
// band from left to right in 2.5 s. The reply and the end of the show may come
// in either order; when both are in, the completion runs once with the reply
// and the show takes itself away. A refused sweep takes the show away at once
// with the server's message as a toast; the completion does not run, the
// failure callback does (the level detail gives back what it took).
//
// Its request is sent on construction; nothing cancels it. The show keeps
// itself alive on the layer; once hidden it holds nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
class MovieClip;
class Quad;
}  // namespace engine

namespace varnholt {

class QuickBattleAnima : public engine::Sprite {
public:
    // Sweep types, the request's `type`.
    static constexpr int TYPE_FREE = 1;    // no cool-down
    static constexpr int TYPE_JADE = 2;    // cool-down running, paid in jade
    static constexpr int TYPE_TICKET = 3;  // cool-down running, one ticket
    static constexpr double BAND_HEIGHT = 200;
    static constexpr double TITLE_START_SCALE = 8;
    static constexpr double TITLE_SECONDS = 8.0 / 24;
    static constexpr double MARCH_SECONDS = 2.5;
    static constexpr double FIGURE_OVERLAP = 270;
    static inline const std::string SOUND = "skipbattle.wav";

    using OnComplete = std::function<void(const nlohmann::json& reply)>;
    using OnFailed = std::function<void()>;

    QuickBattleAnima(int levelId, int type, OnComplete onComplete, OnFailed onFailed = {});
    ~QuickBattleAnima() override;

    // Onto the base UI layer, over the screen's panels, and the show starts.
    void show();
    // Off its parent, disposed.
    void hide();
    void dispose() override;

    [[nodiscard]] int levelId() const { return _levelId; }
    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] bool ended() const { return _ended; }
    [[nodiscard]] bool hasReply() const { return _reply.has_value(); }
    [[nodiscard]] bool disposed() const { return _disposed; }
    [[nodiscard]] const std::shared_ptr<engine::Quad>& backdrop() const { return _backdrop; }
    [[nodiscard]] const std::shared_ptr<engine::Quad>& band() const { return _band; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& title() const { return _title; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& row() const { return _row; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::MovieClip>>& dust() const { return _dust; }

private:
    void build();
    void march();
    void onMarchEnd();
    void onReply(const nlohmann::json& reply);
    void onRefused(const nlohmann::json& reply);
    void finishWhenBoth();

    int _levelId;
    int _type;
    OnComplete _onComplete;
    OnFailed _onFailed;
    std::optional<nlohmann::json> _reply;
    bool _ended = false;
    bool _completed = false;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::shared_ptr<engine::Quad> _backdrop;
    std::shared_ptr<engine::Quad> _band;
    std::shared_ptr<engine::Image> _title;
    std::shared_ptr<engine::Sprite> _row;
    std::vector<std::shared_ptr<engine::MovieClip>> _dust;
};

}  // namespace varnholt
