// The mixer layer on SDL's dummy audio driver: decoding by content, plays that
// wait for a loading sound, stops, and files that cannot be read or decoded.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assetgen/sound/Wav.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"
#include "engine/media/SoundSample.h"
#include "support/SoundFiles.h"
#include "support/TraceCapture.h"

using engine::AudioMixer;
using engine::Bytes;
using engine::Root;
using engine::Sound;
using engine::SoundChannel;
using engine::SoundSample;

namespace {

Bytes tone(double seconds, int rate = 44100) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate), 0.25f);
    return assetgen::encodeWav(samples, rate, 1);
}

class Audio : public testing::Test {
protected:
    void TearDown() override { AudioMixer::close(); }

    engine::Runtime runtime;
    vtest::SoundAppFolder app;
};

}  // namespace

TEST_F(Audio, DecodesByContentAndRefusesWhatIsNoSound) {
    struct Case {
        const char* name;
        Bytes data;
        bool ok;
    };
    Bytes truncated = tone(0.5);
    truncated.resize(30);
    const Case cases[] = {
        {"one second at 44.1 kHz", tone(1.0), true},
        {"half a second at 22.05 kHz", tone(0.5, 22050), true},
        {"empty", {}, false},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, false},
        {"header cut short", truncated, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sample = SoundSample::decode(c.data);
        ASSERT_EQ(sample.ok(), c.ok) << (sample.ok() ? "" : sample.error());
    }
    auto oneSecond = SoundSample::decode(tone(1.0));
    EXPECT_NEAR((*oneSecond)->lengthMs(), 1000, 1);
    // Resampled to the mixer's rate: the same length in time.
    auto half = SoundSample::decode(tone(0.5, 22050));
    EXPECT_NEAR((*half)->lengthMs(), 500, 2);
}

TEST_F(Audio, AChannelAskedForWhileLoadingWaitsThenStartsWithItsVolume) {
    auto sound = std::make_shared<Sound>();
    int completes = 0;
    sound->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++completes; });
    sound->load(Root::Application, "soundIOS/bgm/qel_menu.mp3");
    auto channel = sound->play(0, SoundChannel::ENDLESS, 0);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->waiting());
    EXPECT_FALSE(channel->playing());
    channel->setVolume(0.3);
    EXPECT_FALSE(sound->loaded()) << "the file is read on a later turn, never inside load()";

    runtime.step();
    EXPECT_TRUE(sound->loaded());
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(channel->playing());
    EXPECT_DOUBLE_EQ(channel->volume(), 0.3);
    EXPECT_EQ(AudioMixer::activeChannels(), 1);

    channel->stop();
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(AudioMixer::activeChannels(), 0);
}

TEST_F(Audio, AStoppedWaitingChannelNeverSoundsAndStopSendsNoCompletion) {
    auto sound = std::make_shared<Sound>();
    sound->load(Root::Application, "soundIOS/fx/open.wav");
    auto stopped = sound->play();
    auto kept = sound->play(100, 1, 1);
    int completes = 0;
    for (auto* c : {stopped.get(), kept.get()})
        c->addEventListener(SoundChannel::SOUND_COMPLETE, [&](engine::Event&) { ++completes; });
    stopped->stop();
    const auto before = AudioMixer::playsStarted();
    runtime.step();
    EXPECT_FALSE(stopped->playing());
    EXPECT_TRUE(kept->playing());
    EXPECT_EQ(AudioMixer::playsStarted(), before + 1);
    kept->stop();
    runtime.advance(100);
    EXPECT_EQ(completes, 0);
}

TEST_F(Audio, OnlyAPlayThatCanEndByItselfKeepsTheLoopAwake) {
    // Without frames a turn runs only when something is due: counting turns
    // counts the loop's wake-ups.
    runtime.setFrameRate(0);
    int turns = 0;
    runtime.addPhaseHandler(engine::FramePhase::Network, [&](double) { ++turns; });
    auto music = SoundSample::decode(tone(0.3));
    auto blip = SoundSample::decode(tone(0.05));
    ASSERT_TRUE(music.ok() && blip.ok());

    auto endless = (*music)->play(1, SoundChannel::ENDLESS);
    ASSERT_TRUE(endless && endless->playing());
    runtime.step();
    turns = 0;
    runtime.advance(1000);
    EXPECT_LE(turns, 1) << "endless music alone wakes the loop";

    // A play that ends by itself is looked for until its end is reported.
    auto once = (*blip)->play(1, 1);
    ASSERT_TRUE(once);
    int completes = 0;
    once->addEventListener(SoundChannel::SOUND_COMPLETE, [&](engine::Event&) { ++completes; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (completes == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runtime.advance(20);
    }
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(endless->playing());
    runtime.advance(100);
    turns = 0;
    runtime.advance(1000);
    EXPECT_LE(turns, 1) << "the loop rests again once only the music is left";

    // Halting the music frees its channel on the loop's next turns.
    endless->stop();
    runtime.advance(100);
    EXPECT_EQ(AudioMixer::activeChannels(), 0);
    turns = 0;
    runtime.advance(1000);
    EXPECT_LE(turns, 1);
}

TEST_F(Audio, VolumesAreClamped) {
    SoundChannel channel(2);
    EXPECT_DOUBLE_EQ(channel.volume(), 1);
    channel.setVolume(-0.5);
    EXPECT_DOUBLE_EQ(channel.volume(), 0);
    channel.setVolume(0.7);
    EXPECT_DOUBLE_EQ(channel.volume(), 0.7);
}

TEST_F(Audio, AStartPastTheEndPlaysNothing) {
    auto sample = SoundSample::decode(tone(0.2));
    ASSERT_TRUE(sample.ok());
    EXPECT_EQ((*sample)->play(1, 1, 5000), nullptr);
    auto fromMiddle = (*sample)->play(1, 1, 100);
    ASSERT_NE(fromMiddle, nullptr);
    EXPECT_TRUE(fromMiddle->playing());
    fromMiddle->stop();
}

TEST_F(Audio, AFileThatCannotBeReadOrDecodedIsOneTraceLineAndSilence) {
    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"soundIOS/bgm/missing.mp3", "cannot read soundIOS/bgm/missing.mp3"},
        {"soundIOS/fx/broken.wav", "cannot decode soundIOS/fx/broken.wav"},
        {"../outside.wav", "cannot read ../outside.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        vtest::TraceCapture traces;
        auto sound = std::make_shared<Sound>();
        int errors = 0;
        sound->addEventListener(Sound::IO_ERROR, [&](engine::Event&) { ++errors; });
        sound->load(Root::Application, c.path);
        auto channel = sound->play();
        runtime.step();
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(sound->failed());
        EXPECT_FALSE(channel->playing());
        EXPECT_EQ(sound->play(), nullptr);
        ASSERT_EQ(traces.lines().size(), 1u);
        EXPECT_TRUE(traces.contains(c.expected)) << traces.lines()[0];
    }
    EXPECT_EQ(AudioMixer::activeChannels(), 0);
}

TEST_F(Audio, APlayBeyondTheMixingChannelsIsDroppedWithATraceLine) {
    auto sample = SoundSample::decode(tone(0.5));
    ASSERT_TRUE(sample.ok());
    std::vector<std::shared_ptr<SoundChannel>> plays;
    for (int i = 0; i < AudioMixer::MIXING_CHANNELS; ++i) plays.push_back((*sample)->play(1, SoundChannel::ENDLESS));
    for (const auto& p : plays) ASSERT_TRUE(p && p->playing());
    vtest::TraceCapture traces;
    EXPECT_EQ((*sample)->play(1), nullptr);
    EXPECT_TRUE(traces.contains("every mixing channel is busy"));
    // A stopped play frees its channel for the next one.
    plays[3]->stop();
    EXPECT_NE((*sample)->play(1), nullptr);
}

TEST_F(Audio, ClosingTheDeviceEndsEveryPlayAndTheNextUseOpensItAgain) {
    auto sample = SoundSample::decode(tone(1));
    ASSERT_TRUE(sample.ok());
    auto channel = (*sample)->play(1, SoundChannel::ENDLESS);
    ASSERT_TRUE(channel && channel->playing());
    AudioMixer::close();
    EXPECT_FALSE(AudioMixer::isOpen());
    EXPECT_FALSE(channel->playing());
    // The sample was decoded for the same output format and still plays.
    auto again = (*sample)->play(1);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(AudioMixer::isOpen());
    EXPECT_TRUE(again->playing());
}

TEST_F(Audio, WithoutADeviceEverySoundIsSilentAfterOneTraceLine) {
    AudioMixer::close();
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string driver = previous ? previous : "dummy";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        vtest::TraceCapture traces;
        EXPECT_FALSE(SoundSample::decode(tone(0.1)).ok());
        std::vector<std::shared_ptr<Sound>> sounds;
        std::vector<std::shared_ptr<SoundChannel>> channels;
        for (const char* path : {"soundIOS/bgm/qel_menu.mp3", "soundIOS/fx/open.wav"}) {
            auto sound = std::make_shared<Sound>();
            sound->load(Root::Application, path);
            channels.push_back(sound->play());
            sounds.push_back(sound);
        }
        runtime.step();
        for (const auto& c : channels) EXPECT_FALSE(c->playing());
        EXPECT_FALSE(AudioMixer::isOpen());
        ASSERT_EQ(traces.lines().size(), 1u);
        EXPECT_TRUE(traces.contains("no audio")) << traces.lines()[0];
    }
    AudioMixer::close();
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}
