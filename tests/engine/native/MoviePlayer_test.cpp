// The movie player on copies of a shipped movie: loading, its children, the
// last frame once and the skip button; a damaged movie reports its fault and
// keeps nothing.
#include "engine/native/MoviePlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Event.h"
#include "engine/display/MovieClip.h"
#include "engine/storage/FileStorage.h"
#include "support/HeadlessStage.h"
#include "support/TempDir.h"
#include "support/TouchSim.h"
#include "TestPaths.h"

namespace fs = std::filesystem;

namespace {

const std::string kMovie = "res/tutorial1.movie";

class MoviePlayerTest : public testing::Test {
protected:
    MoviePlayerTest() {
        fs::create_directories(app.path() / "res");
        fs::copy(fs::path(VARNHOLT_TEST_APP_DIR) / kMovie, app.path() / kMovie, fs::copy_options::recursive);
        engine::FileStorage::setApplicationDir(app.path());
    }
    ~MoviePlayerTest() override { engine::FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR); }

    void write(const std::string& file, const std::string& text) {
        std::ofstream(app.path() / kMovie / file, std::ios::binary | std::ios::trunc) << text;
    }
    // Loads the movie and counts what it reports.
    std::shared_ptr<engine::MoviePlayer> load() {
        auto player = std::make_shared<engine::MoviePlayer>();
        hs.stage().addChild(player);
        for (const char* type : {engine::MoviePlayer::LOADED, engine::MoviePlayer::IO_ERROR,
                                 engine::MoviePlayer::LAST_FRAME, engine::MoviePlayer::SKIP})
            player->addEventListener(type, [this, type](engine::Event& e) {
                ++counts[type];
                if (auto* reason = std::any_cast<std::string>(&e.data())) lastReason = *reason;
            });
        player->load(kMovie);
        EXPECT_EQ(counts[engine::MoviePlayer::LOADED] + counts[engine::MoviePlayer::IO_ERROR], 0)
            << "never inside the call";
        hs.runtime().advance(50);
        return player;
    }

    vtest::TempDir app{"movie"};
    vtest::HeadlessStage hs{960, 640};
    vtest::TouchSim touch{hs.stage()};
    std::map<std::string, int> counts;
    std::string lastReason;
};

}  // namespace

TEST_F(MoviePlayerTest, AMoviePlaysToItsLastFrameOnceAndHearsItsSkipButton) {
    auto player = load();
    ASSERT_EQ(counts[engine::MoviePlayer::LOADED], 1);
    ASSERT_TRUE(player->loaded());
    EXPECT_EQ(player->movieWidth(), 1138);
    EXPECT_EQ(player->numChildren(), 3);
    EXPECT_EQ(player->getChildAt(1), player->clip());
    EXPECT_EQ(player->getChildAt(2), player->skipButton());
    const int frames = player->clip()->numFrames();
    ASSERT_GT(frames, 1);
    player->play();
    hs.runtime().advance((frames - 1) / player->fps() * 1000 - 100);
    EXPECT_EQ(counts[engine::MoviePlayer::LAST_FRAME], 0);
    hs.runtime().advance(200);
    EXPECT_EQ(counts[engine::MoviePlayer::LAST_FRAME], 1);
    hs.runtime().advance(3000);
    EXPECT_EQ(counts[engine::MoviePlayer::LAST_FRAME], 1) << "once";

    const auto r = player->skipRect();
    touch.tap(r.x + 10, r.y + r.height / 2);  // the part of the button on a 960 stage
    EXPECT_EQ(counts[engine::MoviePlayer::SKIP], 1);
    touch.tap(10, 10);
    EXPECT_EQ(counts[engine::MoviePlayer::SKIP], 1) << "only the button skips";

    player->unload();
    EXPECT_EQ(player->numChildren(), 0);
    EXPECT_FALSE(player->loaded());
}

TEST_F(MoviePlayerTest, ADamagedMovieReportsItsFaultAndKeepsNothing) {
    struct Case {
        std::string what, file, text, reason;
    };
    const std::string skip = "<skip x=\"10\" y=\"10\" width=\"50\" height=\"20\"/>";
    const Case cases[] = {
        {"no XML", "movie.xml", "<movie", "no XML"},
        {"no size", "movie.xml", "<movie fps=\"2\" frames=\"1\">" + skip + "</movie>", "no movie size"},
        {"no rate", "movie.xml", "<movie width=\"64\" height=\"64\" fps=\"0\" frames=\"1\">" + skip + "</movie>",
         "no frame rate"},
        {"too many frames", "movie.xml",
         "<movie width=\"64\" height=\"64\" fps=\"2\" frames=\"5000\">" + skip + "</movie>", "no frame rate"},
        {"skip outside", "movie.xml",
         "<movie width=\"64\" height=\"64\" fps=\"2\" frames=\"1\"><skip x=\"50\" y=\"0\" width=\"50\" "
         "height=\"20\"/></movie>",
         "no skip button"},
        {"frame missing", "movie.xml", "<movie width=\"64\" height=\"64\" fps=\"2\" frames=\"99\">" + skip + "</movie>",
         "frame0009.png"},
        {"frame broken", "frame0001.png", "not a picture", "frame0001.png"},
        {"path out", "movie.xml",
         "<movie width=\"64\" height=\"64\" fps=\"2\" frames=\"1\"><skip x=\"1\" y=\"1\" width=\"5\" height=\"5\" "
         "image=\"../../escape.png\"/></movie>",
         "escape.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(app.path() / kMovie);
        fs::copy(fs::path(VARNHOLT_TEST_APP_DIR) / kMovie, app.path() / kMovie, fs::copy_options::recursive);
        write(c.file, c.text);
        counts.clear();
        auto player = load();
        EXPECT_EQ(counts[engine::MoviePlayer::IO_ERROR], 1);
        EXPECT_EQ(counts[engine::MoviePlayer::LOADED], 0);
        EXPECT_NE(lastReason.find(c.reason), std::string::npos) << lastReason;
        EXPECT_FALSE(player->loaded());
        EXPECT_EQ(player->numChildren(), 0);
        player->removeFromParent(true);
    }
    counts.clear();
    auto none = std::make_shared<engine::MoviePlayer>();
    none->addEventListener(engine::MoviePlayer::IO_ERROR, [this](engine::Event&) { ++counts["error"]; });
    none->load("res/none.movie");
    hs.runtime().advance(50);
    EXPECT_EQ(counts["error"], 1) << "a missing folder";
}
