/*
 * Steps an image through its frames as a clock calls advanceTime(). _time is the position in
 * seconds and _currentFrame is derived from it, or sets it when a frame is chosen directly;
 * showFrame() then hands the texture to Image. The quad keeps the first frame's size, because
 * showFrame() does not readjust it.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Event.h"
#include "engine/display/Texture.h"

namespace engine {

namespace {
// One generator is shared by the clips and seeded on first use.
std::minstd_rand& frameRandom() {
    static std::minstd_rand gen{std::random_device{}()};
    return gen;
}
}  // namespace

// The base copies the first frame before the vector is moved. A zero, negative or non-finite rate
// falls back to 12.
MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps, std::string atlasName)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)),
      _fps(fps > 0 && std::isfinite(fps) ? fps : 12), _atlasName(std::move(atlasName)) {}

void MovieClip::addFrame(std::shared_ptr<Texture> texture) {
    if (!texture) return;
    _frames.push_back(std::move(texture));
    if (_frames.size() == 1) {
        setTexture(_frames.front());
        readjustSize();
    }
}

void MovieClip::setCurrentFrame(int frame) {
    if (_frames.empty()) return;
    _currentFrame = std::clamp(frame, 0, numFrames() - 1);
    // Time follows the frame, so playback resumes from it: frame 6 at 12 fps is 0.5 s.
    _time = _currentFrame / _fps;
    showFrame();
}

void MovieClip::randomFrame() {
    if (_frames.empty()) return;
    std::uniform_int_distribution<int> pick(0, numFrames() - 1);
    setCurrentFrame(pick(frameRandom()));
}

void MovieClip::setFps(double fps) {
    if (!(fps > 0) || !std::isfinite(fps)) return;
    // Keep the current position within the frame sequence.
    _time = _time * _fps / fps;
    _fps = fps;
}

double MovieClip::totalTime() const { return numFrames() / _fps; }

bool MovieClip::isComplete() const { return !_loop && !_frames.empty() && _time >= totalTime(); }

void MovieClip::play() { _playing = true; }
void MovieClip::pause() { _playing = false; }
void MovieClip::stop() {
    _playing = false;
    setCurrentFrame(0);
}

void MovieClip::showFrame() {
    if (_frames.empty()) return;
    setTexture(_frames[std::size_t(_currentFrame)]);
}

void MovieClip::advanceTime(double seconds) {
    if (!_playing || _frames.empty() || !(seconds > 0)) return;
    // A finished clip that does not loop stays finished after play() alone; stop() or
    // setCurrentFrame() moves the time back.
    if (!_loop && _time >= totalTime()) return;
    const double total = totalTime();
    _time += seconds;
    int laps = 0;
    if (_time >= total) {
        if (_loop) {
            // With a total of 1 s, a time of 2.5 s gives 2 laps and leaves 0.5 s. COMPLETE is
            // still sent once per call, however many laps passed.
            laps = static_cast<int>(std::floor(_time / total));
            _time = std::fmod(_time, total);
        } else {
            laps = 1;
            _time = total;
            _playing = false;
        }
    }
    // The small addend stops rounding errors from showing the previous frame at a boundary. At the
    // very end the floor equals numFrames(), so min() holds the last frame.
    _currentFrame = std::min(numFrames() - 1, static_cast<int>(std::floor(_time * _fps + 1e-9)));
    showFrame();
    // A listener may dispose the clip or remove it; hold it while dispatching.
    auto keep = weak_from_this().lock();
    if (laps > 0) dispatchEventWith(Event::COMPLETE);
}

// The cast picks the animatable side, since an unqualified call would go to the display side.
void MovieClip::removeFromJuggler() { static_cast<IAnimatable&>(*this).dispatchEventWith(REMOVE_FROM_JUGGLER); }

void MovieClip::dispose() {
    _playing = false;
    // Clocks holding the clip drop it before its listeners go.
    removeFromJuggler();
    static_cast<IAnimatable&>(*this).removeEventListeners();
    Image::dispose();
}

}  // namespace engine
