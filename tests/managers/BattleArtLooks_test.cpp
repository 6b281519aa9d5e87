// Two rules of the generated battle art, held over the manifests and the
// pictures the build wrote:
// - what a skill lays on the field (on cells, on rows, across the whole field)
//   is see-through, so the fight under it stays visible: no frame of such a
//   clip hides more than a bounded share of a cell of the field;
// - a picture that may be drawn mirrored carries no writing, since writing
//   would read backwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Manifest.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "picture/Sections.h"
#include "support/ArtManifest.h"
#include "support/HeadlessStage.h"
#include "TestPaths.h"
#include "toolkit/asset/Asset.h"

using namespace varnholt;
namespace fs = std::filesystem;

namespace {

// What a frame hides of the field under it: the largest mean alpha over a
// cell-sized square (70 × 70 px, the frame itself when smaller), so that an
// opaque ball in a wide clip counts as much as an opaque disc filling its box.
double hiddenShare(const engine::Pixels& px) {
    if (px.empty()) return 0;
    const int w = px.width, h = px.height;
    const int sw = std::min(w, 70), sh = std::min(h, 70);
    // Summed alpha over the rectangle from the origin to (x, y), exclusive.
    std::vector<double> sum(std::size_t(w + 1) * (h + 1), 0);
    const auto at = [&](int x, int y) -> double& { return sum[std::size_t(y) * (w + 1) + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) at(x + 1, y + 1) = px.at(x, y)[3] / 255.0 + at(x, y + 1) + at(x + 1, y) - at(x, y);
    double most = 0;
    for (int y = 0; y + sh <= h; ++y)
        for (int x = 0; x + sw <= w; ++x)
            most = std::max(most, at(x + sw, y + sh) - at(x, y + sh) - at(x + sw, y) + at(x, y));
    return most / (double(sw) * sh);
}

// No cell of the field may be hidden by more than this in any frame of a
// clip laid on the field; an opaque disc filling the cell hides about 0.78.
constexpr double kFieldClipShare = 0.4;

const assetgen::Section* atlasOf(const std::string& key) {
    for (const auto& s : vtest::ArtManifest::get().sections())
        if (s.atlas && s.path == key) return &s;
    return nullptr;
}

// Whether the look draws writing: a label on a shape that sets one.
bool hasWriting(const assetgen::Look& look) {
    if (look.label.empty()) return false;
    if (look.shape == "outline" || look.shape == "arrow" || look.shape == "crossbow") return false;
    return look.shape != "bar" || look.height >= 16;
}

class BattleArtLooks : public testing::Test {
protected:
    void SetUp() override {
        Asset::disposeAll();
        for (const char* table : {"skill", "hero"}) StaticDataLoader(StaticData::getDataPath(table)).run();
    }
    void TearDown() override { Asset::disposeAll(); }

    // The atlas registered under its key, loaded once; the loader has ended
    // when its completion has run.
    void load(const std::string& key) {
        if (Asset::getAtlas(key)) return;
        const std::string xml = key.substr(0, key.size() - 4) + ".xml";
        bool done = false;
        Asset::addAtlasByPath(key, key, xml, [&done] { done = true; });
        for (int i = 0; i < 20 && !done; ++i) _view.runtime().step();
        ASSERT_TRUE(done) << key;
        _view.runtime().step();
    }

    vtest::HeadlessStage _view{64, 64, 0};
};

struct FieldClip {
    std::string atlas;
    std::string prefix;  // the frames' names begin with it; empty: every picture of the atlas
    std::string why;     // the skill row and field that lays it
};

// Everything a skill row lays on the field, as the casts look it up: the
// show, the backdrop and the bullet (a trap's fire, a strike's clip on its
// cell, a row's clip, a full-screen strike, a special animation's pictures),
// from the skill sheet of that name, from the skeleton set of that name for
// a skeletal row, and from the in-battle object atlas where the row's fire
// is drawn from there. (The cast clip plays on the caster and the hit clip
// on its target: those are part of the role's figure.)
std::vector<FieldClip> fieldClips() {
    std::vector<FieldClip> out;
    for (const auto& [id, row] : StaticData::getMapByKey("skill")) {
        const auto skill = StaticData::getSkill(id);
        const struct {
            const char* field;
            std::vector<std::string> res;
            bool sheetOnly;
        } named[] = {{"resShow", skill->resShow(), false},
                     {"resBG", skill->resBG(), false},
                     {"resBullet", skill->resBullet(), true}};
        for (const auto& n : named) {
            if (n.res.empty() || n.res[0].empty()) continue;
            const std::string& name = n.res[0];
            const std::string why = std::to_string(id) + " " + n.field + " " + name;
            if (skill->useSkeleton() && !n.sheetOnly) {
                out.push_back({"res/sheet/skill/" + name + "/texture.atf", "", why});
                continue;
            }
            if (skill->showsFromBattleAtlas() && std::string(n.field) == "resShow") {
                out.push_back({"res/sheet/InGameObj.atf", name + "/" + name + "_view_", why});
                continue;
            }
            out.push_back({"res/sheet/skill/" + name + ".atf", name + "_view_", why});
        }
    }
    return out;
}

TEST_F(BattleArtLooks, EveryClipASkillLaysOnTheFieldIsSeeThrough) {
    std::set<std::pair<std::string, std::string>> seen;
    int measured = 0;
    for (const auto& clip : fieldClips()) {
        if (!seen.insert({clip.atlas, clip.prefix}).second) continue;
        SCOPED_TRACE(clip.why);
        const auto* section = atlasOf(clip.atlas);
        ASSERT_TRUE(section) << clip.atlas << " is in no manifest";
        load(clip.atlas);
        int frames = 0;
        for (const auto& p : section->pictures) {
            if (p.name.rfind(clip.prefix, 0) != 0) continue;
            ++frames;
            const auto texture = TextureManager::getTexture(clip.atlas, p.name);
            ASSERT_TRUE(texture) << p.name;
            const double share = hiddenShare(texture->framePixels());
            EXPECT_LE(share, kFieldClipShare) << p.name << " (" << p.where << ") hides " << share << " of a cell";
        }
        EXPECT_GT(frames, 0) << "no picture of " << clip.atlas << " begins with " << clip.prefix;
        ++measured;
    }
    // The traps, the strikes on cells, the rows and the whole-field casts of
    // the shipped rows are all among them.
    EXPECT_GT(measured, 40);
}

// The mirrored pictures: a hero's large portrait and the banner's plate (the
// enemy side's skill banner mirrors its content, a right-hand dialogue its
// portrait), the skill sheets and skill skeleton sets (an enemy's cast
// mirrors them), the roles' own sheets and skeleton sets (drawn facing either
// way), and the parts of every skeletal body.
TEST_F(BattleArtLooks, NoPictureThatMayBeDrawnMirroredCarriesWriting) {
    std::set<std::string> bodies;
    for (const auto& e : fs::directory_iterator(VARNHOLT_TEST_MANIFESTS)) {
        if (e.path().extension() != ".txt") continue;
        const auto manifest = assetgen::readManifest(e.path());
        ASSERT_TRUE(manifest) << e.path();
        if (manifest->kind != "skeletons") continue;
        for (const auto& entry : manifest->entries)
            if (entry.kind == "monster") bodies.insert(entry.text("name", ""));
    }
    EXPECT_GT(bodies.size(), 20u);

    std::set<std::string> portraits;
    for (const auto& [id, row] : StaticData::getMapByKey("hero"))
        portraits.insert(fs::path(StaticData::getHeroAvatarPath(id)).filename().replace_extension().string());

    const auto mirrored = [&](const assetgen::Section& s, const assetgen::Picture& p) {
        if (!s.atlas) return s.path == "res/icon/avatar" && portraits.count(fs::path(p.name).replace_extension().string());
        if (s.path.rfind("res/sheet/skill/", 0) == 0 || s.path.rfind("res/sheet/character/", 0) == 0) return true;
        if (s.path == "res/sheet/inGame.atf" && p.name == "BOSS技能底图") return true;
        const auto slash = p.name.find('/');
        return slash != std::string::npos && bodies.count(p.name.substr(0, slash)) > 0;
    };
    int checked = 0;
    for (const auto& s : vtest::ArtManifest::get().sections())
        for (const auto& p : s.pictures) {
            if (!mirrored(s, p)) continue;
            ++checked;
            EXPECT_FALSE(hasWriting(p.look)) << s.path << " " << p.name << " (" << p.where << ") reads \""
                                             << p.look.label << "\"";
        }
    EXPECT_GT(checked, 500);
}

}  // namespace
