#pragma once
// Plays a movie of our own format (docs/movie-format.md): a folder "<name>.movie"
// under the application folder holding "movie.xml" (size, frame rate, number of
// frames, the skip button's rectangle and picture) and the frames
// "frame0001.png" … as pictures of the movie's size.
//
// The player is a display object in movie pixels. Once loaded its children
// are, in order: the black backdrop of the movie's size (0), the clip of the
// frames (1) and the skip button (2). load() reads everything on a following
// turn of the Runtime and then dispatches LOADED, or IO_ERROR with the reason
// as data (nothing half-built stays). play() starts the clip on the shared
// clock; LAST_FRAME is dispatched once when the clip reaches its last frame,
// SKIP whenever a touch on the skip button ends. unload() stops the clip and
// releases the frames.
#include <memory>
#include <string>

#include "engine/display/Rectangle.h"
#include "engine/display/Sprite.h"

namespace engine {

class MovieClip;

class MoviePlayer : public Sprite {
public:
    static constexpr const char* LOADED = "movieLoaded";
    static constexpr const char* IO_ERROR = "movieIoError";
    static constexpr const char* LAST_FRAME = "movieLastFrame";
    static constexpr const char* SKIP = "movieSkip";

    // The description's file inside the movie folder, and the limits it is held to.
    static inline const std::string DESCRIPTION = "movie.xml";
    static constexpr int MAX_SIZE = 4096;
    static constexpr int MAX_FRAMES = 1000;
    static constexpr double MAX_FPS = 60;

    MoviePlayer();
    ~MoviePlayer() override;

    // The folder relative to the application folder ("res/tutorial1.movie").
    void load(const std::string& folder);
    void play();
    void unload();

    [[nodiscard]] bool loaded() const { return _clip != nullptr; }
    [[nodiscard]] const std::string& folder() const { return _folder; }
    [[nodiscard]] int movieWidth() const { return _width; }
    [[nodiscard]] int movieHeight() const { return _height; }
    [[nodiscard]] double fps() const { return _fps; }
    [[nodiscard]] const std::shared_ptr<MovieClip>& clip() const { return _clip; }
    [[nodiscard]] const std::shared_ptr<Sprite>& skipButton() const { return _skip; }
    [[nodiscard]] const Rectangle& skipRect() const { return _skipRect; }

    // The name of frame n (from 1) inside the movie folder.
    [[nodiscard]] static std::string frameName(int n);

    void dispose() override;

private:
    class Ticker;
    void onDescription(const std::string& text);
    void fail(const std::string& reason);
    void tick();

    std::string _folder;
    int _width = 0, _height = 0;
    double _fps = 0;
    Rectangle _skipRect{};
    bool _lastFrameSent = false;
    std::shared_ptr<MovieClip> _clip;
    std::shared_ptr<Sprite> _skip;
    std::shared_ptr<Ticker> _ticker;
    std::uint64_t _loadId = 0;
};

}  // namespace engine
