#pragma once
// The battle HUD as the battle calls it: the whole contract of the HUD
// (GameSceneUI), its hero placement and re-placement panels, its popups, the
// story dialogue box and the result effects. The battle scene owns one; the
// real HUD and the simulator's SimHud implement it, so a battle runs the same
// with either.
//
// Panels and popups that pause the battle do so through GameFactory::pause /
// play (the scene pause) and call back into the scene (startTheGame,
// visibeInGameScene, …) as the real ones do. Timed steps name their clock: the
// skill banner's onDone comes AvatarSkillShow::TWEEN_TIME later on the battle
// juggler.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace varnholt {

class Monster;

class IBattleHud {
public:
    // The HUD icon of one arena opponent's hero.
    class PvpBossIcon {
    public:
        virtual ~PvpBossIcon() = default;
        // Shows or hides the dead mark and the grey mask.
        virtual void showDead(bool dead) = 0;
    };

    virtual ~IBattleHud() = default;

    // The HUD's display object (the scene sets its touchable and visible).
    [[nodiscard]] virtual std::shared_ptr<engine::DisplayObject> displayObject() = 0;

    // Puts the HUD on the interface layer, built for the game type.
    virtual void show() = 0;
    // Shows the in-battle content and starts watching deactivation.
    virtual void startGame() = 0;
    // Once per battle frame outside the object pause.
    virtual void update(double dtMs, int gameTimeMs) = 0;

    // The hero placement panel (pauses the scene; on confirmation starts the
    // game) and the re-placement panel (pauses; on confirmation plays again).
    virtual void showSettingHeroPanel() = 0;
    virtual void showResetHeroPanel() = 0;

    // Banner of a group entering ("warning.ogg", 2 s on the battle juggler).
    virtual void showMonsterBornWarning(int warning, bool isBoss,
                                        const std::vector<std::shared_ptr<Monster>>& monsters) = 0;
    // The new-enemy popup (unless the battle is automatic); pauses the scene
    // until it is closed.
    virtual void showNewMonsterType(int heroId) = 0;
    virtual void addBossHPBar(const std::shared_ptr<Monster>& boss) = 0;
    // Null when the opponent has no hero of that id.
    [[nodiscard]] virtual std::shared_ptr<PvpBossIcon> getPvpBossIcon(int heroId) = 0;
    virtual void newPvpBossBorn() = 0;

    // The skill banner: ends one still on show (calling its onDone at once),
    // then shows the hero's portrait and the skill's name (mirrored for side
    // −1); onDone(skillId) after AvatarSkillShow::TWEEN_TIME on the battle juggler.
    virtual void addSkillAvatarShow(int heroId, int skillId, std::function<void(int skillId)> onDone,
                                    int side = 1) = 0;
    virtual void removeSkillAvatarShow() = 0;

    // Skill buttons.
    virtual void skillBtnCoolDownBegin(int sid) = 0;
    virtual void updateHeroHpBar(int sid, double curHP, double maxHP) = 0;
    virtual void updateSkillBtns() = 0;
    virtual void resetHeroCDs(int skillId, int count, int excludeSkillId) = 0;
    virtual void resetSingleHeroCD(int skillId) = 0;
    virtual void resetAllHeroCDs() = 0;

    virtual void showHPWaring(bool on) = 0;
    virtual void playSupportItemBtnTween(bool on) = 0;
    virtual void updateWoodKill() = 0;
    virtual void updateHeart() = 0;
    virtual void visibleInGameContent(bool on) = 0;
    virtual void hidePausePanel() = 0;

    // The story dialogue box (side 1 left, −1 right): onTriggered runs once
    // when the player taps it (0.2 s after it opened at the earliest; in
    // automatic battle by itself after 0.5 s). removeAvatarDialog takes the
    // box on show away without triggering it.
    virtual void showAvatarDialog(int heroId, const std::string& text, int side, std::function<void()> onTriggered) = 0;
    virtual void removeAvatarDialog() = 0;

    // Result effects: each pauses the scene and leads on to its screen.
    virtual void showGameResult(bool win, int reason) = 0;
    virtual void showGameDraw() = 0;
    virtual void showEndlessWin() = 0;
    virtual void showRaidEnd() = 0;

    // The scene is being released: the HUD lets go of what it started
    // (listeners, popups, banners) and leaves the interface layer.
    virtual void hide() {}
};

}  // namespace varnholt
