/*
 * Plays a draw in which a light frame hops over the candidate tiles, slows down and stops on the
 * soul already won. The outcome is given to the constructor; the animation merely leads to it. A
 * timer calls tick(), which hops on every tick in the fast phase and at growing gaps in the slow
 * one. endDraw() stops the timer, and after a pause on the stage's clock showResult() swaps the
 * tiles for the result box and calls _onEnd.
 */
#include "ui/bonus/BonusHeroSoulView.h"

#include "data/info/HeroSoulInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/RewardViews.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
// The fast phase lasts at least this many ticks, then goes on until the frame stands on the won
// tile.
constexpr int kFastTicks = 10;
// The frame may stop on the won tile once _toNextCost has grown to this.
constexpr int kStopGap = 7;
}  // namespace

BonusHeroSoulView::BonusHeroSoulView(std::shared_ptr<HeroSoulInfo> exHeroSoul, const std::string& list,
                                     std::function<void()> onEnd)
    : _exHeroSoul(std::move(exHeroSoul)), _onEnd(std::move(onEnd)) {
    const auto tokens = GameUtils::splitRewardString(list);
    _list = RewardViews::getListViewByDropGroupItemsInSoulBonus(tokens);
    addChild(_list);
    // The tiles and the parsed rewards come from the same tokens, and _wonIndex relies on tile i
    // showing reward i.
    const auto parsed = GameUtils::parseRewardTokens(tokens);
    _tiles = static_cast<int>(parsed.size());
    // Both id and count must match, so the same soul in another amount is passed over; of equal
    // entries the first is taken.
    for (int i = 0; i < _tiles && _exHeroSoul; ++i)
        if (parsed[i].id == _exHeroSoul->id() && parsed[i].count == _exHeroSoul->count()) {
            _wonIndex = i;
            break;
        }
    if (_wonIndex < 0)
        engine::trace("bonus soul draw: the won soul is not among the candidates; the draw stops after its fast phase");
    _frame = TM::createImage(TM::ATLAS_MAIN_UI, "招募_武魂随机光效");
    _frame->setTouchable(false);
    _frame->setVisible(false);
    addChild(_frame);
    _timer = std::make_shared<engine::Timer>(TICK_MS);
    _timer->addEventListener(engine::Timer::TIMER, [this](engine::Event&) { tick(); });
    _timer->start();
}

BonusHeroSoulView::~BonusHeroSoulView() {
    // The timer's listener holds a bare this, so it must not tick once the view is gone.
    if (_timer) _timer->stop();
}

void BonusHeroSoulView::hop() {
    // With no tiles the modulo below would divide by zero.
    if (_tiles == 0) return;
    // _highlighted is the tile lit now and _curIndex the next one. tick() compares the first, as
    // the second has already moved on.
    _highlighted = _curIndex;
    // _tiles counts parsed rewards, not tiles in the view; where the view has fewer, the frame
    // stays put.
    if (_highlighted < static_cast<int>(_list->items().size())) {
        const auto& tile = _list->items()[_highlighted];
        // Centres the frame on a 70 px tile: a frame 90 wide starts 10 px left of it.
        _frame->setPos(tile->x() + (70 - _frame->width()) / 2, tile->y() + (70 - _frame->height()) / 2);
        _frame->setVisible(true);
    }
    _curIndex = (_curIndex + 1) % _tiles;
}

void BonusHeroSoulView::tick() {
    if (_ended) return;
    ++_timerCount;
    if (!_result || _timerCount < kFastTicks) {
        hop();
        if (_wonIndex < 0) {
            if (_timerCount >= kFastTicks) endDraw();
            return;
        }
        if (_highlighted == _wonIndex && !_result && _timerCount >= kFastTicks) _result = true;
        return;
    }
    // Each hop makes the next gap one tick longer: at _toNextCost 4 the frame moves on the fourth
    // tick, then waits 5. If it meets the won tile while the gap is still short, it goes round
    // again.
    ++_toNextCostCount;
    if (_toNextCostCount >= _toNextCost) {
        ++_toNextCost;
        _toNextCostCount = 0;
        hop();
        if (_toNextCost >= kStopGap && _highlighted == _wonIndex) endDraw();
    }
}

void BonusHeroSoulView::endDraw() {
    _ended = true;
    _timer->stop();
    // The handle is kept so that dispose() can cancel the call. shared_from_this() needs the view
    // to be owned by a shared_ptr.
    _resultCall = engine::Stage::juggler().delayCall(shared_from_this(), [this] { showResult(); }, 1);
}

void BonusHeroSoulView::showResult() {
    _resultCall.reset();
    _resultShown = true;
    _list->setVisible(false);
    _frame->setVisible(false);
    auto box = std::make_shared<engine::Sprite>();
    box->setTouchable(false);
    box->addChild(Scale9ImageFactory::getPaperFrame(360, 110));
    // A null soul gives id 0 and count 0, and a hero without a name an empty string, so the box is
    // still built and _onEnd still runs.
    const int heroId = _exHeroSoul ? _exHeroSoul->id() : 0;
    const int count = _exHeroSoul ? _exHeroSoul->count() : 0;
    auto icon = std::make_shared<HeroIcon>(heroId, HeroIcon::SIZE_L, false, true);
    icon->setPos(26, (110 - 70) / 2.0);
    box->addChild(icon);
    auto hero = StaticData::getHero(heroId);
    const std::string name = hero && hero->name() ? *hero->name() : "";
    auto lab = std::make_shared<GameLab>(250, 60, "招募武将送武魂奖励：\n" + name + "武魂" + std::to_string(count) + "个",
                                         TM::DEFAULT_FONT, 16, TM::COLOR_BROWN, false, 5);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    lab->setPos(100, (110 - lab->height()) / 2);
    box->addChild(lab);
    // width() is read before the box is added, so the box does not count in its own centring.
    box->setPos((width() - 360) / 2, 0);
    addChild(box);
    if (_onEnd) _onEnd();
}

// A view disposed before its result appears does not call _onEnd, since both the timer and the
// waiting call are stopped.
void BonusHeroSoulView::dispose() {
    if (_timer) _timer->stop();
    if (_resultCall) engine::Stage::juggler().remove(_resultCall);
    engine::Sprite::dispose();
}

}  // namespace varnholt
