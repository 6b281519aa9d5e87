#pragma once
// A headless Runtime, the fixture sound folder, a fresh sound manager and an
// empty WAV cache for every test; the audio device closes after each.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/media/AudioMixer.h"
#include "support/SoundFiles.h"
#include "toolkit/sound/MyWavePlayer.h"
#include "toolkit/sound/SoundManager.h"

namespace vtest {

class SoundTest : public testing::Test {
protected:
    SoundTest() { varnholt::MyWavePlayer::clearCache(); }
    ~SoundTest() override {
        varnholt::MyWavePlayer::clearCache();
        engine::AudioMixer::close();
    }

    engine::Runtime runtime;
    SoundAppFolder app;
    varnholt::SoundManager manager;
};

}  // namespace vtest
