#pragma once
// The battle HUD: the overlay the player sees and touches while a battle runs.
// The scene builds one (through GameSceneUtil::hudFactory), shows it while it
// sets the battle up, drives it every battle frame and calls it for all the
// player must see of the battle's course; the HUD holds the player's controls
// (skill buttons, pause, auto battle, support items) and opens the placement,
// pause and support popups. The rules of the battle stay with the scene.
//
// Its only child is the in-battle content, which holds three layers, bottom to
// top: icons (skill icons, portraits, buff and arena icons), images (frames,
// bars, buttons, counters) and texts (every label). A part that lies in the
// image layer but owns icons or texts puts them in the shared layers, so every
// label draws above every frame and every frame above every icon.
//
// Elements by game type (the pause button and, outside the scripted tutorial
// battle, the skill row always; the boss column from the first boss on, not
// in the arena):
//   normal, endless   wave bar and level name, support button, wall bar with
//                     buff row, gold and jade, auto-battle switch
//   hard, tower       wave bar and level name, time display, wall bar with
//                     buff row, gold and jade, auto-battle switch
//   instance          wave bar and level name, wall bar with buff row, gold
//                     and jade, auto-battle switch
//   both raids        wave bar and level name, wall bar with buff row, gold
//                     and jade
//   arena             enemy row with "敌将", time display, wall bar with buff
//                     row, gold and jade, auto-battle switch
//   training level    wave bar and level name, countdown, kills, hearts
// While the tutorial runs the support button and the auto-battle switch stay
// hidden, and the skill tip may show over the skill row.
//
// Deactivation (the window losing the focus or being minimised) opens the
// pause popup from startGame() until a placement panel, a result or the
// release; never under the stand-alone player. A re-placement that confirms
// hands it back, so later deactivations pause again.
//
// Nothing of the HUD outlives the battle: hide() (the scene's release) ends
// every listener, popup and banner it started and releases its children.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "inGame/GameScene.h"
#include "inGame/ui/IBattleHud.h"

namespace engine {
class Image;
}

namespace varnholt {

class AvatarDialog;
class AvatarSkillShow;
class BossHPBar;
class BuffIcon;
class CountDownContainer;
class GameBtn;
class GameLab;
class HeartContainer;
class InGameIconNumLabel;
class KillCountContainer;
class LevelProgressInfoBar;
class MonsterBornWarning;
class PausePanel;
class PvpBossIcon;
class SkillInGameBtn;
class SupportItemBtn;
class SwitchButton;
class WallHpBar;

class GameSceneUI : public engine::Sprite, public IBattleHud {
public:
    // Refresh of the wave bar and the cooldowns: every REFRESH_FRAMES updates.
    static constexpr int REFRESH_FRAMES = 5;
    static constexpr double SKILL_SPACING = 8;
    static constexpr double BUFF_SPACING = 5;
    static constexpr double PVP_SPACING = 5;
    static constexpr double PVP_SLIDE_SECONDS = 0.25;
    static constexpr double BOSS_SPACING = 4;
    // The boss column's left edge, this far left of the stage's right edge.
    static constexpr double BOSS_COLUMN_FROM_RIGHT = 400;
    static constexpr int AUTO_BATTLE_LEVEL = 10;
    static constexpr int SKILL_TIP_MS = 8000;
    // Below this many seconds the time display glows red and pulses.
    static constexpr int TIME_WARNING_SECONDS = 60;
    static constexpr std::uint32_t TIME_GLOW_RED = 0xE81515;
    static inline const std::string AUTO_BATTLE_REFUSED = "需要主公达到10级才能使用托管功能。";
    static inline const std::string SKILL_TIP_TEXT = "请使用武将技能";
    static inline const std::string PVP_LABEL = "敌将";

    GameSceneUI();
    ~GameSceneUI() override;

    // ---- IBattleHud ----
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> displayObject() override;
    void show() override;
    void startGame() override;
    void update(double dtMs, int gameTimeMs) override;
    void showSettingHeroPanel() override;
    void showResetHeroPanel() override;
    void showMonsterBornWarning(int warning, bool isBoss,
                                const std::vector<std::shared_ptr<Monster>>& monsters) override;
    void showNewMonsterType(int heroId) override;
    void addBossHPBar(const std::shared_ptr<Monster>& boss) override;
    [[nodiscard]] std::shared_ptr<IBattleHud::PvpBossIcon> getPvpBossIcon(int heroId) override;
    void newPvpBossBorn() override;
    void addSkillAvatarShow(int heroId, int skillId, std::function<void(int skillId)> onDone,
                            int side = 1) override;
    void removeSkillAvatarShow() override;
    void skillBtnCoolDownBegin(int sid) override;
    void updateHeroHpBar(int sid, double curHP, double maxHP) override;
    void updateSkillBtns() override;
    void resetHeroCDs(int skillId, int count, int excludeSkillId) override;
    void resetSingleHeroCD(int skillId) override;
    void resetAllHeroCDs() override;
    void showHPWaring(bool on) override;
    void playSupportItemBtnTween(bool on) override;
    void updateWoodKill() override;
    void updateHeart() override;
    void visibleInGameContent(bool on) override;
    void hidePausePanel() override;
    void showAvatarDialog(int heroId, const std::string& text, int side, std::function<void()> onTriggered) override;
    void removeAvatarDialog() override;
    void showGameResult(bool win, int reason) override;
    void showGameDraw() override;
    void showEndlessWin() override;
    void showRaidEnd() override;
    // Releases the HUD and takes it off the interface layer.
    void hide() override;

    // Opens the pause popup (the pause button, a deactivation): nothing
    // without a battle or after its end; an open one is closed first.
    void showPausePanel();
    void onAutoBattleClick();
    void onSupportClick();

    void dispose() override;

    // ---- for tests and for looking at ----
    [[nodiscard]] bool handlesDeactivation() const { return _handleDeactivate; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& inGameContent() const { return _inGameContent; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& iconContainer() const { return _iconContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& imageContainer() const { return _imageContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& labContainer() const { return _labContainer; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& pauseBtn() const { return _pauseBtn; }
    [[nodiscard]] const std::shared_ptr<LevelProgressInfoBar>& progressBar() const { return _progressBar; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelNameLab() const { return _levelNameLab; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& pvpRow() const { return _pvpRow; }
    [[nodiscard]] const std::shared_ptr<GameLab>& pvpLab() const { return _pvpLab; }
    [[nodiscard]] const std::vector<std::shared_ptr<SkillInGameBtn>>& skillBtns() const { return _skillBtns; }
    [[nodiscard]] const std::shared_ptr<CountDownContainer>& countDown() const { return _countDown; }
    [[nodiscard]] const std::shared_ptr<KillCountContainer>& killCount() const { return _killCount; }
    [[nodiscard]] const std::shared_ptr<HeartContainer>& hearts() const { return _hearts; }
    [[nodiscard]] const std::shared_ptr<SupportItemBtn>& supportBtn() const { return _supportBtn; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& timeIcon() const { return _timeIcon; }
    [[nodiscard]] const std::shared_ptr<GameLab>& timeLab() const { return _timeLab; }
    [[nodiscard]] const std::shared_ptr<WallHpBar>& wallBar() const { return _wallBar; }
    [[nodiscard]] const std::shared_ptr<GameLab>& wallLab() const { return _wallLab; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& buffRow() const { return _buffRow; }
    [[nodiscard]] const std::shared_ptr<InGameIconNumLabel>& goldLab() const { return _goldLab; }
    [[nodiscard]] const std::shared_ptr<InGameIconNumLabel>& diamondLab() const { return _diamondLab; }
    [[nodiscard]] const std::shared_ptr<SwitchButton>& autoBtn() const { return _autoBtn; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& bossColumn() const { return _bossColumn; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& skillTip() const { return _skillTip; }
    [[nodiscard]] const std::shared_ptr<PausePanel>& pausePanel() const { return _pausePanel; }
    [[nodiscard]] const std::shared_ptr<AvatarSkillShow>& skillBanner() const { return _skillBanner; }
    [[nodiscard]] const std::shared_ptr<AvatarDialog>& avatarDialog() const { return _dialog; }

private:
    void buildPvpRow();
    void buildProgressBar();
    void buildSkillRow();
    void buildTrainingCounters();
    void buildTopBar();
    void buildAutoBtn();
    void buildSkillTip();
    void listenToKeys();

    void updateTime(int remainingMs);
    void updateBuffRow();
    void updateSkillTip(double dtMs);
    void onWallHpChange();
    void onSkillCoolDownBegin();
    void onDeactivate();
    void onKey(int key);
    void showResultOrDraw(bool win, int reason, bool draw);
    void hideControls();
    void stopListening();
    [[nodiscard]] std::vector<GameScene::SkillBtnState> skillBtnStates() const;
    // The button's hero: on the field and alive, else null.
    [[nodiscard]] static std::shared_ptr<class Hero> aliveHero(const SkillInGameBtn& btn);

    std::shared_ptr<engine::Sprite> _inGameContent;
    std::shared_ptr<engine::Sprite> _iconContainer;
    std::shared_ptr<engine::Sprite> _imageContainer;
    std::shared_ptr<engine::Sprite> _labContainer;

    std::shared_ptr<GameBtn> _pauseBtn;
    std::shared_ptr<LevelProgressInfoBar> _progressBar;
    std::shared_ptr<GameLab> _levelNameLab;
    std::shared_ptr<engine::Sprite> _pvpRow;
    std::shared_ptr<GameLab> _pvpLab;
    std::vector<std::shared_ptr<varnholt::PvpBossIcon>> _pvpIcons;
    std::vector<std::shared_ptr<SkillInGameBtn>> _skillBtns;
    std::shared_ptr<CountDownContainer> _countDown;
    std::shared_ptr<KillCountContainer> _killCount;
    std::shared_ptr<HeartContainer> _hearts;
    std::shared_ptr<SupportItemBtn> _supportBtn;
    std::shared_ptr<engine::Image> _timeIcon;
    std::shared_ptr<engine::DisplayObject> _timeBg;
    std::shared_ptr<GameLab> _timeLab;
    std::shared_ptr<WallHpBar> _wallBar;
    std::shared_ptr<GameLab> _wallLab;
    std::shared_ptr<engine::Sprite> _buffRow;
    std::vector<std::shared_ptr<BuffIcon>> _buffIcons;
    std::shared_ptr<InGameIconNumLabel> _goldLab;
    std::shared_ptr<InGameIconNumLabel> _diamondLab;
    std::shared_ptr<SwitchButton> _autoBtn;
    std::shared_ptr<engine::Sprite> _bossColumn;
    std::vector<std::shared_ptr<BossHPBar>> _bossBars;
    std::vector<std::shared_ptr<GameLab>> _bossLabs;
    std::shared_ptr<engine::Sprite> _skillTip;

    int _updateCount = 0;
    double _updateMs = 0;
    int _lastSeconds = -1;
    int _tipMs = 0;
    bool _skillBtnsWired = false;
    bool _handleDeactivate = false;
    // A re-placement is open: its confirmation hands deactivation back.
    bool _replacing = false;
    bool _built = false;
    bool _hidden = false;

    std::shared_ptr<PausePanel> _pausePanel;
    std::shared_ptr<MonsterBornWarning> _waveBanner;
    std::shared_ptr<AvatarSkillShow> _skillBanner;
    std::shared_ptr<AvatarDialog> _dialog;

    engine::ListenerHandle _pauseHandle, _autoHandle, _supportHandle;
    engine::ListenerHandle _hpHandle, _goldHandle, _diamondHandle;
    engine::ListenerHandle _deactivateHandle, _keyHandle, _dialogHandle;
    std::vector<engine::ListenerHandle> _cdHandles;
    std::weak_ptr<engine::EventDispatcher> _keyStage;
};

}  // namespace varnholt
