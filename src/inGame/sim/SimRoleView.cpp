#include "inGame/sim/SimRoleView.h"

#include <algorithm>
#include <cstdio>

#include "data/gameConst/RoleState.h"
#include "engine/animation/IAnimatable.h"
#include "engine/core/Event.h"
#include "engine/display/Sprite.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/RoleEvent.h"

namespace varnholt {

namespace {
// The boss flash and the mirror birth.
constexpr double kFadeSeconds = 1.6;
}  // namespace

// The clock entry of one view: forwards the skeleton clock's time.
class SimRoleView::Player : public engine::IAnimatable {
public:
    explicit Player(SimRoleView* view) : _view(view) {}
    void advanceTime(double seconds) override {
        if (_view) _view->advance(seconds * 1000);
    }
    void detach() { _view = nullptr; }

private:
    SimRoleView* _view;
};

SimRoleView::Table SimRoleView::defaultTable() {
    Table t;
    t[RoleState::MOVE] = {0, true, -1, true, false};
    t[RoleState::IDLE] = {0, true, -1, true, false};
    t[RoleState::CREATING] = {0, true, -1, true, false};
    t[RoleState::ATK] = {800, false, 400, true, false};
    t[RoleState::SKILL] = {1200, false, 600, true, false};
    t[RoleState::DEAD] = {600, false, -1, true, false};
    t[RoleState::BORN] = {500, false, -1, true, false};
    t[RoleState::DISP] = {500, false, -1, true, false};
    t[RoleState::RUSH] = {500, false, -1, true, false};
    return t;
}

SimRoleView::SimRoleView(int heroId, Table table)
    : _heroId(heroId), _table(std::move(table)), _display(std::make_shared<engine::Sprite>()) {
    _display->setTouchable(false);
}

SimRoleView::~SimRoleView() {
    if (!_player) return;
    _player->detach();
    if (GameFactory::skeletonClock) GameFactory::skeletonClock->remove(_player);
}

void SimRoleView::init() {
    _player = std::make_shared<Player>(this);
    if (GameFactory::skeletonClock) GameFactory::skeletonClock->add(_player);
}

std::shared_ptr<engine::DisplayObject> SimRoleView::displayObject() { return _display; }

void SimRoleView::note(const std::string& what) {
    const int time = GameFactory::gameScene ? GameFactory::gameScene->gameTime() : 0;
    _log.push_back({time, what});
}

int SimRoleView::count(const std::string& what) const {
    return static_cast<int>(std::count_if(_log.begin(), _log.end(), [&](const LogEntry& e) { return e.what == what; }));
}

const SimRoleView::Animation* SimRoleView::current() const {
    auto it = _table.find(_state);
    return it == _table.end() ? nullptr : &it->second;
}

bool SimRoleView::showAnimation(const std::string& state, bool useSkill2) {
    if (state == _state && useSkill2 == _skill2) return true;
    auto it = _table.find(state);
    if (it == _table.end() || it->second.missing) {
        note("missing " + state);
        return false;
    }
    _state = state;
    _skill2 = useSkill2;
    _elapsedMs = 0;
    _hitRaised = false;
    _completed = false;
    note("show " + state + (useSkill2 ? " 2" : ""));
    return true;
}

void SimRoleView::advance(double ms) {
    if (_stopped || _completed) return;
    const Animation* anim = current();
    if (!anim) return;
    // Held: a listener may dispose the role, and with it this view.
    const auto display = _display;
    _elapsedMs += ms;
    if (anim->skeletal && anim->hitAtMs >= 0 && !_hitRaised && _elapsedMs >= anim->hitAtMs) {
        _hitRaised = true;
        const bool skill = _state == RoleState::SKILL;
        note(skill ? "skillHit" : "hit");
        display->dispatchEventWith(skill ? RoleEvent::ANIM_SKILL_HIT_POINT : RoleEvent::ANIMA_HIT_POINT);
    }
    if (!anim->loops && _elapsedMs >= anim->durationMs && !_completed) {
        _completed = true;
        note("complete " + _state);
        display->dispatchEventWith(engine::Event::COMPLETE);
    }
}

void SimRoleView::update(double) {}
void SimRoleView::showHPBar(double, double) {}

void SimRoleView::stop() {
    _stopped = true;
    note("stop");
}

void SimRoleView::play() {
    _stopped = false;
    note("play");
}

bool SimRoleView::checkAtkPf() {
    const Animation* anim = current();
    return anim && !anim->skeletal && _state == RoleState::ATK && anim->hitAtMs >= 0 && _elapsedMs >= anim->hitAtMs;
}

bool SimRoleView::checkSkillPf() {
    const Animation* anim = current();
    return anim && !anim->skeletal && _state == RoleState::SKILL && anim->hitAtMs >= 0 && _elapsedMs >= anim->hitAtMs;
}

void SimRoleView::addSkillEffectMC(const Res& res) {
    if (!res.empty() && !res[0].empty()) note("skillEffect " + res[0]);
}

std::shared_ptr<engine::DisplayObject> SimRoleView::addBuffView(const Res& res, bool, bool, double, double, bool, bool,
                                                                bool) {
    if (res.empty() || res[0].empty()) return nullptr;
    note("buffView " + res[0]);
    auto effect = std::make_shared<engine::Sprite>();
    _effects.push_back(effect);
    _display->addChild(effect);
    return effect;
}

void SimRoleView::removeBuffEffect(const std::shared_ptr<engine::DisplayObject>& effect) {
    auto it = std::find(_effects.begin(), _effects.end(), effect);
    if (it == _effects.end()) return;
    (*it)->removeFromParent(true);
    _effects.erase(it);
}

void SimRoleView::removeAllBuffEffect() {
    for (const auto& effect : _effects) effect->removeFromParent(true);
    _effects.clear();
}

void SimRoleView::addPlayerHitEffect() { note("hitEffect"); }
void SimRoleView::showCritTips() { note("crit"); }
void SimRoleView::showCrit3Tips() { note("crit3"); }
void SimRoleView::showOneShotAnima() {}
void SimRoleView::mirrorAnimation() { note("mirror"); }
void SimRoleView::showBeHitBySkill(double value) { note("beHitBySkill " + std::to_string(static_cast<long long>(value))); }
void SimRoleView::showRevive() { note("revive"); }

void SimRoleView::setIsBoat(bool on) { note(on ? "raft on" : "raft off"); }

void SimRoleView::addShield() { note("shield"); }

void SimRoleView::destroyShield() { note("shield broken"); }

void SimRoleView::hideHPBar() { note("hp bar hidden"); }

void SimRoleView::speak(const std::string& text) {
    if (!text.empty()) note("speak " + text);
}

void SimRoleView::setHPBar(double totalDamage, double hp, double maxHp) {
    char text[120];
    std::snprintf(text, sizeof text, "raid bar %.0f %.0f/%.0f", totalDamage, hp, maxHp);
    note(text);
}

void SimRoleView::setCurStep(int step) { note("stage " + std::to_string(step)); }

void SimRoleView::showAddThreePoint() { note("+3"); }

void SimRoleView::showDeadFlag(bool dead) { note(dead ? "tombstone" : "tombstone off"); }

void SimRoleView::playFlashingAnima(bool fadeOut) {
    note(fadeOut ? "flash out" : "flash in");
    if (!GameFactory::juggler) return;
    std::weak_ptr<engine::Sprite> weak = _display;
    GameFactory::juggler->delayCall(GameFactory::owner(), [weak] {
        if (auto display = weak.lock()) display->dispatchEventWith(RoleEvent::FLASH_COMPLETE);
    }, kFadeSeconds);
}

void SimRoleView::onAddToScene() {
    note("born");
    if (!GameFactory::juggler) return;
    std::weak_ptr<engine::Sprite> weak = _display;
    GameFactory::juggler->delayCall(GameFactory::owner(), [weak] {
        if (auto display = weak.lock()) display->dispatchEventWith(RoleEvent::GUARD_BORN_COMPLETE);
    }, kFadeSeconds);
}

}  // namespace varnholt
