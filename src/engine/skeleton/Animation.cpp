/*
 * Turns elapsed seconds into a playhead position, and that position into bone and slot poses.
 * Starting an animation snapshots the shown pose for the fade, ties its timelines to bone and slot
 * indexes and poses the armature at once. Each step then moves the playhead and gathers the labels
 * it passed, while posing is a separate const step that reads only the playhead and fade state.
 * The armature calls the two in that order and sends the labels itself.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Trace.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonEvent.h"

namespace engine {

namespace {

// Where the count of an endless play's passes stays once reached.
constexpr std::int64_t kMaxPasses = std::int64_t(1) << 62;

double mix(double a, double b, double r) { return a + (b - a) * r; }

// Rotation is mixed as a plain number, not along the shorter arc: halfway from 350 to 10 is 180.
BoneTransform mix(const BoneTransform& a, const BoneTransform& b, double r) {
    return {mix(a.x, b.x, r), mix(a.y, b.y, r), mix(a.rotation, b.rotation, r), mix(a.scaleX, b.scaleX, r),
            mix(a.scaleY, b.scaleY, r)};
}

// The keyframe in force at `frame` and the share of the way to the next one
// (0 for a step, before the first keyframe and after the last).
template <class Key>
std::pair<std::size_t, double> locate(const std::vector<Key>& keys, double frame) {
    // The list must hold at least one keyframe and be sorted by frame. Of keyframes sharing a
    // frame the last wins, so the divisor below is never 0.
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame) ++i;
    if (i + 1 == keys.size() || frame <= keys[i].frame || !keys[i].ease.curve) return {i, 0};
    // With keyframes at 0 and 10, frame 4 gives 0.4 to the curve. Only the curve's input is
    // clamped; a result outside 0 to 1 goes on to mix as it is.
    double t = (frame - keys[i].frame) / double(keys[i + 1].frame - keys[i].frame);
    return {i, keys[i].ease.curve(std::clamp(t, 0.0, 1.0))};
}

BoneTransform sample(const BoneTimeline& line, double frame) {
    auto [i, r] = locate(line.frames, frame);
    // A share of 0 may come with the last keyframe, where i + 1 would read past the end.
    if (r == 0) return line.frames[i].offset;
    return mix(line.frames[i].offset, line.frames[i + 1].offset, r);
}

// Alpha as drawn: an invisible slot counts as alpha 0.
double sample(const SlotTimeline& line, double frame) {
    auto [i, r] = locate(line.frames, frame);
    const auto& k = line.frames[i];
    // A hidden keyframe holds 0 until the next one is reached, whatever its curve.
    if (!k.visible) return 0;
    return r == 0 ? k.alpha : mix(k.alpha, line.frames[i + 1].alpha, r);
}

// Offsets are relative to the setup pose: position and rotation add, scale multiplies, so the
// neutral offset has scale 1, not 0.
BoneTransform compose(const BoneTransform& setup, const BoneTransform& offset) {
    return {setup.x + offset.x, setup.y + offset.y, setup.rotation + offset.rotation, setup.scaleX * offset.scaleX,
            setup.scaleY * offset.scaleY};
}

}  // namespace

const std::string& Animation::lastAnimationName() const {
    // A static string, because the function returns a reference that must outlive the call.
    static const std::string none;
    return _current ? _current->name : none;
}

std::vector<std::string> Animation::animationNames() const {
    std::vector<std::string> names;
    for (const auto& a : _armature.data().animations) names.push_back(a.name);
    return names;
}

bool Animation::gotoAndPlay(const std::string& name, double fadeInSeconds, double durationSeconds, int playTimes) {
    const AnimationData* anim = _armature.data().getAnimation(name);
    if (!anim) {
        trace("Armature " + _armature.name() + ": no animation \"" + name + "\"");
        return false;
    }
    // A non-finite fade also falls back to the stored time, while an explicit 0 switches without a
    // blend.
    const double fade = fadeInSeconds < 0 || !std::isfinite(fadeInSeconds) ? anim->fadeInTime : fadeInSeconds;
    if (fade > 0) {
        // Blend from what is shown now, whatever played before.
        _fromBones.clear();
        // Must run before updatePose below overwrites the local transforms. Started in the middle
        // of a fade, this captures the half-blended pose, so the new fade continues from there.
        for (const auto& b : _armature._bones) _fromBones.push_back(b.local);
        _fromAlphas.clear();
        for (const auto& s : _armature._display->slots()) _fromAlphas.push_back(s.visible ? s.alpha : 0);
    }
    _fading = fade > 0;
    _fadeSeconds = fade;
    _fadeElapsed = 0;

    _current = anim;
    // Resolving names once here spares apply the search on every step. The pointers lead into the
    // animation's own timeline lists, which must stay unchanged while it is current. A timeline
    // naming no known bone is ignored, and of two for one bone the later counts.
    _boneLines.assign(_armature._bones.size(), nullptr);
    for (const auto& line : anim->timelines)
        for (std::size_t i = 0; i < _armature._bones.size(); ++i)
            if (_armature._bones[i].name == line.bone) _boneLines[i] = &line;
    const auto& slots = _armature._display->slots();
    _slotLines.assign(slots.size(), nullptr);
    for (const auto& line : anim->slotTimelines)
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].name == line.slot) _slotLines[i] = &line;

    // 48 frames at 24 per second last 2 seconds. A duration from the caller stretches the poses
    // and label times alike.
    const double own = anim->duration / _armature.data().frameRate;
    _passSeconds = durationSeconds > 0 && std::isfinite(durationSeconds) ? durationSeconds : own;
    _playTimes = playTimes < 0 ? anim->playTimes : playTimes;
    _time = 0;
    _passesDone = 0;
    _playing = true;
    _complete = false;
    _zeroPassDone = false;
    ++_generation;
    // Shows the start at once: the first frame without a fade, or the captured pose with one, as
    // the fade weight is still 0. Labels on frame 0 wait for the first advance.
    _armature.updatePose();
    return true;
}

void Animation::collect(double from, double to, bool closedEnd, std::vector<Passed>& passed) const {
    // Needs a duration above 0, which advance ensures before calling.
    const double framesToSeconds = _passSeconds / _current->duration;
    std::vector<std::pair<int, Passed>> found;
    auto add = [&](const std::vector<FrameLabel>& labels, const char* type) {
        for (const auto& l : labels) {
            double at = l.frame * framesToSeconds;
            // The range is half open so that adjoining steps report a label once. With 10 frames
            // in 2 seconds, frame 5 lies at 1.0: a step from 0.5 to 1.0 leaves it to the next.
            // Only the step that ends a pass includes its end.
            if (at >= from && (at < to || (closedEnd && at <= to))) found.push_back({l.frame, {type, l.name}});
        }
    };
    // Events go in first and the sort is stable, so on a shared frame they precede actions.
    add(_current->events, SkeletonEvent::FRAME_EVENT);
    add(_current->actions, SkeletonEvent::ACTION);
    // Events and actions of one pass in frame order (each list is sorted).
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& f : found) passed.push_back(std::move(f.second));
}

void Animation::advance(double seconds, std::vector<Passed>& passed) {
    if (!_current || !_playing || !(seconds > 0) || !std::isfinite(seconds)) return;
    // Runs before the completion check, so a fade longer than the animation still finishes over
    // the held last pose.
    if (_fading) {
        _fadeElapsed += seconds;
        if (_fadeElapsed >= _fadeSeconds) _fading = false;
    }
    if (_complete) return;

    if (_passSeconds <= 0 || _current->duration <= 0) {
        // A single pose: its labels once, and the end at once when it has one.
        if (!_zeroPassDone) {
            for (const auto& l : _current->events) passed.push_back({SkeletonEvent::FRAME_EVENT, l.name});
            for (const auto& l : _current->actions) passed.push_back({SkeletonEvent::ACTION, l.name});
            _zeroPassDone = true;
        }
        // An endless single pose never completes; the flag above keeps its labels from repeating
        // every step.
        if (_playTimes > 0) {
            _passesDone = _playTimes;
            _complete = true;
            passed.push_back({SkeletonEvent::COMPLETE, ""});
        }
        return;
    }

    // Both are measured from the start of the current pass. With 1-second passes, a playhead at
    // 0.75 and a step of 2.5, to is 3.25: three passes end and the playhead stops at 0.25.
    double from = _time, to = _time + seconds;
    int passes = 0;
    for (;;) {
        const bool last = _playTimes > 0 && _passesDone + 1 >= _playTimes;
        if (to < _passSeconds) {
            collect(from, to, false, passed);
            _time = to;
            return;
        }
        collect(from, _passSeconds, true, passed);
        if (_passesDone < kMaxPasses) ++_passesDone;
        if (last) {
            _time = _passSeconds;
            _complete = true;
            passed.push_back({SkeletonEvent::COMPLETE, ""});
            return;
        }
        to -= _passSeconds;
        from = 0;
        if (++passes >= MAX_PASSES_PER_STEP && to >= _passSeconds) {
            const double skip = std::floor(to / _passSeconds);
            if (_playTimes > 0) {
                // Leaves the final pass to the loop, so its labels and COMPLETE are still
                // reported. For 100 passes of 1 second and a step of 200, 64 are reported, 35
                // skipped, and the hundredth runs normally.
                const double left = std::min(skip, double(_playTimes - 1 - _passesDone));
                _passesDone += std::int64_t(left);
                to -= left * _passSeconds;
            } else {
                // Endless: a pass far shorter than the step can leave more
                // passes than a count holds (or a double counts exactly).
                _passesDone = skip >= double(kMaxPasses - _passesDone) ? kMaxPasses : _passesDone + std::int64_t(skip);
                // Brings the rest below one pass, so the next turn of the loop is the last.
                to = std::fmod(to, _passSeconds);
            }
        }
    }
}

void Animation::apply(std::vector<Bone>& bones, std::vector<Slot>& slots) const {
    const double frame =
        !_current || _passSeconds <= 0 ? 0 : std::clamp(_time / _passSeconds, 0.0, 1.0) * _current->duration;
    const double weight = _fading ? std::clamp(_fadeElapsed / _fadeSeconds, 0.0, 1.0) : 1;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneTimeline* line = i < _boneLines.size() ? _boneLines[i] : nullptr;
        // The line lists are empty until an animation starts, and then every bone takes its setup
        // pose, as does one without a timeline later.
        BoneTransform pose = line ? compose(bones[i].setup, sample(*line, frame)) : bones[i].setup;
        if (weight < 1 && i < _fromBones.size()) pose = mix(_fromBones[i], pose, weight);
        bones[i].local = pose;
    }
    const auto& setupSlots = _armature.data().slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotTimeline* line = i < _slotLines.size() ? _slotLines[i] : nullptr;
        // Relies on slots having the order and number of the armature data, as Armature::create
        // builds them.
        const SlotData& setup = setupSlots[i];
        double alpha = line ? sample(*line, frame) : (setup.visible ? setup.alpha : 0);
        if (weight < 1 && i < _fromAlphas.size()) alpha = mix(_fromAlphas[i], alpha, weight);
        slots[i].alpha = alpha;
        slots[i].visible = alpha > 0;
    }
}

}  // namespace engine
