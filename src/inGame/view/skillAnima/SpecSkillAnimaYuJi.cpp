/*
 * Puts an armature on each centre of the logic's recorded cast, then switches their animations by
 * timer through weak references.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaYuJi.h"

#include "data/staticData/sds/SkillSDS.h"
#include "inGame/model/SpecSkillLogic.h"

namespace varnholt {

void SpecSkillAnimaYuJi::show(int skillId, int, int, int, int dir) {
    _scale = dir;
    // The container gets 1 whatever the side, so positions are not mirrored; dir acts through each
    // view's own scale, -1 for dir 1.
    baseStep(1);
    _viewVec.clear();
    const auto skill = row(skillId);
    const auto cast = SpecSkillLogic::last();
    if (!skill || !cast || cast->skillId != skillId) return;
    const std::string centre = res(skill->resBG()).name;
    for (const auto& [column, r] : cast->centres) {
        auto view = armature(centre, cellX(column), rowY(r) - 25, false, false);
        if (!view) continue;
        view->setScaleX(-_scale);
        put(*_container, view);
        _viewVec.push_back(view);
    }
    // Milliseconds to seconds: 3000 gives 3.0.
    const double dispAt = skill->trapLastTime() / 1000.0;
    // The callbacks hold their own copy, so a later show() that clears _viewVec leaves them
    // intact. Weak pointers let a view die early, and lock() then skips it.
    const auto views = _viewVec;
    // With a short trap time "disp" comes first and "rest" is left out: no
    // armature is switched after it removed itself.
    if (dispAt > REST_AT)
        after(REST_AT, [views, centre](engine::Sprite&) {
            for (const auto& weak : views)
                if (auto view = weak.lock(); view && !view->isReleased()) view->switchAnimation("rest", false, false);
        });
    after(dispAt, [views](engine::Sprite&) {
        for (const auto& weak : views)
            if (auto view = weak.lock(); view && !view->isReleased()) view->switchAnimation("disp", true, false);
    });
}

}  // namespace varnholt
