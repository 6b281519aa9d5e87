/*
 * Runs one sweep as two independent tracks that meet in finishWhenBoth. The constructor lays out
 * the picture, sends the request and starts the sound; show() then puts the layer up and chains
 * title, march and onMarchEnd through juggler callbacks. The reply arrives on its own track
 * through onReply, or ends the show early through onRefused. _completed lets one outcome through,
 * and _alive is the token that delayed callbacks check before touching the object. show() needs
 * the object to be owned by a shared_ptr already.
 */
#include "panelModules/levelSelect/QuickBattleAnima.h"

#include <numbers>

#include "data/gameConst/GameConstData.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/UIMananger.h"
#include "toolkit/sound/GameSound.h"
#include "ui/TextAlert.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

using TM = TextureManager;
// pi / 15 is 12 degrees: the figures lean by -12, and the dust of the first two is turned by +12.
constexpr double kTilt = std::numbers::pi / 15;
// One alpha per figure of the row, so the loop bound in build() must not exceed the three entries.
constexpr double kAlphas[] = {0.6, 0.8, 1.0};
// The dust clip stands under the figure's feet, a little into it.
constexpr double kDustRise = 30;

// An empty result stands for a reply that is no object or has no string under server_msg; the type
// checks come first because get<std::string>() throws on another type.
std::string messageOf(const nlohmann::json& reply) {
    if (reply.is_object() && reply.contains("server_msg") && reply["server_msg"].is_string())
        return reply["server_msg"].get<std::string>();
    return "";
}

}  // namespace

QuickBattleAnima::QuickBattleAnima(int levelId, int type, OnComplete onComplete, OnFailed onFailed)
    : _levelId(levelId), _type(type), _onComplete(std::move(onComplete)), _onFailed(std::move(onFailed)) {
    // A sweep is no battle: the last battle's description goes.
    GameSceneUtil::vo = nullptr;
    // The children are built before the request goes out, so a reply finds a complete object
    // however early it comes.
    build();
    // The callbacks hold a weak token, since shared_from_this() is not usable inside a
    // constructor. dispose() resets _alive, and a reply that comes later is dropped.
    std::weak_ptr<int> alive = _alive;
    UrlLoaderService::quickBattle(
        levelId, type,
        [this, alive](const nlohmann::json& reply) {
            if (!alive.expired()) onReply(reply);
        },
        [this, alive](const nlohmann::json& reply) {
            if (!alive.expired()) onRefused(reply);
        });
    GameSound::playFX(SOUND);
}

QuickBattleAnima::~QuickBattleAnima() = default;

void QuickBattleAnima::build() {
    const double w = GameConstData::STAGE_WIDTH, h = GameConstData::STAGE_HEIGHT;
    _backdrop = std::make_shared<engine::Quad>(w, h, 0x000000);
    addChild(_backdrop);  // takes every touch while the sweep runs
    const double bandY = (h - BAND_HEIGHT) / 2;
    _band = std::make_shared<engine::Quad>(w, BAND_HEIGHT, 0xFFFFFF);
    _band->setY(bandY);
    _band->setTouchable(false);
    addChild(_band);

    _row = std::make_shared<engine::Sprite>();
    _row->setTouchable(false);
    double right = 0, figureH = 0;
    for (int i = 0; i < 3; ++i) {
        auto figure = TM::createImage(TM::ATLAS_MAIN_UI, "扫荡人物");
        if (!figure) break;
        // Neighbours overlap by FIGURE_OVERLAP: a picture 400 px wide gives a step of 130, so the
        // figures stand at 0, 130 and 260 and right ends at 660.
        const double step = figure->width() - FIGURE_OVERLAP;
        const double x = i * step;
        figureH = figure->height();
        if (auto dust = TM::createMovieClip(TM::ATLAS_MAIN_UI, "烟尘h人物")) {
            dust->setPos(x + (figure->width() - dust->width()) / 2, figureH - kDustRise);
            if (i < 2) dust->setRotation(kTilt);
            _row->addChild(dust);
            _dust.push_back(std::move(dust));
        }
        figure->setAlpha(kAlphas[i]);
        figure->setPos(x, 0);
        figure->setRotation(-kTilt);
        _row->addChild(figure);
        right = x + figure->width();
    }
    // On the band, wholly left of the screen.
    _row->setPos(-right, bandY + (BAND_HEIGHT - figureH) / 2);
    addChild(_row);

    _title = TM::createImage(TM::ATLAS_MAIN_UI, "扫荡文字");
    if (_title) {
        // With the pivot in the middle the title shrinks towards its own centre. At scale 1 its
        // lower edge lies 6 px above the band: 60 px high, its centre is at bandY - 36.
        _title->setPivotX(_title->width() / 2);
        _title->setPivotY(_title->height() / 2);
        _title->setPos(w / 2, bandY - _title->height() / 2 - 6);
        _title->setScale(TITLE_START_SCALE);
        addChild(_title);
    }
}

void QuickBattleAnima::show() {
    UIMananger::add(std::static_pointer_cast<engine::DisplayObject>(shared_from_this()));
    auto& juggler = engine::Stage::juggler();
    std::weak_ptr<int> alive = _alive;
    auto next = [this, alive] {
        if (!alive.expired()) march();
    };
    // Without a title picture a plain delay of the same length takes the tween's place, so the
    // march still starts on time.
    if (!_title) {
        juggler.delayCall(std::static_pointer_cast<QuickBattleAnima>(shared_from_this()), next, TITLE_SECONDS);
        return;
    }
    engine::TweenSpec spec;
    spec.properties = {{"scaleX", 1}, {"scaleY", 1}};
    spec.onComplete = next;
    juggler.tween(_title, TITLE_SECONDS, std::move(spec));
}

// Linked to the title by its callback, not by a timer. Even an empty row is moved, because the end
// of this tween is what sets _ended.
void QuickBattleAnima::march() {
    std::weak_ptr<int> alive = _alive;
    engine::TweenSpec spec;
    spec.properties = {{"x", static_cast<double>(GameConstData::STAGE_WIDTH)}};
    spec.onComplete = [this, alive] {
        if (!alive.expired()) onMarchEnd();
    };
    engine::Stage::juggler().tween(_row, MARCH_SECONDS, std::move(spec));
}

void QuickBattleAnima::onMarchEnd() {
    _ended = true;
    finishWhenBoth();
}

void QuickBattleAnima::onReply(const nlohmann::json& reply) {
    _reply = reply;
    finishWhenBoth();
}

// Called from both tracks; the first call finds the other half absent and returns. An empty _reply
// means no answer yet, while a JSON null that was received counts as an answer.
void QuickBattleAnima::finishWhenBoth() {
    if (!_ended || !_reply || _completed) return;
    _completed = true;
    auto keep = shared_from_this();
    // Callback and reply are moved to locals before hide(), because dispose() clears both members.
    // The completion thus runs with the show already off the screen.
    const auto done = std::exchange(_onComplete, nullptr);
    const auto reply = std::move(*_reply);
    hide();
    if (done) done(reply);
}

// Does not wait for the march. Setting _completed first keeps a later march end from finishing the
// show a second time.
void QuickBattleAnima::onRefused(const nlohmann::json& reply) {
    if (_completed) return;
    _completed = true;
    auto keep = shared_from_this();
    const auto failed = std::exchange(_onFailed, nullptr);
    hide();
    TextAlert::showTextTips(messageOf(reply));
    if (failed) failed();
}

void QuickBattleAnima::hide() {
    // Leaving the parent may drop the last other reference; keep holds the object until dispose()
    // has run.
    auto keep = shared_from_this();
    removeFromParent();
    dispose();
}

void QuickBattleAnima::dispose() {
    if (_disposed) return;
    _disposed = true;
    // From here on the pending title, march and reply callbacks find the token expired and do
    // nothing.
    _alive.reset();
    for (const auto& clip : _dust) engine::Stage::juggler().remove(clip);
    _dust.clear();
    _onComplete = nullptr;
    _onFailed = nullptr;
    _reply.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
