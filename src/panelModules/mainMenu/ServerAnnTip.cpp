/*
 * Polls for notices, scrolls them once through a clipped bar and fades the bar out. A poll leads
 * to onNotice, directly when offline and through the reply when online; that refills the row and
 * starts the scroll, whose end starts the fade, whose end hides the bar. A new list cuts off
 * whatever animation still runs. The callbacks carry a weak _alive token, and _isDispose guards
 * the two public entry points.
 */
#include "panelModules/mainMenu/ServerAnnTip.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

ServerAnnTip::ServerAnnTip() : _w(GameConstData::STAGE_WIDTH - 480) {
    addChild(Scale9ImageFactory::getServerAnnBG(static_cast<int>(_w), static_cast<int>(H)));
    _clip = std::make_shared<engine::Sprite>();
    addChild(_clip);
    _row = std::make_shared<HBox>();
    _row->setSpacing(30);
    _clip->addChild(_row);
    setTouchable(false);
    setVisible(false);
    _timer = std::make_unique<engine::Timer>(POLL_MS);
    std::weak_ptr<int> alive = _alive;
    _timer->addEventListener(engine::Timer::TIMER, [this, alive](engine::Event&) {
        if (!alive.expired()) poll();
    });
    _timer->start();
    // The timer first fires after a full minute, so the first poll is made by hand. It stands last
    // because offline it runs straight into onNotice, which needs the row and the clip layer.
    poll();
}

ServerAnnTip::~ServerAnnTip() = default;

void ServerAnnTip::poll() {
    if (_isDispose) return;
    if (!ConfigInfo::ISNET) {
        onNotice(nlohmann::json(OFFLINE_NOTICES));
        return;
    }
    if (_isGetting) return;
    _isGetting = true;
    // Hidden while the request runs; only a list with at least one text shows the bar again.
    setVisible(false);
    std::weak_ptr<int> alive = _alive;
    UrlLoaderService::getNotice([this, alive](const nlohmann::json& data) {
        if (alive.expired()) return;
        onNotice(data);
    });
}

void ServerAnnTip::onNotice(const nlohmann::json& data) {
    if (_isDispose) return;
    // Cleared before the list is looked at, so a malformed reply doesn't block the next poll.
    _isGetting = false;
    std::vector<std::string> texts;
    if (data.is_array()) {
        for (const auto& t : data) {
            if (t.is_string())
                texts.push_back(t.get<std::string>());
            else
                engine::trace("[notice bar] a notice that is no text; skipped");
        }
    } else if (!data.is_null()) {
        engine::trace("[notice bar] the notices are no list; the bar stays hidden");
    }
    if (texts.empty()) return;
    setVisible(true);
    setAlpha(1);
    // A fade still running would hide the new texts when it completes.
    stopAnimations();
    _row->removeAll(true);
    for (const auto& text : texts) {
        auto lab = std::make_shared<GameLab>(10, 10, text, TextureManager::DEFAULT_FONT, 18, 0xFFFFFF);
        lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        _row->add(lab);
    }
    // Layout comes before the width is read, because the scroll's distance depends on it.
    _row->layout();
    const double rowW = _row->width();
    _row->setPos(_w, (H - _row->height()) / 2);
    _clip->setClipRect(engine::Rectangle{EDGE, 0, _w - 2 * EDGE, H});
    // From the right end to wholly past the left: a 600 px row in an 800 px bar travels 1400 px in
    // 28 s.
    _scrollSeconds = (rowW + _w) / SPEED;
    std::weak_ptr<int> alive = _alive;
    _scroll = engine::Stage::juggler().tween(_row, _scrollSeconds, {.properties = {{"x", -rowW}}, .onComplete = [this, alive] {
        if (!alive.expired()) onScrolled();
    }});
}

void ServerAnnTip::onScrolled() {
    _scroll.reset();
    _scrollSeconds = 0;
    std::weak_ptr<int> alive = _alive;
    // shared_from_this needs a shared owner, which doesn't exist yet during the constructor's own
    // poll; the fade starts only when a scroll completes.
    _fade = engine::Stage::juggler().tween(shared_from_this(), FADE_SECONDS,
                                           {.properties = {{"alpha", 0.0}}, .onComplete = [this, alive] {
                                                if (alive.expired()) return;
                                                _fade.reset();
                                                setVisible(false);
                                                setAlpha(1);
                                                _clip->setClipRect(std::nullopt);
                                            }});
}

void ServerAnnTip::stopAnimations() {
    auto& juggler = engine::Stage::juggler();
    if (_scroll) juggler.remove(_scroll.get());
    if (_fade) juggler.remove(_fade.get());
    _scroll.reset();
    _fade.reset();
    _scrollSeconds = 0;
}

void ServerAnnTip::dispose() {
    if (_isDispose) return;
    _isDispose = true;
    // Timer and tweens stop first, then the token expires, which silences a notice request still
    // in flight.
    if (_timer) _timer->stop();
    _timer.reset();
    stopAnimations();
    _alive.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
