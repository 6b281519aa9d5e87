#pragma once
// Small deterministic synthesis for the placeholder sounds: notes with an
// envelope on a mono buffer, noise from a seeded generator, normalising.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

enum class Timbre { Soft, Bell, Brass, Pluck, Square };
[[nodiscard]] Timbre timbreOf(const std::string& name);

[[nodiscard]] double midiToHz(double note);

// A mono buffer of samples at kSampleRate.
struct Buffer {
    std::vector<float> samples;
    explicit Buffer(double seconds) : samples(static_cast<std::size_t>(seconds * kSampleRate), 0.0f) {}
};

// A tone from `startS` for `lengthS`: attack, exponential decay toward
// `sustain`, a release that ends inside the length (so loops stay clean).
void addTone(Buffer& buf, double startS, double lengthS, double hz, double gain, Timbre timbre,
             double sustain = 0.6, double attackS = 0.01);
// A tone whose pitch glides from `fromHz` to `toHz`.
void addGlide(Buffer& buf, double startS, double lengthS, double fromHz, double toHz, double gain, Timbre timbre,
              double sustain = 0.6, double attackS = 0.01);
// A noise burst with a fast decay; `brightness` 0 … 1 (low-passed to white).
void addNoise(Buffer& buf, double startS, double lengthS, double gain, double brightness, std::uint32_t seed);
// Scales the buffer so that its loudest sample is `peak`.
void normalise(Buffer& buf, double peak);

}  // namespace assetgen
