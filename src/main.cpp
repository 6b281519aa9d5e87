// The desktop player: a resizable 960 × 640 window running the game loop.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/Qel.h"
#include "engine/animation/Juggler.h"
#include "engine/core/ExitHook.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/Image.h"
#include "engine/display/Mouse.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TouchEvent.h"
#include "engine/storage/FileStorage.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr const char* kUsage =
    "Usage: varnholt [--help] [--version]\n"
    "\n"
    "Starts the Varnholt desktop player.\n"
    "\n"
    "  --help      print this text and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Environment:\n"
    "  VARNHOLT_STORAGE   the storage folder (default: $XDG_DATA_HOME/varnholt,\n"
    "                     else ~/.local/share/varnholt)\n";

// The application folder sits beside the program (build/<kind>/app).
std::filesystem::path findApplicationDir() {
    auto beside = engine::FileStorage::executableDir() / "app";
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside;
    return VARNHOLT_APP_DIR;
}

// A round badge of the colour with a lighter rim (and a bar across, so that a
// spin shows), drawn on the CPU.
std::shared_ptr<engine::Texture> badge(int size, std::uint32_t rgb, bool bar = false) {
    engine::Pixels px(size, size);
    const double r = size / 2.0;
    const engine::Color c = engine::Color::rgb(rgb);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            if (d > r) continue;
            const double edge = std::clamp(r - d, 0.0, 1.0);  // smooth outline
            const bool onBar = bar && std::abs(y + 0.5 - r) < size / 12.0 && d < r - 8;
            const double light = d > r - 4 ? 1.35 : onBar ? 1.8 : 1.0;
            auto ch = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::min(255.0, v * light)); };
            px.set(x, y, engine::Color(ch(c.r), ch(c.g), ch(c.b), static_cast<std::uint8_t>(255 * edge)));
        }
    return engine::Texture::fromPixels(std::move(px));
}

// The scene shown until the game's own screens exist: a few images, a label,
// a spin, a pulse and a tween, and the hand cursor over the middle badge.
void showDemoScene(engine::Stage& stage) {
    const double w = stage.stageWidth(), h = stage.stageHeight();
    auto sky = std::make_shared<engine::Quad>(w, h, 0x1B2A49);
    sky->setVertexColor(2, 0x3E6B48);
    sky->setVertexColor(3, 0x3E6B48);
    stage.addChild(sky);

    auto title = std::make_shared<engine::TextField>(static_cast<int>(w), 80, "", "simHei", 40, 0xFFFAE5, true);
    title->setHtmlText(varnholt::Qel::GAME_NAME + "  <font color='#ffcc00'>主公，欢迎回来</font>");
    title->setFilter(std::make_shared<engine::GlowFilter>(0x723000, 1, 4, 4, 6, 2));
    title->setY(h * 0.12);
    title->setTouchable(false);
    stage.addChild(title);

    const std::uint32_t colours[] = {0xC80000, 0x30A0E4, 0x30C040};
    std::shared_ptr<engine::Image> middle;
    for (int i = 0; i < 3; ++i) {
        auto img = std::make_shared<engine::Image>(badge(120, colours[i], i == 0));
        img->centerPivot();
        img->setPos(w / 2 + (i - 1) * 200, h * 0.5);
        stage.addChild(img);
        if (i == 0) img->playRotationTween(3);
        if (i == 1) middle = img;
        if (i == 2) img->playScaleTween();
    }
    // The middle badge shows the hand cursor and sinks a little while pressed.
    engine::DisplayObject* m = middle.get();
    middle->addEventListener(engine::DisplayEvent::TOUCH, middle, [m](engine::Event& e) {
        auto touch = static_cast<engine::TouchEvent&>(e).getTouch(m);
        engine::Mouse::setCursor(touch ? engine::Mouse::BUTTON : engine::Mouse::AUTO);
        m->setScale(touch && touch->phase() != engine::TouchPhase::HOVER && touch->phase() != engine::TouchPhase::ENDED ? 0.92 : 1);
    });
    stage.addEventListener(engine::DisplayEvent::TOUCH, [&stage](engine::Event& e) {
        auto touch = static_cast<engine::TouchEvent&>(e).getTouch(&stage);
        if (touch && e.target() == static_cast<engine::EventDispatcher*>(&stage)) engine::Mouse::setCursor(engine::Mouse::AUTO);
    });

    auto runner = std::make_shared<engine::Image>(badge(40, 0xFFE400));
    runner->setPos(w * 0.2, h * 0.8);
    stage.addChild(runner);
    engine::TweenSpec spec;
    spec.properties = {{"x", w * 0.8 - 40}};
    spec.transition = engine::Transitions::EASE_IN_OUT;
    spec.repeatCount = 0;
    spec.reverse = true;
    engine::Stage::juggler().tween(runner, 2, std::move(spec));
}

// In the background the game stops drawing and falls silent; back in front it
// plays again at the volumes it had.
void followActivation(engine::Runtime& runtime) {
    struct Saved {
        double music = 0;
        double effects = 0;
    };
    auto saved = std::make_shared<Saved>();
    runtime.addEventListener(engine::Event::DEACTIVATE, [&runtime, saved](engine::Event&) {
        auto& sound = varnholt::SoundManager::getInstance();
        saved->music = sound.volumeBGM();
        saved->effects = sound.volumeFX();
        varnholt::SoundManager::setVolumeBGM(0);
        varnholt::SoundManager::setVolumeFX(0);
        runtime.setFrameRate(0);
    });
    runtime.addEventListener(engine::Event::ACTIVATE, [&runtime, saved](engine::Event&) {
        varnholt::SoundManager::setVolumeBGM(saved->music);
        varnholt::SoundManager::setVolumeFX(saved->effects);
        runtime.setFrameRate(30);
    });
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("Varnholt %s\n", VARNHOLT_VERSION_STR);
            return 0;
        }
        std::fprintf(stderr, "varnholt: unknown option '%s'\n\n%s", arg.c_str(), kUsage);
        return 2;
    }

    try {
        engine::FileStorage::setApplicationDir(findApplicationDir());
        engine::RuntimeOptions options;
        options.headless = false;
        engine::Runtime runtime(options);
        auto stage = std::make_shared<engine::Stage>(options.windowWidth, options.windowHeight);
        stage->attach(runtime);
        showDemoScene(*stage);
        varnholt::GameSound::initSound();
        varnholt::GameSound::playBGM("qel_menu.mp3");
        followActivation(runtime);
        int code = runtime.run();
        stage->detach();
        return code;
    } catch (const std::exception& e) {
        engine::trace(std::string("varnholt: ") + e.what());
        return 1;
    }
}
