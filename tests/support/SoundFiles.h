#pragma once
// Fixture sounds: WAV files of pure tones, so a test can tell which sound is
// heard in mixed output, and an application folder built from them.
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace vtest {

// A mono 44.1 kHz WAV of a sine at `hz`, whatever the file's ending.
void writeTone(const std::filesystem::path& file, double hz, double seconds, double amplitude = 0.5);
void writeText(const std::filesystem::path& file, const std::string& text);

// A temporary application folder with the sound files the game asks for
// ("soundIOS/bgm/…", "soundIOS/fx/…"), made the application folder while it
// lives. Each music track is a long tone of its own frequency (trackHz).
class SoundAppFolder {
public:
    SoundAppFolder();
    ~SoundAppFolder();
    SoundAppFolder(const SoundAppFolder&) = delete;
    SoundAppFolder& operator=(const SoundAppFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return _dir.path(); }
    [[nodiscard]] static double trackHz(const std::string& track);

private:
    TempDir _dir;
};

}  // namespace vtest
