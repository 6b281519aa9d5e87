/*
 * Draws what the skill logic recorded for the cast: gates at once, oxen after OX_START. An
 * OxenFollow on the battle juggler then copies the logic's oxX to the clips until the run ends.
 * The logic must have recorded its cast before show() is called.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaHuangyueyin.h"

#include <memory>
#include <utility>
#include <vector>

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/Juggler.h"
#include "inGame/GameFactory.h"
#include "inGame/model/SpecSkillLogic.h"

namespace varnholt {

namespace {

// Keeps the oxen at the logic's ox position at each advance of the battle
// juggler, and takes them away when the oxen's run is over.
class OxenFollow : public engine::IAnimatable {
public:
    OxenFollow(std::shared_ptr<const SpecSkillCast> cast, std::vector<std::shared_ptr<engine::MovieClip>> oxen)
        : _cast(std::move(cast)), _oxen(std::move(oxen)) {}

    void advanceTime(double) override {
        // The first ox stands for the whole group: once it has no parent, all are dropped, even
        // while oxRunning is still set.
        if (_cast->oxRunning && !_oxen.empty() && _oxen.front()->parent()) {
            for (const auto& ox : _oxen) ox->setX(_cast->oxX);
            return;
        }
        for (const auto& ox : _oxen) ox->removeFromParent(true);
        _oxen.clear();
        dispatchEventWith(REMOVE_FROM_JUGGLER);
    }

private:
    // A pointer rather than a copy, so that oxRunning and oxX are read afresh at each advance.
    std::shared_ptr<const SpecSkillCast> _cast;
    std::vector<std::shared_ptr<engine::MovieClip>> _oxen;
};

}  // namespace

void SpecSkillAnimaHuangyueyin::show(int skillId, int, int, int, int dir) {
    _skillID = skillId;
    baseStep(dir);
    const auto skill = row(skillId);
    const auto cast = SpecSkillLogic::last();
    // last() may belong to another skill, whose rows must not be drawn here.
    if (!skill || !cast || cast->skillId != skillId) return;
    const Res gate = res(skill->resShow());
    for (const int r : cast->gateRows)
        put(*_container, sheetClip(gate, 24, Play::Once, GameConstData::WALL_POS_X, rowY(r)));
    const Res ox = res(skill->resBG());
    after(SpecSkillLogic::OX_START, [cast, ox](engine::Sprite& box) {
        std::vector<std::shared_ptr<engine::MovieClip>> oxen;
        for (const int r : cast->oxRows) {
            auto clip = sheetClip(ox, 24, Play::Loop, cast->oxX, rowY(r));
            if (!clip) continue;
            box.addChild(clip);
            oxen.push_back(clip);
        }
        if (!oxen.empty() && GameFactory::juggler)
            GameFactory::juggler->add(std::make_shared<OxenFollow>(cast, std::move(oxen)));
    });
}

}  // namespace varnholt
