/*
 * Checks a web address, records it and, when the system opener is on, starts a program with it.
 * open() goes on only when isOpenable() accepts the text. The record and the switch live in one
 * shared state that reset() replaces whole.
 */
#include "engine/native/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/core/Trace.h"
#include "engine/net/HttpClient.h"

extern char** environ;

namespace engine {

namespace {

struct State {
    std::vector<std::string> opened;
    bool system = false;
};
State& state() {
    static State s;
    return s;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    // Only the text is lowered, so the prefix has to be given in lower case. The cast matters
    // because std::tolower is undefined for negative values.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool UrlOpener::isOpenable(const std::string& url) {
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (startsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    // Refuses an address that stops right after the two slashes or goes on with a third.
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    for (char c : url) {
        // Without the cast, UTF-8 bytes could be negative where char is signed, and would be
        // refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

bool UrlOpener::open(const std::string& url) {
    if (!isOpenable(url)) {
        trace("UrlOpener: refused to open an address that is not http(s)");
        return false;
    }
    state().opened.push_back(url);
    trace("UrlOpener: opening " + HttpClient::displayAddress(url));
    if (!state().system) return true;
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        trace("UrlOpener: the system opener could not be started");
        return false;
    }
    // The opener hands the address on to the browser and ends at once.
    int status = 0;
    // Collects the ended child, which would otherwise stay as a zombie. Its exit status is not
    // looked at, so true means only that the opener was started.
    waitpid(pid, &status, 0);
    return true;
}

const std::vector<std::string>& UrlOpener::opened() { return state().opened; }
void UrlOpener::setSystemOpener(bool on) { state().system = on; }
void UrlOpener::reset() { state() = State{}; }

}  // namespace engine
