#include "support/ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include "TestPaths.h"

namespace vtest {

bool ProgramRun::sanitizerReport() const {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (output.find(mark) != std::string::npos) return true;
    return false;
}

std::string probeEnvironment() {
    std::string asan = "detect_leaks=0";
    if (const char* set = std::getenv("ASAN_OPTIONS"); set && *set) asan = std::string(set) + ":" + asan;
    return "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy 'ASAN_OPTIONS=" + asan + "'";
}

std::string displayEnvironment() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return "";
    // A display of the run's own: windows of runs side by side on one display
    // without a window manager would take each other's focus, and a game
    // without it stands still. The server number is searched from one of
    // this process's own, so that runs started together do not race for one.
    const std::string from = std::to_string(100 + ::getpid() % 5000);
    // The suppressions of the system libraries are named here: the test's own
    // environment may not carry them.
    std::string lsan = "suppressions=" VARNHOLT_TEST_FIXTURES "/../lsan.supp:print_suppressions=0";
    if (const char* set = std::getenv("LSAN_OPTIONS"); set && *set) lsan = std::string(set) + ":" + lsan;
    return "xvfb-run -a -n " + from + " -s '-screen 0 1280x800x24' env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
           "'LSAN_OPTIONS=" + lsan + "'";
}

ProgramRun runProgram(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    if (WIFEXITED(raw))
        run.status = WEXITSTATUS(raw);
    else if (WIFSIGNALED(raw))
        run.status = 128 + WTERMSIG(raw);
    return run;
}

}  // namespace vtest
