/*
 * Stands in for the player at the battle's HUD: calls from the scene are logged, and those that
 * need an answer schedule one on the Runtime's next turn or on a juggler. Pending answers check
 * _alive before touching the HUD, and banner and dialogue answers also check that theirs is still
 * the one on show. Separately, show() builds the skill buttons, update() runs their cooldowns, and
 * taps and resets act on them by server id.
 */
#include "inGame/sim/SimHud.h"

#include <algorithm>
#include <utility>

#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/SkillInfo.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Runtime.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/model/role/Hero.h"
#include "inGame/ui/AvatarSkillShow.h"
#include "inGame/ui/GameSceneUI.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

SimHud::SimHud(Script script) : _script(script), _display(std::make_shared<engine::Sprite>()) {}

std::shared_ptr<engine::DisplayObject> SimHud::displayObject() { return _display; }

// Calls made while no scene is filed are logged at time 0.
void SimHud::note(const std::string& name, std::string args) {
    const int time = GameFactory::gameScene ? GameFactory::gameScene->gameTime() : 0;
    _calls.push_back({time, name, std::move(args)});
}

int SimHud::count(const std::string& name) const {
    return static_cast<int>(std::count_if(_calls.begin(), _calls.end(), [&](const Call& c) { return c.name == name; }));
}

// The pointer leads into the log, so the next logged call or clearCalls() may invalidate it.
const SimHud::Call* SimHud::last(const std::string& name) const {
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

void SimHud::show() {
    note("show");
    // The row of buttons the HUD builds: one per skill of the line-up.
    _buttons.clear();
    // Without the battle's data the row stays empty, and tapSkill then returns false for any id.
    if (const auto& data = GameSceneUtil::myInfoDatas)
        for (const auto& info : data->curSkillList())
            if (info && info->sds()) _buttons.push_back({info->heroSID(), SkillCooldown(*info)});
}
void SimHud::startGame() { note("startGame"); }

void SimHud::update(double dtMs, int) {
    ++_updates;
    _refreshMs += dtMs;
    if (++_refreshFrames < GameSceneUI::REFRESH_FRAMES) return;
    // The cooldowns take whole milliseconds: 133.3 gathered over the frames passes 133, and the
    // sum starts again from zero.
    const int elapsed = static_cast<int>(_refreshMs);
    _refreshFrames = 0;
    _refreshMs = 0;
    for (auto& button : _buttons)
        if (button.cooldown.elapse(elapsed, enabled(button.sid))) button.cooldown.end();
}

std::shared_ptr<Hero> SimHud::heroOf(int sid) {
    for (const auto& hero : GameFactory::heros)
        if (hero && hero->sid == sid) return hero;
    return nullptr;
}

// A hero that isn't filed counts as enabled, so its button's cooldown keeps running; callers that
// need the hero must check for it themselves.
bool SimHud::enabled(int sid) {
    const auto hero = heroOf(sid);
    return !hero || (!hero->isDead && !hero->isFrozen());
}

SimHud::SkillButton* SimHud::buttonOf(int sid) {
    for (auto& button : _buttons)
        if (button.sid == sid) return &button;
    return nullptr;
}

void SimHud::endCooldown(int sid) {
    if (auto* button = buttonOf(sid)) button->cooldown.end();
}

bool SimHud::SkillButton::isDeadBtn() const {
    const auto hero = heroOf(sid);
    return hero && hero->isDead;
}

void SimHud::SkillButton::coolDownBegin() {
    // A dead or frozen hero's button starts no cooldown. A missing hero passes enabled() and would
    // reach begin() as null, which is why skillBtnCoolDownBegin looks the hero up first.
    if (enabled()) cooldown.begin(getHero().get());
}

bool SimHud::tapSkill(int sid) {
    auto* button = buttonOf(sid);
    // Only a cast is logged and returns true; a tap that buys a revive returns false, like one
    // that is refused.
    if (!button || SkillTap::tap(*button) != SkillTap::Result::Cast) return false;
    note("tapSkill", std::to_string(sid));
    return true;
}

std::vector<int> SimHud::readySkills() const {
    std::vector<int> ready;
    for (const auto& button : _buttons) {
        const auto hero = heroOf(button.sid);
        // The hero must be found here, since enabled() alone would let a missing one through.
        if (hero && !hero->isDead && !button.cooldown.running() && enabled(button.sid)) ready.push_back(button.sid);
    }
    return ready;
}

void SimHud::showSettingHeroPanel() {
    note("showSettingHeroPanel");
    GameFactory::pause();
    // With confirmPlacement off the scene stays paused, and the caller has to start the game.
    if (!_script.confirmPlacement || !engine::Runtime::exists()) return;
    engine::Runtime::instance().callLater(GameFactory::owner(), [this, alive = std::weak_ptr<int>(_alive)] {
        // Tested before any member is used: the captured this is valid only while _alive exists.
        if (alive.expired()) return;
        note("placementConfirmed");
        if (auto scene = GameFactory::gameScene) {
            scene->visibeInGameScene(true);
            scene->startTheGame();
        }
    });
}

// Unlike the first placement, this confirms whatever the script's confirmPlacement says.
void SimHud::showResetHeroPanel() {
    note("showResetHeroPanel");
    GameFactory::pause();
    GameFactory::visibleGameScene(false);
    if (!engine::Runtime::exists()) return;
    engine::Runtime::instance().callLater(GameFactory::owner(), [this, alive = std::weak_ptr<int>(_alive)] {
        if (alive.expired()) return;
        note("resetConfirmed");
        GameFactory::visibleGameScene(true);
        GameFactory::play();
        if (auto scene = GameFactory::gameScene) scene->visibeInGameScene(true);
    });
}

void SimHud::showMonsterBornWarning(int warning, bool isBoss, const std::vector<std::shared_ptr<Monster>>& monsters) {
    note("showMonsterBornWarning", std::to_string(warning) + (isBoss ? " boss " : " ") + std::to_string(monsters.size()));
}

void SimHud::showNewMonsterType(int heroId) {
    // Automatic battle returns before logging, so count() doesn't see these calls.
    if (GameScene::isAutoBattle()) return;
    note("showNewMonsterType", std::to_string(heroId));
    GameFactory::pause();
    engine::Stage::juggler().delayCall(GameFactory::owner(), [this, alive = std::weak_ptr<int>(_alive)] {
        if (alive.expired()) return;
        note("newMonsterTypeClosed");
        // The divisor below is a double because the delay is in seconds: 500 ms gives 0.5, where
        // integer division would give 0.
        GameFactory::play();
    }, _script.popupCloseMs / 1000.0);
}

void SimHud::addBossHPBar(const std::shared_ptr<Monster>&) { note("addBossHPBar"); }

// An icon of the opponent's line-up: its showDead calls go to the HUD's log.
class SimHud::SimPvpBossIcon : public IBattleHud::PvpBossIcon {
public:
    SimPvpBossIcon(SimHud& hud, int heroId) : _hud(hud), _heroId(heroId) {}
    void showDead(bool dead) override {
        this->dead = dead;
        _hud.note("showDead", std::to_string(_heroId) + (dead ? " 1" : " 0"));
    }
    bool dead = false;

private:
    // A plain reference: showDead may be called only while the HUD exists.
    SimHud& _hud;
    int _heroId;
};

std::shared_ptr<IBattleHud::PvpBossIcon> SimHud::getPvpBossIcon(int heroId) {
    note("getPvpBossIcon", std::to_string(heroId));
    // As the HUD's icon row: one icon per hero of the opponent's line-up.
    const auto& vo = GameSceneUtil::vo;
    if (!vo || std::none_of(vo->pvpBossList.begin(), vo->pvpBossList.end(),
                            [heroId](const auto& hero) { return hero && hero->id() == heroId; }))
        return nullptr;
    // One icon is kept per hero id, so asking again returns the same icon with its dead mark.
    // Heroes outside the line-up got null above and leave no entry in the map.
    auto& icon = _pvpIcons[heroId];
    if (!icon) icon = std::make_shared<SimPvpBossIcon>(*this, heroId);
    return icon;
}

bool SimHud::pvpIconDead(int heroId) const {
    const auto found = _pvpIcons.find(heroId);
    return found != _pvpIcons.end() && found->second->dead;
}

void SimHud::newPvpBossBorn() { note("newPvpBossBorn"); }

void SimHud::addSkillAvatarShow(int heroId, int skillId, std::function<void(int)> onDone, int side) {
    // A banner still on show ends at once.
    if (auto previous = std::exchange(_banner, nullptr); previous && *previous) (*previous)(_bannerSkill);
    // The previous banner's onDone has already run by now, and without a "skillAvatarShowDone"
    // entry. It was taken out of _banner before the call, so a banner opened from inside it
    // doesn't end it twice.
    note("addSkillAvatarShow", std::to_string(heroId) + " " + std::to_string(skillId) + " " + std::to_string(side));
    auto banner = std::make_shared<std::function<void(int)>>(std::move(onDone));
    _banner = banner;
    _bannerSkill = skillId;
    // Without a battle juggler the banner has no timer and stays until another replaces it or it
    // is removed.
    if (!GameFactory::juggler) return;
    std::weak_ptr<std::function<void(int)>> weak = banner;
    GameFactory::juggler->delayCall(GameFactory::owner(), [this, alive = std::weak_ptr<int>(_alive), weak, skillId] {
        if (alive.expired()) return;
        auto done = weak.lock();
        // _banner holds the callback and the timer only a weak pointer, so the timer of a replaced
        // or removed banner does nothing.
        if (!done || done != _banner) return;
        _banner = nullptr;
        note("skillAvatarShowDone", std::to_string(skillId));
        if (*done) (*done)(skillId);
    }, AvatarSkillShow::TWEEN_TIME / 1000.0);
}

// Dropping the banner cancels its answer: onDone is not called.
void SimHud::removeSkillAvatarShow() {
    note("removeSkillAvatarShow");
    _banner = nullptr;
}

void SimHud::skillBtnCoolDownBegin(int sid) {
    note("skillBtnCoolDownBegin", std::to_string(sid));
    auto* button = buttonOf(sid);
    if (button && heroOf(sid)) button->coolDownBegin();
}
void SimHud::updateHeroHpBar(int sid, double, double) { note("updateHeroHpBar", std::to_string(sid)); }
void SimHud::updateSkillBtns() { note("updateSkillBtns"); }
std::vector<std::shared_ptr<Hero>> SimHud::buttonHeroes() {
    std::vector<std::shared_ptr<Hero>> heroes;
    for (const auto& hero : GameFactory::heros)
        if (hero->skillSDS()) heroes.push_back(hero);
    return heroes;
}

std::vector<GameScene::SkillBtnState> SimHud::buttonStates(const std::vector<std::shared_ptr<Hero>>& heroes) {
    std::vector<GameScene::SkillBtnState> states;
    for (const auto& hero : heroes)
        states.push_back({hero->skillSDS()->id(), hero->heroSds()->quality(), !hero->isDead});
    return states;
}

void SimHud::resetHeroCDs(int skillId, int n, int exclude) {
    note("resetHeroCDs", std::to_string(skillId) + " " + std::to_string(n) + " " + std::to_string(exclude));
    const auto heroes = buttonHeroes();
    for (const std::size_t i : GameScene::drawHeroCDResets(buttonStates(heroes), skillId, n, exclude))
        if (!heroes[i]->isDead) {
            // Logged even if show() built no button for this hero; endCooldown then does nothing.
            note("coolDownEnd", std::to_string(heroes[i]->sid));
            endCooldown(heroes[i]->sid);
        }
}
void SimHud::resetSingleHeroCD(int skillId) {
    note("resetSingleHeroCD", std::to_string(skillId));
    const auto heroes = buttonHeroes();
    const auto states = buttonStates(heroes);
    for (std::size_t i = 0; i < heroes.size(); ++i)
        if (GameScene::endsSingleHeroCD(states[i], skillId)) {
            note("coolDownEnd", std::to_string(heroes[i]->sid));
            endCooldown(heroes[i]->sid);
        }
}
void SimHud::resetAllHeroCDs() {
    note("resetAllHeroCDs");
    for (const auto& hero : buttonHeroes())
        if (!hero->isDead) {
            note("coolDownEnd", std::to_string(hero->sid));
            endCooldown(hero->sid);
        }
}
void SimHud::showHPWaring(bool on) { note("showHPWaring", on ? "1" : "0"); }
void SimHud::playSupportItemBtnTween(bool on) { note("playSupportItemBtnTween", on ? "1" : "0"); }
void SimHud::updateWoodKill() { note("updateWoodKill"); }
void SimHud::updateHeart() { note("updateHeart"); }
void SimHud::visibleInGameContent(bool on) { note("visibleInGameContent", on ? "1" : "0"); }
void SimHud::hidePausePanel() { note("hidePausePanel"); }

void SimHud::showAvatarDialog(int heroId, const std::string& text, int side, std::function<void()> onTriggered) {
    note("showAvatarDialog", std::to_string(heroId) + " " + std::to_string(side) + " " + text);
    auto dialog = std::make_shared<std::function<void()>>(std::move(onTriggered));
    // A new dialogue drops the old one without calling its onTriggered, unlike a banner. With a
    // 200 ms tap, one opened at 0 and replaced at 150 never fires, and the second fires at 350.
    _dialog = dialog;
    std::weak_ptr<std::function<void()>> weak = dialog;
    engine::Stage::juggler().delayCall(GameFactory::owner(), [this, alive = std::weak_ptr<int>(_alive), weak] {
        if (alive.expired()) return;
        auto tapped = weak.lock();
        if (!tapped || tapped != _dialog) return;
        // Cleared before the callback runs, so a dialogue opened from inside it stays on show.
        _dialog = nullptr;
        note("avatarDialogTapped");
        if (*tapped) (*tapped)();
    }, _script.dialogTapMs / 1000.0);
}

// The pending tap then finds its callback gone, so onTriggered doesn't run.
void SimHud::removeAvatarDialog() { _dialog = nullptr; }

// Logs for example "win 2" for reason 2. No answer is scheduled, so the HUD does not resume the
// scene after this pause.
void SimHud::showGameResult(bool win, int reason) {
    note("showGameResult", std::string(win ? "win " : "lose ") + std::to_string(reason));
    GameFactory::pause();
}

void SimHud::showGameDraw() {
    note("showGameDraw");
    GameFactory::pause();
}

void SimHud::showEndlessWin() { note("showEndlessWin"); }
void SimHud::showRaidEnd() { note("showRaidEnd"); }

}  // namespace varnholt
