#include "tutorial/TutorialLogic.h"

#include <string>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/TutorialSDS.h"
#include "engine/core/Trace.h"

namespace varnholt {

void TutorialLogic::initServerStep(int step) {
    curServerStep = step == 0 ? FINISHED_SERVER_STEP : step;
    engine::trace("curServerStep:" + std::to_string(curServerStep));
    curStep = 0;
    if (isInTutorial()) {
        if (auto first = StaticData::getFirstTutorialByServerStep(curServerStep)) curStep = first->id();
    }
}

}  // namespace varnholt
