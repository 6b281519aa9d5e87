/*
 * Builds a timed show in a container of its own at the stage centre, then drops strikes over the
 * field. show() lays out the first clips at once and books the later stages with after(), whose
 * callbacks reach the container through a weak pointer and the disc through a common slot. The
 * strikes are separate from that container: rain() books one delayed call for each on the game
 * juggler and adds the clip to its row's line, so they go on after the container has been removed.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaZhugeliang.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/animation/Juggler.h"
#include "inGame/GameFactory.h"
#include "inGame/model/SpecSkillLogic.h"
#include "toolkit/utils/Random.h"

namespace varnholt {

namespace {

// The big trigram's spin: a turn in half a second. The trigrams spin on the
// display layer's clock (playRotationTween), so they keep turning while the
// battle is paused; their release with the container ends the spins.
constexpr double kBigSpin = 0.5;

}  // namespace

int SpecSkillAnimaZhugeliang::randomInt() { return SpecSkillLogic::zhugeliangRandomInt(); }

void SpecSkillAnimaZhugeliang::show(int skillId, int, int, int, int dir) {
    baseStep(dir);
    _id = skillId;
    const auto skill = row(skillId);
    if (!skill) return;
    _baguaContainer = std::make_shared<engine::Sprite>();
    _baguaContainer->setTouchable(false);
    _container->addChild(_baguaContainer);
    const double cx = GameConstData::STAGE_WIDTH / 2.0;
    const double cy = GameConstData::STAGE_HEIGHT / 2.0;
    const Res sword = res(skill->resBG());
    for (int k = 0; k < 8; ++k) {
        auto clip = sheetClip(sword, 20, Play::Once, cx, cy);
        if (!clip) continue;
        // The pivot lies 250 px in from the clip's right edge, so the eight clips turn about that
        // shared point at the centre, 45° apart: k = 2 stands at 90°.
        clip->setPivotX(clip->width() - 250);
        clip->setPivotY(clip->height() / 2);
        clip->setRotation(k * std::numbers::pi / 4);
        _baguaContainer->addChild(clip);
    }
    const Res disc = res(skill->resShow());
    std::weak_ptr<engine::Sprite> bagua = _baguaContainer;
    // Filled by the first callback and read by the swell one, which finds null in it when the disc
    // could not be made.
    auto big = std::make_shared<std::shared_ptr<engine::MovieClip>>();
    after(7.0 / 24, [bagua, disc, cx, cy, big](engine::Sprite&) {
        auto box = bagua.lock();
        if (!box) return;
        *big = sheetClip(disc, 24, Play::Still, cx, cy);
        if (!*big) return;
        centrePivot(**big);
        box->addChild(*big);
        (*big)->playRotationTween(kBigSpin);
    });
    after(13.0 / 24, [bagua, disc](engine::Sprite&) {
        auto box = bagua.lock();
        if (!box) return;
        const int w = GameConstData::STAGE_WIDTH;
        const int h = GameConstData::STAGE_HEIGHT;
        for (const auto& [x, y] : {std::pair{w / 4, h / 4}, std::pair{w / 4, 3 * h / 4}, std::pair{3 * w / 4, h / 4},
                                   std::pair{3 * w / 4, 3 * h / 4}}) {
            auto small = sheetClip(disc, 24, Play::Still, x, y);
            if (!small) continue;
            centrePivot(*small);
            small->setScale(0.5);
            box->addChild(small);
            small->playRotationTween();
        }
    });
    // The swell takes 10/24 s and so ends at 41/24 s, after the rain has begun at 36/24 s. Without
    // a disc a plain delay of the same length removes the container instead.
    after(SWELL_AT, [bagua, big](engine::Sprite&) {
        auto box = bagua.lock();
        if (!box || !GameFactory::juggler) return;
        const auto done = [bagua] {
            if (auto held = bagua.lock()) held->removeFromParent(true);
        };
        if (!*big) {
            GameFactory::juggler->delayCall(GameFactory::owner(), done, 10.0 / 24);
            return;
        }
        engine::TweenSpec spec;
        spec.properties = {{"scaleX", 3.0}, {"scaleY", 3.0}};
        spec.onComplete = done;
        GameFactory::juggler->tween(*big, 10.0 / 24, std::move(spec));
    });
    const int id = skillId;
    after(RAIN_AT, [id](engine::Sprite& box) {
        const int element = randomInt();
        rain(box, id, element == 1 ? 84 : (element == 2 ? 50 : 20), element != 1);
    });
}

void SpecSkillAnimaZhugeliang::createFullScreenMagic(int count, bool shuffle) {
    if (_container) rain(*_container, _id, count, shuffle);
}

void SpecSkillAnimaZhugeliang::rain(engine::Sprite& box, int id, int count, bool shuffle) {
    std::vector<std::pair<int, int>> cells;
    for (int k = 0; k < 12; ++k)
        for (int r = 0; r < 7; ++r) cells.emplace_back(GameConstData::WALL_POS_X + 20 + 70 * k, r);
    if (shuffle) Random::menu().randomArray(cells);
    // Keeps i inside cells, which holds 12 × 7 = 84 entries, column by column: unshuffled, strikes
    // 0 to 6 fill the first column.
    count = std::clamp(count, 1, 84);
    if (!GameFactory::juggler || !GameFactory::owner()) return;
    std::weak_ptr<engine::DisplayObject> alive = box.shared_from_this();
    for (int i = 0; i < count; ++i) {
        const int x = cells[static_cast<std::size_t>(i)].first;
        const int r = cells[static_cast<std::size_t>(i)].second;
        GameFactory::juggler->delayCall(GameFactory::owner(), [alive, id, x, r] {
            if (alive.expired()) return;
            // Looked up again by id at the strike's own time, so no row pointer is carried through
            // the delay.
            const auto skill = row(id);
            if (!skill) return;
            const Res strike = resAt(skill->specRes(), static_cast<std::size_t>(randomInt()));
            auto clip = sheetClip(strike, 25, Play::Once, x, rowY(r));
            if (clip) GameFactory::addToLine(r, clip);
        }, i / 84.0);
    }
}

}  // namespace varnholt
