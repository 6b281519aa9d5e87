// The skeleton set: a skeleton description and the atlas description of its
// set, in one syntax (XML, or JSON when the skeleton description does not begin
// with "<"), read by SkeletonParser and TextureAtlas as the set reader does,
// registered in a SkeletonFactory; then every armature is built, each of its
// animations played with a few clock steps (one of them long enough to jump
// whole passes), and drawn by the headless renderer now and then.
//
// Input: the skeleton description, optionally followed by a line "--atlas--"
// and the atlas description (without it the set has no atlas: slots show
// nothing). A leading byte-order mark of the skeleton description is dropped,
// as the set reader drops it.
//
// What must hold, whatever the files say:
// - a refused description gives the reason and registers nothing; the exit hook
//   is never called;
// - what is read keeps the rules of the format (parents before children, slots
//   on bones of the armature, keyframes in order within the duration, labels
//   within it, names unique) and reads back equal from its JSON form;
// - a step of the clock reports a bounded number of labels, all of the animation
//   playing, its end at most once per play and only after the last pass; the
//   playhead stays within the pass and the pass count within the play count.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonParser.h"
#include "harness/FuzzEnv.h"
#include "support/HeadlessStage.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr std::string_view kAtlasMark = "\n--atlas--\n";
constexpr const char* kSet = "set";
// Bounds of the work per input: a description of 8 KiB can list many armatures
// and animations, and playing all of them would only repeat the same paths.
constexpr std::size_t kArmatures = 4;
constexpr std::size_t kAnimations = 6;
// Clock steps per animation, in seconds: frame-sized ones, a stand-still, and a
// long one that jumps whole passes.
constexpr double kSteps[] = {1.0 / 60, 0.05, 0, 0.3, 1.0 / 30, 40.0, 0.01};

// The texture the atlases cut: large enough for the in-battle object atlas;
// shared by every input (the atlases over it are never disposed).
std::shared_ptr<Texture> sharedTexture() {
    static auto texture = [] {
        Pixels px(1024, 1024);
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x)
                px.set(x, y, Color{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y), 255});
        return Texture::fromPixels(std::move(px));
    }();
    return texture;
}

json toJson(const BoneTransform& t, json out) {
    out["x"] = t.x;
    out["y"] = t.y;
    out["rotation"] = t.rotation;
    out["scaleX"] = t.scaleX;
    out["scaleY"] = t.scaleY;
    return out;
}

// The data in the JSON syntax, every field written out.
json toJson(const SkeletonData& data) {
    json root{{"name", data.name}, {"armature", json::array()}};
    for (const auto& a : data.armatures) {
        json arm{{"name", a.name}, {"frameRate", a.frameRate}, {"bone", json::array()}, {"slot", json::array()},
                 {"animation", json::array()}};
        for (const auto& b : a.bones) arm["bone"].push_back(toJson(b.transform, {{"name", b.name}, {"parent", b.parent}}));
        for (const auto& s : a.slots)
            arm["slot"].push_back({{"name", s.name}, {"bone", s.bone}, {"display", s.display}, {"x", s.x}, {"y", s.y},
                                   {"alpha", s.alpha}, {"visible", s.visible}});
        for (const auto& m : a.animations) {
            json anim{{"name", m.name}, {"duration", m.duration}, {"playTimes", m.playTimes},
                      {"fadeInTime", m.fadeInTime}, {"timeline", json::array()}, {"slotTimeline", json::array()},
                      {"event", json::array()}, {"action", json::array()}};
            for (const auto& line : m.timelines) {
                json frames = json::array();
                for (const auto& k : line.frames)
                    frames.push_back(toJson(k.offset, {{"frame", k.frame}, {"tween", k.ease.name}}));
                anim["timeline"].push_back({{"bone", line.bone}, {"frame", std::move(frames)}});
            }
            for (const auto& line : m.slotTimelines) {
                json frames = json::array();
                for (const auto& k : line.frames)
                    frames.push_back({{"frame", k.frame}, {"alpha", k.alpha}, {"visible", k.visible},
                                      {"tween", k.ease.name}});
                anim["slotTimeline"].push_back({{"slot", line.slot}, {"frame", std::move(frames)}});
            }
            for (const auto& l : m.events) anim["event"].push_back({{"frame", l.frame}, {"name", l.name}});
            for (const auto& l : m.actions) anim["action"].push_back({{"frame", l.frame}, {"name", l.name}});
            arm["animation"].push_back(std::move(anim));
        }
        root["armature"].push_back(std::move(arm));
    }
    return root;
}

void checkRules(const SkeletonData& data) {
    std::set<std::string> armatures;
    for (const auto& a : data.armatures) {
        FUZZ_CHECK(!a.name.empty() && armatures.insert(a.name).second);
        FUZZ_CHECK(std::isfinite(a.frameRate) && a.frameRate > 0);
        std::set<std::string> bones;
        for (const auto& b : a.bones) {
            FUZZ_CHECK(!b.name.empty());
            FUZZ_CHECK(b.parent.empty() || bones.contains(b.parent));
            FUZZ_CHECK(bones.insert(b.name).second);
        }
        std::set<std::string> slots;
        for (const auto& s : a.slots) {
            FUZZ_CHECK(!s.name.empty() && slots.insert(s.name).second);
            FUZZ_CHECK(bones.contains(s.bone));
        }
        std::set<std::string> animations;
        for (const auto& m : a.animations) {
            FUZZ_CHECK(!m.name.empty() && animations.insert(m.name).second);
            FUZZ_CHECK(m.duration >= 0 && m.playTimes >= 0 && m.fadeInTime >= 0);
            auto keys = [&](const auto& frames) {
                FUZZ_CHECK(!frames.empty());
                int previous = -1;
                for (const auto& k : frames) {
                    FUZZ_CHECK(k.frame > previous && k.frame <= m.duration);
                    previous = k.frame;
                }
            };
            for (const auto& line : m.timelines) {
                FUZZ_CHECK(bones.contains(line.bone));
                keys(line.frames);
            }
            for (const auto& line : m.slotTimelines) {
                FUZZ_CHECK(slots.contains(line.slot));
                keys(line.frames);
            }
            for (const auto* labels : {&m.events, &m.actions})
                for (std::size_t i = 0; i < labels->size(); ++i) {
                    FUZZ_CHECK((*labels)[i].frame >= 0 && (*labels)[i].frame <= m.duration);
                    FUZZ_CHECK(i == 0 || (*labels)[i - 1].frame <= (*labels)[i].frame);
                }
        }
    }
}

// The data written in the JSON syntax reads back to equal data. Texts that are
// not UTF-8 (an XML description may hold any bytes) have no JSON form.
void checkJsonForm(const SkeletonData& data) {
    const json doc = toJson(data);
    const std::string text = doc.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text != doc.dump(-1, ' ', false, json::error_handler_t::ignore)) return;
    auto back = SkeletonParser::parseJson(text);
    FUZZ_CHECK(back.ok());
    FUZZ_CHECK(back.value() == data);
}

struct Heard {
    std::vector<std::string> labels;  // "frameEvent:hit", "action:end"
    int completes = 0;
};

void play(vtest::HeadlessStage& stage, Armature& armature, const AnimationData& anim, int variant, Heard& heard) {
    // The animation's own values, then others the game asks for.
    const double fade = variant == 1 ? 0.05 : -1;
    const double seconds = variant == 2 ? 0.2 : -1;
    const int times = variant == 2 ? 2 : -1;
    FUZZ_CHECK(armature.animation().gotoAndPlay(anim.name, fade, seconds, times));
    const std::size_t labels = anim.events.size() + anim.actions.size();
    std::set<std::string> known;
    for (const auto& l : anim.events) known.insert(std::string(SkeletonEvent::FRAME_EVENT) + ":" + l.name);
    for (const auto& l : anim.actions) known.insert(std::string(SkeletonEvent::ACTION) + ":" + l.name);

    int step = 0;
    for (const double s : kSteps) {
        heard = {};
        const bool wasComplete = armature.animation().isComplete();
        armature.advanceTime(s);
        const Animation& a = armature.animation();
        // Labels once per pass, for the passes a step reports.
        FUZZ_CHECK(heard.labels.size() <= labels * std::size_t(Animation::MAX_PASSES_PER_STEP + 4));
        for (const auto& l : heard.labels) FUZZ_CHECK(known.contains(l));
        FUZZ_CHECK(heard.completes <= 1);
        FUZZ_CHECK(heard.completes == 0 || (!wasComplete && a.isComplete()));
        FUZZ_CHECK(a.isComplete() == (wasComplete || heard.completes == 1));
        if (a.playTimes() > 0) FUZZ_CHECK(a.passesDone() <= a.playTimes());
        FUZZ_CHECK(a.passesDone() >= 0);
        if (a.passSeconds() > 0) FUZZ_CHECK(a.currentTime() >= 0 && a.currentTime() <= a.passSeconds());
        if (step++ % 3 == 0) (void)stage.frame();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vtest::HeadlessStage stage(48, 48);
    vfuzz::FuzzInput input;

    std::string_view bytes = vfuzz::asText(data, size);
    std::string_view skeletonText = bytes, atlasText;
    bool hasAtlas = false;
    if (auto mark = bytes.find(kAtlasMark); mark != std::string_view::npos) {
        skeletonText = bytes.substr(0, mark);
        atlasText = bytes.substr(mark + kAtlasMark.size());
        hasAtlas = true;
    }
    if (skeletonText.starts_with("\xEF\xBB\xBF")) skeletonText.remove_prefix(3);
    const auto first = skeletonText.find_first_not_of(" \t\r\n");
    const bool useJson = first == std::string_view::npos || skeletonText[first] != '<';

    SkeletonFactory factory;
    if (hasAtlas) {
        auto atlas = useJson ? TextureAtlas::fromJson(sharedTexture(), atlasText)
                             : TextureAtlas::fromXml(sharedTexture(), atlasText);
        if (atlas) {
            FUZZ_CHECK(atlas.value()->texture() == sharedTexture());
            factory.addTextureAtlas(atlas.value(), kSet);
        } else {
            FUZZ_CHECK(atlas.error().starts_with("bad atlas description"));
        }
    }

    auto parsed = useJson ? SkeletonParser::parseJson(skeletonText) : SkeletonParser::parseXml(skeletonText);
    FUZZ_CHECK(vfuzz::FuzzInput::exits().empty());
    if (!parsed) {
        FUZZ_CHECK(parsed.error().starts_with("bad skeleton description: "));
        FUZZ_CHECK(factory.buildArmature("", kSet) == nullptr);
        return 0;
    }
    checkRules(parsed.value());
    checkJsonForm(parsed.value());

    factory.addSkeletonData(std::make_shared<SkeletonData>(std::move(parsed.value())), kSet);
    const auto skeleton = factory.getSkeletonData(kSet);
    FUZZ_CHECK(skeleton != nullptr);
    FUZZ_CHECK(factory.buildArmature("", "no such set") == nullptr);

    Heard heard;
    for (std::size_t i = 0; i < skeleton->armatures.size() && i < kArmatures; ++i) {
        const ArmatureData& armatureData = skeleton->armatures[i];
        auto armature = factory.buildArmature(armatureData.name, kSet);
        FUZZ_CHECK(armature != nullptr && armature->name() == armatureData.name);
        FUZZ_CHECK(armature->bones().size() == armatureData.bones.size());
        FUZZ_CHECK(armature->display()->slots().size() == armatureData.slots.size());
        armature->addEventListener(SkeletonEvent::FRAME_EVENT, [&heard](Event& e) {
            heard.labels.push_back(std::string(SkeletonEvent::FRAME_EVENT) + ":" + static_cast<SkeletonEvent&>(e).label());
        });
        armature->addEventListener(SkeletonEvent::ACTION, [&heard](Event& e) {
            heard.labels.push_back(std::string(SkeletonEvent::ACTION) + ":" + static_cast<SkeletonEvent&>(e).label());
        });
        armature->addEventListener(SkeletonEvent::COMPLETE, [&heard](Event&) { ++heard.completes; });
        armature->display()->setX(24);
        armature->display()->setY(40);
        stage.stage().addChild(armature->display());
        (void)armature->display()->getBounds(&stage.stage());
        (void)armature->display()->hitTest({0, 0});

        const auto& animations = armatureData.animations;
        for (std::size_t m = 0; m < animations.size() && m < kAnimations; ++m)
            play(stage, *armature, animations[m], int((i + m) % 3), heard);
        const std::string unknown = "\x01no such animation";
        FUZZ_CHECK(armature->animation().gotoAndPlay(unknown) == (armatureData.getAnimation(unknown) != nullptr));

        armature->dispose();
        FUZZ_CHECK(armature->disposed() && armature->display()->parent() == nullptr);
    }
    stage.stage().removeChildren();
    factory.clear(false);
    return 0;
}
