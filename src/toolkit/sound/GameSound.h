#pragma once
// The game's front end to sound: music tracks and effects by file name, the
// button click and the hit sound that plays at most once per 0.1 s.
//
// Files lie in the sound folder of the platform ("soundIOS/" on the desktop):
// music under "bgm/", effects under "fx/". The ending of an effect's name
// picks its player: ".wav" the WAV player, ".mp3" a streamed effect, ".ogg"
// the WAV file of the same base name; any other ending plays nothing.
#include <string>

namespace varnholt {

class GameSound {
public:
    GameSound() = delete;

    static inline const std::string BGM_NONE = "none";
    static inline const std::string BTN_FX = "button.wav";
    static inline const std::string HIT_FX = "behit.wav";
    // The music volume every track request sets first.
    static constexpr double BGM_PLAY_VOLUME = 0.2;
    static constexpr double HIT_FX_INTERVAL_MS = 100;

    // Nothing while the music volume is 0; "none" stops the music.
    static void playBGM(const std::string& name, bool loop = true);
    // Nothing for an empty name or while the effect volume is 0.
    static void playFX(const std::string& name);
    static void playBtnSound();
    static void playHittedFX();
    static void initSound();
    // The effect files need no copy outside the mobile package.
    static void copySoundFiles() {}

    // "soundAndriod/" on Android, "soundIOS/" everywhere else.
    [[nodiscard]] static std::string soundBaseDir();
    [[nodiscard]] static bool hitPlayedRecently();
};

}  // namespace varnholt
