// The main of every test program: a headless environment, the application folder
// of this build tree, and for every test its own temporary storage folder and a
// recording exit hook, so that `ctest -j` is safe and nothing ends the process;
// after every test the game's process-wide state put back as a fresh run has it,
// so that the program run whole, in any order, passes as each test alone does;
// and the rule that an unexpected "not found" trace line fails the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/storage/FileStorage.h"
#include "support/ExitRecorder.h"
#include "support/NotFoundRule.h"
#include "support/ProcessReset.h"
#include "support/TempDir.h"
#include "TestPaths.h"

namespace {

class PerTestEnvironment : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        _storage = std::make_unique<vtest::TempDir>("storage");
        engine::FileStorage::setStorageDir(_storage->path());
        vtest::ExitRecorder::install();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        vtest::resetProcessState();
        vtest::ExitRecorder::uninstall();
        engine::FileStorage::resetStorageDir();
        _storage.reset();
    }

private:
    std::unique_ptr<vtest::TempDir> _storage;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PerTestEnvironment);  // gtest owns it
    testing::UnitTest::GetInstance()->listeners().Append(new vtest::NotFoundRule);
    return RUN_ALL_TESTS();
}
