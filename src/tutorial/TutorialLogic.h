#pragma once
// The tutorial's step machine. For now only its two counters, the login's
// setting of the server step and the question whether the tutorial runs; the
// rows, the overlay and the step reports join with the tutorial.
namespace varnholt {

class TutorialLogic {
public:
    TutorialLogic() = delete;

    // The server step that means the tutorial is finished.
    static constexpr int FINISHED_SERVER_STEP = 999;

    // 1 to 12 inside the tutorial, 999 finished, 13 after the last report of
    // the run; 0 before the login sets it, which counts as inside.
    static inline int curServerStep = 0;
    // The tutorial row shown now; 0 outside the tutorial.
    static inline int curStep = 0;
    // A battle time the opening battle keeps (the scene stores its clock at
    // step 11); the monsters' tutorial hold counts from it.
    static inline int tempTime = 0;

    [[nodiscard]] static bool isInTutorial() { return curServerStep >= 0 && curServerStep <= 12; }

    // The login's server step: 0 (no step from the server) means finished.
    // The tutorial then resumes at the first row of that step. Shows nothing.
    static void initServerStep(int step);

    // Moves the tutorial to its next step; nothing outside the tutorial. For
    // now it counts the moves (the steps themselves join with the tutorial).
    static void showNextStep() {
        if (isInTutorial()) ++stepsShown;
    }
    static inline int stepsShown = 0;
};

}  // namespace varnholt
