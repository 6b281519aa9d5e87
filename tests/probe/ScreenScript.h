#pragma once
// A script of steps played on the running game as a player would: waiting
// for a screen state, a battle, a label or a picture, tapping the topmost
// label or picture, letting time pass. The player probe plays it through the
// window's mouse events, the frame benchmarks through the stage's touches.
//
//   state:NAME              until NAME is the current screen state
//   battle                  until a battle runs (loaded)
//   label:TEXT              until a label shows TEXT
//   picture:ATLAS:NAME      until an image shows that picture
//   tap-label:TEXT          tap the topmost label showing TEXT
//   tap-picture:ATLAS:NAME  tap the topmost image showing that picture
//   wait:MS                 let MS milliseconds pass
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Stage;
}

namespace probe {

class ScreenScript {
public:
    // A tap at a stage point.
    using Tap = std::function<void(double x, double y)>;
    // A step the script does not know: true once done (the probe's ways to quit).
    using Other = std::function<bool(const std::string& step)>;
    enum class Status { Playing, Done, Failed };

    static constexpr double STEP_LIMIT_MS = 60000;
    // After a tap the next step looks only once the tap has been taken.
    static constexpr double AFTER_TAP_MS = 400;

    ScreenScript(std::vector<std::string> steps, Tap tap, Other other = {});

    // Plays on at the time given (ms); a step that does not come within the
    // limit fails the script.
    Status play(engine::Stage& stage, double nowMs);
    [[nodiscard]] const std::string& failure() const { return _failure; }

    // The roads of a new offline player from the start of a run.
    [[nodiscard]] static std::vector<std::string> toLogin();
    [[nodiscard]] static std::vector<std::string> toMainMenu();
    [[nodiscard]] static std::vector<std::string> toBattle();
    // To the launch of the first battle (the assisting player chosen, its
    // resources loading).
    [[nodiscard]] static std::vector<std::string> toBattleLaunch();

private:
    bool playStep(const std::string& step, engine::Stage& stage, double nowMs);

    std::vector<std::string> _steps;
    Tap _tap;
    Other _other;
    std::size_t _next = 0;
    double _stepStart = -1;
    double _resumeAt = 0;
    std::string _failure;
};

}  // namespace probe
