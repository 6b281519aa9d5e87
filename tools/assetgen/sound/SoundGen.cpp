/*
 * Renders each manifest entry to a mono buffer and writes it as a WAV file. The kind picks a
 * function from a table; that function reads its parameters from the entry, sizes a buffer in
 * seconds and mixes tones, glides and noise into it. The gains inside these functions set the
 * balance between the parts, because generateSounds scales the finished buffer to the entry's peak
 * before encoding. Unknown kinds and bad paths return false, while missing notes or an unknown
 * timbre throw.
 */
#include "sound/SoundGen.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "sound/Synth.h"
#include "sound/Wav.h"

namespace assetgen {

namespace {

Buffer music(const Entry& e) {
    // Seconds per beat: 96 bpm gives 0.625 s, so a bar lasts 2.5 s and four chords make a loop of
    // 10 s.
    const double beat = 60.0 / e.number("bpm", 96);
    const auto chords = e.groups("chords");
    if (chords.empty()) throw std::runtime_error(e.where + ": music needs chords=");
    const Timbre timbre = timbreOf(e.text("timbre", "soft"));
    const std::string arp = e.text("arp", "up");
    const bool bass = e.number("bass", 1) != 0;
    const bool drums = e.number("drums", 0) != 0;
    const double bar = 4 * beat;
    Buffer buf(bar * static_cast<double>(chords.size()));
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const auto& chord = chords[c];
        const double at = bar * static_cast<double>(c);
        // The chord is a pad under the whole bar, with a slow attack of 0.12 s so that changes of
        // chord are soft.
        for (double note : chord) addTone(buf, at, bar, midiToHz(note), 0.18, Timbre::Soft, 0.7, 0.12);
        if (bass) {
            // The first note of the chord, an octave lower, sounds on beats one and three, the
            // second time a little quieter.
            addTone(buf, at, 2 * beat, midiToHz(chord[0] - 12), 0.35, Timbre::Pluck, 0.5);
            addTone(buf, at + 2 * beat, 2 * beat, midiToHz(chord[0] - 12), 0.3, Timbre::Pluck, 0.5);
        }
        if (arp != "none") {
            // Eight half-beat steps cycle through the chord, an octave up. With three notes, "up"
            // takes 0,1,2,0,1,2,0,1 and "down" takes 2,1,0,2,1,0,2,1; "pulse" repeats the first
            // note. Other values play as "up".
            for (int step = 0; step < 8; ++step) {
                std::size_t i = static_cast<std::size_t>(step) % chord.size();
                if (arp == "down") i = chord.size() - 1 - i;
                if (arp == "pulse") i = 0;
                addTone(buf, at + step * beat / 2, beat / 2, midiToHz(chord[i] + 12), 0.22, timbre, 0.3);
            }
        }
        if (drums) {
            for (int b = 0; b < 4; ++b) {
                const double t = at + b * beat;
                // A falling thump on beats one and three; the noise tick below comes half a beat
                // after each beat. Its seed differs per beat (chord 1, beat 2 gives 7), so ticks
                // vary within a piece but not between runs.
                if (b % 2 == 0) addGlide(buf, t, 0.18, 110, 45, 0.6, Timbre::Soft, 0.2, 0.002);
                addNoise(buf, t + beat / 2, 0.05, 0.12, 0.9, static_cast<std::uint32_t>(c * 4 + b + 1));
            }
        }
    }
    return buf;
}

Buffer notes(const Entry& e) {
    const auto groups = e.groups("notes");
    // The list must hold a note before the length is worked out: size() - 1 on an empty list would
    // wrap round to a huge number.
    if (groups.empty() || groups[0].empty()) throw std::runtime_error(e.where + ": notes needs notes=");
    const auto& list = groups[0];
    const double step = e.number("step", 40) / 1000;
    const double hold = e.number("hold", 500) / 1000;
    const Timbre timbre = timbreOf(e.text("timbre", "bell"));
    // The last note starts after size - 1 steps and then holds: three notes at 40 ms and 500 ms
    // give 0.58 s. Only the first group of notes is played.
    Buffer buf(step * static_cast<double>(list.size() - 1) + hold);
    for (std::size_t i = 0; i < list.size(); ++i)
        addTone(buf, step * static_cast<double>(i), hold, midiToHz(list[i]), 0.3, timbre, 0.4);
    return buf;
}

Buffer click(const Entry& e) {
    const double length = e.number("ms", 35) / 1000;
    Buffer buf(length);
    addTone(buf, 0, length, e.number("hz", 1800), 0.6, Timbre::Pluck, 0.1, 0.001);
    addNoise(buf, 0, length / 2, 0.15, 0.7, 7);
    return buf;
}

Buffer hit(const Entry& e) {
    const double length = e.number("ms", 150) / 1000;
    const double hz = e.number("hz", 140);
    Buffer buf(length);
    // Without to= the pitch falls by an octave, from 140 Hz to 70 Hz with the defaults.
    addGlide(buf, 0, length, hz, e.number("to", hz / 2), 0.6, Timbre::Soft, 0.2, 0.002);
    addNoise(buf, 0, length, e.number("noise", 0.5), e.number("brightness", 0.4),
             static_cast<std::uint32_t>(e.number("seed", 1)));
    return buf;
}

Buffer sweep(const Entry& e) {
    const double length = e.number("ms", 300) / 1000;
    Buffer buf(length);
    // The direction follows from the two ends; the defaults rise from 400 to 1200 Hz.
    addGlide(buf, 0, length, e.number("from", 400), e.number("to", 1200), 0.5, timbreOf(e.text("timbre", "soft")),
             0.7, 0.01);
    return buf;
}

}  // namespace

bool generateSounds(const Manifest& manifest, const Context& context) {
    static const std::map<std::string, std::function<Buffer(const Entry&)>> kinds = {
        {"music", music}, {"notes", notes}, {"click", click}, {"hit", hit}, {"sweep", sweep},
    };
    for (const auto& e : manifest.entries) {
        auto kind = kinds.find(e.kind);
        if (kind == kinds.end()) {
            std::fprintf(stderr, "assetgen: %s: unknown sound kind \"%s\"\n", e.where.c_str(), e.kind.c_str());
            return false;
        }
        if (!safeRelative(e.path)) {
            std::fprintf(stderr, "assetgen: %s: the path must stay inside the application folder\n", e.where.c_str());
            return false;
        }
        // Kind and path are checked before this filter, so a bad entry stops the run even if its
        // file is not wanted.
        if (!context.writes(e.path)) continue;
        // Exceptions from the sound functions are not caught here and reach the caller. Files of
        // earlier entries stay written.
        Buffer buf = kind->second(e);
        normalise(buf, e.number("gain", 0.7));
        const auto bytes = encodeWav(buf.samples, kSampleRate, 1);
        const auto target = context.out / e.path;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream file(target, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", target.string().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace assetgen
