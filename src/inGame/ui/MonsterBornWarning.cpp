/*
 * Runs a text banner through a chain of tweens on the battle's juggler. show() starts two things
 * at once: the slide-in, whose end reveals the text, and a delayed call that starts the slide-out,
 * whose end calls hide(). The callbacks hold weak references and look the juggler up again, so the
 * chain simply stops when the banner or the battle's juggler is gone.
 */
#include "inGame/ui/MonsterBornWarning.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/display/Image.h"
#include "inGame/GameFactory.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

namespace {

constexpr int TEXT_SIZE = 40;
constexpr double TEXT_HEIGHT = 50;
constexpr double SLIDE_IN_SECONDS = 0.5;
constexpr double BOUNCE_SECONDS = 0.3;
constexpr double STAY_SECONDS = 2;
constexpr double SLIDE_OUT_SECONDS = 0.2;
constexpr double FIELD_WIDTH = 960;

}  // namespace

std::string MonsterBornWarning::warningText(int warning, bool isBoss, int heroId) {
    const auto hero = StaticData::getHero(heroId);
    const std::string name = hero && hero->name() ? *hero->name() : "";
    if (isBoss) return "敌将【" + name + "】逼近！";
    return (warning == BIG_WAVE ? "大波" : "小波") + name + "逼近！";
}

MonsterBornWarning::MonsterBornWarning(int warning, bool isBoss, int heroId) {
    setTouchable(false);
    auto band = TextureManager::createImage(TextureManager::ATLAS_INGAME, "敌军临近浮层");
    addChild(band);
    const double w = band->width();
    _label = std::make_shared<GameLab>(static_cast<int>(w), static_cast<int>(TEXT_HEIGHT),
                                       warningText(warning, isBoss, heroId), TextureManager::DEFAULT_FONT, TEXT_SIZE,
                                       0xFFFFFF, true, 0, 0x401407);
    // The pivot lies in the middle of the text, so the bounce from double size shrinks towards the
    // centre.
    _label->setPivotX(w / 2);
    _label->setPivotY(TEXT_HEIGHT / 2);
    _label->setPos(10 + w / 2, band->height() / 2);
    addChild(_label);
}

void MonsterBornWarning::show() {
    const auto& juggler = GameFactory::juggler;
    const auto& layer = GameFactory::topLayer;
    // Without a battle clock or layer nothing is shown and isShowing() stays false.
    if (!juggler || !layer) return;
    _showing = true;
    auto self = std::static_pointer_cast<MonsterBornWarning>(shared_from_this());
    const double w = width(), h = height();
    const double x = (FIELD_WIDTH - w) / 2;
    // Starts one stage width to the right of its resting place; only x is tweened, so y is already
    // final here.
    setPos(x + GameConstData::STAGE_WIDTH, (GameConstData::STAGE_HEIGHT - h) / 2);
    layer->addChild(self);
    _label->setVisible(false);
    std::weak_ptr<MonsterBornWarning> weak = self;
    engine::TweenSpec in;
    in.properties = {{"x", x}};
    in.transition = engine::Transitions::EASE_IN_OUT_BACK;
    in.onComplete = [weak] {
        const auto banner = weak.lock();
        if (!banner || !GameFactory::juggler) return;
        banner->_label->setVisible(true);
        banner->_label->setScale(2);
        engine::TweenSpec bounce;
        bounce.properties = {{"scaleX", 1}, {"scaleY", 1}};
        bounce.transition = engine::Transitions::EASE_OUT_BOUNCE;
        GameFactory::juggler->tween(banner->_label, BOUNCE_SECONDS, bounce);
    };
    juggler->tween(self, SLIDE_IN_SECONDS, in);
    // The delay counts from show(), not from the end of the slide-in: of the 2 s, 0.5 go to
    // sliding in and 0.3 to the bounce, leaving about 1.2 s at rest.
    juggler->delayCall(self, [weak] {
        const auto banner = weak.lock();
        if (!banner || !GameFactory::juggler) return;
        engine::TweenSpec out;
        out.properties = {{"x", -banner->width()}};
        out.transition = engine::Transitions::EASE_IN_OUT_BACK;
        out.onComplete = [weak] {
            if (const auto b = weak.lock()) b->hide();
        };
        GameFactory::juggler->tween(banner, SLIDE_OUT_SECONDS, out);
    }, STAY_SECONDS);
}

void MonsterBornWarning::hide() {
    // Leaving the parent may release the last other reference; this one keeps the banner alive
    // until dispose() has returned.
    const auto keep = shared_from_this();
    _showing = false;
    removeFromParent();
    dispose();
}

}  // namespace varnholt
