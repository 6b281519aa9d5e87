/*
 * Plays the victory splash and then hands over to the result panel. The constructor stacks ribbon,
 * word and unlit stars in one container; play() waits, launches the fireworks, grows the splash,
 * and once the growth reports back lights the earned stars and arms the timeout. openResult()
 * passes the reason kept since construction on to the panel. The star count is read from shared
 * battle state only after the growth, so that state must still hold the finished battle's values
 * by then.
 */
#include "inGame/ui/GameWinEffect.h"

#include <array>

#include "data/gameConst/LevelConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/ui/GameResultPanel.h"
#include "inGame/ui/WinEffectStar.h"
#include "managers/TextureManager.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {
using TM = TextureManager;
// Relative to the splash container; the number of entries also caps how many stars can light.
constexpr std::array<std::pair<double, double>, 3> kStarPos{{{-70, 100}, {0, 90}, {70, 100}}};
constexpr std::array<std::pair<double, double>, 4> kFireworkPos{{{220, 250}, {320, 170}, {620, 200}, {730, 280}}};
}  // namespace

GameWinEffect::GameWinEffect(int loseReason) : _reason(loseReason) {
    setTouchable(true);
    _ribbon = TM::createImage(TM::ATLAS_INGAME, "彩带", true);
    _ribbon->centerPivot();
    _container->addChild(_ribbon);
    _word = TM::createImage(TM::ATLAS_INGAME, "胜利", true);
    _word->centerPivot();
    _container->addChild(_word);
    for (const auto& [x, y] : kStarPos) {
        auto star = std::make_shared<WinEffectStar>();
        star->setPos(x, y);
        _container->addChild(star);
        _stars.push_back(star);
    }
    addChild(_container);
}

// Wood-man levels score by hearts left, others by remaining HP; with no player data the HP counts
// as 0.
int GameWinEffect::starCount() {
    const auto& vo = GameSceneUtil::vo;
    if (vo && vo->getLevelWinCondi() == LevelConst::WIN_COND_WOOD_MAN) return GameScene::heartCount;
    const auto& data = GameSceneUtil::myInfoDatas;
    return GameFactory::getLevelStar(data ? data->curHP() : 0);
}

// Needs an instance already owned by a shared_ptr, since shared_from_this() would throw otherwise.
// The callbacks hold weak pointers and do nothing once the splash is gone.
void GameWinEffect::play() {
    std::weak_ptr<GameWinEffect> weak = std::static_pointer_cast<GameWinEffect>(shared_from_this());
    engine::Stage::juggler().delayCall(shared_from_this(), [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->startFireworks();
        self->grow(0.5, [weak] {
            const auto me = weak.lock();
            if (!me) return;
            const int lit = starCount();
            // Lights from the left, staggered: three stars get 0, 200 and 400. The size check
            // guards against a count above the stars built.
            for (int i = 0; i < lit && i < static_cast<int>(me->_stars.size()); ++i)
                me->_stars[static_cast<std::size_t>(i)]->tween(i * 200.0);
            me->arm(TIMEOUT_SECONDS);
        });
    }, 0.5);
}

void GameWinEffect::startFireworks() {
    for (const auto& [x, y] : kFireworkPos) {
        auto clip = TM::createMovieClip(TM::ATLAS_INGAME, "yanhua1_view_", 21, false, false);
        if (!clip) continue;
        clip->centerPivot();
        // Purely visual: the presentation stream, never the battle's.
        clip->setPos(x + Random::integer(40), y + Random::integer(40));
        clip->setVisible(false);
        // Index 0 puts the clip behind the splash container.
        addChildAt(clip, 0);
        _fireworks.push_back(clip);
        std::weak_ptr<engine::MovieClip> weak = clip;
        // Each clip stays hidden and unadvanced until its own random delay ends, so the bursts
        // don't start together.
        engine::Stage::juggler().delayCall(shared_from_this(), [weak] {
            if (const auto c = weak.lock()) {
                c->setVisible(true);
                engine::Stage::juggler().add(c);
            }
        }, Random::number(1));
    }
}

void GameWinEffect::openResult() { std::make_shared<GameResultPanel>(true, false, _reason)->show(); }

void GameWinEffect::dispose() {
    // The juggler got the clips separately from the display list, so they are taken out here
    // before the list is cleared.
    for (const auto& clip : _fireworks) engine::Stage::juggler().remove(clip);
    _fireworks.clear();
    ResultSplash::dispose();
}

}  // namespace varnholt
