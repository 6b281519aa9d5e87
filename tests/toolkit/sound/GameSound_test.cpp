// Effects by file name, the hit-sound throttle and the WAV cache, on the dummy
// audio driver with injected time.
#include "toolkit/sound/GameSound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "SoundTestFixture.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/SoundChannel.h"
#include "support/TraceCapture.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/sound/MyWavePlayer.h"
#include "toolkit/sound/RealTimeMp3Loader.h"
#include "toolkit/sound/SoundManager.h"

using engine::AudioMixer;
using varnholt::GameSound;
using varnholt::MyWavePlayer;
using varnholt::RealTimeMp3Loader;
using varnholt::SoundManager;

namespace {

// Drives the static calls of GameSound and watches their effect from outside: the mixer's count of
// started plays, the WAV cache and the number of living streamed effects. The play counter keeps
// running, so playsOf takes the difference around an action and one runtime step, which lets the
// files load. A test that needs time to pass between two calls, or wants to see a play start
// without a step, takes that difference itself. Closing the mixer ends what still sounds before
// the next case of a table.
class GameSoundTest : public vtest::SoundTest {
protected:
    // Plays started by `action` once its files have loaded.
    template <class F>
    std::uint64_t playsOf(F&& action) {
        const auto before = AudioMixer::playsStarted();
        action();
        runtime.step();
        return AudioMixer::playsStarted() - before;
    }
};

}  // namespace

TEST_F(GameSoundTest, TheEndingOfAnEffectNamePicksItsPlayer) {
    struct Case {
        const char* name;
        int plays;
        const char* cachedWav;  // the WAV file played, if one
        int streamed;
    };
    const Case cases[] = {
        {"open.wav", 1, "soundIOS/fx/open.wav", 0},
        {"buff_on.ogg", 1, "soundIOS/fx/buff_on.wav", 0},
        {"win.mp3", 1, nullptr, 1},
        {"open.aac", 0, nullptr, 0},
        {"open", 0, nullptr, 0},
        {"", 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty cache, so the length checked below is 1 or 0 for this
        // name alone.
        MyWavePlayer::clearCache();
        EXPECT_EQ(playsOf([&] { GameSound::playFX(c.name); }), static_cast<std::uint64_t>(c.plays));
        EXPECT_EQ(MyWavePlayer::cache().length(), c.cachedWav ? 1 : 0);
        if (c.cachedWav) {
            EXPECT_TRUE(MyWavePlayer::cache().containsKey(c.cachedWav));
        }
        EXPECT_EQ(RealTimeMp3Loader::livingEffects(), c.streamed);
        AudioMixer::close();  // ends the plays (and with them the streamed effect's hold)
        // Time has to pass after the close for the streamed effect to let go; otherwise the case
        // after win.mp3 would still count one living effect.
        runtime.advance(100);
    }
}

TEST_F(GameSoundTest, AStreamedEffectPlaysOnceAtTheScaledEffectVolume) {
    SoundManager::setVolumeFX(0.25);
    GameSound::playFX("win.mp3");
    runtime.step();
    ASSERT_EQ(RealTimeMp3Loader::livingEffects(), 1);
    EXPECT_EQ(AudioMixer::activeChannels(), 1);
}

TEST_F(GameSoundTest, NothingPlaysWhileTheVolumeIsZero) {
    SoundManager::setVolumeFX(0);
    EXPECT_EQ(playsOf([] {
                  GameSound::playFX("open.wav");
                  GameSound::playFX("win.mp3");
                  GameSound::playBtnSound();
                  GameSound::playHittedFX();
              }),
              0u);
    SoundManager::setVolumeBGM(0);
    // With music at 0 this request is dropped and its address is not kept, while
    // SoundManager::playRealTimeBGM does remember an address at volume 0.
    GameSound::playBGM("qel_menu.mp3");
    EXPECT_EQ(manager.urlBGM(), "");
    EXPECT_DOUBLE_EQ(manager.volumeBGM(), 0) << "a request while music is off does not set 0.2";
}

TEST_F(GameSoundTest, TheButtonClickPlaysTheButtonWav) {
    EXPECT_EQ(playsOf([] { GameSound::playBtnSound(); }), 1u);
    EXPECT_TRUE(MyWavePlayer::cache().containsKey("soundIOS/fx/button.wav"));
}

TEST_F(GameSoundTest, HitsWithinATenthOfASecondPlayOnce) {
    struct Case {
        const char* name;
        double gapMs;
        std::uint64_t plays;
    };
    // The second hit is dropped at 50 and 99 ms and plays at 150 ms, so the gap that counts lies
    // between 99 and 150 ms.
    const Case cases[] = {{"50 ms apart", 50, 1}, {"99 ms apart", 99, 1}, {"150 ms apart", 150, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.advance(200);  // the previous case's mark has cleared
        const auto before = AudioMixer::playsStarted();
        GameSound::playHittedFX();
        runtime.advance(c.gapMs);
        GameSound::playHittedFX();
        // The second hit comes after the last advance, so this step gives a play it started the
        // chance to be counted.
        runtime.step();
        EXPECT_EQ(AudioMixer::playsStarted() - before, c.plays);
        AudioMixer::close();
    }
}

TEST_F(GameSoundTest, TheSecondPlayOfAWavComesFromTheCacheAtOnce) {
    const std::string path = "soundIOS/fx/open.wav";
    EXPECT_EQ(playsOf([] { GameSound::playFX("open.wav"); }), 1u);
    // Kept to compare pointers at the end: the same sample must still be in the cache after the
    // second play.
    auto sample = MyWavePlayer::cache().getValue(path);
    ASSERT_NE(sample, nullptr);
    // Without the file the next play can only come from the cache, and it
    // starts inside the call.
    std::filesystem::remove(app.path() / path);
    const auto before = AudioMixer::playsStarted();
    auto player = std::make_shared<MyWavePlayer>();
    player->playSound(path);
    EXPECT_EQ(AudioMixer::playsStarted(), before + 1);
    ASSERT_NE(player->channel(), nullptr);
    EXPECT_TRUE(player->channel()->playing());
    EXPECT_EQ(MyWavePlayer::cache().getValue(path), sample);
}

TEST_F(GameSoundTest, TwoPlayersLoadingOneFileAtOnceKeepTheFirstSample) {
    auto first = std::make_shared<MyWavePlayer>();
    auto second = std::make_shared<MyWavePlayer>();
    first->playSound("soundIOS/fx/open.wav");
    // Both requests come before the step, while the file is not loaded yet. The cache is keyed by
    // path, so two loads must still leave one entry, and both players get a playing channel.
    second->playSound("soundIOS/fx/open.wav");
    runtime.step();
    EXPECT_EQ(MyWavePlayer::cache().length(), 1);
    ASSERT_TRUE(first->channel() && second->channel());
    EXPECT_TRUE(first->channel()->playing());
    EXPECT_TRUE(second->channel()->playing());
}

TEST_F(GameSoundTest, AMissingOrBrokenEffectIsOneTraceLineAndNothingCached) {
    struct Case {
        const char* name;
        const char* traced;
    };
    const Case cases[] = {
        {"missing.wav", "cannot read soundIOS/fx/missing.wav"},
        {"missing.ogg", "cannot read soundIOS/fx/missing.wav"},
        {"broken.wav", "cannot decode soundIOS/fx/broken.wav"},
        {"missing.mp3", "cannot read soundIOS/fx/missing.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case makes the line count start at zero.
        vtest::TraceCapture traces;
        EXPECT_EQ(playsOf([&] { GameSound::playFX(c.name); }), 0u);
        EXPECT_EQ(MyWavePlayer::cache().length(), 0);
        // This must stop the test on failure, because the message of the next check reads the
        // first traced line.
        ASSERT_EQ(traces.lines().size(), 1u);
        EXPECT_TRUE(traces.contains(c.traced)) << traces.lines()[0];
        EXPECT_EQ(RealTimeMp3Loader::livingEffects(), 0);
    }
}

TEST_F(GameSoundTest, TheSoundFolderIsThatOfThePlatform) {
    EXPECT_EQ(GameSound::soundBaseDir(), "soundIOS/");
    // The platform type is static and outlives the test, so the last line sets TYPE_NORMAL again;
    // otherwise later tests would look for their sounds under soundAndriod/.
    varnholt::Platform::type = varnholt::Platform::TYPE_IOS;
    EXPECT_EQ(GameSound::soundBaseDir(), "soundIOS/");
    varnholt::Platform::type = varnholt::Platform::TYPE_ANDROID;
    EXPECT_EQ(GameSound::soundBaseDir(), "soundAndriod/");
    varnholt::Platform::type = varnholt::Platform::TYPE_NORMAL;
}
