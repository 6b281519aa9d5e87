/*
 * Shows the wall's look for its damage state, holds its buffs and draws its invincibility as a
 * pulsing yellow tint. A change to a state above 1 can itself grant invincibility through a
 * talent. addBuff() and removeBuff() switch the tint together with the buff, and update() ages the
 * buffs, moves the tint and runs down the invincibility period. The filter doubles as the flag
 * that the tint is on.
 */
#include "inGame/model/Wall.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/WallTalentConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "inGame/GameFactory.h"
#include "inGame/data/AntiHackData.h"
#include "inGame/model/BuffModel.h"
#include "managers/TextureManager.h"
#include "toolkit/sound/GameSound.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {
constexpr const char* kBrokenSound = "wall_broken.ogg";
// Updates between two refreshes of the talent statistics (every 51st update).
constexpr int kSampleEvery = 50;
}  // namespace

void Wall::setState(int state) {
    // Keeps the sound and the talent below to real changes: setting the same state again triggers
    // neither.
    if (state == _wallState) return;
    _wallState = state;
    if (_view) {
        _view->removeFromParent(true);
        _view = nullptr;
    }
    const std::string atlas = GameSceneUtil::vo ? GameSceneUtil::vo->getAtlasPath() : "";
    _view = TextureManager::createImage(atlas, "wall_" + std::to_string(state));
    if (_view) {
        _view->setTouchable(false);
        _view->setRotation(-std::numbers::pi / 2);
        _view->setPos(-178, GameConstData::INGAME_HEIGHT);
        // An invisibility on show keeps its tint on the new look.
        if (_filter) _view->setFilter(_filter);
        // At the bottom of the children, so that skill clips already on the wall stay above the
        // new picture.
        addChildAt(_view, 0);
    }
    if (state <= 1) return;
    GameSound::playFX(kBrokenSound);
    const auto& data = GameSceneUtil::myInfoDatas;
    if (!data || data->getWallTalentLevel(WallTalentConst::ID_WALL_INV_WHEN_BROKEN) <= 0) return;
    // Fractions of a second are dropped: a talent value of 2.5 gives 2000 ms, and one below 1
    // gives nothing.
    const int seconds = static_cast<int>(data->getWallTalentValue(WallTalentConst::ID_WALL_INV_WHEN_BROKEN));
    if (seconds > 0) addBuff(TALENT_INVI_BUFF, seconds * 1000, true);
}

void Wall::addBuff(int buffId, int timeMs, bool forced) {
    const auto sds = StaticData::getBuff(buffId);
    const int type = sds ? sds->type() : 0;
    // A buff replaces the one of its type, so at most one is held per type. Only the invincibility
    // type is stored; any other ends at the type test below.
    auto same = std::find_if(_buffs.begin(), _buffs.end(), [type](const auto& b) { return b->type() == type; });
    if (same != _buffs.end()) removeBuff(*same);
    if (type != BuffConst::TYPE_WALL_INVI) return;
    // Forced buffs, like the talent's, neither look at the period nor start it. An unforced one
    // within a running period is still added, but raises inviBelowPeriod.
    if (!forced) {
        if (_inviTimer > 0) {
            inviBelowPeriod = true;
        } else {
            _inviTimer = INVI_PERIOD;
            inviBelowPeriod = false;
        }
    }
    showWallInviEffect(true);
    _buffs.push_back(std::make_shared<BuffModel>(buffId, std::vector<std::shared_ptr<engine::DisplayObject>>{}, 0,
                                                 timeMs));
}

void Wall::removeBuff(const std::shared_ptr<BuffModel>& buff) {
    const auto keep = buff;  // the argument may live in the list
    std::erase(_buffs, keep);
    if (keep->type() == BuffConst::TYPE_WALL_INVI) showWallInviEffect(false);
    keep->dispose();
}

void Wall::removeInvi() {
    auto it = std::find_if(_buffs.begin(), _buffs.end(),
                           [](const auto& b) { return b->type() == BuffConst::TYPE_WALL_INVI; });
    // One removal is enough, because addBuff does not let two of this type stand side by side.
    if (it != _buffs.end()) removeBuff(*it);
}

bool Wall::isInvi() const {
    // Goes by the buffs, not by _inviTimer: the period can run on after the invincibility has
    // ended.
    return std::any_of(_buffs.begin(), _buffs.end(),
                       [](const auto& b) { return b->type() == BuffConst::TYPE_WALL_INVI; });
}

void Wall::update(double dt) {
    // A frame of 33.3 ms takes 34 ms off: int(left − dt) drops the fraction
    // of the result, not of dt.
    std::vector<std::shared_ptr<BuffModel>> ended;
    for (const auto& buff : _buffs) {
        buff->setTimeLeft(static_cast<int>(buff->timeLeft() - dt));
        // Collected first and removed after the loop, since removeBuff erases from the very list
        // being walked.
        if (buff->timeLeft() <= 0) ended.push_back(buff);
    }
    for (const auto& buff : ended) removeBuff(buff);

    if (_filter) {
        // _l gives the direction: at 1 the count falls by 2 per update, at −1 it rises. The ends
        // turn it round, so it swings between 0 and 100, 50 updates each way.
        _count -= 2 * _l;
        if (_count <= 0) {
            _l = -1;
            _count = 0;
        } else if (_count >= 100) {
            _l = 1;
            _count = 100;
        }
        applyTint();
    }

    if (_antiHackCount >= kSampleEvery) {
        _antiHackCount = 0;
        AntiHackData::updateWallTalentData();
    } else {
        ++_antiHackCount;
    }

    // With no period running the value alternates between 0 and just below it: 0 − 33.3 gives −33,
    // and the next update sets 0 again. addBuff tests for above 0, so both count as over.
    if (_inviTimer < 0)
        _inviTimer = 0;
    else
        _inviTimer = static_cast<int>(_inviTimer - dt);
}

void Wall::applyTint() {
    if (!_filter) return;
    // At count 0 this is the identity and the wall has its own colours; at 100 red and green are
    // raised by 100 and blue is gone.
    engine::ColorMatrixFilter::Matrix m = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    m[4] = _count;                // red offset
    m[9] = _count;                // green offset
    m[12] = 1 - _count / 100;     // blue factor
    _filter->setMatrix(m);
}

void Wall::showWallInviEffect(bool on) {
    if (on) {
        // A tint already on is kept, so its pulse is not broken.
        if (_filter) return;
        // The same matrix as applyTint gives at count 100, so the tint appears at full strength at
        // once.
        engine::ColorMatrixFilter::Matrix m = {1, 0, 0, 0, 100, 0, 1, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
        _filter = std::make_shared<engine::ColorMatrixFilter>(m);
        if (_view) _view->setFilter(_filter);
        return;
    }
    _filter = nullptr;
    if (_view) _view->setFilter(nullptr);
}

void Wall::addSkillEffectMC(const std::vector<std::string>& res, bool once, int removeAfterMs) {
    if (res.empty() || res[0].empty()) return;
    const std::string& name = res[0];
    // A clip played once gets −1 in place of the removal time, so removeAfterMs counts only for
    // the others.
    auto clip = TextureManager::createInGameMovieClip(TextureManager::skillTextureKey(name), name + "_view_", 25,
                                                      false, once, once ? -1 : removeAfterMs);
    if (!clip) return;
    clip->centerPivot();
    clip->setPos(100, GameConstData::INGAME_HEIGHT / 2.0);
    if (GameFactory::juggler) GameFactory::juggler->add(clip);
    addChild(clip);
    clip->play();
}

void Wall::dispose() {
    // Disposed directly, as removeBuff would erase from the list during the loop.
    for (const auto& buff : _buffs) buff->dispose();
    _buffs.clear();
    _view = nullptr;
    _filter = nullptr;
    setFilter(nullptr);
    engine::Sprite::dispose();
}

}  // namespace varnholt
