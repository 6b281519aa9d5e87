#pragma once
// The animation player of one armature: which named animation plays, where its
// playhead stands and how it blends in from the pose before.
//
// Time: an animation's pass lasts its duration in frames at the armature's
// frame rate, or the seconds the caller gives; the playhead runs through the
// passes the play count asks for (0 without end), then holds the last pose and
// the armature dispatches COMPLETE once. Labels (frame events and actions) are
// reported once per pass whenever the playhead passes their frame, also when
// one step jumps over it or over whole passes. A label on the first frame is
// passed when the pass starts to run, one on the last frame when the pass ends.
//
// Fade-in: starting an animation with a fade-in time keeps the pose the
// armature showed at that moment and blends from it to the new animation over
// that time (linearly), so a change of action never jumps.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Armature;
struct Bone;
struct Slot;

class Animation {
public:
    // Whole passes a single step reports labels for; a step spanning more
    // (a clock that stood still for long) skips the passes beyond silently.
    static constexpr int MAX_PASSES_PER_STEP = 64;

    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Starts the named animation from its first frame and plays it, also after
    // stop(). A negative fade-in, a duration that is not above 0 or a negative
    // play count takes the value stored with the animation; a play count of 0
    // repeats without end. An unknown name writes a trace line and changes
    // nothing (returns false).
    bool gotoAndPlay(const std::string& name, double fadeInSeconds = -1, double durationSeconds = -1,
                     int playTimes = -1);
    // Holds the animation where it stands; play() resumes it from there.
    void stop() { _playing = false; }
    void play() { _playing = true; }

    // Running: started, not stopped, not yet complete.
    [[nodiscard]] bool isPlaying() const { return _current && _playing && !_complete; }
    [[nodiscard]] bool isComplete() const { return _complete; }
    // The animation started last ("" before the first).
    [[nodiscard]] const std::string& lastAnimationName() const;
    [[nodiscard]] const AnimationData* current() const { return _current; }
    [[nodiscard]] std::vector<std::string> animationNames() const;
    // Seconds per pass and into the pass, and passes finished (an endless play
    // of very short passes stops counting at 2^62).
    [[nodiscard]] double passSeconds() const { return _passSeconds; }
    [[nodiscard]] double currentTime() const { return _time; }
    [[nodiscard]] std::int64_t passesDone() const { return _passesDone; }
    [[nodiscard]] int playTimes() const { return _playTimes; }
    // Whether the fade-in from the pose before still runs.
    [[nodiscard]] bool isFading() const { return _fading; }

private:
    friend class Armature;
    explicit Animation(Armature& armature) : _armature(armature) {}

    struct Passed {
        const char* type;
        std::string label;
    };
    // Moves the playhead; appends what it passed, in order (COMPLETE last).
    void advance(double seconds, std::vector<Passed>& passed);
    // Writes the pose of the playhead into the bones' local transforms and the
    // slots' alpha.
    void apply(std::vector<Bone>& bones, std::vector<Slot>& slots) const;
    void collect(double from, double to, bool closedEnd, std::vector<Passed>& passed) const;
    // Increments whenever another animation starts: labels still being sent
    // for the one before stop.
    [[nodiscard]] std::uint64_t generation() const { return _generation; }

    Armature& _armature;
    const AnimationData* _current = nullptr;
    std::vector<const BoneTimeline*> _boneLines;  // by bone index
    std::vector<const SlotTimeline*> _slotLines;  // by slot index
    double _passSeconds = 0;
    int _playTimes = 1;
    double _time = 0;
    std::int64_t _passesDone = 0;
    bool _playing = false;
    bool _complete = false;
    bool _zeroPassDone = false;
    std::uint64_t _generation = 0;

    bool _fading = false;
    double _fadeSeconds = 0;
    double _fadeElapsed = 0;
    std::vector<BoneTransform> _fromBones;
    std::vector<double> _fromAlphas;
};

}  // namespace engine
