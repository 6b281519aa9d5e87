// Music of the sound manager on the dummy audio driver with injected time: the
// fades step by step, switching tracks, the volume rules.
#include "toolkit/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/media/AudioMixer.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"
#include "toolkit/error/SingletonError.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/sound/RealTimeMp3Loader.h"
#include "SoundTestFixture.h"
#include "support/TraceCapture.h"

using engine::AudioMixer;
using engine::SoundChannel;
using varnholt::GameSound;
using varnholt::SoundManager;

namespace {

// Requests music by file name through GameSound or by full address through SoundManager, moves the
// injected clock, and reads back the manager's current address, loader and channel. A fade takes
// 20 steps of 50 ms, so 1000 ms is a whole fade and 500 ms its middle, which gives most of the
// numbers below. A switch puts a new channel into the manager, so the tests keep their own pointer
// to the old one to follow its fade-out. The constants are the full addresses that the bare file
// names turn into.
const std::string kMenu = "soundIOS/bgm/qel_menu.mp3";
const std::string kBattle = "soundIOS/bgm/qel_battle.mp3";

class SoundManagerTest : public vtest::SoundTest {
protected:
    // Requests a track and lets its fade-in end.
    std::shared_ptr<SoundChannel> playToFull(const std::string& track) {
        GameSound::playBGM(track);
        // Taken right after the request; the 1000 ms that follow are the 20 steps of the fade-in,
        // so the channel comes back at the full 0.2.
        auto channel = manager.channelBGM();
        runtime.advance(1000);
        return channel;
    }
};

}  // namespace

TEST_F(SoundManagerTest, IsTheOneInstanceWithTheDefaultVolumes) {
    EXPECT_EQ(&SoundManager::getInstance(), &manager);
    // The fixture already holds the one instance, so constructing another must throw.
    EXPECT_THROW(SoundManager second, varnholt::SingletonError);
    // This default holds until GameSound::playBGM is called, which sets the music volume to 0.2.
    EXPECT_DOUBLE_EQ(manager.volumeBGM(), 0.25);
    EXPECT_DOUBLE_EQ(manager.volumeFX(), 0.5);
    EXPECT_EQ(manager.urlBGM(), "");
}

TEST_F(SoundManagerTest, AFadeInRisesInTwentyStepsOfFiftyMs) {
    GameSound::playBGM("qel_menu.mp3");
    EXPECT_DOUBLE_EQ(manager.volumeBGM(), 0.2);
    EXPECT_EQ(manager.urlBGM(), kMenu);
    auto channel = manager.channelBGM();
    ASSERT_NE(channel, nullptr);
    EXPECT_DOUBLE_EQ(channel->volume(), 0);
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        // Going 49 ms and then 1 ms pins each step to its tick. For k = 5 the volume is still 0.2
        // * 4 / 20 = 0.04 after the 49 ms and becomes 0.05 with the last one.
        runtime.advance(49);
        EXPECT_NEAR(channel->volume(), 0.2 * (k - 1) / 20, 1e-9) << "not before its tick";
        runtime.advance(1);
        EXPECT_NEAR(channel->volume(), 0.2 * k / 20, 1e-9);
    }
    // Ten more step lengths show that the volume stays at its target after the last step.
    runtime.advance(500);
    EXPECT_NEAR(channel->volume(), 0.2, 1e-9);
    EXPECT_TRUE(channel->playing()) << "a fade-in leaves its channel playing";
}

TEST_F(SoundManagerTest, NoneFadesOutFromPointTwoInStepsThenStopsAndForgets) {
    auto channel = playToFull("qel_menu.mp3");
    // The name none asks for silence: address, sound and loader are dropped at once, while the
    // channel lives on until its fade-out ends.
    GameSound::playBGM("none");
    EXPECT_EQ(manager.urlBGM(), "");
    EXPECT_EQ(manager.soundBGM(), nullptr);
    EXPECT_EQ(manager.loaderBGM(), nullptr);
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        runtime.advance(50);
        EXPECT_NEAR(channel->volume(), 0.2 - 0.01 * k, 1e-9);
        // After step 19 the volume is 0.01 and the channel still plays; step 20 brings it to 0 and
        // stops it.
        EXPECT_EQ(channel->playing(), k < 20);
    }
    EXPECT_EQ(AudioMixer::activeChannels(), 0);

    // The same track later starts again from its beginning, on a new channel.
    GameSound::playBGM("qel_menu.mp3");
    EXPECT_NE(manager.channelBGM(), channel);
    runtime.step();
    EXPECT_TRUE(manager.channelBGM()->playing());
}

TEST_F(SoundManagerTest, SwitchingFadesTheOldTrackOutWhileTheNewOneFadesIn) {
    auto menu = playToFull("qel_menu.mp3");
    auto menuLoader = manager.loaderBGM();
    GameSound::playBGM("qel_battle.mp3");
    auto battle = manager.channelBGM();
    ASSERT_NE(battle, menu);
    EXPECT_EQ(manager.urlBGM(), kBattle);
    EXPECT_TRUE(menuLoader->disposed()) << "the old stream is closed; what it loaded fades out";
    // Ten of the 20 steps: the old track is down from 0.2 to 0.1 and the new one up from 0 to 0.1.
    runtime.advance(500);
    EXPECT_TRUE(menu->playing());
    EXPECT_TRUE(battle->playing());
    EXPECT_NEAR(menu->volume(), 0.1, 1e-9);
    EXPECT_NEAR(battle->volume(), 0.1, 1e-9);
    EXPECT_EQ(AudioMixer::activeChannels(), 2);
    runtime.advance(500);
    EXPECT_FALSE(menu->playing());
    EXPECT_NEAR(battle->volume(), 0.2, 1e-9);
    EXPECT_EQ(AudioMixer::activeChannels(), 1);
}

TEST_F(SoundManagerTest, AFadeFollowsTheMusicVolumeOfEachStep) {
    GameSound::playBGM("qel_menu.mp3");
    auto channel = manager.channelBGM();
    runtime.advance(500);
    EXPECT_NEAR(channel->volume(), 0.1, 1e-9);
    SoundManager::setVolumeBGM(0.6);  // restarts the track on a new channel
    EXPECT_NE(manager.channelBGM(), channel);
    runtime.advance(50);  // both fades step at this instant, at the new volume
    EXPECT_NEAR(manager.channelBGM()->volume(), 0.6 / 20, 1e-9);
    // A fade works out each step from the current music volume and its own step number, not from
    // the channel's last level. The old channel therefore goes from 0.1 up to 0.57 on the first
    // step of its fade-out.
    EXPECT_NEAR(channel->volume(), 0.6 * 19 / 20, 1e-9);
}

TEST_F(SoundManagerTest, RequestingTheCurrentTrackChangesNothing) {
    auto channel = playToFull("qel_menu.mp3");
    auto loader = manager.loaderBGM();
    // Counted once the first play is under way, so a restart by the repeated request would show as
    // a difference.
    const auto plays = AudioMixer::playsStarted();
    GameSound::playBGM("qel_menu.mp3");
    runtime.advance(1000);
    EXPECT_EQ(manager.channelBGM(), channel);
    EXPECT_EQ(manager.loaderBGM(), loader);
    EXPECT_EQ(AudioMixer::playsStarted(), plays);
    EXPECT_NEAR(channel->volume(), 0.2, 1e-9);
}

TEST_F(SoundManagerTest, MusicOffThenOnRestartsTheTrackThatWasCurrent) {
    auto channel = playToFull("qel_menu.mp3");
    SoundManager::setVolumeBGM(0);
    EXPECT_DOUBLE_EQ(channel->volume(), 0);
    EXPECT_EQ(manager.loaderBGM(), nullptr) << "the stream is closed";
    // Turning music off closes the stream but keeps the address, which is what the later volume
    // change restarts from.
    EXPECT_EQ(manager.urlBGM(), kMenu);

    GameSound::playBGM("qel_battle.mp3");  // ignored while music is off
    EXPECT_EQ(manager.urlBGM(), kMenu);

    // The restart fades in to the volume given here, 0.25, and not to the 0.2 that a request
    // through GameSound sets.
    SoundManager::setVolumeBGM(SoundManager::MAX_SOUND_VOLUME);
    auto restarted = manager.channelBGM();
    ASSERT_NE(restarted, channel);
    EXPECT_EQ(manager.loaderBGM()->url(), kMenu);
    runtime.advance(1000);
    EXPECT_TRUE(restarted->playing());
    EXPECT_NEAR(restarted->volume(), 0.25, 1e-9);
    EXPECT_FALSE(channel->playing());
}

TEST_F(SoundManagerTest, AnAddressRequestedAtVolumeZeroIsRememberedAndStartsWithTheMusic) {
    SoundManager::setVolumeBGM(0);
    // At volume 0 the address alone is stored; no loader or channel exists until the volume rises.
    SoundManager::playRealTimeBGM(kBattle);
    EXPECT_EQ(manager.urlBGM(), kBattle);
    EXPECT_EQ(manager.loaderBGM(), nullptr);
    EXPECT_EQ(manager.channelBGM(), nullptr);
    SoundManager::setVolumeBGM(0.25);
    ASSERT_NE(manager.loaderBGM(), nullptr);
    EXPECT_EQ(manager.loaderBGM()->url(), kBattle);
    runtime.advance(1000);
    EXPECT_TRUE(manager.channelBGM()->playing());
}

TEST_F(SoundManagerTest, TheMusicVolumeIsClampedAndTheEffectVolumeIsNot) {
    struct Case {
        double set;
        double bgm;
    };
    // Music is held within 0 and 1, so 1.5 becomes 1 and -2 becomes 0, while the effect volume
    // keeps even -2 as given.
    for (const Case& c : {Case{1.5, 1}, Case{-2, 0}, Case{0.4, 0.4}}) {
        SCOPED_TRACE(c.set);
        SoundManager::setVolumeBGM(c.set);
        EXPECT_DOUBLE_EQ(manager.volumeBGM(), c.bgm);
        SoundManager::setVolumeFX(c.set);
        EXPECT_DOUBLE_EQ(manager.volumeFX(), c.set);
    }
}

TEST_F(SoundManagerTest, AMissingTrackIsOneTraceLineAndSilence) {
    vtest::TraceCapture traces;
    GameSound::playBGM("no_such_track.mp3");
    // Held here so that its state can be read after the load has failed.
    auto loader = manager.loaderBGM();
    runtime.advance(1000);
    EXPECT_TRUE(loader->disposed());
    EXPECT_FALSE(manager.channelBGM()->playing());
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_TRUE(traces.contains("soundIOS/bgm/no_such_track.mp3"));
    // The next request plays as usual.
    GameSound::playBGM("qel_menu.mp3");
    runtime.advance(1000);
    EXPECT_TRUE(manager.channelBGM()->playing());
}

TEST_F(SoundManagerTest, EffectsPlayAtTheEffectVolumeTimesTheFactor) {
    auto sound = std::make_shared<engine::Sound>();
    sound->load(engine::Root::Application, "soundIOS/fx/open.wav");
    auto channel = SoundManager::playFX(sound);
    ASSERT_NE(channel, nullptr);
    // 0.5 is the default effect volume, which this test leaves alone.
    EXPECT_NEAR(channel->volume(), 0.5 * SoundManager::FX_SOUND_VOLUME_K, 1e-9);
    EXPECT_EQ(SoundManager::playFX(nullptr), nullptr);
    channel->stop();
}

TEST_F(SoundManagerTest, AFadeOutTakesOverFromAFadeInStillUnderWay) {
    GameSound::playBGM("qel_menu.mp3");
    auto menu = manager.channelBGM();
    // Ten steps have run, so the volume is 0.1, and 25 ms of the next step have passed. The two
    // fades would thus tick at different instants, which lets the checks tell them apart.
    runtime.advance(525);  // between two steps of the fade-in
    GameSound::playBGM("qel_battle.mp3");
    // The fade-out's steps (at x75) start from the full volume and only go
    // down; the fade-in's steps (at x50) no longer pull the volume back up.
    runtime.advance(50);
    // The first fade-out step counts from the full 0.2, not from the 0.1 reached so far: 0.2 * 19
    // / 20 = 0.19.
    EXPECT_NEAR(menu->volume(), 0.19, 1e-9);
    double last = menu->volume();
    // Moves of 25 ms land on the ticks of both fades in turn, so a fade-in still running would
    // show as a rise. At t = 1000 the fade-out has made its 20 steps.
    for (int t = 75; t <= 1000; t += 25) {
        SCOPED_TRACE(t);
        runtime.advance(25);
        EXPECT_LE(menu->volume(), last + 1e-12);
        last = menu->volume();
    }
    EXPECT_FALSE(menu->playing());
}

TEST_F(SoundManagerTest, ASoundLoopedWithAPauseReplaysAsMusicAfterThePause) {
    auto sound = std::make_shared<engine::Sound>();
    sound->load(engine::Root::Application, "soundIOS/fx/open.wav");
    // The last argument is the pause in seconds: the replay comes 2000 ms after the play ends,
    // checked below as 1999 ms and then 1 ms.
    auto first = SoundManager::playFX(sound, true, 0, 2);
    ASSERT_NE(first, nullptr);
    runtime.step();
    ASSERT_TRUE(first->playing());
    AudioMixer::close();  // the play ends here, as at the end of its samples
    runtime.advance(1999);
    // The first play is an effect and never becomes the music channel; its replay does, at the
    // music volume.
    EXPECT_EQ(manager.channelBGM(), nullptr);
    runtime.advance(1);
    auto replay = manager.channelBGM();
    ASSERT_NE(replay, nullptr);
    EXPECT_TRUE(replay->playing());
    EXPECT_DOUBLE_EQ(replay->volume(), manager.volumeBGM());

    // A music request cancels the next pending replay.
    AudioMixer::close();
    GameSound::playBGM("qel_menu.mp3");
    auto menu = manager.channelBGM();
    // Longer than the pause of 2 seconds, so a replay still pending would have replaced the music
    // channel by now.
    runtime.advance(3000);
    EXPECT_EQ(manager.channelBGM(), menu);
}
