#pragma once
// The simulator's battle HUD: an IBattleHud that draws nothing, logs each call
// with the battle time, and answers as a player would, by a script:
//  - the hero placement panel pauses the scene and confirms on the next turn
//    (visibeInGameScene(true), startTheGame); the re-placement panel pauses
//    and confirms on the next turn (layers back, play, visibeInGameScene);
//  - the skill banner calls onDone AvatarSkillShow::TWEEN_TIME later on the
//    battle juggler (a new banner ends the one on show at once);
//  - a dialogue box taps itself `dialogTapMs` after it opened, on the global
//    juggler (which runs while the battle is paused);
//  - the new-enemy popup (not in automatic battle) pauses the scene and closes
//    `popupCloseMs` later on the global juggler, playing the scene again;
//  - the result effects pause the scene;
//  - the skill buttons are the filed heroes with a skill, in filing order: a
//    cooldown reset logs "coolDownEnd" with the server id of each button it
//    ends (the random reset by the scene's shared draw);
//  - each button counts its cooldown as the HUD's does (SkillCooldown, on the
//    HUD's refresh every GameSceneUI::REFRESH_FRAMES updates, standing while
//    its hero is dead or frozen), so that tapSkill casts as a tap on it would.
// Every timed answer is bound to the battle's owner, so teardown cancels it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "inGame/GameScene.h"
#include "inGame/ui/IBattleHud.h"
#include "inGame/ui/SkillCooldown.h"
#include "inGame/ui/SkillTap.h"

namespace engine {
class Sprite;
}

namespace varnholt {

class Hero;

class SimHud : public IBattleHud {
public:
    struct Script {
        bool confirmPlacement = true;
        int dialogTapMs = 200;
        int popupCloseMs = 500;
    };
    struct Call {
        int timeMs;
        std::string name;
        std::string args;
    };

    explicit SimHud(Script script);
    SimHud() : SimHud(Script{}) {}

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
    [[nodiscard]] std::shared_ptr<PvpBossIcon> getPvpBossIcon(int heroId) override;
    void newPvpBossBorn() override;
    void addSkillAvatarShow(int heroId, int skillId, std::function<void(int skillId)> onDone, int side = 1) override;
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

    [[nodiscard]] Script& script() { return _script; }
    [[nodiscard]] const std::vector<Call>& calls() const { return _calls; }
    // How many calls of that name the log holds, and the last one (null: none).
    [[nodiscard]] int count(const std::string& name) const;
    [[nodiscard]] const Call* last(const std::string& name) const;
    void clearCalls() { _calls.clear(); }
    // Whether the icon of that opponent hero shows the dead mark (false for
    // one never handed out).
    [[nodiscard]] bool pvpIconDead(int heroId) const;
    // The frames the HUD was updated in (update is not logged call by call).
    [[nodiscard]] int updates() const { return _updates; }

    // A tap on the skill button of the hero with that server id, by the HUD's
    // rule (SkillTap): nothing while its cooldown runs, while its hero is
    // frozen, or while the tutorial holds the buttons; a fallen hero's button
    // buys the revive; otherwise the cooldown begins, the hero casts and the
    // use is recorded. True when the hero cast ("tapSkill" is logged).
    bool tapSkill(int sid);
    // The server ids of the buttons a tap would cast now, in the row's order.
    [[nodiscard]] std::vector<int> readySkills() const;

private:
    class SimPvpBossIcon;
    // A button of the row: its hero by server id, its cooldown.
    class SkillButton : public SkillTap::Button {
    public:
        SkillButton(int sid, SkillCooldown cooldown) : sid(sid), cooldown(cooldown) {}
        [[nodiscard]] bool isDeadBtn() const override;
        [[nodiscard]] bool isInCooldown() const override { return cooldown.running(); }
        [[nodiscard]] bool enabled() const override { return SimHud::enabled(sid); }
        void coolDownBegin() override;
        [[nodiscard]] std::shared_ptr<Hero> getHero() const override { return heroOf(sid); }

        int sid = 0;
        SkillCooldown cooldown;
    };
    void note(const std::string& name, std::string args = {});
    [[nodiscard]] SkillButton* buttonOf(int sid);
    // The button's hero, and whether the button takes taps (its hero alive and not frozen).
    [[nodiscard]] static std::shared_ptr<Hero> heroOf(int sid);
    [[nodiscard]] static bool enabled(int sid);
    void endCooldown(int sid);
    [[nodiscard]] static std::vector<std::shared_ptr<Hero>> buttonHeroes();
    [[nodiscard]] static std::vector<GameScene::SkillBtnState> buttonStates(
        const std::vector<std::shared_ptr<Hero>>& heroes);

    Script _script;
    std::shared_ptr<engine::Sprite> _display;
    std::vector<Call> _calls;
    int _updates = 0;
    std::vector<SkillButton> _buttons;
    int _refreshFrames = 0;
    double _refreshMs = 0;
    // The banner on show and the dialogue box on show.
    std::shared_ptr<std::function<void(int)>> _banner;
    int _bannerSkill = 0;
    std::shared_ptr<std::function<void()>> _dialog;
    std::map<int, std::shared_ptr<SimPvpBossIcon>> _pvpIcons;
    // Timed answers run only while the HUD exists.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
