#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>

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
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "";
    return "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy";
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
