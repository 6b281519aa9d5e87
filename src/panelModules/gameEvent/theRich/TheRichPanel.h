#pragma once
// The spin board of the activity hub (type 5): 22 cells around the panel, a
// light that runs round the ring and stops on the prize the server drew. The
// lucky cell (0) brings more free spins, the chain cell (5) a second run that
// lights several prizes at once, the seven-lamps cell (16) prizes lit one by
// one. A spin is free while free spins are left, else it costs jade. While a
// spin runs an invisible block takes every touch; every timed step is a
// delayed call that a new run and dispose cancel.
//
// When no reply has come after 20 passes of the light, the light stops, the
// block goes and the time-out alert shows; a reply that arrives later is still
// applied once (count or jade, rewards), the server having granted it, but the
// light does not run again.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"
#include "utils/GameUtils.h"

namespace engine {
class DelayedCall;
}

namespace varnholt {

class GameBtn;
class GameLab;
class TheRichItem;

class TheRichPanel : public GameEventSubPanel {
public:
    static constexpr int CELLS = 22;
    static constexpr int PRIZES = 19;
    static constexpr int CELL_XINGYUN = 0, CELL_TIESUO = 5, CELL_QIXING = 16;
    static constexpr int TIMEOUT_PASSES = 20;
    static constexpr double STEP_SECONDS = 0.1;
    static constexpr double STEP_X = 98, STEP_Y = 92;

    explicit TheRichPanel(int activityId);
    ~TheRichPanel() override;

    // The board from the board reply.
    void loadInfo(const nlohmann::json& data);
    void dispose() override;

    // The cell of a prize slot (0 for a slot outside 0-18), and a cell's place
    // on the 8 × 5 grid (column, row).
    [[nodiscard]] static int slotToCell(int slot);
    [[nodiscard]] static std::pair<int, int> cellGrid(int cell);
    [[nodiscard]] static bool isSpecCell(int cell);
    // The board offline and the reply a spin gets offline.
    [[nodiscard]] static nlohmann::json offlineInfo();
    [[nodiscard]] static nlohmann::json offlineSpin();

    [[nodiscard]] const std::vector<std::shared_ptr<TheRichItem>>& items() const { return _items; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& startBtn() const { return _startBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& costLab() const { return _costLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& periodLab() const { return _periodLab; }
    [[nodiscard]] std::string startText() const;
    [[nodiscard]] int freeNum() const { return _freeNum; }
    [[nodiscard]] int cost() const { return _cost; }
    [[nodiscard]] int curLoopIndex() const { return _curLoopIndex; }
    [[nodiscard]] int targetIndex() const { return _targetIndex; }
    [[nodiscard]] int dropCount() const { return _dropCount; }
    [[nodiscard]] int loopCount() const { return _loopCount; }
    [[nodiscard]] bool serverRes() const { return _serverRes; }
    [[nodiscard]] std::size_t pendingSteps() const;
    // The steps the light has made since the board was built.
    [[nodiscard]] int stepCount() const { return _stepCount; }
    // The lit cells, in cell order.
    [[nodiscard]] std::vector<int> litCells() const;

private:
    void onStart();
    // A spin is paid as it was asked for: a free one takes a free spin, a
    // paid one the price it was sent at, whatever the board shows when the
    // answer comes.
    void applySpin(const nlohmann::json& data, bool paid, int cost);
    void applyLate(const nlohmann::json& data, bool paid, int cost);
    void pay(bool paid, int cost);
    void startRun(int cell);
    void step();
    void light(int cell);
    void stop();
    void revealSeven();
    void reward();
    void refreshStartBtn();
    void later(double seconds, std::function<void()> call);
    void cancelDelays();
    void buildFrames();

    int _freeNum = 0;
    int _cost = 0;
    std::vector<std::shared_ptr<TheRichItem>> _items;
    int _curLoopIndex = 0;
    int _targetIndex = 0;
    int _loopCount = 0;
    bool _toBeStopped = false;
    bool _serverRes = false;
    int _dropCount = 0;
    int _stepCount = 0;
    bool _isXingyun = false, _isTiesuo = false, _isQixing = false;
    int _extraFreeNum = 0;
    int _tiesuoDropLoc = 0, _tiesuoDropCount = 0;
    std::vector<int> _sevenDrop;
    BonusList _dropItem;
    std::vector<std::shared_ptr<engine::DelayedCall>> _delayCalls;
    // The latest spin: the one whose answer the light waits for.
    int _spin = 0;
    bool _timedOut = false;

    std::shared_ptr<GameBtn> _startBtn;
    engine::ListenerHandle _startL;
    std::shared_ptr<GameLab> _costLab, _periodLab;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
