/*
 * Loads a movie description and its pictures, builds the display children from them and plays the
 * clip on the shared clock. load() starts an asynchronous read whose callback goes to
 * onDescription(), which checks everything before it changes the display, then reports LOADED;
 * each refusal goes through fail(). After play() the Ticker advances the clip and calls tick(),
 * which reports the last frame. _loadId ties a callback to the load that started it, and a null
 * _clip means that nothing is loaded.
 */
#include "engine/native/MoviePlayer.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/animation/IAnimatable.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "engine/storage/FileStorage.h"

namespace engine {

namespace {

std::uint64_t nextLoadId() {
    static std::uint64_t id = 0;
    return ++id;
}

// Returns null on failure and puts the path with the cause into reason, which is left untouched on
// success.
std::shared_ptr<Texture> readPicture(const std::string& path, std::string& reason) {
    auto bytes = FileStorage::readBytes(Root::Application, path);
    if (!bytes) {
        reason = path + ": " + bytes.error();
        return nullptr;
    }
    auto texture = Texture::fromEncoded(bytes.value());
    if (!texture) {
        reason = path + ": " + texture.error();
        return nullptr;
    }
    return texture.value();
}

}  // namespace

// Advances the clip on the shared clock and watches for its last frame.
class MoviePlayer::Ticker : public IAnimatable {
public:
    // The player owns its ticker, so a strong pointer back would keep both alive for ever.
    explicit Ticker(std::weak_ptr<DisplayObject> player) : _player(std::move(player)) {}
    void advanceTime(double seconds) override {
        auto player = std::dynamic_pointer_cast<MoviePlayer>(_player.lock());
        if (!player || !player->_clip) return;
        // The clip moves first, so a last frame reached in this step is reported in the same step.
        // The locked pointer keeps the player alive while listeners run.
        player->_clip->advanceTime(seconds);
        player->tick();
    }

private:
    std::weak_ptr<DisplayObject> _player;
};

MoviePlayer::MoviePlayer() = default;

MoviePlayer::~MoviePlayer() {
    if (_ticker) Stage::juggler().remove(_ticker.get());
}

// Pads to four digits: 7 gives "frame0007.png" and 1000 gives "frame1000.png".
std::string MoviePlayer::frameName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "frame%04d.png", n);
    return name;
}

void MoviePlayer::load(const std::string& folder) {
    unload();
    _folder = folder;
    const std::uint64_t id = _loadId = nextLoadId();
    // The player must already be owned by a shared_ptr here; otherwise this pointer is empty and
    // the callback does nothing.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    FileStorage::readTextAsync(Root::Application, folder + "/" + DESCRIPTION,
                               [self, id](Result<std::string> text) {
                                   auto me = std::dynamic_pointer_cast<MoviePlayer>(self.lock());
                                   // If this load had id 5, an unload() has since made _loadId 6,
                                   // and the late text is dropped.
                                   if (!me || me->_loadId != id) return;  // unloaded or loading another
                                   if (!text) {
                                       me->fail(text.error());
                                       return;
                                   }
                                   me->onDescription(text.value());
                               });
}

void MoviePlayer::onDescription(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) {
        fail(DESCRIPTION + " is no XML");
        return;
    }
    // Missing nodes and attributes read as 0 here, so the range checks below refuse them too.
    auto root = doc.child("movie");
    const int width = root.attribute("width").as_int(0);
    const int height = root.attribute("height").as_int(0);
    const double fps = root.attribute("fps").as_double(0);
    const int frames = root.attribute("frames").as_int(0);
    if (!root || width <= 0 || height <= 0 || width > MAX_SIZE || height > MAX_SIZE) {
        fail(DESCRIPTION + " has no movie size within 1 to " + std::to_string(MAX_SIZE));
        return;
    }
    // The rate test is written as a negated range so that a NaN, which fails every comparison, is
    // refused as well.
    if (!(fps > 0 && fps <= MAX_FPS) || frames <= 0 || frames > MAX_FRAMES) {
        fail(DESCRIPTION + " has no frame rate within 0 to 60 or no frames within 1 to " + std::to_string(MAX_FRAMES));
        return;
    }
    auto skip = root.child("skip");
    const Rectangle skipRect(skip.attribute("x").as_double(0), skip.attribute("y").as_double(0),
                             skip.attribute("width").as_double(0), skip.attribute("height").as_double(0));
    // Touching the edge is allowed: in a movie 800 wide, a button at x 700 with width 100 ends at
    // 800 and passes, while x 701 fails.
    if (!skip || skipRect.isEmpty() || skipRect.x < 0 || skipRect.y < 0 || skipRect.right() > width ||
        skipRect.bottom() > height) {
        fail(DESCRIPTION + " has no skip button inside the movie");
        return;
    }

    std::string reason;
    std::vector<std::shared_ptr<Texture>> textures;
    // The frames are all read in this one call, and the first that cannot be read fails the whole
    // load.
    for (int n = 1; n <= frames; ++n) {
        auto texture = readPicture(_folder + "/" + frameName(n), reason);
        if (!texture) {
            fail(reason);
            return;
        }
        textures.push_back(std::move(texture));
    }
    std::shared_ptr<Texture> skipPicture;
    // The picture is optional, but one that is named and cannot be read fails the load.
    if (const std::string image = skip.attribute("image").as_string(); !image.empty()) {
        skipPicture = readPicture(_folder + "/" + image, reason);
        if (!skipPicture) {
            fail(reason);
            return;
        }
    }

    // Set only after every check and read has passed, so a failed load leaves the previous movie's
    // size, rate and rectangle in place.
    _width = width;
    _height = height;
    _fps = fps;
    _skipRect = skipRect;
    _lastFrameSent = false;

    auto backdrop = std::make_shared<Quad>(width, height, 0x000000);
    backdrop->setTouchable(true);  // the game below takes no touches while the movie runs
    addChild(backdrop);

    _clip = std::make_shared<MovieClip>(std::move(textures), fps);
    // Without looping the clip rests on its last frame, where tick() can find it; a looping clip
    // could wrap past it within one long step.
    _clip->setLoop(false);
    _clip->setTouchable(false);
    _clip->setWidth(width);
    _clip->setHeight(height);
    _clip->pause();
    addChild(_clip);

    _skip = std::make_shared<Sprite>();
    _skip->setPos(skipRect.x, skipRect.y);
    if (skipPicture) {
        auto picture = std::make_shared<Image>(skipPicture);
        picture->setWidth(skipRect.width);
        picture->setHeight(skipRect.height);
        _skip->addChild(picture);
    } else {
        // Without a picture, a fully transparent quad gives the button its extent.
        auto area = std::make_shared<Quad>(skipRect.width, skipRect.height, 0x000000);
        area->setAlpha(0);
        _skip->addChild(area);
    }
    // The button holds this listener and the player holds the button, so a strong capture would be
    // a cycle.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    _skip->addEventListener(DisplayEvent::TOUCH, [self](Event& e) {
        auto me = std::dynamic_pointer_cast<MoviePlayer>(self.lock());
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (!me || !touch || !me->_skip) return;
        if (touch->getTouch(me->_skip.get(), TouchPhase::ENDED)) me->dispatchEventWith(SKIP);
    });
    addChild(_skip);

    dispatchEventWith(LOADED);
}

void MoviePlayer::fail(const std::string& reason) {
    // Clears first, so that a listener sees loaded() as false and may call load() again from the
    // event.
    unload();
    dispatchEventWith(IO_ERROR, false, reason);
}

void MoviePlayer::play() {
    if (!_clip) return;
    if (!_ticker) _ticker = std::make_shared<Ticker>(weak_from_this());
    // Must come before tick(), which does nothing while the clip is paused.
    _clip->play();
    Stage::juggler().add(_ticker);
    tick();  // a movie of one frame is at its end at once
}

void MoviePlayer::tick() {
    if (!_clip || _lastFrameSent || !_clip->isPlaying()) return;
    // Frames count from 0 here: a clip of 24 is at its end at 23.
    if (_clip->currentFrame() < _clip->numFrames() - 1) return;
    // Set before dispatching, because a listener that calls play() comes back into tick() and
    // would be sent the event again.
    _lastFrameSent = true;
    dispatchEventWith(LAST_FRAME);
}

void MoviePlayer::unload() {
    ++_loadId;  // a load under way comes to nothing
    if (_ticker) Stage::juggler().remove(_ticker.get());
    if (_clip) _clip->stop();
    removeChildren(0, -1, true);
    // The members share the clip and the button with the child list, so both must let go before
    // the frames can be released.
    _clip.reset();
    _skip.reset();
}

void MoviePlayer::dispose() {
    unload();
    Sprite::dispose();
}

}  // namespace engine
