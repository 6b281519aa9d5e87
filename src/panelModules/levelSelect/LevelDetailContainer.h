#pragma once
// The right half of the chapter panel: the selected level's title, picture,
// story, best grade, extra drops, goal and stamina cost, the sweep tickets,
// in hard mode the attempts left today with their purchase, the sweep button
// and the start button "挑战".
//
// Start: a hard level without attempts left offers an attempt; too little
// stamina offers stamina; otherwise the battle (at the tutorial's first two
// server steps) or the choice of an assisting player.
//
// Sweep: a level with three stars is swept without a battle (QuickBattleAnima),
// free once the cool-down has run out, else for one ticket or for jade,
// 20 for every started 600 s of cool-down. The button tells when; below
// three stars it is disabled and reads "三星后可扫荡". Offline nothing sweeps.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class DisplayObject;
class Image;
}  // namespace engine

namespace varnholt {

class GameBtn;
class GameLab;
class LabBtn;
class LevelGradeBar;
class SceneLevelSDS;

class LevelDetailContainer : public engine::Sprite {
public:
    static constexpr int DROP_ICON_SIZE = 45;
    static constexpr double DROP_ICON_SPACING = 15;
    static constexpr int THUMB_WIDTH = 248;
    static constexpr int THUMB_HEIGHT = 152;
    static constexpr int DESC_WIDTH = 280;
    // The width the container lays out in (its right edge in the 960 design).
    static constexpr int WIDTH = 460;
    // The toast of a purchase or claim offline, where no server answers.
    static inline const std::string MSG_OFFLINE = "离线模式无法连接服务器";
    // "挑战" inside the tutorial's pointer rect (770, 562, 130 × 50) of the
    // 960 design, with the container at x 490.
    static constexpr double START_X = 285;
    static constexpr double START_Y = 564;

    // One slot of a drop row: 45 × 45, empty for a code it cannot show.
    struct DropSlot {
        std::string code;
        std::shared_ptr<engine::Sprite> view;
        bool empty = true;
    };
    // The row of a drop group: one slot per distinct code in the order of first
    // appearance (counts are not shown). Gold, jade, items ("e"), hero souls
    // ("s") and consumables ("i") have icons; heroes ("h") only when withHeroes;
    // any other code, an id the tables lack or a drop group the tables lack is
    // an empty slot (the last two with one trace line).
    [[nodiscard]] static std::vector<DropSlot> buildDropSlots(int dropGroup, bool withHeroes = false);
    // Lays out the slots 45 px wide, spacing apart, into the parent.
    static void placeDropSlots(engine::DisplayObjectContainer& parent, const std::vector<DropSlot>& slots,
                               double spacing);

    LevelDetailContainer();
    ~LevelDetailContainer() override;

    // Stores the level and refreshes every part of the view.
    void update(int sceneId, int levelId, bool hard);
    void dispose() override;

    // The start button's checks (also its tap).
    void onStart();
    // The purchase of one more attempt today (the plus, or a start without
    // attempts). Offline it only toasts that no server is reachable.
    void buyAttempt();
    // dailyLimit minus today's fights of the level.
    [[nodiscard]] int leftTimes() const;
    // The sweep button's tap: attempts, stamina, then ticket, jade or free.
    void onSweep();
    // The jade price of a forced sweep with that much cool-down left.
    [[nodiscard]] static int sweepPrice(int cooldownSeconds);
    // The sweep button's text of a three-star level with that much cool-down left.
    [[nodiscard]] static std::string sweepText(int cooldownSeconds);

    [[nodiscard]] int sceneId() const { return _sceneId; }
    [[nodiscard]] int levelId() const { return _levelId; }
    [[nodiscard]] bool isHard() const { return _hard; }
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& thumb() const { return _thumb; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& bossTip() const { return _bossTip; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<LevelGradeBar>& gradeBar() const { return _gradeBar; }
    [[nodiscard]] const std::vector<DropSlot>& dropSlots() const { return _dropSlots; }
    [[nodiscard]] const std::shared_ptr<GameLab>& conditionLab() const { return _conditionLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& apLab() const { return _apLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& ticketLab() const { return _ticketLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& leftTimesLab() const { return _leftTimesLab; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& addBtn() const { return _addBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& sweepBtn() const { return _sweepBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& startBtn() const { return _startBtn; }

private:
    void buildView();
    void refreshThumb();
    void refreshDrops();
    void refreshLeftTimes();
    void refreshSweepBtn();
    void onBuyInfo(int levelId, int leftTimes, int price);
    void startSweep(int type);
    void onSwept(const nlohmann::json& reply);

    int _sceneId = 0;
    int _levelId = 0;
    bool _hard = false;
    std::shared_ptr<const SceneLevelSDS> _row;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);

    std::shared_ptr<GameLab> _titleLab;
    std::shared_ptr<engine::Sprite> _thumbHolder;
    std::shared_ptr<engine::Image> _thumb;
    std::shared_ptr<engine::Image> _bossTip;
    std::shared_ptr<GameLab> _descLab;
    std::shared_ptr<engine::Sprite> _rows;
    std::shared_ptr<LevelGradeBar> _gradeBar;
    std::shared_ptr<engine::Sprite> _dropRow;
    std::vector<DropSlot> _dropSlots;
    std::shared_ptr<GameLab> _conditionLab;
    std::shared_ptr<GameLab> _apLab;
    std::shared_ptr<engine::Image> _ticketIcon;
    std::shared_ptr<GameLab> _ticketLab;
    std::shared_ptr<GameLab> _leftTimesLab;
    std::shared_ptr<GameBtn> _addBtn;
    std::shared_ptr<LabBtn> _sweepBtn;
    std::shared_ptr<LabBtn> _startBtn;
    engine::ListenerHandle _startListener;
    engine::ListenerHandle _sweepListener;
    engine::ListenerHandle _addListener;
    engine::ListenerHandle _qbListener;
};

}  // namespace varnholt
