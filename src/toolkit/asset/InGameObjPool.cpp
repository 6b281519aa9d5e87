/*
 * Loads one atlas with its skeleton and makes images and clips from it. init() fills _atlas and
 * the shared skeleton factory together when the set has been read, and the factories here check
 * for the atlas before they touch it. createSkillMC builds on createInGameMovieClip, which leaves
 * the clock to the caller, whereas createMovieClip can put the clip on the stage's juggler itself.
 */
#include "toolkit/asset/InGameObjPool.h"

#include <charconv>
#include <cmath>

#include "engine/core/Trace.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/asset/detail/MovieClipRules.h"
#include "toolkit/asset/detail/SkeletonSetReader.h"

namespace varnholt {

namespace {

bool haveAtlas(const std::string& what) {
    if (InGameObjPool::atlas()) return true;
    engine::trace("InGameObjPool: atlas not found for " + what);
    return false;
}

// A pivot of an effect triple; non-numbers count as 0.
double pivotOf(const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Only the leading number counts: "12.5" gives 12.5 and "12px" gives 12, while "", "abc", " 5"
    // and "inf" give 0.
    if (ec != std::errc() || !std::isfinite(v)) return 0;
    return v;
}

}  // namespace

void InGameObjPool::init(std::function<void()> onComplete) {
    detail::readSkeletonSet({TEXTURE_PATH, ATLAS_PATH, SKELETON_PATH, false, true, SKELETON_NAME},
                            [onComplete = std::move(onComplete)](std::optional<detail::SkeletonSet> set) {
                                if (set) {
                                    // Copied before the pointer is moved into the factory below,
                                    // so that the pool and the factory share one atlas.
                                    _atlas = set->atlas;
                                    SkeletonLoader::factory.addSkeletonData(std::move(set->skeleton), SKELETON_NAME);
                                    SkeletonLoader::factory.addTextureAtlas(std::move(set->atlas), SKELETON_NAME);
                                }
                                if (onComplete) onComplete();
                            });
}

std::shared_ptr<engine::Image> InGameObjPool::createImage(const std::string& name) {
    if (!haveAtlas(name)) return nullptr;
    auto texture = _atlas->getTexture(name);
    // A missing picture is traced and gives null here, where Asset::createImageFromAtals throws.
    if (!texture) {
        engine::trace("InGameObjPool: picture " + name + " not found");
        return nullptr;
    }
    auto image = std::make_shared<engine::Image>(std::move(texture));
    image->setTouchable(false);
    return image;
}

std::shared_ptr<engine::MovieClip> InGameObjPool::createMovieClip(const std::string& prefix, double fps,
                                                                  bool touchable, bool addToClock, bool removeAtEnd) {
    if (!haveAtlas(prefix)) return nullptr;
    auto clip = detail::makeMovieClip(_atlas->getTextures(prefix), prefix, fps, touchable, "InGameObj");
    // Without frames there is no clip, and the steps below must not get a null one.
    if (!clip) return nullptr;
    if (addToClock) engine::Stage::juggler().add(clip);
    if (removeAtEnd) detail::removeAtEnd(clip);
    return clip;
}

std::shared_ptr<engine::MovieClip> InGameObjPool::createInGameMovieClip(const std::string& prefix, double fps,
                                                                        bool touchable, bool removeAtEnd, double lifeMs,
                                                                        std::function<void()> onEnd) {
    // This exit does not call onEnd, so a caller waiting for it must check the result for null.
    if (!haveAtlas(prefix)) return nullptr;
    auto clip = detail::makeMovieClip(_atlas->getTextures(prefix), prefix, fps, touchable, "InGameObj");
    detail::applyInGameRules(clip, removeAtEnd, lifeMs, std::move(onEnd));
    return clip;
}

std::shared_ptr<engine::MovieClip> InGameObjPool::createSkillMC(const std::vector<std::string>& res, bool touchable,
                                                                bool removeAtEnd, double lifeMs,
                                                                std::function<void()> onEnd) {
    // Entries after the third are ignored. As above, onEnd is not called on this exit.
    if (res.size() < 3 || res[0].empty()) {
        engine::trace("InGameObjPool: an effect needs a name and a pivot");
        return nullptr;
    }
    const std::string& name = res[0];
    // For the name "fire" the prefix is "fire/fire_view_".
    auto clip = createInGameMovieClip(name + "/" + name + "_view_", 25, touchable, removeAtEnd, lifeMs,
                                      std::move(onEnd));
    if (clip) {
        // The pivots are set only once a clip exists; text that is not a number leaves that pivot
        // at 0 and the clip is still returned.
        clip->setPivotX(pivotOf(res[1]));
        clip->setPivotY(pivotOf(res[2]));
    }
    return clip;
}

}  // namespace varnholt
