// What a player waits for: from launching the desktop player to its first
// screen on the window, with the storage folder as a previous run left it
// (warm) and empty, as on a first start (cold). The player runs as it would
// for a player, as its own process, on SDL's off-screen video driver and
// without sound; it says when the first screen is first drawn ("[first frame]"
// on stderr), and is ended right after.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Launches the player on `storage` and returns the seconds until its first
// frame, or a negative number when it ended (or said nothing) without one.
double launchToFirstFrame(const fs::path& storage) {
    setenv("VARNHOLT_STORAGE", storage.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(VARNHOLT_PLAYER), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, VARNHOLT_PLAYER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double seconds = -1;
    if (spawned == 0) {
        std::string seen;
        char buffer[4096];
        ssize_t n;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
            seen.append(buffer, std::size_t(n));
            if (seen.find("[first frame]") != std::string::npos) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        }
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    return seconds;
}

fs::path freshFolder(const std::string& tag) {
    auto dir = fs::temp_directory_path() / ("varnholt-startup-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void BM_LaunchToFirstFrameWarm(benchmark::State& state) {
    const auto storage = freshFolder("warm");
    if (launchToFirstFrame(storage) < 0) state.SkipWithError("the player showed no first frame");
    for (auto _ : state) {
        const double s = launchToFirstFrame(storage);
        if (s < 0) {
            state.SkipWithError("the player showed no first frame");
            break;
        }
        state.SetIterationTime(s);
    }
    fs::remove_all(storage);
}
BENCHMARK(BM_LaunchToFirstFrameWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LaunchToFirstFrameCold(benchmark::State& state) {
    for (auto _ : state) {
        const auto storage = freshFolder("cold");
        const double s = launchToFirstFrame(storage);
        fs::remove_all(storage);
        if (s < 0) {
            state.SkipWithError("the player showed no first frame");
            break;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_LaunchToFirstFrameCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
