#pragma once
// The tutorial's step machine. A fixed sequence of rows (the tutorial tables)
// grouped into twelve server steps leads a new player through the game. The
// game server keeps only the server step: each finished server step is
// reported with one "/User/incrNewTutorial", and the login gives the stored
// step back. The client keeps the current row, shows it through the overlay
// (TutorialUI) and writes into the player state the server ids that the
// reports return for heroes and items made by the tutorial's local results.
//
// Screens and the battle consult it: isInTutorial() switches a rule to its
// tutorial form, curStep and curServerStep select step-specific behaviour,
// timeLock() filters taps on the controls a row points at, and showNextStep()
// moves on once the player did what the row asks.
//
// Reports are made one at a time: one that falls due while another is
// unanswered waits and is sent after that one's reply or failure, so that the
// server counts every finished step, in order. curServerStep moves at once.
#include <array>
#include <deque>
#include <functional>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace varnholt {

class TutorialLogic {
public:
    TutorialLogic() = delete;

    // The server step that means the tutorial is finished.
    static constexpr int FINISHED_SERVER_STEP = 999;
    // The server step after the last report of a run.
    static constexpr int LAST_SERVER_STEP = 12;
    // Minimum time between two accepted taps inside the tutorial.
    static constexpr double TIME_LOCK_MS = 200;

    // 1 to 12 inside the tutorial, 999 finished, 13 after the last report of
    // the run; 0 before the login sets it, which counts as inside.
    static inline int curServerStep = 0;
    // The tutorial row shown now; 0 outside the tutorial; the row count + 1
    // once the last row has been passed.
    static inline int curStep = 0;
    // Battle time (ms) the battle keeps at the end of row 11; unset before.
    static inline std::optional<double> tempTime;
    // The placement panel has shown the wood-man hint in this run.
    static inline bool firstWoodMan = false;
    // Runtime milliseconds of the last tap timeLock() accepted.
    static inline double preTime = 0;

    // The scene level of the tutorial battle of server step 1, 2 … 12.
    static constexpr std::array<int, 12> _sceneIDs{1001, 1002, 1003, 1004, 1005, 1006,
                                                   1007, 1008, 1009, 1010, 1011, 1012};

    // One line of the scripted opening battle: the speaker's hero id (whose
    // portrait and name the dialogue box shows), the line, and the side (1 the
    // portrait on the left, −1 mirrored on the right).
    struct TutorialLine {
        int heroId;
        const char* text;
        int side;
    };
    // The opening battle's dialogue, read in order by its script.
    static constexpr std::array<TutorialLine, 12> TUTORIAL_CONTENTS{{
        {10021, "主公，城外烟尘蔽日，似有大军压境！", 1},
        {10020, "来者不善。诸位将军，随关某上城御敌！", 1},
        {10122, "城上鼠辈听着！吕奉先在此，速速开城受降！", -1},
        {10001, "吕布勇冠三军，不可轻敌。\n众将依城而守，弩手准备！", 1},
        {10120, "陷阵营听令：先让小卒探探虚实，我等稍后再来！", -1},
        {10001, "敌兵退了？不，这只是先锋，恶战还在后头。", 1},
        {10257, "贫道夜观天象，今日煞星临城。主公勿忧，贫道自有符法相助。", 1},
        {10121, "温侯，城中守备森严，不如三路合击，一举破之！", -1},
        {10120, "陷阵之志，有死无生！弟兄们，随我冲锋！", -1},
        {10002, "来得好！玄德，你我合兵一处，叫他有来无回！", 1},
        {10122, "哼，凭你们也想拦我？\n看我方天画戟，横扫千军！", -1},
        {10122, "好一座坚城……今日暂且退兵，他日必取尔等首级！", -1},
    }};

    [[nodiscard]] static bool isInTutorial() { return curServerStep >= 0 && curServerStep <= LAST_SERVER_STEP; }

    // The login's server step: 0 (no step from the server) means finished.
    // The tutorial then resumes at the first row of that step. Shows nothing.
    static void initServerStep(int step);

    // Shows the current row again. A reward row's completion is its reward;
    // onComplete is then not used. Always true.
    static bool showCurStep(std::function<void()> onComplete = nullptr);
    // Moves to the next row and shows it; the finished server step is reported
    // after the first row of the next one is shown, or when the last row is
    // passed. onComplete runs when the new row's overlay is hidden. Nothing
    // outside the tutorial.
    static void showNextStep(std::function<void()> onComplete = nullptr);
    // Back one row, shown without a callback; never reports.
    static void showPreStep();

    // True when a tap comes within 200 ms of the last accepted one inside the
    // tutorial (it is then to be ignored); false outside.
    [[nodiscard]] static bool timeLock();
    // Whether the crossbow may shoot: not at row 9 nor at rows 13 to 15.
    [[nodiscard]] static bool canInGameShot();
    // Back to just before the hero placement of this server step's battle.
    static void resetToLevelBegin();
    // The scene level of the current server step's battle; 0 outside 1 to 12.
    [[nodiscard]] static int getSceneIDByServerStep();

    // The reward routines of rows with bonusType 1 and 2.
    static void addBonusType1();
    static void addBonusType2();

    // Whether a report is unanswered, and how many wait behind it.
    [[nodiscard]] static bool isSendingMsg() { return _sendingMsg; }
    [[nodiscard]] static int queuedReports() { return static_cast<int>(_queued.size()); }

    // The state of an application start (tests; a run begins so).
    static void reset();

private:
    static void sendMsg();
    static void sendReport(int finishedStep);
    static void onReport(int finishedStep, const nlohmann::json& data);
    static void onReportDone();
    static void showReward(void (*routine)());

    static inline bool _sendingMsg = false;
    // Finished server steps whose reports wait for the one in flight.
    static inline std::deque<int> _queued;
};

}  // namespace varnholt
