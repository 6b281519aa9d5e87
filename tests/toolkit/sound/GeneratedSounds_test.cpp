// The placeholder sounds the build generates into the application folder: every
// track and effect the game names is there and decodes.
#include <gtest/gtest.h>

#include <string>

#include "engine/media/AudioMixer.h"
#include "engine/media/SoundSample.h"
#include "engine/storage/FileStorage.h"

// Reads each listed file from the application root, decodes it and checks that its length is
// plausible. WAV and MP3 files take the same way through FileStorage and SoundSample::decode, so
// one loop serves both. The list is written out by hand, so a new track or effect is covered once
// it is added here.
TEST(GeneratedSounds, EveryTrackAndEffectTheGameNamesDecodes) {
    struct Case {
        const char* path;
        double minMs;
        double maxMs;
    };
    // The bounds are loose on purpose of kind, not exact lengths: music must last 3 to 20 seconds,
    // an effect 10 ms to 3 seconds.
    const Case cases[] = {
        {"soundIOS/bgm/qel_menu.mp3", 3000, 20000},   {"soundIOS/bgm/qel_battle.mp3", 3000, 20000},
        {"soundIOS/bgm/tutorial.mp3", 3000, 20000},   {"soundIOS/bgm/qel_boss.mp3", 3000, 20000},
        {"soundIOS/fx/button.wav", 10, 3000},         {"soundIOS/fx/behit.wav", 10, 3000},
        {"soundIOS/fx/open.wav", 10, 3000},           {"soundIOS/fx/upgrade.wav", 10, 3000},
        {"soundIOS/fx/heroupgrade.wav", 10, 3000},    {"soundIOS/fx/recruit.wav", 10, 3000},
        {"soundIOS/fx/turning.wav", 10, 3000},        {"soundIOS/fx/skipbattle.wav", 10, 3000},
        {"soundIOS/fx/hintbox.wav", 10, 3000},        {"soundIOS/fx/arrow_shot.wav", 10, 3000},
        {"soundIOS/fx/buff_on.wav", 10, 3000},        {"soundIOS/fx/buff_on2.wav", 10, 3000},
        {"soundIOS/fx/warning.wav", 10, 3000},        {"soundIOS/fx/wall_broken.wav", 10, 3000},
        {"soundIOS/fx/item_lightning.wav", 10, 3000}, {"soundIOS/fx/win.mp3", 10, 3000},
        {"soundIOS/fx/lose.mp3", 10, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto bytes = engine::FileStorage::readBytes(engine::Root::Application, c.path);
        // The result is dereferenced below, so a file that cannot be read ends the whole test
        // here; the scoped trace names its path.
        ASSERT_TRUE(bytes.ok()) << bytes.error();
        auto sample = engine::SoundSample::decode(*bytes);
        ASSERT_TRUE(sample.ok()) << sample.error();
        EXPECT_GE((*sample)->lengthMs(), c.minMs);
        EXPECT_LE((*sample)->lengthMs(), c.maxMs);
    }
    // Leaves the mixer closed for the tests that follow.
    engine::AudioMixer::close();
}
