// What a player waits for: from launching the desktop player to the login
// screen ready for the start tap (the data tables and every start-up atlas
// loaded), with the storage folder as a previous run left it (warm) and empty,
// as on a first start (cold). The player runs as it would for a player, as its
// own process, on SDL's off-screen video driver and without sound; it says
// when the login screen first becomes ready ("[login screen ready]" on
// stderr), and is ended right after.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Launches the player on `storage` and returns the seconds until its login
// screen is ready, or a negative number when it ended (or said nothing) before.
double launchToLoginReady(const fs::path& storage) {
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
            if (seen.find("[login screen ready]") != std::string::npos) {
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

// The shortest and the median launch, in milliseconds, beside the mean.
void report(benchmark::State& state, std::vector<double> seconds) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["min_ms"] = seconds.front() * 1000;
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
}

void BM_LaunchToLoginReadyWarm(benchmark::State& state) {
    const auto storage = freshFolder("warm");
    if (launchToLoginReady(storage) < 0) state.SkipWithError("the player's login screen never became ready");
    std::vector<double> times;
    for (auto _ : state) {
        const double s = launchToLoginReady(storage);
        if (s < 0) {
            state.SkipWithError("the player's login screen never became ready");
            break;
        }
        state.SetIterationTime(s);
        times.push_back(s);
    }
    report(state, times);
    fs::remove_all(storage);
}
BENCHMARK(BM_LaunchToLoginReadyWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LaunchToLoginReadyCold(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) {
        const auto storage = freshFolder("cold");
        const double s = launchToLoginReady(storage);
        fs::remove_all(storage);
        if (s < 0) {
            state.SkipWithError("the player's login screen never became ready");
            break;
        }
        state.SetIterationTime(s);
        times.push_back(s);
    }
    report(state, times);
}
BENCHMARK(BM_LaunchToLoginReadyCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
