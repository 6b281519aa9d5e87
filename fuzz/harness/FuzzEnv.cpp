/*
 * Building a FuzzInput resets the state that inputs share, in the singletons and on disk, before
 * the target runs. The folders and the echo switch sit in one function-local static, made on first
 * use and kept until the process exits. Checks that fail end in fail(), which does not return.
 */
#include "harness/FuzzEnv.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/storage/FileStorage.h"
#include "net/ServiceLoader.h"
#include "support/ExitRecorder.h"
#include "support/TempDir.h"
#include "toolkit/slComponent/UIMananger.h"
#include "toolkit/utils/Random.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/LoadingSpinner.h"

namespace vfuzz {

namespace {

constexpr std::uint64_t kSeed = 20261226;

struct Process {
    vtest::TempDir app{"fuzz-app"};
    vtest::TempDir storage{"fuzz-storage"};
    bool echo = false;

    Process() {
        engine::FileStorage::setApplicationDir(app.path());
        engine::FileStorage::setStorageDir(storage.path());
        const char* e = std::getenv("VARNHOLT_FUZZ_TRACE");
        // Unset, empty or starting with '0' means off: "1" and "yes" turn the echo on, "0" and
        // "01" do not.
        echo = e && *e && *e != '0';
    }
};

Process& process() {
    static Process p;
    return p;
}

// Empties the folder but keeps it; one that cannot be opened yields no entries, and a failed
// removal is passed over.
void emptyFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace

FuzzInput::FuzzInput() {
    auto& p = process();
    emptyFolder(p.storage.path());
    // Process() sets this only once; setting it again undoes a change made by an earlier input.
    engine::FileStorage::setStorageDir(p.storage.path());
    // Once an input has made the UI layers, every toast lives on the top layer
    // until the shared clock fades it out; nothing advances that clock between
    // inputs, so both start empty.
    if (varnholt::UIMananger::exists()) {
        engine::Stage::juggler().purge();
        varnholt::UIMananger::getTopContainer()->removeChildren(0, -1, true);
    }
    varnholt::Alert::clear();
    // hide() keeps the callbacks; a show without any drops them first.
    varnholt::ConfirmPanel::show("", {}, "", "", false, {});
    varnholt::ConfirmPanel::hide();
    varnholt::LoadingSpinner::hide();
    varnholt::ServiceLoader::resetRetries();
    // Seeding per input lets a finding be replayed without the inputs that ran before it.
    varnholt::Random::seed(kSeed);
    vtest::ExitRecorder::install();
}

// The lines are printed only here, so an input that ends in abort() prints none: no destructor
// runs then.
FuzzInput::~FuzzInput() {
    if (process().echo)
        for (const auto& line : _traces.lines()) std::fprintf(stderr, "trace: %s\n", line.c_str());
}

const std::vector<int>& FuzzInput::exits() { return vtest::ExitRecorder::calls(); }

const std::filesystem::path& FuzzInput::applicationDir() { return process().app.path(); }

const std::filesystem::path& FuzzInput::storageDir() { return process().storage.path(); }

void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace vfuzz
