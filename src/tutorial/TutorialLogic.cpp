#include "tutorial/TutorialLogic.h"

#include <string>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/TutorialSDS.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace varnholt {

namespace {
double nowMs() { return engine::Runtime::exists() ? engine::Runtime::instance().nowMs() : 0; }
}  // namespace

void TutorialLogic::initServerStep(int step) {
    curServerStep = step == 0 ? FINISHED_SERVER_STEP : step;
    engine::trace("curServerStep:" + std::to_string(curServerStep));
    curStep = 0;
    if (isInTutorial()) {
        if (auto first = StaticData::getFirstTutorialByServerStep(curServerStep)) curStep = first->id();
    }
}

}  // namespace varnholt

namespace varnholt {

bool TutorialLogic::showCurStep(std::function<void()> onComplete) {
    if (onComplete) onComplete();
    return true;
}

bool TutorialLogic::timeLock() {
    if (!isInTutorial()) return false;
    const double now = nowMs();
    const bool locked = now - preTime < TIME_LOCK_MS;
    if (!locked) preTime = now;
    return locked;
}

}  // namespace varnholt
