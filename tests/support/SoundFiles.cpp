/*
 * Computes sine tones, stores them as WAV bytes and lays them out as an application folder that
 * SoundAppFolder installs while it lives. One table gives the music files their names and
 * frequencies, and trackHz() reads the same table, so a test's expectation cannot drift from what
 * was written.
 */
#include "support/SoundFiles.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "assetgen/sound/Wav.h"
#include "engine/storage/FileStorage.h"
#include "TestPaths.h"

namespace vtest {

namespace {
constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;
// Music loops without end; effects are long enough not to end by themselves
// before a test has looked at them.
constexpr double kTrackSeconds = 3;
constexpr double kEffectSeconds = 1.5;

struct Track {
    const char* name;
    double hz;
};
// Frequencies that share no low harmonics, so each is found alone in a mix.
constexpr Track kTracks[] = {
    {"qel_menu.mp3", 440}, {"qel_battle.mp3", 1250}, {"tutorial.mp3", 700}, {"qel_boss.mp3", 950}};
}  // namespace

void writeTone(const std::filesystem::path& file, double hz, double seconds, double amplitude) {
    // The product is cut to whole samples: 1.5 s gives 66,150 and 0.1 s gives 4,410.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    // The phase is computed from the index, not summed up, so rounding errors do not pile up over
    // a long tone.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(kTwoPi * hz * static_cast<double>(i) / kRate));
    const auto bytes = assetgen::encodeWav(samples, kRate, 1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that did not open too, since writing to an unopened stream sets its fail
    // state.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

SoundAppFolder::SoundAppFolder() : _dir("app") {
    const auto bgm = path() / "soundIOS/bgm";
    const auto fx = path() / "soundIOS/fx";
    for (const auto& t : kTracks) writeTone(bgm / t.name, t.hz, kTrackSeconds, 0.5);
    writeTone(fx / "behit.wav", 300, kEffectSeconds);
    writeTone(fx / "button.wav", 2000, kEffectSeconds);
    writeTone(fx / "buff_on.wav", 880, kEffectSeconds);
    writeTone(fx / "open.wav", 660, kEffectSeconds);
    // Unlike the 1.5 s effects, this one soon runs out by itself.
    writeTone(fx / "win.mp3", 523, 0.1);
    // Begins with the RIFF mark but has no sound data behind it: a file that is found and still
    // cannot be decoded.
    writeText(fx / "broken.wav", "RIFF but not really a sound");
    engine::FileStorage::setApplicationDir(path());
}

// Goes back to the build tree's folder, not to the one set before, so two of these objects must
// not overlap. The body runs before _dir is destroyed, so the folder is no longer in use when it
// is deleted.
SoundAppFolder::~SoundAppFolder() { engine::FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR); }

double SoundAppFolder::trackHz(const std::string& track) {
    for (const auto& t : kTracks)
        if (track == t.name) return t.hz;
    // The name must match with its ending; an unknown one throws, so a typing error never passes
    // for a frequency.
    throw std::invalid_argument("no fixture track " + track);
}

}  // namespace vtest
