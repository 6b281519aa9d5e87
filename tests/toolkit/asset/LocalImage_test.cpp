// Images by URL: one texture per URL shared by counted uses, reads on stage
// entry, release at the last exit, the white picture of a failed read, and
// switching pictures. The pictures are the generated art of the build.
#include "toolkit/asset/LocalImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/display/Texture.h"
#include "support/HeadlessStage.h"
#include "toolkit/asset/Asset.h"

using namespace varnholt;

namespace {

const std::string kLiuBei = "res/icon/avatar/10001.png";
const std::string kCaoCao = "res/icon/avatar/10002.png";
// The one compressed picture of the three; it takes a different path when its image is off the
// stage.
const std::string kBolt = "res/icon/bolt/bow1.atf";

// Puts images on a small stage and reads the state of the URL cache from outside. That cache is
// static, so it is emptied on both sides of a test; uses left behind would shift the counts of the
// next one.
class LocalImageTest : public testing::Test {
protected:
    void SetUp() override { LocalImage::disposeAll(); }
    void TearDown() override { LocalImage::disposeAll(); }

    // File reads arrive on a following turn.
    void settle() {
        for (int i = 0; i < 4; ++i) _view.runtime().step();
    }
    // With the default arguments an image starts its read when it enters the stage, so addChild is
    // what sets the load going.
    std::shared_ptr<LocalImage> onStage(const std::string& url, double w = 256, double h = 256) {
        auto image = std::make_shared<LocalImage>(url, w, h);
        _view.stage().addChild(image);
        return image;
    }
    // Gives 0 for a URL that isn't cached. Where it matters that the entry itself is gone, the
    // tests ask getCache for null instead.
    static int uses(const std::string& url) {
        auto entry = LocalImage::getCache(url);
        return entry ? entry->useCount : 0;
    }

    vtest::HeadlessStage _view{64, 64};
};

TEST_F(LocalImageTest, ImagesOfOneUrlShareOneTextureUntilTheLastLeavesTheStage) {
    // Both reads are under way before either arrives. They still have to end in one entry with two
    // uses, not in two textures of the same file.
    auto a = onStage(kLiuBei, 128, 128);
    auto b = onStage(kLiuBei);
    EXPECT_EQ(LocalImage::getCache(kLiuBei), nullptr) << "both read; nothing has arrived yet";
    settle();
    // Kept beyond the entry's removal from the cache, so that its texture can be seen to be gone
    // further down.
    auto entry = LocalImage::getCache(kLiuBei);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->useCount, 2);
    EXPECT_EQ(a->texture(), entry->texture);
    EXPECT_EQ(b->texture(), entry->texture);
    // Sharing the texture doesn't share the size: an image keeps the width and height it was made
    // with.
    EXPECT_EQ(a->width(), 128);
    EXPECT_EQ(b->width(), 256);

    a->removeFromParent();
    EXPECT_EQ(uses(kLiuBei), 1);
    EXPECT_NE(a->texture(), entry->texture) << "back to its placeholder";
    b->removeFromParent();
    EXPECT_EQ(LocalImage::getCache(kLiuBei), nullptr);
    EXPECT_TRUE(entry->texture == nullptr) << "the last use released the texture";

    // A later image of the URL reads the file again.
    auto c = onStage(kLiuBei);
    EXPECT_EQ(LocalImage::getCache(kLiuBei), nullptr);
    settle();
    EXPECT_EQ(uses(kLiuBei), 1);
    EXPECT_EQ(c->texture(), LocalImage::getCache(kLiuBei)->texture);
}

TEST_F(LocalImageTest, AnImageMadeWhileItsUrlIsCachedShowsItAtOnceAndKeepsItsUse) {
    auto first = onStage(kLiuBei);
    settle();
    // The picture is taken inside the constructor, without a stage or a turn of the runtime, and
    // its use is counted right there.
    auto later = std::make_shared<LocalImage>(kLiuBei, 100, 50);
    EXPECT_EQ(later->texture(), LocalImage::getCache(kLiuBei)->texture);
    EXPECT_EQ(later->width(), 100);
    EXPECT_EQ(later->height(), 50);
    EXPECT_EQ(uses(kLiuBei), 2);
    _view.stage().addChild(later);
    // Entering and leaving the stage changes nothing for this image. Of the two uses only that of
    // first is given back, which leaves 1 and keeps the texture alive for later.
    later->removeFromParent();
    first->removeFromParent();
    EXPECT_EQ(uses(kLiuBei), 1) << "an image built from the cache holds its use for its whole life";
    EXPECT_EQ(later->texture(), LocalImage::getCache(kLiuBei)->texture);
}

TEST_F(LocalImageTest, DisposingAnImageOnTheStageGivesNoUseBack) {
    auto a = onStage(kLiuBei);
    auto b = onStage(kLiuBei);
    settle();
    ASSERT_EQ(uses(kLiuBei), 2);
    // The use of a stays counted, so when b leaves the count goes from 2 to 1 and not to 0. The
    // entry is dropped by disposeAll() in TearDown.
    a->dispose();
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(uses(kLiuBei), 2) << "the entry stays until the cache is emptied";
    b->removeFromParent();
    EXPECT_EQ(uses(kLiuBei), 1);
}

TEST_F(LocalImageTest, LeavingTheStageBeforeTheReadArrivesGivesNothingBackAndReadsAgainLater) {
    auto image = onStage(kLiuBei);
    auto placeholder = image->texture();
    // Leaving ends the wait for the read. No use had been taken yet, so none may be given back,
    // and the count can't fall below zero.
    image->removeFromParent();
    settle();
    EXPECT_EQ(LocalImage::getCache(kLiuBei), nullptr) << "the read was no longer listened to";
    EXPECT_EQ(image->texture(), placeholder);
    EXPECT_FALSE(image->holdsUse());

    // Coming back starts a new read, since the first one was abandoned.
    _view.stage().addChild(image);
    settle();
    EXPECT_EQ(uses(kLiuBei), 1);
    EXPECT_TRUE(image->holdsUse());
}

TEST_F(LocalImageTest, AMissingFileShowsOpaqueWhiteAtThePlaceholdersSize) {
    auto image = onStage("res/icon/avatar/nobody.png", 48, 32);
    settle();
    EXPECT_EQ(LocalImage::getCache("res/icon/avatar/nobody.png"), nullptr);
    EXPECT_FALSE(image->holdsUse());
    ASSERT_TRUE(image->texture());
    // The white texture is always 40 by 40 and is stretched to the 48 by 32 the image was given.
    // Pixel x = 40 lies past the texture's own width but inside the image, so it is white; x = 50
    // lies outside and shows the black stage.
    EXPECT_EQ(image->texture()->width(), 40);
    EXPECT_EQ(image->texture()->height(), 40);
    EXPECT_EQ(image->width(), 48);
    EXPECT_EQ(image->height(), 32);
    EXPECT_EQ(_view.pixel(40, 20), engine::Color(255, 255, 255, 255));
    EXPECT_EQ(_view.pixel(50, 20), engine::Color(0, 0, 0, 255));
}

TEST_F(LocalImageTest, BlankPlaceholdersAreSharedPerSizeAndSurviveADispose) {
    // The two URLs differ but the sizes are equal, so they share one blank texture; 128 by 128
    // gets another. Disposing a must leave the texture to b. The fractional sizes have to come
    // through unrounded.
    auto a = std::make_shared<LocalImage>("res/icon/avatar/gangtiedongzhuo.atf", 179.2, 358.4);
    auto b = std::make_shared<LocalImage>("res/icon/avatar/gangTieNaMang.atf", 179.2, 358.4);
    auto other = std::make_shared<LocalImage>(kLiuBei, 128, 128);
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_NE(a->texture(), other->texture());
    EXPECT_DOUBLE_EQ(a->width(), 179.2);
    EXPECT_DOUBLE_EQ(a->height(), 358.4);
    a->dispose();
    EXPECT_FALSE(b->texture()->disposed());

    // A placeholder of the creator's is released with the image.
    auto own = engine::Texture::fromColor(8, 8, 0xFF00FF00);
    // Unlike the shared blanks, a texture handed in belongs to this one image, and dispose()
    // releases it.
    auto withOwn = std::make_shared<LocalImage>(kLiuBei, 8, 8, own);
    EXPECT_EQ(withOwn->texture(), own);
    withOwn->dispose();
    EXPECT_TRUE(own->disposed());
}

TEST_F(LocalImageTest, ACompressedPictureIsOnlyMadeWhileTheImageIsOnTheStage) {
    // Without release on removal the read starts at once, off the stage.
    auto offStage = std::make_shared<LocalImage>(kBolt, 256, 256, nullptr, false);
    settle();
    // The read has finished by now, but off the stage a compressed picture is neither cached nor
    // counted.
    EXPECT_EQ(LocalImage::getCache(kBolt), nullptr);
    EXPECT_FALSE(offStage->holdsUse());

    auto shown = onStage(kBolt);
    settle();
    ASSERT_EQ(uses(kBolt), 1);
    EXPECT_EQ(shown->texture()->width(), 256);

    // Other pictures are cached whether or not the image is on the stage.
    auto png = std::make_shared<LocalImage>(kCaoCao, 64, 64, nullptr, false);
    // The same arguments with a PNG: it is cached and counted although the image never enters the
    // stage.
    settle();
    EXPECT_EQ(uses(kCaoCao), 1);
}

TEST_F(LocalImageTest, SwitchingUrlsDropsTheEarlierReadAndGivesBackTheEarlierUse) {
    // Keeps the second picture cached throughout, so that a switch to it needs no read and its
    // count shows what the other image does.
    auto holder = onStage(kCaoCao);
    settle();
    ASSERT_EQ(uses(kCaoCao), 1);

    // Switched while its first picture is still being read: the stale read
    // never shows or caches its picture.
    auto image = onStage(kLiuBei);
    // Already cached, so the picture shows and is counted before the next turn. The settle() below
    // lets the abandoned read arrive, and it must change nothing.
    image->load(kCaoCao);
    EXPECT_EQ(image->texture(), LocalImage::getCache(kCaoCao)->texture);
    EXPECT_EQ(uses(kCaoCao), 2);
    settle();
    EXPECT_EQ(image->texture(), LocalImage::getCache(kCaoCao)->texture);
    EXPECT_EQ(LocalImage::getCache(kLiuBei), nullptr);

    // Switched while showing a picture: its use goes back, and leaving the stage
    // gives back the use of the picture it shows.
    image->load(kLiuBei);
    // The earlier use goes back at once, before the new picture has been read; only the holder's
    // remains.
    EXPECT_EQ(uses(kCaoCao), 1);
    settle();
    EXPECT_EQ(uses(kLiuBei), 1);
    EXPECT_EQ(image->texture(), LocalImage::getCache(kLiuBei)->texture);
    image->removeFromParent();
    EXPECT_EQ(LocalImage::getCache(kLiuBei), nullptr);
    EXPECT_EQ(uses(kCaoCao), 1);
    holder->removeFromParent();
    EXPECT_EQ(LocalImage::getCache(kCaoCao), nullptr);
}

TEST_F(LocalImageTest, DisposeAllOfTheRegistryEmptiesTheUrlCache) {
    auto image = onStage(kLiuBei);
    settle();
    auto entry = LocalImage::getCache(kLiuBei);
    ASSERT_TRUE(entry);
    // Held apart from the entry, whose own pointer may be cleared when the texture is released.
    auto texture = entry->texture;
    Asset::disposeAll();
    EXPECT_EQ(LocalImage::getCache(kLiuBei), nullptr);
    EXPECT_TRUE(texture->disposed());
}

}  // namespace
