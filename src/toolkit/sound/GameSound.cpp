/*
 * Turns effect and track names into paths under the platform's folder and hands them to the sound
 * manager or a fresh WAV player. Both button classes call back into it through a hook that
 * initSound() sets, and a file-wide flag with its timer holds repeated hit sounds back.
 */
#include "toolkit/sound/GameSound.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Timer.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "toolkit/sound/MyWavePlayer.h"
#include "toolkit/sound/SoundManager.h"

namespace varnholt {

namespace {
// The hit sound played recently, and the reusable 0.1 s call that clears it.
bool g_hitPlayed = false;
std::unique_ptr<engine::Timer> g_hitReset;
}  // namespace

std::string GameSound::soundBaseDir() {
    return Platform::type == Platform::TYPE_ANDROID ? "soundAndriod/" : "soundIOS/";
}

void GameSound::playBGM(const std::string& name, bool loop) {
    auto& manager = SoundManager::getInstance();
    // Checked first: the next call sets the volume to 0.2 and would switch muted music on again.
    if (manager.volumeBGM() == 0) return;
    SoundManager::setVolumeBGM(BGM_PLAY_VOLUME);
    if (name == BGM_NONE)
        SoundManager::stopBGM();
    else
        SoundManager::playRealTimeBGM(soundBaseDir() + "bgm/" + name, loop);
}

void GameSound::playFX(const std::string& name) {
    if (name.empty() || SoundManager::getInstance().volumeFX() == 0) return;
    const auto dot = name.find('.');
    // The ending starts after the first dot and is case-sensitive: "a.b.wav" yields "b.wav" and
    // plays nothing.
    const std::string ending = dot == std::string::npos ? "" : name.substr(dot + 1);
    const std::string folder = soundBaseDir() + "fx/";
    if (ending == "wav") {
        std::make_shared<MyWavePlayer>()->playSound(folder + name);
    } else if (ending == "mp3") {
        SoundManager::playRealTimeFX(folder + name);
    } else if (ending == "ogg") {
        std::make_shared<MyWavePlayer>()->playSound(folder + name.substr(0, dot) + ".wav");
    }
}

void GameSound::playBtnSound() {
    if (SoundManager::getInstance().volumeFX() == 0) return;
    std::make_shared<MyWavePlayer>()->playSound(soundBaseDir() + "fx/" + BTN_FX);
}

bool GameSound::hitPlayedRecently() {
    // A reset timer whose Runtime has ended never fires: the mark is stale.
    return g_hitPlayed && g_hitReset && g_hitReset->running();
}

// The mark is set even when the effect volume is 0 and nothing sounded. Without a Runtime no timer
// is started, so the next hit isn't held back.
void GameSound::playHittedFX() {
    if (hitPlayedRecently()) return;
    playFX(HIT_FX);
    g_hitPlayed = true;
    if (!engine::Runtime::exists()) return;
    if (!g_hitReset) {
        g_hitReset = std::make_unique<engine::Timer>(HIT_FX_INTERVAL_MS, 1);
        g_hitReset->addEventListener(engine::Timer::TIMER_COMPLETE, [](engine::Event&) { g_hitPlayed = false; });
    }
    // One timer serves every hit, so it is reset before it runs again.
    g_hitReset->reset();
    g_hitReset->start();
}

void GameSound::initSound() {
    // Both button classes click with the same effect; the mobile sound pool has
    // no desktop counterpart.
    GameBtn::playSoundFunc = &GameSound::playBtnSound;
    Scale9ImageBtn::playSoundFunc = &GameSound::playBtnSound;
}

}  // namespace varnholt
