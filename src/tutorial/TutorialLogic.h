#pragma once
// The tutorial's step machine. For now only its two counters, the login's
// setting of the server step and the question whether the tutorial runs; the
// rows, the overlay and the step reports join with the tutorial.
#include <functional>

namespace varnholt {

class TutorialLogic {
public:
    TutorialLogic() = delete;

    // The server step that means the tutorial is finished.
    static constexpr int FINISHED_SERVER_STEP = 999;
    // The last server step of the tutorial.
    static constexpr int LAST_SERVER_STEP = 12;
    // One accepted tap per this many milliseconds inside the tutorial.
    static constexpr double TIME_LOCK_MS = 200;

    // 1 to 12 inside the tutorial, 999 finished, 13 after the last report of
    // the run; 0 before the login sets it, which counts as inside.
    static inline int curServerStep = 0;
    // The tutorial row shown now; 0 outside the tutorial.
    static inline int curStep = 0;
    // The time of the last tap that timeLock let through, in milliseconds.
    static inline double preTime = 0;

    [[nodiscard]] static bool isInTutorial() { return curServerStep >= 0 && curServerStep <= 12; }

    // The login's server step: 0 (no step from the server) means finished.
    // The tutorial then resumes at the first row of that step. Shows nothing.
    static void initServerStep(int step);

    // Shows the current row again (a screen that was left and entered anew);
    // for now the rows join with the tutorial, so nothing is shown. True when
    // nothing is left to show.
    static bool showCurStep(std::function<void()> onComplete = nullptr);

    // Inside the tutorial: true for a tap less than TIME_LOCK_MS after the
    // last one let through (which the caller then ignores). Outside: false.
    [[nodiscard]] static bool timeLock();

    // Moves the tutorial to its next step; nothing outside the tutorial. For
    // now it counts the moves (the steps themselves join with the tutorial).
    static void showNextStep() {
        if (isInTutorial()) ++stepsShown;
    }
    static inline int stepsShown = 0;
};

}  // namespace varnholt
