#pragma once
// The lightning of the support item "神雷": a full-screen show over the battle
// that holds the battle paused while it plays, then strikes the field.
//
// show() pauses the battle scene and makes the HUD untouchable, dims the whole
// screen and, 7/24 s later, plays the thunder: 12 sky strikes and 16 ground
// strikes at their set times and places, and a great bolt falling through the
// screen; the backdrop fades from 46/24 s after that. At the end (61/24 s after
// show) the battle plays again, the HUD takes touches, and every hittable
// monster is dealt with: a Boss is knocked back with strength 5000, another
// boss (a mirror) passed over, every other monster takes 1000000 skill damage.
//
// Every step runs on the display engine's juggler (it keeps running while the
// scene is paused), bound to the battle's owner, so a battle torn down cancels
// the show; the end also checks that the battle it began in is still the
// running one, and does nothing otherwise.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class MovieClip;
class Quad;
}  // namespace engine

namespace varnholt {

class GameScene;

class SupportFullScreenView : public engine::Sprite {
public:
    // One strike of the tables: seconds after the show is built, field point.
    struct Strike {
        double at;
        double x;
        double y;
    };
    static const std::vector<Strike>& skyStrikes();
    static const std::vector<Strike>& groundStrikes();

    static constexpr double BUILD_DELAY = 7.0 / 24;
    static constexpr double BOLT_DELAY = 16.0 / 24;
    static constexpr double FADE_DELAY = 46.0 / 24;
    static constexpr double FADE_TIME = 8.0 / 24;
    // How long the show holds the battle: 61/24 s.
    static constexpr double LENGTH = BUILD_DELAY + FADE_DELAY + FADE_TIME;
    static constexpr int BOSS_PUSH = 5000;
    static constexpr double MONSTER_DAMAGE = 1000000;

    // Builds the backdrop (a black quad over the whole stage at alpha 0.5).
    SupportFullScreenView();

    // Starts the show over the running battle; nothing without one.
    void show();

    [[nodiscard]] const std::shared_ptr<engine::Quad>& backdrop() const { return _bg; }
    // The great bolt once it falls (null before).
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& bolt() const { return _bolt; }

private:
    void build();
    void strike(const char* clip, double pivotX, double pivotY, const Strike& at);
    void fall();
    void end();

    std::shared_ptr<engine::Quad> _bg;
    std::shared_ptr<engine::MovieClip> _bolt;
    std::weak_ptr<GameScene> _scene;
};

}  // namespace varnholt
