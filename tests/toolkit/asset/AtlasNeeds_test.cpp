// What makes a built atlas unusable for the game: no picture at all, or not
// the pictures its request names. Both loaders of atlases ask the same.
#include "toolkit/asset/AtlasNeeds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "support/TraceCapture.h"

using varnholt::AtlasNeeds;

// A round parses the XML over a blank texture of the given side, asks unusable() and compares both
// the file blamed and the reason word for word, so a new wording in AtlasNeeds has to be repeated
// here.
TEST(AtlasNeeds, AnAtlasWithoutAnyPictureOrWithoutThoseAskedForIsUnusable) {
    constexpr const char* kPicture = "res/sheet/a.png";
    constexpr const char* kDescription = "res/sheet/a.xml";
    struct Case {
        const char* name;
        int size;  // the picture's side in pixels
        std::string xml;
        AtlasNeeds needs;
        std::optional<AtlasNeeds::Unusable> expected;
    };
    // bg spans x 0 to 8 and walk_0001 spans 8 to 16, so a side of 16 holds both and a side of 1
    // holds neither.
    const std::string two = R"(<TextureAtlas><SubTexture name="bg" x="0" y="0" width="8" height="8"/>
        <SubTexture name="walk_0001" x="8" y="0" width="8" height="8"/></TextureAtlas>)";
    // The first list of needs holds whole names, the second prefixes of frame sequences. So walk_
    // is met by walk_0001 in the second list but counts as missing in the first. A reason puts
    // missing names before missing prefixes, as in "fg, dead_".
    const Case cases[] = {
        {"all there", 16, two, {{"bg"}, {"walk_"}}, std::nullopt},
        {"nothing asked, one picture", 16, two, {}, std::nullopt},
        {"no entry", 16, "<TextureAtlas/>", {}, AtlasNeeds::Unusable{kDescription, "it names no picture"}},
        {"every entry outside a picture of one pixel", 1, two, {},
         AtlasNeeds::Unusable{kPicture, "none of the pictures of res/sheet/a.xml lies inside it"}},
        {"a name missing", 16, two, {{"bg", "fg"}, {}},
         AtlasNeeds::Unusable{kDescription, "it lacks the picture fg"}},
        {"a name and a frame sequence missing", 16, two, {{"fg"}, {"walk_", "dead_"}},
         AtlasNeeds::Unusable{kDescription, "it lacks the pictures fg, dead_"}},
        {"a prefix is no name", 16, two, {{"walk_"}, {}},
         AtlasNeeds::Unusable{kDescription, "it lacks the picture walk_"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const vtest::TraceCapture trace;  // the entries left out say so
        auto atlas = engine::TextureAtlas::fromXml(engine::Texture::empty(c.size, c.size), c.xml);
        // Parsing succeeds even for an atlas without entries; judging it is left to unusable().
        ASSERT_TRUE(atlas.ok());
        const auto got = c.needs.unusable(*atlas.value(), kPicture, kDescription);
        // Must be fatal: past this line a result implies an expected value, which is dereferenced
        // below.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->file, c.expected->file);
            EXPECT_EQ(got->reason, c.expected->reason);
        }
    }
}
