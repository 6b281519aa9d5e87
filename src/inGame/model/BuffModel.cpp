/*
 * Holds one buff's countdown and turns its row into crossbow bonuses. The owner lowers the
 * remaining time itself; nothing here counts down. Effects are held weakly, so each access must
 * lock them first, and dispose() gives up both effects and row.
 */
#include "inGame/model/BuffModel.h"

#include <utility>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/info/MyInGameDataInfo.h"
#include "engine/animation/IAnimatable.h"
#include "engine/display/DisplayObject.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

BuffModel::BuffModel(int buffId, std::vector<std::shared_ptr<engine::DisplayObject>> effects, int damage,
                     int forcedTime)
    : _buffId(buffId), _sds(StaticData::getBuff(buffId)), _damage(damage), _effects(effects.begin(), effects.end()) {
    // Copied from the row so that type() still answers after dispose() has dropped it; a missing
    // row gives type 0.
    _type = _sds ? _sds->type() : 0;
    BattleObserver::made(this);
    const int lastTime = _sds ? _sds->lastTime() : 0;
    // FOREVER is an ordinary number to an owner that subtracts time, such as the crossbow, and
    // lasts about 24.8 days.
    int duration = lastTime < 0 ? FOREVER : lastTime;
    if (forcedTime != 0) duration = forcedTime;
    _timeLeft = _maxTime = duration;
}

namespace {

// The fraction is cut off: 15 per cent of 155 is 23.25 and gives 23.
int percentOf(double value, const std::shared_ptr<const BuffSDS>& sds) {
    return sds ? static_cast<int>(value * sds->bowAttrPercentAdd() / 100) : 0;
}

}  // namespace

// Starts from the battle data, not the crossbow's current damage, so an active attack buff does
// not enlarge the next one.
int BuffModel::bowAtkAdd() const {
    const auto& data = GameSceneUtil::myInfoDatas;
    return data ? percentOf(data->arrowAtk(), _sds) : 0;
}

int BuffModel::bowHitQualityAdd() const {
    const auto& data = GameSceneUtil::myInfoDatas;
    return data ? percentOf(data->arrowQuality(), _sds) : 0;
}

int BuffModel::bowShotFreqAdd() const {
    const auto& data = GameSceneUtil::myInfoDatas;
    return data ? percentOf(data->shotFreq(), _sds) : 0;
}

int BuffModel::bowCritPercentAdd() const { return _sds ? _sds->bowAttrPercentAdd() : 0; }

std::vector<std::shared_ptr<engine::DisplayObject>> BuffModel::effects() const {
    std::vector<std::shared_ptr<engine::DisplayObject>> alive;
    for (const auto& weak : _effects)
        if (auto effect = weak.lock()) alive.push_back(std::move(effect));
    return alive;
}

BuffModel::~BuffModel() { BattleObserver::gone(this); }

void BuffModel::dispose() {
    // The list is emptied before the loop, so a second call finds no effects.
    for (const auto& weak : std::exchange(_effects, {})) {
        // Gone, or taken off its layer (and released) by its view already.
        auto effect = weak.lock();
        if (!effect || !effect->parent()) continue;
        if (auto clip = std::dynamic_pointer_cast<engine::IAnimatable>(effect); clip && GameFactory::juggler)
            GameFactory::juggler->remove(clip.get());
        effect->removeFromParent(true);
    }
    _sds = nullptr;
}

}  // namespace varnholt
