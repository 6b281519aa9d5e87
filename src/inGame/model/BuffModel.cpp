#include "inGame/model/BuffModel.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BuffSDS.h"
#include "engine/display/DisplayObject.h"

namespace varnholt {

BuffModel::BuffModel(int buffId, std::vector<std::shared_ptr<engine::DisplayObject>> effects, int damage,
                     int forcedTime)
    : _buffId(buffId), _sds(StaticData::getBuff(buffId)), _damage(damage), _effects(std::move(effects)) {
    _type = _sds ? _sds->type() : 0;
    const int lastTime = _sds ? _sds->lastTime() : 0;
    int duration = lastTime < 0 ? FOREVER : lastTime;
    if (forcedTime != 0) duration = forcedTime;
    _timeLeft = _maxTime = duration;
}

void BuffModel::dispose() {
    for (const auto& effect : _effects)
        if (effect) effect->removeFromParent(true);
    _effects.clear();
}

}  // namespace varnholt
