/*
 * Mixes synthetic sound into a sample buffer. Tones are glides with equal ends, so addGlide does
 * the work for both: for each sample it advances a phase, shapes it with wave and scales it by
 * envelope. addNoise uses the same envelope on a filtered random sequence. Each call adds to what
 * the buffer holds, so sums may pass 1 until normalise, called last, scales them.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kReleaseS = 0.03;

// phase is in radians and drives the pitch; t is the time in seconds since the note began and
// drives the decay of single partials.
double wave(Timbre timbre, double phase, double t) {
    switch (timbre) {
        case Timbre::Soft:
            return std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        case Timbre::Bell:
            // Inharmonic partials that die faster than the fundamental.
            return std::sin(phase) + 0.5 * std::exp(-6 * t) * std::sin(2.76 * phase) +
                   0.25 * std::exp(-10 * t) * std::sin(5.4 * phase);
        // Six harmonics at strength 1/k approach a sawtooth; the factor 0.7 tames their sum.
        case Timbre::Brass: {
            double v = 0;
            for (int k = 1; k <= 6; ++k) v += std::sin(k * phase) / k;
            return 0.7 * v;
        }
        case Timbre::Pluck:
            return std::sin(phase) * std::exp(-3 * t) + 0.3 * std::sin(2 * phase) * std::exp(-8 * t);
        // Odd harmonics alone, 1, 3, 5 and 7 at strength 1/k, approach a square wave.
        case Timbre::Square: {
            double v = 0;
            for (int k = 1; k <= 7; k += 2) v += std::sin(k * phase) / k;
            return v;
        }
    }
    return 0;
}

double envelope(double t, double length, double attack, double sustain) {
    if (t < 0 || t >= length) return 0;
    // Rises from 0 to 1 over the attack, then decays from 1 toward sustain. With an attack of 0
    // the division is never reached.
    double e = t < attack ? t / attack : sustain + (1 - sustain) * std::exp(-(t - attack) * 8);
    // Short notes get a shorter release: 0.5 s fades over 0.03 s, but 0.05 s over 0.0125 s. The
    // fade reaches 0 at the end, which avoids a click.
    const double release = std::min(kReleaseS, length / 4);
    if (t > length - release) e *= (length - t) / release;
    return e;
}

}  // namespace

Timbre timbreOf(const std::string& name) {
    if (name == "soft") return Timbre::Soft;
    if (name == "bell") return Timbre::Bell;
    if (name == "brass") return Timbre::Brass;
    if (name == "pluck") return Timbre::Pluck;
    if (name == "square") return Timbre::Square;
    throw std::runtime_error("unknown timbre: " + name);
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz. Fractions of a note work too.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

void addTone(Buffer& buf, double startS, double lengthS, double hz, double gain, Timbre timbre, double sustain,
             double attackS) {
    addGlide(buf, startS, lengthS, hz, hz, gain, timbre, sustain, attackS);
}

void addGlide(Buffer& buf, double startS, double lengthS, double fromHz, double toHz, double gain, Timbre timbre,
              double sustain, double attackS) {
    const auto first = static_cast<std::size_t>(startS * kSampleRate);
    const auto count = static_cast<std::size_t>(lengthS * kSampleRate);
    double phase = 0;
    // Whatever would run past the end of the buffer is cut off.
    for (std::size_t i = 0; i < count && first + i < buf.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = fromHz + (toHz - fromHz) * (t / lengthS);
        // The phase is summed sample by sample because the pitch changes; computing it as hz times
        // t would bend the glide away from the pitch wanted.
        phase += kTwoPi * hz / kSampleRate;
        buf.samples[first + i] += static_cast<float>(gain * envelope(t, lengthS, attackS, sustain) * wave(timbre, phase, t));
    }
}

void addNoise(Buffer& buf, double startS, double lengthS, double gain, double brightness, std::uint32_t seed) {
    const auto first = static_cast<std::size_t>(startS * kSampleRate);
    const auto count = static_cast<std::size_t>(lengthS * kSampleRate);
    std::uint32_t state = seed * 2654435761u + 1;
    double low = 0;
    // Share of the previous value kept by the low-pass: brightness 1 keeps nothing and passes
    // white noise, 0.4 keeps 0.6. The lower bound matters, since keeping all of it would leave
    // silence.
    const double keep = 1 - std::clamp(brightness, 0.02, 1.0);
    for (std::size_t i = 0; i < count && first + i < buf.samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;  // a fixed generator: the same bytes on every run
        // The upper 24 bits are mapped to the range from -1 up to, but not including, 1.
        const double white = static_cast<double>(state >> 8) / (1u << 24) * 2 - 1;
        low = keep * low + (1 - keep) * white;
        const double t = static_cast<double>(i) / kSampleRate;
        // With sustain 1 the envelope adds just the attack and release; the exponential does the
        // decay, down to about 0.0025 at the end.
        const double e = std::exp(-t * 6 / lengthS) * envelope(t, lengthS, 0.002, 1);
        buf.samples[first + i] += static_cast<float>(gain * e * low);
    }
}

void normalise(Buffer& buf, double peak) {
    float top = 0;
    for (float s : buf.samples) top = std::max(top, std::fabs(s));
    // A silent or empty buffer is left alone, which also avoids dividing by zero. Otherwise a top
    // of 1.4 and a peak of 0.7 halve each sample.
    if (top <= 0) return;
    const auto k = static_cast<float>(peak / top);
    for (float& s : buf.samples) s *= k;
}

}  // namespace assetgen
