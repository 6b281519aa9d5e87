/*
 * Draws the splash picture into one pixel buffer on the CPU and takes it through fade in, wait and
 * fade out. The constructor starts the load, onLoaded() composes the picture and starts the first
 * fade, onFadeInEnd() starts the timer, and onTimer() starts the second fade. Both that fade and a
 * failed load end in complete(), which does its work once. Each tween callback checks a weak
 * reference before it touches the splash, since the splash may be gone by then.
 */
#include "toolkit/slComponent/Splash.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/ValueTween.h"
#include "engine/core/Runtime.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/storage/FileStorage.h"

namespace varnholt {

namespace {

// The image stretched into the box of the picture, with bilinear smoothing.
void drawStretched(engine::Pixels& into, const engine::Pixels& image, int bx, int by, int bw, int bh) {
    // An empty image or box leaves the background as it is; the scaling below divides by bw and
    // bh.
    if (image.empty() || bw <= 0 || bh <= 0) return;
    for (int y = 0; y < bh; ++y) {
        const int ty = by + y;
        if (ty < 0 || ty >= into.height) continue;
        // Maps the centre of a target row to a source row, clamped to the image. With 2 source
        // rows on 4 target rows the results are 0, 0.25, 0.75 and 1; without the clamp the first
        // would be -0.25 and the last 1.25.
        const double sy = std::clamp((y + 0.5) * image.height / bh - 0.5, 0.0, image.height - 1.0);
        const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, image.height - 1);
        const double fy = sy - y0;
        for (int x = 0; x < bw; ++x) {
            const int tx = bx + x;
            if (tx < 0 || tx >= into.width) continue;
            const double sx = std::clamp((x + 0.5) * image.width / bw - 0.5, 0.0, image.width - 1.0);
            const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, image.width - 1);
            const double fx = sx - x0;
            std::uint8_t* out = into.at(tx, ty);
            const std::uint8_t *a = image.at(x0, y0), *b = image.at(x1, y0), *c = image.at(x0, y1), *d = image.at(x1, y1);
            // Over the background colour, channel by channel.
            const double alpha = ((a[3] * (1 - fx) + b[3] * fx) * (1 - fy) + (c[3] * (1 - fx) + d[3] * fx) * fy) / 255;
            // Only the three colour channels are blended; the fourth byte of the target keeps the
            // value the fill gave it. At alpha 0 the background stays, at alpha 1 the image
            // replaces it.
            for (int ch = 0; ch < 3; ++ch) {
                const double v = (a[ch] * (1 - fx) + b[ch] * fx) * (1 - fy) + (c[ch] * (1 - fx) + d[ch] * fx) * fy;
                out[ch] = static_cast<std::uint8_t>(std::lround(v * alpha + out[ch] * (1 - alpha)));
            }
        }
    }
}

}  // namespace

Splash::Splash(std::string imageURL, std::function<void()> onComplete, double duration, std::string scaleMode,
               std::uint32_t bgColor, double ratio, int screenWidth, int screenHeight)
    : _onComplete(std::move(onComplete)),
      _duration(duration),
      _imageURL(std::move(imageURL)),
      _scaleMode(scaleMode.empty() ? SCALE_MODE_NONE : std::move(scaleMode)),
      _bgColor(bgColor),
      _ratio(ratio > 0 ? ratio : 1),
      _screenWidth(screenWidth),
      _screenHeight(screenHeight) {
    setAlpha(0);
    startLoad();
}

Splash::~Splash() = default;

void Splash::startLoad() {
    // A path that does not resolve becomes an empty string, which onLoaded() handles like an
    // unreadable image, so both end in complete().
    auto path = engine::FileStorage::resolve(engine::Root::Application, _imageURL);
    std::string full = path ? path->string() : std::string();
    auto load = [this, full] { onLoaded(full); };
    // The image loader completes on a later turn, never inside the constructor.
    if (engine::Runtime::exists()) {
        // The splash is not owned by a shared_ptr yet while it is being built:
        // the later call checks the owner through a flag that dies with it.
        engine::Runtime::instance().callLater(std::weak_ptr<const void>(_alive), load);
    } else {
        load();
    }
}

void Splash::onLoaded(const std::string& path) {
    std::shared_ptr<engine::Texture> image;
    if (!path.empty()) image = engine::Texture::fromFile(path);
    if (!image) {
        engine::trace("the splash image " + _imageURL + " cannot be loaded; the splash ends");
        complete();
        return;
    }
    // The box of the image's shape, fitted to the screen.
    const double W = _screenWidth, H = _screenHeight, r = 1 / _ratio;
    // r is width per height. A 960 × 640 screen with ratio 1 has W / H = 1.5, not below 1, so the
    // box takes the full height: 640 × 640 at x = 160. A 640 × 960 screen takes the full width
    // instead, with the box at y = 160.
    int bx = 0, by = 0, bw = 0, bh = 0;
    if (W / H < r) {
        bw = _screenWidth;
        bh = static_cast<int>(W / r);
        by = static_cast<int>((H - bh) / 2);
    } else {
        bh = _screenHeight;
        bw = static_cast<int>(H * r);
        bx = static_cast<int>((W - bw) / 2);
    }
    engine::Pixels picture(_screenWidth, _screenHeight);
    // The fill comes first because drawStretched() blends over what is already in the buffer and
    // does not touch pixels outside the box.
    picture.fill(engine::Color::rgb(_bgColor));
    drawStretched(picture, image->framePixels(), bx, by, bw, bh);
    image->dispose();  // the decoded image is not kept
    _bitmap = std::make_shared<engine::Image>(engine::Texture::fromPixels(std::move(picture)));
    addChild(_bitmap);
    std::weak_ptr<DisplayObject> self = weak_from_this();
    engine::ValueTween::to(std::static_pointer_cast<engine::Tweenable>(shared_from_this()), FADE_SECONDS,
                           {{"alpha", 1}}, engine::ValueTween::DEFAULT_EASE, [this, self] {
                               if (!self.expired()) onFadeInEnd();
                           });
}

void Splash::onFadeInEnd() {
    _timer = std::make_unique<engine::Timer>(_duration);
    _timer->addEventListener(engine::Timer::TIMER, [this](engine::Event&) { onTimer(); });
    _timer->start();
}

void Splash::onTimer() {
    // Stopped so that no further tick starts another fade. The timer is not destroyed here because
    // this runs inside its own listener; complete() frees it.
    _timer->stop();
    std::weak_ptr<DisplayObject> self = weak_from_this();
    engine::ValueTween::to(std::static_pointer_cast<engine::Tweenable>(shared_from_this()), FADE_SECONDS,
                           {{"alpha", 0}}, engine::ValueTween::DEFAULT_EASE, [this, self] {
                               if (!self.expired()) complete();
                           });
}

void Splash::complete() {
    if (_completed) return;
    _completed = true;
    auto keep = weak_from_this().lock();  // the parent may hold the last reference
    // Moved into a local, so whatever the callback captured is released when this function
    // returns. While it runs, completed() is already true, but the splash still has its parent and
    // its picture.
    auto done = std::move(_onComplete);
    if (done) done();
    _timer.reset();
    removeFromParent();
    if (_bitmap) {
        // The picture leaves the display list before its texture is disposed, so nothing on the
        // list refers to a dead texture.
        _bitmap->removeFromParent();
        if (auto t = _bitmap->texture()) t->dispose();
        _bitmap.reset();
    }
}

}  // namespace varnholt
