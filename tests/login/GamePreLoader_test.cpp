// The start-up loader on the shipped data and art: the order of its figures,
// the retried bookkeeping of an unwritable storage folder, the consistency
// pass of development builds and a configuration it cannot read.
#include "login/GamePreLoader.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "toolkit/platform/Platform.h"
#include "engine/storage/FileStorage.h"
#include "support/AppFolderCopy.h"
#include "support/ExitRecorder.h"
#include "support/HeadlessStage.h"
#include "support/MenuArt.h"
#include "support/ShellReset.h"
#include "support/TraceCapture.h"
#include "ui/Alert.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/components/bars/LoadingBar.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

// Members are destroyed in reverse order of declaration, so the stage goes down before the reset
// does, and both outlive the loader each test holds as a local. The listeners write into the
// fields here, so a test that starts a second loader must clear whatever it compares again.
class PreLoader : public testing::Test {
protected:
    // Development is the default for each test; the release turn of the consistency test switches
    // the flag itself, after this has run.
    void SetUp() override { ConfigInfo::RELEASE = false; }
    void TearDown() override { ConfigInfo::ISNET = false; }

    // Starts a loader that records its figures and completions.
    std::shared_ptr<GamePreLoader> run() {
        auto loader = std::make_shared<GamePreLoader>();
        loader->addEventListener(GamePreLoader::PROGRESS, [this](engine::Event& e) {
            if (const auto* p = e.dataAs<LoadProgress>()) {
                EXPECT_EQ(p->total, 100);
                figures.push_back(p->loaded);
            }
        });
        loader->addEventListener(GamePreLoader::COMPLETE, [this](engine::Event&) { ++completions; });
        // The listeners go on before setup(), so figures sent from inside that call are recorded
        // as well.
        loader->setup();
        return loader;
    }
    // Game time until the loader is done (or the limit).
    void advanceUntil(const std::function<bool()>& done, double maxMs = 20000) {
        // The limit ends the loop without failing, so callers assert the condition afterwards.
        // With 20000 ms the loop takes at most 607 turns of 33 ms.
        for (double t = 0; t < maxMs && !done(); t += 33) stage.runtime().advance(33);
    }

    vtest::ShellReset reset;
    vtest::HeadlessStage stage{64, 64};
    std::vector<double> figures;
    int completions = 0;
};

}  // namespace

TEST_F(PreLoader, ReportsItsStepsThenOneFigurePerTableToExactlyOneHundred) {
    auto loader = run();
    advanceUntil([&] { return completions > 0; });
    ASSERT_EQ(completions, 1);
    const auto n = StaticData::getAllMapNames().size();
    // Four fixed steps come first, then one figure for each table, so a skipped or doubled table
    // shows up in the count alone.
    ASSERT_EQ(figures.size(), 4 + n);
    EXPECT_EQ(std::vector<double>(figures.begin(), figures.begin() + 4), (std::vector<double>{10, 30, 35, 40}));
    // The tables share the range above 60 evenly: with 80 tables, the 40th would report 60 + 40 *
    // 40 / 80 = 80. Index 3 + k puts table 1 right behind the four fixed steps.
    for (std::size_t k = 1; k <= n; ++k) EXPECT_NEAR(figures[3 + k], 60 + 40.0 * k / n, 1e-9) << "table " << k;
    // The last figure is compared exactly, without the tolerance used above, because the loader
    // must end on 100 and not just near it.
    EXPECT_EQ(figures.back(), 100);
    EXPECT_FALSE(ConfigInfo::ISNET) << "the shipped configuration plays offline";
    EXPECT_FALSE(StaticData::getMapByKey("hero").isEmpty());
    auto version = engine::FileStorage::readText(engine::Root::Storage, GameUtils::VERSION_FILE);
    ASSERT_TRUE(version);
    EXPECT_EQ(*version, Qel::VERSION);
    // The extra half second of game time gives a repeated completion the chance to show.
    stage.runtime().advance(500);
    EXPECT_EQ(completions, 1) << "once";
}

TEST_F(PreLoader, AnUnwritableStorageFolderBringsTheAlertBackUntilAWriteSucceeds) {
    // A file where the version file's folder must go: every write fails.
    ASSERT_TRUE(engine::FileStorage::writeText(engine::Root::Storage, "history", "in the way"));
    auto loader = run();
    advanceUntil([] { return Alert::isShown(); });
    ASSERT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "拷贝文件失败，请检查系统空间是否充足。");
    EXPECT_EQ(Alert::confirmLabel(), "重试");
    for (int i = 0; i < 2; ++i) {
        // The file is still in the way, so each confirmed retry fails again and has to bring the
        // box back without completing.
        Alert::tapConfirm();
        stage.runtime().advance(100);
        EXPECT_TRUE(Alert::isShown()) << "retry " << i;
        EXPECT_EQ(completions, 0);
    }
    ASSERT_TRUE(engine::FileStorage::remove(engine::Root::Storage, "history"));
    Alert::tapMask();  // the dimmed mask retries too
    // No game time passes between the tap and this check, so the successful retry must complete
    // within the tap itself.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Alert::isShown());
}

TEST_F(PreLoader, TheConsistencyPassRunsOnceInDevelopmentAndNeverInRelease) {
    vtest::AppFolderCopy app;
    // The replaced table names two heroes in one row. The count below looks for the message about
    // 77777, the id the pass is expected not to find.
    app.write("res/data/heroSet.xml",
              "<root><row><id>1</id><name>x</name><type>1</type><heros>10001$77777</heros></row></root>");
    for (bool release : {false, true}) {
        SCOPED_TRACE(release ? "release" : "development");
        ConfigInfo::RELEASE = release;
        completions = 0;
        vtest::TraceCapture traces;
        auto loader = run();
        advanceUntil([&] { return completions > 0; });
        ASSERT_EQ(completions, 1);
        int reported = 0;
        // Each matching line adds one, so a pass that ran twice would give 2 and fail just as a
        // missing one would.
        for (const auto& line : traces.lines()) reported += line.find("(id =77777) not found") != std::string::npos;
        EXPECT_EQ(reported, release ? 0 : 1);
    }
}

TEST_F(PreLoader, AConfigurationItCannotReadStopsWithTheReinstallMessage) {
    vtest::AppFolderCopy app;
    // The second text never closes its root element, so it is present but not well-formed XML; the
    // branch below turns the other case into a missing file.
    for (const char* text : {"", "<config><isNet>0</isNet>"}) {
        SCOPED_TRACE(text);
        if (*text)
            app.write("res/data/config.xml", text);
        else
            app.remove("res/data/config.xml");
        vtest::TraceCapture traces;
        // Both turns share the fixture's list, and the check below needs it to hold this loader's
        // figures alone.
        figures.clear();
        auto loader = run();
        stage.runtime().advance(2000);
        EXPECT_TRUE(figures.empty());
        EXPECT_EQ(completions, 0);
        ASSERT_TRUE(Alert::isShown());
        EXPECT_EQ(Alert::text(), "找不到必要的数据文件，请重新安装游戏");
        EXPECT_TRUE(traces.contains("res/data/config.xml"));
        // Drawn whole: its frame, avatar and button art are loaded by then.
        EXPECT_FALSE(traces.contains("is not loaded yet"));
        EXPECT_TRUE(vtest::ExitRecorder::calls().empty());
        Alert::tapConfirm();
        EXPECT_EQ(vtest::ExitRecorder::calls(), std::vector<int>{1}) << "the start cannot go on";
        // The next turn expects its own box and no recorded exit before its tap, so the box and
        // the recorder are both renewed here.
        Alert::clear();
        vtest::ExitRecorder::uninstall();
        vtest::ExitRecorder::install();
    }
}

// The clip is the fraction of the 430 wide bar, held within 0 and 430: 0.5 gives 215, 1.7 stays at
// 430 and -1 gives 0.
TEST(LoadingBar, AFractionClipsTheFillButNeverTheFrame) {
    vtest::HeadlessStage stage{480, 64};
    vtest::ShellReset reset;
    ASSERT_TRUE(vtest::loadMenuArt(stage.runtime()));
    auto bar = std::make_shared<LoadingBar>();
    stage.stage().addChild(bar);
    EXPECT_EQ(bar->width(), 430);
    const struct {
        double p, clip;
    } cases[] = {{0, 0}, {0.5, 215}, {1, 430}, {1.7, 430}, {-1, 0}};
    for (const auto& c : cases) {
        bar->setPercent(c.p);
        ASSERT_TRUE(bar->maskContainer()->clipRect());
        EXPECT_DOUBLE_EQ(bar->maskContainer()->clipRect()->width, c.clip) << c.p;
        EXPECT_DOUBLE_EQ(bar->maskContainer()->clipRect()->x, 0);
        EXPECT_EQ(bar->width(), 430) << "the frame stays whole";
    }
    bar->setPercent(0.5);
    const auto frame = stage.frame();
    // Filled left of 215, the frame's trough right of it.
    EXPECT_NE(frame.color(100, 14), frame.color(300, 14));
    EXPECT_GT(bar->stripes()->items().size(), 0u);
    // The row of stripes may run past 422 - 16 = 406 by no more than the width of one stripe.
    EXPECT_LE(bar->stripes()->width(), 422 - 16 + bar->stripes()->items()[0]->width());
}

TEST_F(PreLoader, TheDesktopRebuildsEveryCacheCopyAndThePhonesKeepACurrentOne) {
    // A current cache copy of "tips" that an update left with one row.
    const std::string stale = "<root><row><id>1</id><value>stale</value></row></root>";
    for (const auto* system : {&Platform::TYPE_NORMAL, &Platform::TYPE_ANDROID}) {
        SCOPED_TRACE(*system);
        Platform::type = *system;
        // The copy is written anew in each turn, since the desktop turn is expected to replace it
        // and the Android turn needs the one-row copy to start from.
        ASSERT_TRUE(engine::FileStorage::write(engine::Root::Storage,
                                               StaticDataLoader::cachePath(StaticData::getDataPath("tips")),
                                               StaticDataLoader::encodeCache(stale)));
        completions = 0;
        auto loader = run();
        advanceUntil([&] { return completions > 0; });
        ASSERT_EQ(completions, 1);
        // The row count tells the source: one row means the planted copy was used, more than one
        // means the shipped table was read.
        const int rows = StaticData::getMapByKey("tips").length();
        if (*system == Platform::TYPE_NORMAL) {
            EXPECT_GT(rows, 1) << "read again from the application folder";
        } else {
            EXPECT_EQ(rows, 1) << "the current copy is kept";
        }
    }
}
