/*
 * Checks that the XML and JSON readers give equal data for one skeleton, and that a broken
 * description comes back as an error with a reason, not as half-read data. The probe files cover
 * the good case; short inline texts, each with one thing wrong, cover the refusals. An unknown
 * curve name is the milder case: it is traced and replaced. The last test holds the two atlas
 * readers to the same agreement.
 */
#include <gtest/gtest.h>

#include "engine/display/TextureAtlas.h"
#include "engine/skeleton/SkeletonParser.h"
#include "support/SkeletonProbe.h"
#include "support/TraceCapture.h"

using namespace engine;

TEST(SkeletonParser, OneSetInXmlAndInJsonReadsToEqualData) {
    auto xml = SkeletonParser::parseXml(vtest::probeFile("skeleton.xml"));
    auto json = SkeletonParser::parseJson(vtest::probeFile("skeleton.json"));
    ASSERT_TRUE(xml.ok()) << xml.error();
    ASSERT_TRUE(json.ok()) << json.error();
    // Compares the whole trees, so the checks below need to look at one of them and still hold for
    // both formats.
    EXPECT_EQ(xml.value(), json.value());

    // What both read, with the defaults filled in.
    const SkeletonData& data = xml.value();
    EXPECT_EQ(data.name, "probe");
    const ArmatureData* probe = data.getArmature("probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->frameRate, 10);
    // Fatal, because the lines below index up to bones[2]; the null checks on the pointers are
    // fatal for the same reason.
    ASSERT_EQ(probe->bones.size(), 3u);
    EXPECT_EQ(probe->bones[2].parent, "body");
    EXPECT_EQ(probe->bones[2].transform, (BoneTransform{5, 0, 0, 1, 1}));
    EXPECT_EQ(probe->slots[1].display, "probe/arm");
    // Animations keep the order in which the description lists them.
    EXPECT_EQ(probe->animations.front().name, "rest");

    const AnimationData* attack = probe->getAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->playTimes, 1);
    EXPECT_EQ(attack->fadeInTime, 0);
    // Frames hold the curve itself, looked up while parsing, so playing needs no search by name.
    EXPECT_EQ(attack->timelines[0].frames[0].ease.curve, Transitions::getTransition("easeIn"));
    EXPECT_EQ(attack->timelines[0].frames[1].ease.name, "linear");

    const AnimationData* skill = probe->getAnimation("skill");
    ASSERT_NE(skill, nullptr);
    // Null is a valid value here and means that the pose holds until the next key. Code that calls
    // a curve has to check for it first.
    EXPECT_EQ(skill->timelines[0].frames[0].ease.curve, nullptr);  // "none" steps
    EXPECT_FALSE(skill->slotTimelines[0].frames[0].visible);
    // Labels are stored by frame number, not by time: frame 3 at 10 frames per second is reported
    // at 0.3 s.
    EXPECT_EQ(skill->events, (std::vector<FrameLabel>{{3, "skillHit"}}));
    // The pass is 6 frames long, so a label may sit exactly on the duration.
    EXPECT_EQ(skill->actions, (std::vector<FrameLabel>{{6, "end"}}));
}

TEST(SkeletonParser, RefusesABrokenDescriptionWithTheReason) {
    // Wraps a fragment in an otherwise valid document, so that the fragment is the one thing a
    // refusal can be about.
    auto xml = [](const std::string& armature) {
        return "<skeleton name=\"s\"><armature name=\"a\">" + armature + "</armature></skeleton>";
    };
    struct Case {
        const char* name;
        bool json;
        std::string text;
        // A part of the expected message; the rest may name the element at fault and change
        // freely.
        const char* reason;
    };
    // Some cases mark the edge of a rule. "1O" ends in a letter, so reading the leading 1 and
    // stopping there is not enough. Two keys on frame 2 are refused, so frame numbers have to rise
    // strictly. A parent has to be listed before its child, even if it follows later. "5" in
    // quotes is a number as an XML attribute but not in JSON, which has numbers of its own.
    const Case cases[] = {
        {"not XML", false, "<skeleton", "bad skeleton description"},
        {"no skeleton element", false, "<atlas/>", "no skeleton element"},
        {"not JSON", true, "{", "not JSON"},
        {"JSON array", true, "[]", "not a JSON object"},
        {"number with a letter", false, xml("<bone name=\"b\" x=\"1O\"/>"), "\"x\" is not a number"},
        {"parent listed after", false, xml("<bone name=\"c\" parent=\"b\"/><bone name=\"b\"/>"),
         "names no bone defined before it"},
        {"bone twice", false, xml("<bone name=\"b\"/><bone name=\"b\"/>"), "is used twice"},
        {"slot of no bone", false, xml("<slot name=\"s\" bone=\"x\"/>"), "names no bone"},
        {"armature without name", false, "<skeleton><armature/></skeleton>", "\"name\" is missing"},
        {"two armatures of one name", false,
         "<skeleton><armature name=\"a\"/><armature name=\"a\"/></skeleton>", "two armatures"},
        {"no duration", false, xml("<animation name=\"m\"/>"), "\"duration\" is missing"},
        {"fractional duration", false, xml("<animation name=\"m\" duration=\"2.5\"/>"), "whole number"},
        {"negative play count", false, xml("<animation name=\"m\" duration=\"2\" playTimes=\"-1\"/>"),
         "whole number of 0 or more"},
        {"keyframe beyond the end", false,
         xml("<bone name=\"b\"/><animation name=\"m\" duration=\"4\"><timeline bone=\"b\">"
             "<frame frame=\"5\"/></timeline></animation>"),
         "beyond the animation's duration"},
        {"keyframes out of order", false,
         xml("<bone name=\"b\"/><animation name=\"m\" duration=\"4\"><timeline bone=\"b\">"
             "<frame frame=\"2\"/><frame frame=\"2\"/></timeline></animation>"),
         "does not follow"},
        {"timeline of no bone", false,
         xml("<animation name=\"m\" duration=\"4\"><timeline bone=\"z\"><frame frame=\"0\"/></timeline></animation>"),
         "names no bone"},
        {"event without name", false, xml("<animation name=\"m\" duration=\"4\"><event frame=\"1\"/></animation>"),
         "\"name\" is missing"},
        {"bad flag", false, xml("<bone name=\"b\"/><slot name=\"s\" bone=\"b\" visible=\"yes\"/>"), "not 0, 1"},
        {"frame rate 0", false, "<skeleton><armature name=\"a\" frameRate=\"0\"/></skeleton>", "not above 0"},
        {"JSON list not an array", true, R"({"armature": {"name": "a"}})", "not a list of objects"},
        {"JSON number as text", true, R"({"armature": [{"name": "a", "bone": [{"name": "b", "x": "5"}]}]})",
         "\"x\" is not a number"},
        {"JSON name not text", true, R"({"armature": [{"name": 5}]})", "\"name\" is not a text"},
        {"JSON nested too deeply", true, R"({"name": "s", "x": )" + std::string(64, '[') + std::string(64, ']') + "}",
         "nested too deeply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = c.json ? SkeletonParser::parseJson(c.text) : SkeletonParser::parseXml(c.text);
        // Fatal, since error() is read next; a text that is wrongly accepted therefore ends the
        // test, and the cases after it do not run.
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find(c.reason), std::string::npos) << parsed.error();
    }
}

TEST(SkeletonParser, AnUnknownCurveMovesLinearlyWithATraceLine) {
    vtest::TraceCapture traces;
    auto parsed = SkeletonParser::parseXml(
        "<skeleton><armature name=\"a\"><bone name=\"b\"/><animation name=\"m\" duration=\"2\">"
        "<timeline bone=\"b\"><frame frame=\"0\" tween=\"wobble\"/></timeline></animation></armature></skeleton>");
    // A misspelt curve costs the easing, not the whole skeleton: parsing succeeds, and the trace
    // line is what tells of the mistake.
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed->armatures[0].animations[0].timelines[0].frames[0].ease.curve,
              Transitions::getTransition("linear"));
    EXPECT_TRUE(traces.contains("wobble"));
}

TEST(TextureAtlas, JsonDescriptionGivesTheSameRegionsAsXml) {
    // Both atlases cut their regions from one texture, so a difference can come from the
    // descriptions alone.
    auto texture = Texture::fromPixels(vtest::probePixels());
    auto xml = TextureAtlas::fromXml(texture, vtest::probeFile("texture.xml"));
    auto json = TextureAtlas::fromJson(texture, vtest::probeFile("texture.json"));
    ASSERT_TRUE(xml.ok()) << xml.error();
    ASSERT_TRUE(json.ok()) << json.error();
    // The names are compared first because the loop walks the XML names and would not notice a
    // region found in the JSON alone.
    EXPECT_EQ(json.value()->getNames(), xml.value()->getNames());
    for (const auto& name : xml.value()->getNames())
        EXPECT_EQ(json.value()->getTexture(name)->region(), xml.value()->getTexture(name)->region()) << name;

    // Among the refused texts are a list in place of an object, an object without "SubTexture", a
    // region without a name and one whose width is the text "4" where a number is needed.
    for (const char* bad : {"", "[]", R"({"name": "x"})", R"({"SubTexture": [{"x": 0}]})",
                            R"({"SubTexture": [{"name": "a", "x": 0, "y": 0, "width": "4", "height": 4}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TextureAtlas::fromJson(texture, bad).ok());
    }
}
