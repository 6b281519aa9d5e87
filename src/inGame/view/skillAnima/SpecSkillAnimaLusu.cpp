/*
 * Sends four looping bird clips across the stage, each with its own start, angle and path, and
 * schedules one strike clip for each point strikePoints() returns.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaLusu.h"

#include <numbers>

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaLusu::show(int skillId, int /*casterX*/, int /*casterY*/, int /*damage*/, int dir) {
    baseStepUnmirrored(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    Res strikeRes = res(skill->resShow());
    // The fixed pivot replaces the one from res() for the strikes; the birds have their own Res.
    strikeRes.pivotX = 153;
    strikeRes.pivotY = 270;
    const Res bird = res(skill->resBG());
    const double w = GameConstData::STAGE_WIDTH;
    struct Flight {
        double start, angle, fromX, fromY, toX, toY;
    };
    // The x values count back from the stage's right edge, so the paths keep their distance to it
    // at any stage width. The first bird covers 1071 px, from w - 29 to w - 1100, in 2 s.
    const Flight flights[4] = {{0, 0, w - 29, 205, w - 1100, 207},
                               {2.0 / 24, -std::numbers::pi / 3, w - 554, 690, w - 1032, -162},
                               {5.0 / 24, -std::numbers::pi / 6, w - 20, 550, w - 1100, 0},
                               {8.0 / 24, std::numbers::pi / 3, w - 260, -65, w - 955, 670}};
    for (int i = 0; i < 4; ++i) {
        const Flight f = flights[i];
        const auto fly = [bird, f](engine::Sprite& box) {
            auto clip = sheetClip(bird, 24, Play::Loop, f.fromX, f.fromY);
            if (!clip) return;
            // With the pivot in the centre, the rotation and the mirroring turn the bird in place.
            centrePivot(*clip);
            clip->setRotation(f.angle);
            clip->setScaleX(-1);
            put(box, clip);
            moveAndRelease(clip, 2, f.toX, f.toY);
        };
        if (i == 0)
            fly(*_container);
        else
            after(f.start, fly);
    }
    for (const auto& point : strikePoints(*skill, dir)) {
        after(point.delay, [=](engine::Sprite& box) { putUnder(box, sheetClip(strikeRes, 24, Play::Once, point.x, point.y)); });
    }
}

}  // namespace varnholt
