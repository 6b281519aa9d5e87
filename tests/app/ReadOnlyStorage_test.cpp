// The player on a storage folder it cannot write. With the copies of an
// earlier start there, the copy message shows once, one press of "重试" is
// enough and the game plays a battle from those copies; with an empty one the
// message and its retry stay, and the trace names the folder and the reason.
//
// Each case runs two ways. Everywhere: the storage layer fails every write as
// a read-only file system does (the probe's read-only-storage). Where the
// system allows it, also on a folder that really is read-only, for root too:
// the player runs in a mount namespace of its own (unshare -rm: a user
// namespace whose root is the caller) in which the storage folder is bound
// read-only onto itself, so every write in it fails with EROFS. Folder
// permissions would not stop root.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "TestPaths.h"

namespace {

const std::string kCopyFailed = "拷贝文件失败，请检查系统空间是否充足。";

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// The command with the folder read-only for it alone.
std::string readOnly(const std::string& folder, const std::string& command) {
    return "unshare -rm sh -c 'mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" \"$0\" && exec \"$@\"' " +
           quoted(folder) + " " + command;
}

std::string probe(const std::string& storage, const std::string& steps) {
    return vtest::probeEnvironment() + " VARNHOLT_STORAGE=" + quoted(storage) +
           " VARNHOLT_APP_DIR=" + quoted(VARNHOLT_TEST_APP_DIR) + " timeout 200 " + quoted(VARNHOLT_PLAYER_PROBE) + " " +
           steps;
}

// Whether this system lets a test make a folder read-only that way.
bool readOnlyBindWorks(const std::string& folder) {
    return vtest::runProgram(readOnly(folder, "sh -c '! touch \"$0/probe\"' " + quoted(folder))).status == 0;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// How the storage folder is made one the player cannot write.
enum class Way { FailingWrites, ReadOnlyMount };

class ReadOnlyStorage : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override {
        if (GetParam() == Way::ReadOnlyMount && !readOnlyBindWorks(storage.path().string()))
            GTEST_SKIP() << "no mount namespace for a read-only folder here; the failing writes stand for it";
    }
    // The player's run on the folder it cannot write.
    [[nodiscard]] vtest::ProgramRun readOnlyRun(const std::string& steps) const {
        const std::string folder = storage.path().string();
        if (GetParam() == Way::FailingWrites) return vtest::runProgram(probe(folder, "read-only-storage " + steps));
        return vtest::runProgram(readOnly(folder, probe(folder, steps)));
    }
    vtest::TempDir storage{"ro-storage"};
};

}  // namespace

TEST_P(ReadOnlyStorage, TheCopiesOfAnEarlierStartNeedOnePressOfRetryAndPlayABattle) {
    // The earlier start, on the same folder still writable: it leaves the
    // table copies, the version file and the level copy of the first battle.
    const auto earlier = vtest::runProgram(probe(storage.path().string(), "to-battle close"));
    ASSERT_EQ(earlier.status, 0) << earlier.output;

    const auto run = readOnlyRun(quoted("label:" + kCopyFailed) + " 'picture:baseUI:点击开始' " +
                                 "'wait:1000' 'tap-label:重试' to-battle close");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("probe: close"), std::string::npos) << "the battle was played\n" << run.output;
    // One table found the folder read-only; the others read their copies.
    EXPECT_EQ(count(run.output, "cannot copy data file"), 1u) << run.output;
    EXPECT_NE(run.output.find("Read-only file system"), std::string::npos) << run.output;
    EXPECT_FALSE(run.sanitizerReport()) << run.output;
}

TEST_P(ReadOnlyStorage, AnEmptyOneKeepsTheCopyMessageAndItsRetryNamingTheFolderAndTheReason) {
    const auto run = readOnlyRun(quoted("label:" + kCopyFailed) + " 'wait:3000' 'tap-label:重试' 'wait:1000' " +
                                 quoted("label:" + kCopyFailed) + " 'tap-label:重试' 'wait:1000' " +
                                 quoted("label:" + kCopyFailed) + " close");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("probe: close"), std::string::npos) << "the message came back\n" << run.output;
    EXPECT_NE(run.output.find("cannot copy data file res/data/"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(storage.path().string()), std::string::npos) << "the folder is named\n" << run.output;
    EXPECT_NE(run.output.find("Read-only file system"), std::string::npos) << "and the reason\n" << run.output;
    EXPECT_EQ(run.output.find("[set panel state] STATE_CREATE_PLAYER"), std::string::npos) << run.output;
    EXPECT_FALSE(run.sanitizerReport()) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadOnlyStorage, ::testing::Values(Way::FailingWrites, Way::ReadOnlyMount),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param == Way::FailingWrites ? "FailingWrites" : "ReadOnlyMount";
                         });
