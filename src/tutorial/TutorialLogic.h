#pragma once
// The tutorial's step machine. For now only its server step and the question
// whether the tutorial runs; the rows, the overlay and the step reports join
// with the tutorial.
namespace varnholt {

class TutorialLogic {
public:
    TutorialLogic() = delete;

    // 1 to 12 inside the tutorial, 999 finished, 13 after the last report of
    // the run; 0 before the login sets it, which counts as inside.
    static inline int curServerStep = 0;

    [[nodiscard]] static bool isInTutorial() { return curServerStep >= 0 && curServerStep <= 12; }

    // Moves the tutorial to its next step; nothing outside the tutorial. For
    // now it counts the moves (the steps themselves join with the tutorial).
    static void showNextStep() {
        if (isInTutorial()) ++stepsShown;
    }
    static inline int stepsShown = 0;
};

}  // namespace varnholt
