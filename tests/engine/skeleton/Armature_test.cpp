/*
 * Builds an armature from the probe skeleton, plays its animations for chosen lengths of time and
 * checks bone poses, slot states and reported events. The fixture registers its listeners before a
 * test starts an animation, so what is reported from the first frame on lands in one log, in order
 * of arrival. Tests start an animation with gotoAndPlay, move time by hand with advanceTime or
 * run, then read the pose or the log. The last two tests use small descriptions of their own, for
 * extreme frame rates and missing pictures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/SkeletonParser.h"
#include "support/SkeletonProbe.h"
#include "support/TraceCapture.h"

using namespace engine;

namespace {

// The probe armature (10 frames per second: frame n lies at n / 10 s) and what
// it reported, as "label" for frame events, "!label" for actions, "complete".
class ArmatureTest : public ::testing::Test {
protected:
    // A fatal failure in here makes googletest skip the test body, so the tests use `armature`
    // without checking it again.
    void SetUp() override {
        auto data = SkeletonParser::parseXml(vtest::probeFile("skeleton.xml"));
        ASSERT_TRUE(data.ok()) << data.error();
        armature = Armature::create(std::make_shared<SkeletonData>(std::move(data.value())), "probe",
                                    vtest::probeAtlas());
        ASSERT_TRUE(armature);
        // The log grows over the whole test: a test that starts several animations has to clear
        // `heard` itself before it compares the next one.
        for (const char* type : {SkeletonEvent::FRAME_EVENT, SkeletonEvent::ACTION, SkeletonEvent::COMPLETE})
            armature->addEventListener(type, [this](Event& e) {
                auto& s = static_cast<SkeletonEvent&>(e);
                if (e.type() == SkeletonEvent::COMPLETE)
                    heard.push_back("complete");
                else
                    heard.push_back((e.type() == SkeletonEvent::ACTION ? "!" : "") + s.label());
                lastAnimation = s.animationName();
            });
    }

    // Advances in steps of `step` seconds until `seconds` have passed.
    void run(double seconds, double step = 0.05) {
        // The 1e-9 keeps rounding in the summed `t` from adding a tiny extra step, and the last
        // step is cut to fit: run(0.12) advances by 0.05, 0.05 and 0.02.
        for (double t = 0; t + 1e-9 < seconds; t += step) armature->advanceTime(std::min(step, seconds - t));
    }

    const Bone& bone(const std::string& name) { return *armature->getBone(name); }

    // Shared so that a listener can drop it in the middle of a step; after that, run() and bone()
    // have nothing to work on.
    std::shared_ptr<Armature> armature;
    std::vector<std::string> heard;
    std::string lastAnimation;
};

// Maps a point given in the bone's own space into the armature's space; with the defaults it gives
// the position of the bone's origin.
Point globalOf(const Bone& b, double x = 0, double y = 0) { return b.global.transform(x, y); }

}  // namespace

TEST_F(ArmatureTest, BonesTakeTheKeyedPoseAtChosenTimes) {
    // The expected values take the curve from the same table the animations use, so they state
    // where on the curve the pose lies, not what the curve looks like.
    const double easeIn = Transitions::getTransition("easeIn")(0.5);
    const double easeInOut = Transitions::getTransition("easeInOut")(0.5);
    struct Case {
        const char* name;
        const char* animation;
        double seconds;
        const char* bone;
        BoneTransform local;
    };
    // The times follow from the pass lengths: walk lasts 1 s, so 1.25 s is 0.25 s into the second
    // pass and gives x = 5 again; attack lasts 0.4 s, so 0.2 s is halfway along its curve.
    const Case cases[] = {
        {"walk, a quarter in", "walk", 0.25, "body", {5, -10, 0, 1, 1}},
        {"walk, halfway", "walk", 0.5, "body", {10, -10, 0, 1, 1}},
        {"walk, a quarter into its second pass", "walk", 1.25, "body", {5, -10, 0, 1, 1}},
        {"walk leaves the arm in its setup pose", "walk", 0.5, "arm", {5, 0, 0, 1, 1}},
        {"attack eases in", "attack", 0.2, "arm", {5, 0, 90 * easeIn, 1, 1}},
        {"attack holds its last pose", "attack", 3, "arm", {5, 0, 90, 1, 1}},
        {"rest eases in and out", "rest", 0.5, "body", {0, -10, 0, 1, 1 - 0.1 * easeInOut}},
        {"skill steps: before the key", "skill", 0.25, "body", {0, -10, 0, 1, 1}},
        {"skill steps: at the key", "skill", 0.3, "body", {0, -15, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fade-in of 0 shows the new pose at once; with a fade, the pose of the case before
        // would mix into this one.
        ASSERT_TRUE(armature->animation().gotoAndPlay(c.animation, 0));
        armature->advanceTime(c.seconds);
        const BoneTransform& got = bone(c.bone).local;
        EXPECT_NEAR(got.x, c.local.x, 1e-9);
        EXPECT_NEAR(got.y, c.local.y, 1e-9);
        EXPECT_NEAR(got.rotation, c.local.rotation, 1e-9);
        EXPECT_NEAR(got.scaleX, c.local.scaleX, 1e-9);
        EXPECT_NEAR(got.scaleY, c.local.scaleY, 1e-9);
    }
}

TEST_F(ArmatureTest, ChildBonesFollowTheirParentsIntoTheArmatureSpace) {
    armature->animation().gotoAndPlay("walk", 0);
    run(0.5);
    Point arm = globalOf(bone("arm"));
    EXPECT_NEAR(arm.x, 15, 1e-9);  // body at (10, -10), arm 5 further
    EXPECT_NEAR(arm.y, -10, 1e-9);

    // Attack leaves the body at its setup position, so the arm's origin is back at (0 + 5, -10 +
    // 0) = (5, -10), with nothing left of the walk's shift by 10.
    armature->animation().gotoAndPlay("attack", 0);
    armature->advanceTime(1);
    // The arm turned 90° clockwise: a point 8 px along it now lies 8 px below.
    Point tip = globalOf(bone("arm"), 8, 0);
    EXPECT_NEAR(tip.x, 5, 1e-9);
    EXPECT_NEAR(tip.y, -2, 1e-9);
    // The arm's picture turned with it.
    Point corner = armature->getSlot("arm")->matrix.transform(0, 0);
    // Unturned, the picture starts at (0, -2) from the arm's origin. With y pointing down, a
    // quarter turn clockwise takes (x, y) to (-y, x), here (2, 0), and (5, -10) plus that is (7,
    // -10).
    EXPECT_NEAR(corner.x, 7, 1e-9);
    EXPECT_NEAR(corner.y, -10, 1e-9);
}

TEST_F(ArmatureTest, SlotTimelinesStepVisibilityAndMoveAlpha) {
    armature->animation().gotoAndPlay("skill", 0);
    const Slot* head = armature->getSlot("head");
    // Checked before time moves: gotoAndPlay itself applies the first frame to the slots.
    EXPECT_FALSE(head->visible);
    armature->advanceTime(0.3);
    EXPECT_TRUE(head->visible);
    EXPECT_NEAR(head->alpha, 0.5, 1e-9);
    armature->advanceTime(0.15);
    // Now at 0.45 s, midway between frames 3 and 6: alpha is on its way between two keys, while
    // visibility flipped in one go at frame 3.
    EXPECT_NEAR(head->alpha, 0.75, 1e-9);
    EXPECT_TRUE(armature->getSlot("body")->visible);
}

TEST_F(ArmatureTest, AGivenDurationStretchesEachPass) {
    // The third argument is the length of one pass in seconds. At 2.0 the walk runs at half speed,
    // so 0.5 s is a quarter of the pass and x is 5, where its own length would give 10.
    armature->animation().gotoAndPlay("walk", 0, 2.0);
    run(0.5);
    EXPECT_NEAR(bone("body").local.x, 5, 1e-9);
    EXPECT_DOUBLE_EQ(armature->animation().passSeconds(), 2.0);
}

TEST_F(ArmatureTest, FadeInBlendsFromThePoseShownBefore) {
    armature->animation().gotoAndPlay("walk", 0);
    armature->advanceTime(0.5);
    ASSERT_NEAR(bone("body").local.x, 10, 1e-9);

    armature->animation().gotoAndPlay("attack", 0.2);
    EXPECT_NEAR(bone("body").local.x, 10, 1e-9);  // nothing jumps at the switch
    EXPECT_TRUE(armature->animation().isFading());
    // The new animation already plays while it fades in: 0.1 s is half of the 0.2 s fade but a
    // quarter of attack's 0.4 s pass, hence the curve at 0.25 below.
    armature->advanceTime(0.1);
    // Halfway through the fade: half the walk's pose, half the attack's.
    const double attackArm = 90 * Transitions::getTransition("easeIn")(0.25);
    // The old pose is held as it was at the switch: (10 + 0) / 2 = 5. Had the walk gone on, it
    // would stand at 12 by now and give 6.
    EXPECT_NEAR(bone("body").local.x, 5, 1e-9);
    EXPECT_NEAR(bone("arm").local.rotation, attackArm / 2, 1e-9);
    armature->advanceTime(0.1);
    EXPECT_FALSE(armature->animation().isFading());
    EXPECT_NEAR(bone("body").local.x, 0, 1e-9);
    EXPECT_NEAR(bone("arm").local.rotation, 90 * Transitions::getTransition("easeIn")(0.5), 1e-9);

    // A negative fade-in takes the animation's own (the walk's 0.2 s).
    armature->animation().gotoAndPlay("walk");
    EXPECT_TRUE(armature->animation().isFading());
    armature->advanceTime(0.1);
    // The walk does not turn the arm, so halfway through its fade half of the angle at which
    // attack was left remains.
    EXPECT_NEAR(bone("arm").local.rotation, 90 * Transitions::getTransition("easeIn")(0.5) / 2, 1e-9);
}

TEST_F(ArmatureTest, PlayCountsEndWithOneCompletion) {
    struct Case {
        const char* name;
        // -1 takes the count from the animation's data, 0 repeats without end.
        int playTimes;
        double completesAfter;  // < 0: never
    };
    // One pass of skill lasts 6 frames, 0.6 s, so two passes end at 1.2 s and three at 1.8 s.
    const Case cases[] = {
        {"its own two passes", -1, 1.2},
        {"one pass asked for", 1, 0.6},
        {"three passes asked for", 3, 1.8},
        {"without end", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        armature->animation().gotoAndPlay("skill", 0, -1, c.playTimes);
        const double until = c.completesAfter < 0 ? 10 : c.completesAfter;
        // Stops one step short of the expected end, to show that the completion does not come
        // early.
        run(until - 0.05, 0.05);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete"), 0);
        EXPECT_FALSE(armature->animation().isComplete());
        // Crosses the end and goes on for 2 s more, so that a completion reported again in later
        // steps would show in the count.
        run(0.05 + (c.completesAfter < 0 ? 0 : 2), 0.05);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete"), c.completesAfter < 0 ? 0 : 1);
        if (c.completesAfter >= 0) {
            EXPECT_TRUE(armature->animation().isComplete());
            EXPECT_FALSE(armature->animation().isPlaying());
            EXPECT_EQ(heard.back(), "complete");
            EXPECT_NEAR(bone("body").local.y, -15, 1e-9);  // the last pose stays
            EXPECT_EQ(lastAnimation, "skill");
        }
    }
}

TEST_F(ArmatureTest, LabelsArriveOncePerPassInFrameOrder) {
    armature->animation().gotoAndPlay("walk", 0);
    run(2, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"stepStart", "step", "stepStart", "step"}));

    // One step jumping over the frame of "step" (0.3 s → 0.7 s).
    heard.clear();
    armature->animation().gotoAndPlay("walk", 0);
    // Frame 0 counts as passed by the first step, which reports "stepStart"; the second step
    // starts beyond it and must not report it again.
    armature->advanceTime(0.3);
    armature->advanceTime(0.4);
    EXPECT_EQ(heard, (std::vector<std::string>{"stepStart", "step"}));

    // One step over whole passes reports each pass once.
    heard.clear();
    armature->animation().gotoAndPlay("walk", 0);
    armature->advanceTime(2.7);
    EXPECT_EQ(heard, (std::vector<std::string>{"stepStart", "step", "stepStart", "step", "stepStart", "step"}));
    // From 2.7 s to 2.9 s no labelled frame is crossed: "step" lay at 2.5 s and the next
    // "stepStart" comes at 3 s.
    armature->advanceTime(0.2);
    EXPECT_EQ(heard.size(), 6u);

    // Events and actions interleave by frame; the end comes last.
    heard.clear();
    armature->animation().gotoAndPlay("skill", 0);
    // One step far past the end at 1.2 s. "end" sits on frame 6, the very end of the pass, and is
    // still reported in both passes, before the second one's "skillHit" and before the completion.
    armature->advanceTime(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"skillHit", "!end", "skillHit", "!end", "complete"}));
    armature->advanceTime(5);
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(ArmatureTest, AListenerStartingAnotherAnimationDropsTheRestOfTheStep) {
    armature->addEventListener(SkeletonEvent::FRAME_EVENT, [this](Event& e) {
        if (static_cast<SkeletonEvent&>(e).label() == "step") armature->animation().gotoAndPlay("attack", 0);
    });
    armature->animation().gotoAndPlay("walk", 0);
    armature->advanceTime(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"stepStart", "step"}));
    EXPECT_EQ(armature->animation().lastAnimationName(), "attack");
    // "step" lies at 0.5 s of the 3 s step. The other 2.5 s are not handed on to attack, which
    // waits at its start for the next advance.
    EXPECT_DOUBLE_EQ(armature->animation().currentTime(), 0);
    armature->advanceTime(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"stepStart", "step", "hit", "complete"}));
}

TEST_F(ArmatureTest, AListenerMayDisposeTheArmature) {
    std::weak_ptr<Armature> weak = armature;
    armature->addEventListener(SkeletonEvent::FRAME_EVENT, [this](Event&) {
        armature->dispose();
        armature.reset();
    });
    weak.lock()->animation().gotoAndPlay("walk", 0);
    // The temporary from lock() lives until the end of the statement, so the armature outlasts its
    // own advanceTime although the listener drops the fixture's pointer. Right after the statement
    // nothing holds it, and `weak` has expired.
    weak.lock()->advanceTime(3);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(heard, (std::vector<std::string>{"stepStart"}));
}

TEST_F(ArmatureTest, StopHoldsWherePlayResumes) {
    armature->animation().gotoAndPlay("walk", 0);
    run(0.3);
    armature->animation().stop();
    EXPECT_FALSE(armature->animation().isPlaying());
    heard.clear();
    run(1);
    EXPECT_NEAR(bone("body").local.x, 6, 1e-9);
    EXPECT_TRUE(heard.empty());
    armature->animation().play();
    // Goes on from 0.3 s to 0.55 s: x = 20 * 0.55 = 11, and the way crosses "step" at 0.5 s but
    // not frame 0, so "stepStart" stays silent.
    run(0.25);
    EXPECT_NEAR(bone("body").local.x, 11, 1e-9);
    EXPECT_EQ(heard, (std::vector<std::string>{"step"}));
}

TEST_F(ArmatureTest, AnUnknownAnimationChangesNothing) {
    armature->animation().gotoAndPlay("walk", 0);
    vtest::TraceCapture traces;
    // A refused name leaves the running animation in place and is reported both by the return
    // value and in a trace line.
    EXPECT_FALSE(armature->animation().gotoAndPlay("fly"));
    EXPECT_TRUE(traces.contains("fly"));
    EXPECT_EQ(armature->animation().lastAnimationName(), "walk");
    EXPECT_EQ(armature->animation().animationNames(),
              (std::vector<std::string>{"rest", "walk", "attack", "skill"}));
}

TEST(Armature, AnEndlessPlayOfVeryShortPassesKeepsItsCountAndPlayhead) {
    // A frame rate far above any real one: a step spans more passes than an
    // int64 counts.
    auto data = SkeletonParser::parseXml(
        "<skeleton><armature name=\"a\" frameRate=\"1e30\"><bone name=\"b\"/>"
        "<animation name=\"m\" duration=\"1\" playTimes=\"0\"><event frame=\"0\" name=\"e\"/></animation>"
        "</armature></skeleton>");
    ASSERT_TRUE(data.ok()) << data.error();
    auto armature = Armature::create(std::make_shared<SkeletonData>(data.value()), "a", nullptr);
    ASSERT_TRUE(armature);
    int labels = 0;
    armature->addEventListener(SkeletonEvent::FRAME_EVENT, [&](Event&) { ++labels; });
    ASSERT_TRUE(armature->animation().gotoAndPlay("m"));
    // A pass lasts 1e-30 s, so 40 s span 4e31 passes, while an int64 ends near 9.2e18. Several
    // steps in a row check that count and playhead also hold up when they start from such a state.
    for (double step : {40.0, 40.0, 0.016, 1e6}) {
        labels = 0;
        armature->advanceTime(step);
        const Animation& a = armature->animation();
        EXPECT_TRUE(a.isPlaying());
        EXPECT_GE(a.passesDone(), Animation::MAX_PASSES_PER_STEP);
        EXPECT_GE(a.currentTime(), 0);
        // Near 40 s neighbouring doubles lie about 7e-15 apart, far wider than a pass, so the
        // playhead is easily rounded out of its range [0, passSeconds).
        EXPECT_LT(a.currentTime(), a.passSeconds());
        // The labels reported in one step are bounded, or this loop would not end in practical
        // time; the margin of 2 allows for passes begun or ended at the edges of the step.
        EXPECT_GE(labels, Animation::MAX_PASSES_PER_STEP);
        EXPECT_LE(labels, Animation::MAX_PASSES_PER_STEP + 2);
    }
}

TEST(Armature, APictureTheAtlasLacksLeavesItsSlotEmpty) {
    auto data = SkeletonParser::parseXml(
        "<skeleton><armature name=\"a\"><bone name=\"b\"/><slot name=\"s\" bone=\"b\" display=\"gone\"/>"
        "</armature></skeleton>");
    ASSERT_TRUE(data.ok());
    vtest::TraceCapture traces;
    auto shared = std::make_shared<SkeletonData>(data.value());
    auto armature = Armature::create(shared, "a", vtest::probeAtlas());
    ASSERT_TRUE(armature);
    // A missing picture is no reason to refuse the armature: the slot exists without an image, the
    // trace names the picture, and the display has no width. An unknown armature name, in
    // contrast, gives null.
    EXPECT_EQ(armature->getSlot("s")->image, nullptr);
    EXPECT_TRUE(traces.contains("gone"));
    EXPECT_EQ(armature->display()->getBounds(nullptr).width, 0);
    EXPECT_EQ(Armature::create(shared, "other", vtest::probeAtlas()), nullptr);
}
