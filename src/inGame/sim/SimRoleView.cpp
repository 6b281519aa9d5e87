/*
 * Plays a role's states against a clock and logs what happens, in one of two modes fixed at
 * construction. With a table, Player passes skeleton clock time to advance(), which compares
 * elapsed milliseconds with the scripted limits; without one, showAnimation() picks an armature
 * animation or a frame clip from the hero row. Both modes answer through events dispatched on
 * _display, so listeners attach there and not to the view. init() must follow construction, since
 * it registers on the clock and wires the armature's listeners.
 */
#include "inGame/sim/SimRoleView.h"

#include <algorithm>
#include <cstdio>

#include <pugixml.hpp>

#include "data/gameConst/RoleState.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonClock.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/RoleEvent.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

// The frame names of each atlas description read so far, sorted.
std::map<std::string, std::vector<std::string>>& frameNames() {
    // std::map never moves its nodes, so the references namesOf() hands out stay valid while later
    // atlases are added.
    static std::map<std::string, std::vector<std::string>> names;
    return names;
}

// A description that cannot be read or parsed is cached as an empty list too: it counts zero
// frames from then on and is not read again.
const std::vector<std::string>& namesOf(const std::string& atlasPath) {
    auto& cache = frameNames();
    auto it = cache.find(atlasPath);
    if (it != cache.end()) return it->second;
    std::vector<std::string> names;
    std::string xml = atlasPath;
    // Only a trailing ".atf" is swapped: "a/b.atf" is read as "a/b.xml", any other ending as
    // given. The cache key stays the path that was asked for.
    if (xml.size() > 4 && xml.compare(xml.size() - 4, 4, ".atf") == 0) xml.replace(xml.size() - 4, 4, ".xml");
    if (auto text = engine::FileStorage::readText(engine::Root::Application, xml)) {
        pugi::xml_document doc;
        if (doc.load_buffer(text->data(), text->size()))
            for (const auto& sub : doc.child("TextureAtlas").children("SubTexture"))
                names.emplace_back(sub.attribute("name").as_string());
    }
    // framesOf() does a binary search, which needs this order; sorting also puts names that share
    // a prefix side by side.
    std::sort(names.begin(), names.end());
    return cache.emplace(atlasPath, std::move(names)).first->second;
}

// The picture every headless frame shows.
const std::shared_ptr<engine::Texture>& blankFrame() {
    // One texture serves every frame of every clip, because the clips matter here for their frame
    // count and timing and not for their pixels.
    static const auto frame = engine::Texture::fromColor(1, 1, 0);
    return frame;
}

}  // namespace

// The clock entry of a scripted view: forwards the skeleton clock's time.
class SimRoleView::Player : public engine::IAnimatable {
public:
    // The pointer does not own the view. ~SimRoleView() clears it through detach(), after which a
    // tick that still reaches this player does nothing.
    explicit Player(SimRoleView* view) : _view(view) {}
    void advanceTime(double seconds) override {
        // The clock counts in seconds, the script in milliseconds: a tick of 0.05 moves the
        // playhead by 50.
        if (_view) _view->advance(seconds * 1000);
    }
    void detach() { _view = nullptr; }

private:
    SimRoleView* _view;
};

// Counts the run of matching names in the sorted list. With "run0", "run1", "walk0" and the prefix
// "run", first is at 0 and end at 2, which gives 2. Without a match both iterators are equal and
// the result is 0.
int SimRoleView::framesOf(const std::string& atlasPath, const std::string& prefix) {
    const auto& names = namesOf(atlasPath);
    const auto first = std::lower_bound(names.begin(), names.end(), prefix);
    const auto end = std::find_if(first, names.end(), [&](const std::string& n) { return !n.starts_with(prefix); });
    return static_cast<int>(end - first);
}

// The values are durationMs, loops, hitAtMs, skeletal and missing, in that order. Looping rows can
// leave the duration at 0 because advance() tests loops before it compares the time, and a hit
// time of -1 raises no hit.
SimRoleView::Table SimRoleView::scriptedTable() {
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

// _table stays empty, which is what marks the view as timed by art in every later branch. The row
// may be null: showAnimation() and the point checks then answer false. It is kept as a raw
// pointer, so the row has to outlive the view.
SimRoleView::SimRoleView(RoleViewKind kind, int heroId)
    : _heroId(heroId), _sds(StaticData::getHero(heroId).get()), _form(RoleMotion::formOf(kind)),
      _display(std::make_shared<engine::Sprite>()) {
    _display->setTouchable(false);
}

// _sds stays null and _form keeps its defaults, so the id need not name an existing hero row.
SimRoleView::SimRoleView(int heroId, Table table)
    : _heroId(heroId), _table(std::move(table)),
      _display(std::make_shared<engine::Sprite>()) {
    _display->setTouchable(false);
}

SimRoleView::~SimRoleView() {
    if (_player) {
        // Detached before the removal, and even when there is no clock any more: whoever still
        // holds the player must not reach a destroyed view.
        _player->detach();
        if (GameFactory::skeletonClock) GameFactory::skeletonClock->remove(_player);
    }
    if (_armature) {
        // Uses the clock remembered by init() and not the global one, so the armature leaves the
        // clock it was added to even if GameFactory holds another by now.
        if (_skeletonClock) _skeletonClock->remove(_armature);
        _armature->dispose();
    }
    // Goes through every clip built, not just the current one, since showState() keeps outgoing
    // clips for reuse.
    for (const auto& [action, clip] : _clips) {
        if (GameFactory::juggler) GameFactory::juggler->remove(clip.get());
        clip->dispose();
    }
}

// Call it once: on a scripted view a second call would put another player on the clock and lose
// the pointer needed to detach the first.
void SimRoleView::init() {
    if (_table) {
        _player = std::make_shared<Player>(this);
        if (GameFactory::skeletonClock) GameFactory::skeletonClock->add(_player);
        return;
    }
    if (_sds && _sds->useBones()) {
        // A name given by the form wins over the row's res. If both are empty no armature is
        // built, and showState() then answers false for each state.
        const std::string name = _form.armature.empty() ? _sds->res().value_or("") : _form.armature;
        _armature = name.empty() ? nullptr
                    : _sds->isBaseMonster()
                        ? SkeletonLoader::factory.buildArmature(name, InGameObjPool::SKELETON_NAME,
                                                                InGameObjPool::SKELETON_NAME)
                        : SkeletonLoader::factory.buildArmature(name);
        if (!_armature) {
            engine::trace("SimRoleView: no skeleton set holds the armature " + name + "; its states end at once");
        } else {
            _skeletonClock = GameFactory::skeletonClock;
            if (_skeletonClock) _skeletonClock->add(_armature);
            // The armature stores these listeners, so a strong pointer in them would keep the
            // sprite alive as long as the armature.
            std::weak_ptr<engine::Sprite> weak = _display;
            auto completed = [weak](engine::Event&) {
                if (auto display = weak.lock()) display->dispatchEventWith(engine::Event::COMPLETE);
            };
            _armature->addEventListener(engine::SkeletonEvent::COMPLETE, completed);
            // ACTION is answered just like the end, so an animation that sends both raises
            // COMPLETE on the display for each.
            _armature->addEventListener(engine::SkeletonEvent::ACTION, completed);
            SimRoleView* self = this;
            _armature->addEventListener(engine::SkeletonEvent::FRAME_EVENT, [weak, self](engine::Event& e) {
                auto* event = dynamic_cast<engine::SkeletonEvent*>(&e);
                auto display = weak.lock();
                if (!event || !display) return;
                // Labels other than these two are ignored. The log entry comes before the
                // dispatch, so the hit is listed ahead of whatever its listeners cause.
                if (event->label() == "hit") {
                    self->note("hit");
                    display->dispatchEventWith(RoleEvent::ANIMA_HIT_POINT);
                } else if (event->label() == "skillHit") {
                    self->note("skillHit");
                    display->dispatchEventWith(RoleEvent::ANIM_SKILL_HIT_POINT);
                }
            });
        }
    }
    // Comes last because a boned role can show IDLE only once its armature exists. Asked earlier,
    // IDLE would be recorded as not shown, and the repeat check in showAnimation() would go on
    // answering false for it.
    if (_form.restsAtOnce) showAnimation(RoleState::IDLE);
}

std::shared_ptr<engine::DisplayObject> SimRoleView::displayObject() { return _display; }

// Without a battle scene the entries carry time 0; their order is still the order of the calls.
void SimRoleView::note(const std::string& what) {
    const int time = GameFactory::gameScene ? GameFactory::gameScene->gameTime() : 0;
    _log.push_back({time, what});
}

int SimRoleView::count(const std::string& what) const {
    return static_cast<int>(std::count_if(_log.begin(), _log.end(), [&](const LogEntry& e) { return e.what == what; }));
}

// Null means art mode or a _state without a row, as before the first showAnimation(). Callers take
// it as nothing playing.
const SimRoleView::Animation* SimRoleView::scripted() const {
    if (!_table) return nullptr;
    auto it = _table->find(_state);
    return it == _table->end() ? nullptr : &it->second;
}

// Answers whether the state is on display. In a script, a repeat with the same skill flag leaves
// the playhead alone, so an ATK that has ended stays ended until another state or flag comes
// between. A state the script lacks leaves the previous one running.
bool SimRoleView::showAnimation(const std::string& asked, bool useSkill2) {
    if (_table) {
        if (asked == _state && useSkill2 == _skill2) return true;
        auto it = _table->find(asked);
        if (it == _table->end() || it->second.missing) {
            note("missing " + asked);
            return false;
        }
        _state = asked;
        _skill2 = useSkill2;
        // The playhead fields are reset together: a leftover _hitRaised would swallow the new
        // state's hit, and a leftover _completed would make advance() return at once.
        _elapsedMs = 0;
        _hitRaised = false;
        _completed = false;
        note("show " + asked + (useSkill2 ? " 2" : ""));
        return true;
    }
    if (!_sds) return false;
    const auto& vo = GameSceneUtil::vo;
    const std::string state = RoleMotion::shownState(_form, asked, _onRaft, vo && vo->isSeaBattle);
    // Compared after the mapping, so two requests that map to one state count as a repeat. The
    // earlier result, failure included, is returned and nothing restarts.
    if (state == _state) return _shown;
    // Recorded before the attempt, so a state without art still becomes the current one, unlike in
    // the script branch.
    _state = state;
    _shown = showState(state, useSkill2);
    note((_shown ? "show " : "missing ") + state + (useSkill2 ? " 2" : ""));
    return _shown;
}

// Needs a non-null _sds, which showAnimation() checks first. On failure a boned role goes on with
// what it was playing, while a clip role has already taken its old clip down and is left without a
// current one.
bool SimRoleView::showState(const std::string& state, bool useSkill2) {
    if (_sds->useBones()) {
        if (!_armature) return false;
        const RoleMotion::SkeletonPlay play = RoleMotion::skeletonOf(_form, *_sds, state, useSkill2);
        const auto names = _armature->animation().animationNames();
        // Checked against the armature's own list, so an animation the skeleton lacks is reported
        // as missing and never reaches gotoAndPlay().
        if (play.name.empty() || std::find(names.begin(), names.end(), play.name) == names.end()) return false;
        _armature->animation().gotoAndPlay(play.name, play.fadeIn, play.duration, play.plays);
        return true;
    }
    auto* clock = GameFactory::juggler.get();
    if (_curMC) {
        // The outgoing clip stays cached in _clips; without this removal it would remain scheduled
        // beside its successor.
        if (clock) clock->remove(_curMC.get());
        _curMC->stop();
    }
    const RoleMotion::Clip clip = RoleMotion::clipOf(_form, state);
    _curMC = clip.action.empty() ? nullptr : clipOf(clip.action, clip.loop, clip.startFrame);
    if (!_curMC) return false;
    if (clock) clock->add(_curMC);
    // A stopped view still changes clips but holds the new one, so that play() later resumes the
    // right state. A held walk is paused here and skipped by play() as well.
    if (_stopped)
        _curMC->stop();
    else if (RoleMotion::holdsWalk(*_sds, state))
        _curMC->pause();
    else
        _curMC->play();
    return true;
}

// Builds one clip per action and reuses it. Start frame and loop flag are set on each call,
// because a cached clip still has those of its last use. Actions without frames go into _missing,
// so the atlas is not searched for them again.
std::shared_ptr<engine::MovieClip> SimRoleView::clipOf(const std::string& action, bool loop, int startFrame) {
    auto it = _clips.find(action);
    std::shared_ptr<engine::MovieClip> clip = it == _clips.end() ? nullptr : it->second;
    if (!clip) {
        if (_missing.contains(action)) return nullptr;
        const int frames = _sds->res().value_or("").empty()
                               ? 0
                               : framesOf(RoleMotion::clipAtlasOf(*_sds), RoleMotion::clipPrefixOf(*_sds, action));
        if (frames == 0) {
            _missing.insert(action);
            return nullptr;
        }
        // Frame count and rate alone give the length: 12 blank frames at 24 per second last half a
        // second, just as 12 drawn ones would.
        clip = std::make_shared<engine::MovieClip>(std::vector<std::shared_ptr<engine::Texture>>(
                                                       static_cast<std::size_t>(frames), blankFrame()),
                                                   RoleMotion::clipFps(_form, *_sds, action));
        // The clip owns this listener, so a strong pointer to the clip inside it would form a
        // cycle that is never freed.
        std::weak_ptr<engine::MovieClip> weakClip = clip;
        std::weak_ptr<engine::Sprite> weakDisplay = _display;
        SimRoleView* self = this;
        clip->addEventListener(engine::Event::COMPLETE, [weakClip, weakDisplay, self](engine::Event&) {
            auto c = weakClip.lock();
            auto display = weakDisplay.lock();
            // Only the current clip may report an end, and only if it does not loop. The loop flag
            // is read when the event arrives, since a later clipOf() call can change it.
            if (!c || !display || self->_curMC != c || c->loop()) return;
            self->note("complete " + self->_state);
            display->dispatchEventWith(engine::Event::COMPLETE);
        });
        _clips[action] = clip;
    }
    // A random first frame only varies the look of a loop; the headless view
    // starts it at its first.
    clip->setCurrentFrame(startFrame < 0 ? 0 : startFrame);
    clip->setLoop(loop);
    return clip;
}

// With the stock ATK row (800 ms, hit at 400) and ticks of 100 ms, the fourth tick raises the hit
// and the eighth COMPLETE. Time that passes while stopped or after the end is not counted.
void SimRoleView::advance(double ms) {
    if (_stopped || _completed) return;
    const Animation* anim = scripted();
    if (!anim) return;
    // Held: a listener may dispose the role, and with it this view.
    const auto display = _display;
    _elapsedMs += ms;
    // Rows with skeletal off are left out here, because checkAtkPf() and checkSkillPf() answer for
    // them by polling.
    if (anim->skeletal && anim->hitAtMs >= 0 && !_hitRaised && _elapsedMs >= anim->hitAtMs) {
        // Set before the dispatch, so a listener that moves the view on again does not get the
        // same hit twice.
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

// Nothing to do per call: time reaches the view through the skeleton clock and the juggler.
void SimRoleView::update(double) {}
void SimRoleView::showHPBar(double, double) {}

// A script is held by _stopped alone, which makes advance() return early. The elapsed time is
// kept, so play() goes on from the same point.
void SimRoleView::stop() {
    _stopped = true;
    if (_armature) _armature->animation().stop();
    if (_curMC) _curMC->pause();
    note("stop");
}

void SimRoleView::play() {
    _stopped = false;
    if (_armature) _armature->animation().play();
    // A walk that showState() holds must not start moving just because the view resumes.
    if (_curMC && !(_sds && RoleMotion::holdsWalk(*_sds, _state))) _curMC->play();
    note("play");
}

// Boned roles answer false, since their hits arrive as label events and there is no clip frame to
// compare.
bool SimRoleView::pointReached(int pointFrame) const {
    if (!_sds || _sds->useBones() || !_curMC) return false;
    return RoleMotion::pointReached(_curMC->currentFrame(), _curMC->numFrames(), pointFrame);
}

// With a polled hit at 400 ms a script answers false at 350 and true from 400 until the state
// changes, so the answer alone does not tell a new hit from an old one. In art mode only the
// current clip's frame is tested, not the state.
bool SimRoleView::checkAtkPf() {
    if (_table) {
        const Animation* anim = scripted();
        return anim && !anim->skeletal && _state == RoleState::ATK && anim->hitAtMs >= 0 &&
               _elapsedMs >= anim->hitAtMs;
    }
    return _sds && pointReached(_sds->hitPointFrame());
}

// Works like checkAtkPf(), for SKILL and the row's skill point. A skeletal script row answers
// false because advance() raises its hit as an event.
bool SimRoleView::checkSkillPf() {
    if (_table) {
        const Animation* anim = scripted();
        return anim && !anim->skeletal && _state == RoleState::SKILL && anim->hitAtMs >= 0 &&
               _elapsedMs >= anim->hitAtMs;
    }
    return _sds && pointReached(_sds->skillPointFrame());
}

void SimRoleView::addSkillEffectMC(const Res& res) {
    if (!res.empty() && !res[0].empty()) note("skillEffect " + res[0]);
}

// The sprite only stands in for the effect: position and flags are ignored. The returned pointer
// is the handle removeBuffEffect() looks up in _effects.
std::shared_ptr<engine::DisplayObject> SimRoleView::addBuffView(const Res& res, bool, bool, double, double, bool, bool,
                                                                bool) {
    if (res.empty() || res[0].empty()) return nullptr;
    note("buffView " + res[0]);
    auto effect = std::make_shared<engine::Sprite>();
    _effects.push_back(effect);
    _display->addChild(effect);
    return effect;
}

// An effect that is not in the list, such as one already removed, is left alone, so a repeated
// call does nothing.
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
// The cast drops the fraction: 12.9 is logged as 12.
void SimRoleView::showBeHitBySkill(double value) { note("beHitBySkill " + std::to_string(static_cast<long long>(value))); }
void SimRoleView::showRevive() { note("revive"); }

// Only sets the flag. showAnimation() passes it to the state mapping at the next request, so the
// picture does not change by itself.
void SimRoleView::setIsBoat(bool on) {
    _onRaft = on;
    note(on ? "raft on" : "raft off");
}

void SimRoleView::addShield() { note("shield"); }

void SimRoleView::destroyShield() { note("shield broken"); }

void SimRoleView::hideHPBar() { note("hp bar hidden"); }

void SimRoleView::speak(const std::string& text) {
    if (!text.empty()) note("speak " + text);
}

void SimRoleView::setHPBar(double totalDamage, double hp, double maxHp) {
    char text[120];
    // Rounds to whole numbers: 1234.4, 50 and 100 give "raid bar 1234 50/100". Text beyond 119
    // characters is cut off.
    std::snprintf(text, sizeof text, "raid bar %.0f %.0f/%.0f", totalDamage, hp, maxHp);
    note(text);
}

void SimRoleView::setCurStep(int step) {
    // Later state lookups receive the step through _form; what is already playing is not
    // restarted.
    _form.step = step;
    note("stage " + std::to_string(step));
}

void SimRoleView::showAddThreePoint() { note("+3"); }

void SimRoleView::showDeadFlag(bool dead) { note(dead ? "tombstone" : "tombstone off"); }

// Only art-timed views are stopped and resumed around the delay. A scripted view's playhead runs
// on through the flash.
void SimRoleView::blink(const std::string& event) {
    if (!_table) stop();
    std::weak_ptr<engine::Sprite> weak = _display;
    std::weak_ptr<int> alive = _alive;
    SimRoleView* self = this;
    const bool scripted = _table.has_value();
    auto finish = [weak, alive, self, event, scripted] {
        auto display = weak.lock();
        // The sprite can outlive the view while something else holds it, so _alive is tested too;
        // without that test self could point to a destroyed view.
        if (!display || alive.expired()) return;
        if (!scripted) self->play();
        display->dispatchEventWith(event);
    };
    // With no juggler to count the delay the answer comes at once, inside this call, so listeners
    // have to be in place before it.
    if (!GameFactory::juggler) {
        finish();
        return;
    }
    GameFactory::juggler->delayCall(GameFactory::owner(), finish, RoleMotion::FLASH_SECONDS);
}

// Without a script or a flashing form only the log entry is made and no FLASH_COMPLETE follows.
void SimRoleView::playFlashingAnima(bool fadeOut) {
    note(fadeOut ? "flash out" : "flash in");
    if (_table || _form.flashes) blink(RoleEvent::FLASH_COMPLETE);
}

// GUARD_BORN_COMPLETE likewise comes only for a script or a form that blinks at birth.
void SimRoleView::onAddToScene() {
    note("born");
    if (_table || _form.bornBlinks) blink(RoleEvent::GUARD_BORN_COMPLETE);
}

}  // namespace varnholt
