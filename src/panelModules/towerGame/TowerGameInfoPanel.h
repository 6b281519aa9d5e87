#pragma once
// The tower hub (STATE_TOWER_GAME_INFO): the chosen tower's name, picture and
// the player's tower gold on the left; today's estimated rank and the floor
// to fight on top; the floor path with its reward boxes; the attempts (or
// passports) left, "重新挑战" and the begin button, which starts the next
// floor's battle, continues a run or revives a lost one for jade.
//
// Every entry builds a new hub and reads the server's state ("/Tower/getTowerInfo")
// into the player's tower records: that is also how the hub catches up after
// a battle. A server without a chosen tower gets the must-choose popup first.
// Offline the hub shows the player state's own records at once. The hub keeps
// only the id of the tower it shows; the runs live in the player state.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace engine {
class DisplayObject;
class Sprite;
}  // namespace engine

namespace varnholt {

class GameLab;
class LabBtn;
class TowerGameGoldView;
class TowerGameInfo;
class TowerGameProgressView;

class TowerGameInfoPanel : public AppPanel {
public:
    static constexpr int MAX_REVIVES = 5;
    static constexpr double PATH_X = 360, PATH_Y = 150;
    static inline const std::string REVIVE_LIMIT_TEXT = "已达复活次数上限";
    static inline const std::string UNTAKEN_REWARD_TEXT = "您还有未领取的奖励，确定要重新开始么？";

    explicit TowerGameInfoPanel(const std::string& panelName);
    ~TowerGameInfoPanel() override;

    void show() override;
    void hide() override;
    void dispose() override;
    void onBack() override;

    // Shows the tower; nothing when it is already shown.
    void update(int towerId);
    // The reply of "/Tower/getTowerInfo".
    void onTowerInfo(const nlohmann::json& data);
    // The towers' state joins the player state whether or not the screen still
    // stands; the screen then shows it or the tower choice.
    static void recordTowerInfo(const nlohmann::json& data);
    void showTowerInfo(const nlohmann::json& data);
    // Replaces the record at that place of the player's three with one read
    // from a tower state of the server (floors taken counted from 1 there).
    static void initByTowerData(int place, const nlohmann::json& tower);

    [[nodiscard]] int shownId() const { return _shownId; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<GameLab>& rankLab() const { return _rankLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& floorLab() const { return _floorLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& beginBtn() const { return _beginBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& resetBtn() const { return _resetBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& adjustBtn() const { return _adjustBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& shopBtn() const { return _shopBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& rankBtn() const { return _rankBtn; }
    [[nodiscard]] const std::shared_ptr<TowerGameProgressView>& progress() const { return _progress; }
    [[nodiscard]] const std::shared_ptr<TowerGameGoldView>& goldView() const { return _goldView; }

    // The labels' texts for a tower's record.
    [[nodiscard]] static std::string rankText(const TowerGameInfo& record);
    [[nodiscard]] static std::string floorText(const TowerGameInfo& record);
    [[nodiscard]] static std::string countText(const TowerGameInfo& record);

private:
    void buildLayout();
    std::shared_ptr<LabBtn> addButton(const std::string& text, double x, double y, void (TowerGameInfoPanel::*onTap)());
    void refreshImages();
    void refreshLabels();
    void refreshPath();
    void refreshButtons();
    [[nodiscard]] std::shared_ptr<TowerGameInfo> shownRecord() const;
    void openChooser(bool closable);

    void onBegin();
    void onReset();
    void onAdjust();
    void onShop();
    void onRank();
    void askRevive();
    void revive(int price);
    void revived(int price);
    void resetConfirmed();
    void resetDone();

    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<engine::Sprite> _nameHolder, _pictureHolder;
    std::shared_ptr<GameLab> _rankLab, _floorLab, _countLab;
    std::shared_ptr<LabBtn> _beginBtn, _resetBtn, _adjustBtn, _shopBtn, _rankBtn;
    std::vector<std::pair<std::shared_ptr<LabBtn>, engine::ListenerHandle>> _buttons;
    std::shared_ptr<TowerGameProgressView> _progress;
    std::shared_ptr<TowerGameGoldView> _goldView;
    int _shownId = -1;
    // Set by the answer to the untaken-rewards question: the reset asks it once.
    bool _skipBonusAsk = false;
    engine::ListenerHandle _idListener;
    bool _listening = false;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
