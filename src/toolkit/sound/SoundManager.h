#pragma once
// The game's player of music and effects, one instance for the whole run.
//
// Music has one current channel. A new track fades the current channel out
// over one second while its own channel fades in (two channels sound at once
// during the switch); stopping fades the current channel out. The fades follow
// the music volume of the moment at each of their 20 steps. Streamed music is
// remembered by its address, also while the music volume is 0, so that
// switching music on again restarts the track that was current.
//
// The effect volume scales only plays through the effect call (streamed
// effects); WAV effects only ask whether it is 0.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sound;
class SoundChannel;
class Timer;
}  // namespace engine

namespace varnholt {

class RealTimeMp3Loader;
class SoundData;
class SoundFadeTimer;

class SoundManager {
public:
    static constexpr double FX_SOUND_VOLUME_K = 1.4;
    static constexpr double MAX_SOUND_VOLUME = 0.25;
    static constexpr double FADE_TICK_MS = 50;
    static constexpr int FADE_TICKS = 20;

    // Throws SingletonError when an instance exists already.
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The instance; made on first use when none was made before.
    [[nodiscard]] static SoundManager& getInstance();

    // Streamed music from a file of the application folder; the address that
    // is current already changes nothing.
    static void playRealTimeBGM(const std::string& url, bool loop = true);
    static void stopBGM();
    // A streamed effect that plays itself; nothing while the effect volume is 0.
    static void playRealTimeFX(const std::string& url, bool loop = false);
    // Plays a sound at the effect volume × FX_SOUND_VOLUME_K; the channel, or
    // null for a missing sound. A pause (s) between loops replays it as music.
    static std::shared_ptr<engine::SoundChannel> playFX(const std::shared_ptr<engine::Sound>& sound, bool loop = false,
                                                        double startMs = 0, int pauseS = 0);
    // Plays a sound as music, switching channels with the fades.
    static void playBGM(const std::shared_ptr<engine::Sound>& sound, bool loop = true);
    static void setVolumeBGM(double volume);
    static void setVolumeFX(double volume);

    [[nodiscard]] double volumeBGM() const { return _volumeBGM; }
    [[nodiscard]] double volumeFX() const { return _volumeFX; }
    [[nodiscard]] const std::shared_ptr<engine::SoundChannel>& channelBGM() const { return _channelBGM; }
    [[nodiscard]] const std::shared_ptr<engine::Sound>& soundBGM() const { return _soundBGM; }
    [[nodiscard]] const std::string& urlBGM() const { return _urlBGM; }
    [[nodiscard]] const std::shared_ptr<RealTimeMp3Loader>& loaderBGM() const { return _loaderBGM; }

private:
    void _playRealTimeBGM(const std::string& url, bool forced, bool loop);
    void _playBGM(const std::shared_ptr<engine::Sound>& sound, bool loop);
    void _stopBGM();
    void _setVolumeBGM(double volume);
    std::shared_ptr<engine::SoundChannel> _playSound(const std::shared_ptr<engine::Sound>& sound, double volume,
                                                     bool loop, double startMs, int pauseS);
    void _replayAfterPause();
    void _cancelReplay();
    void _fade(const std::shared_ptr<engine::SoundChannel>& channel, const std::string& mode);

    double _volumeBGM = MAX_SOUND_VOLUME;
    double _volumeFX = 0.5;
    std::shared_ptr<engine::SoundChannel> _channelBGM;
    std::shared_ptr<engine::Sound> _soundBGM;
    std::string _urlBGM;
    std::shared_ptr<RealTimeMp3Loader> _loaderBGM;
    std::shared_ptr<SoundData> _loopData;
    std::unique_ptr<engine::Timer> _replay;
    std::vector<std::unique_ptr<SoundFadeTimer>> _fades;
};

}  // namespace varnholt
