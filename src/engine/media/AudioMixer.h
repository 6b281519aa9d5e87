#pragma once
// The audio device and its mixing channels (SDL_mixer), opened on first use.
// Every play is a SoundChannel on one mixing channel; two music tracks fading
// across each other are simply two channels at their own volumes.
//
// The device's thread reports a finished channel through a locked queue; the
// main thread takes the reports on a Runtime timer (and before each new play)
// and sends SOUND_COMPLETE from there, so listeners run on the loop's thread.
// The timer runs only while a play that ends by itself is under way or a halt
// has been reported: endless music alone never wakes the loop.
// A mixing channel is reused only after its end has been taken from the queue,
// so a late report never reaches the wrong play.
//
// Without an audio device (none present, or it fails to open) one trace line
// says so and every play stays silent; nothing else changes.
#include <cstdint>
#include <memory>

struct Mix_Chunk;

namespace engine {

class SoundChannel;

class AudioMixer {
public:
    AudioMixer() = delete;

    // The output format every decoded sample is converted to.
    static constexpr int FREQUENCY = 44100;
    static constexpr int OUTPUT_CHANNELS = 2;  // stereo, signed 16-bit samples
    static constexpr int BUFFER_FRAMES = 1024;
    static constexpr int MIXING_CHANNELS = 32;

    // Opens the device once; false when there is none (traced once).
    static bool open();
    // Ends every play (each sends SOUND_COMPLETE unless it was stopped) and
    // closes the device; the next use opens it again, with the audio driver
    // the environment names then.
    static void close();
    [[nodiscard]] static bool isOpen();

    // Mixing channels in use, and plays started since the program began.
    [[nodiscard]] static int activeChannels();
    [[nodiscard]] static std::uint64_t playsStarted();

private:
    friend class SoundChannel;
    // Starts the chunk on a free mixing channel; the slot, or -1.
    static int start(const std::shared_ptr<SoundChannel>& channel, Mix_Chunk* chunk, int loops, double volume);
    static void halt(int slot);
    static void setVolume(int slot, double volume);
    // Takes the device's reports: frees their slots and sends the completions.
    static void pump();
    // Runs the pump on the Runtime's timer until no report can come unasked.
    static void startPump();
    static void takeReports();
};

}  // namespace engine
