#pragma once
// The pre-battle placement: what the player sees once a battle is set up. The
// field stands still with its blocks, the heroes stand as figures on the grid,
// and the start button sends the game type's battle-begin request; its reply
// brings the per-battle key that signs the result later. Then the story
// stamina is taken, the heroes' cells are stored (the local record keeps
// them), the panel closes and the fight starts.
//
// The HUD opens it when the battle scene is built (showSettingHeroPanel):
//     SettingGamePanel::open();
//
// Begin requests by game type: normal and hard "/Mission/beginMissionBattle"
// (chapter, level, the assisting friend's uid or 0), instance "/Copy/begin"
// (the level), endless "/Endless/endlessLevelStart" (the current endless
// level), tower "/Tower/beginLevel" (towerFloor), training "/Trial/beginTrial";
// raids and the arena start at the press with the key of their screen. In the
// tutorial and offline nothing is sent and the fight starts at once. A refused
// begin leaves the panel as it was (the request layer shows why), and nothing
// is taken or stored before a begin reply.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "inGame/ui/InGameSettingPanel.h"

namespace varnholt {

class SettingGamePanel : public InGameSettingPanel {
public:
    static inline const std::string WOOD_MAN_TIP =
        "主公，你需要在规定的时间内，射击一定数量的木头袁绍；但是请小心，不要射击到人质！！";
    // Where the tutorial's first drag must leave the figure: columns 1–3, rows 2–4.
    static constexpr int TUTORIAL_MIN_COLUMN = 1;
    static constexpr int TUTORIAL_MAX_COLUMN = 3;
    static constexpr int TUTORIAL_MIN_ROW = 2;
    static constexpr int TUTORIAL_MAX_ROW = 4;

    // Builds the panel: the characters to protect, the raid area and boss,
    // the battle's heroes in list order, the assisting friend's main hero,
    // the level's blocks on the field, the buttons, the hint and the highlight.
    [[nodiscard]] static std::shared_ptr<SettingGamePanel> create();
    // Builds and shows it (the HUD's entry point).
    static std::shared_ptr<SettingGamePanel> open();

    // The base show, the tutorial hooks (the next step inside the tutorial;
    // the training level's tip once per run outside it), the hint on the
    // global clock and the back button greyed inside the tutorial.
    void show() override;

    void playTheGame() override;
    void onBack();
    void onLevelBegin(const nlohmann::json& data);
    void onTrialBegin(const nlohmann::json& data);
    // Story stamina, cells stored, panel closed, crossbow and HUD back, fight.
    void gameBegin();
    // Every figure's cell into its hero (the assisting hero's into its record).
    void saveData();

    // The battle's own stones and irons, every stone at the first listed level.
    static void initStoneAndIron();
    // The tower floor asked for: the completed index + 1, within 1 … 20.
    [[nodiscard]] static int towerFloor();

    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& playBtn() const { return _playBtn; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& backBtn() const { return _backBtn; }

    SettingGamePanel() = default;

protected:
    void onDragBegan(DragSprite& figure) override;
    bool onDragEnded(DragSprite& figure) override;

    void init() override;

private:
    [[nodiscard]] static bool hasBackButton();
    void storeKey(const nlohmann::json& data);

    std::shared_ptr<engine::DisplayObject> _backBtn;
    engine::ListenerHandle _backHandle;
    bool _started = false;
};

}  // namespace varnholt
