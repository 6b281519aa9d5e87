/*
 * Makes its clips through GameFactory::createSkillAnima() instead of putting them in the
 * container, and limits rows to 0 to 6 itself.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaXiahoudun.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaXiahoudun::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    baseStep(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const auto shown = skill->resShow();
    const int l = casterRow(casterY);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (const int line = l + j - 2; line >= 0 && line <= 6)
                GameFactory::createSkillAnima(shown, casterX + 70 * (i + 1), rowY(line));
    after(15.0 / 24, [shown, l, casterX](engine::Sprite&) {
        for (int d = -3; d <= 3; ++d) {
            const int line = l + d;
            if (d == 0 || line < 0 || line > 6) continue;
            GameFactory::createSkillAnima(shown, casterX, rowY(line));
            GameFactory::createSkillAnima(shown, casterX - 70, rowY(line));
        }
    });
}

}  // namespace varnholt
