// Real output: SDL's "disk" audio driver writes the mixed stream to a file, in
// real time on SDL's audio thread. Game time is still injected; only the
// audio itself is waited for, briefly and with a deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SoundTestFixture.h"
#include "engine/media/AudioMixer.h"
#include "support/TempDir.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/sound/RealTimeMp3Loader.h"

using engine::AudioMixer;
using varnholt::GameSound;
using varnholt::RealTimeMp3Loader;

namespace {

constexpr std::size_t kFrameBytes = 4;  // stereo, 16-bit
constexpr double kBytesPerMs = AudioMixer::FREQUENCY * kFrameBytes / 1000.0;
constexpr auto kDeadline = std::chrono::seconds(5);

// Switches the audio driver to "disk" for the test and back after it.
class DiskAudio {
public:
    DiskAudio() : _dir("disk"), _file(_dir.path() / "out.raw") {
        AudioMixer::close();
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) _driver = driver;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
    }
    ~DiskAudio() {
        AudioMixer::close();
        setenv("SDL_AUDIODRIVER", _driver.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    [[nodiscard]] std::size_t size() const {
        std::error_code ec;
        auto n = std::filesystem::file_size(_file, ec);
        return ec ? 0 : static_cast<std::size_t>(n);
    }
    // Waits (bounded) until `ms` more of audio have been written; returns the
    // left channel of that stretch, skipping `skipMs` of buffered latency.
    [[nodiscard]] std::vector<double> next(double ms, double skipMs = 60) const {
        const std::size_t from = size() + static_cast<std::size_t>(skipMs * kBytesPerMs);
        const std::size_t to = from + static_cast<std::size_t>(ms * kBytesPerMs);
        const auto until = std::chrono::steady_clock::now() + kDeadline;
        while (size() < to && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(_file, std::ios::binary);
        std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
        std::vector<double> left;
        for (std::size_t at = from - from % kFrameBytes; at + kFrameBytes <= std::min(to, bytes.size());
             at += kFrameBytes) {
            std::int16_t v;
            std::memcpy(&v, bytes.data() + at, sizeof v);
            left.push_back(v / 32768.0);
        }
        return left;
    }

private:
    vtest::TempDir _dir;
    std::filesystem::path _file;
    std::string _driver = "dummy";
};

// The amplitude of the frequency in the samples (Goertzel).
double amplitudeAt(const std::vector<double>& x, double hz) {
    const double w = 2 * M_PI * hz / AudioMixer::FREQUENCY;
    double s1 = 0, s2 = 0;
    for (double v : x) {
        const double s = v + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(x.size());
}

double peak(const std::vector<double>& x) {
    double p = 0;
    for (double v : x) p = std::max(p, std::fabs(v));
    return p;
}

class SoundOutputTest : public vtest::SoundTest {
protected:
    DiskAudio disk;  // declared after the manager's fixture: closes the device first
};

}  // namespace

TEST_F(SoundOutputTest, BothTracksSoundDuringASwitchAndNoneLeavesSilence) {
    const double menuHz = vtest::SoundAppFolder::trackHz("qel_menu.mp3");
    const double battleHz = vtest::SoundAppFolder::trackHz("qel_battle.mp3");

    GameSound::playBGM("qel_menu.mp3");
    runtime.advance(1000);
    auto alone = disk.next(200);
    ASSERT_GT(alone.size(), 1000u) << "the disk driver wrote no audio";
    // A 0.5 tone at music volume 0.2.
    EXPECT_NEAR(amplitudeAt(alone, menuHz), 0.1, 0.03);
    EXPECT_LT(amplitudeAt(alone, battleHz), 0.005);

    GameSound::playBGM("qel_battle.mp3");
    runtime.advance(500);  // half way: both at half the music volume
    auto during = disk.next(200);
    ASSERT_GT(during.size(), 1000u);
    EXPECT_NEAR(amplitudeAt(during, menuHz), 0.05, 0.02);
    EXPECT_NEAR(amplitudeAt(during, battleHz), 0.05, 0.02);

    GameSound::playBGM("none");
    runtime.advance(1100);
    auto after = disk.next(150);
    ASSERT_GT(after.size(), 1000u);
    EXPECT_LT(peak(after), 1e-3);

    // A streamed effect plays once and then lets itself go.
    GameSound::playFX("win.mp3");
    runtime.step();
    EXPECT_EQ(RealTimeMp3Loader::livingEffects(), 1);
    const auto until = std::chrono::steady_clock::now() + kDeadline;
    while (RealTimeMp3Loader::livingEffects() > 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runtime.advance(10);
    }
    EXPECT_EQ(RealTimeMp3Loader::livingEffects(), 0);
}
