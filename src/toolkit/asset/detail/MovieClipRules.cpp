/*
 * Builds frame clips and sets how they remove themselves: at completion, after a span of battle
 * time, or not at all. applyInGameRules() chooses, and removal at the end wins over a life time.
 * Both removal callbacks hold the clip weakly and do nothing once it is gone.
 */
#include "toolkit/asset/detail/MovieClipRules.h"

#include "engine/core/Trace.h"
#include "inGame/GameFactory.h"

namespace varnholt::detail {

std::shared_ptr<engine::MovieClip> makeMovieClip(std::vector<std::shared_ptr<engine::Texture>> frames,
                                                 const std::string& prefix, double fps, bool touchable,
                                                 const std::string& source, const std::string& atlasKey) {
    if (frames.empty()) {
        // A clip without frames would show nothing and never complete.
        engine::trace("frames not found " + source + "  " + prefix);
        return nullptr;
    }
    auto clip = std::make_shared<engine::MovieClip>(std::move(frames), fps, atlasKey);
    clip->setPreFix(prefix);
    clip->setTouchable(touchable);
    return clip;
}

void removeAtEnd(const std::shared_ptr<engine::MovieClip>& clip, std::function<void()> onEnd) {
    if (!clip) return;
    clip->setLoop(false);
    // The listener needs its own handle to remove itself, but that is known only after
    // addEventListener() returns; the shared box is filled then.
    auto handle = std::make_shared<engine::ListenerHandle>();
    std::weak_ptr<engine::MovieClip> weak = clip;
    *handle = clip->addEventListener(engine::Event::COMPLETE, [weak, handle, onEnd = std::move(onEnd)](engine::Event&) {
        // This reference keeps the clip alive through its own removal, until onEnd has returned.
        auto c = weak.lock();
        if (!c) return;
        c->removeEventListener(*handle);
        c->stop();
        c->removeFromJuggler();
        c->removeFromParent(true);
        if (onEnd) onEnd();
    });
}

void applyInGameRules(const std::shared_ptr<engine::MovieClip>& clip, bool removeAtEndFlag, double lifeMs,
                      std::function<void()> onEnd) {
    if (!clip) return;
    if (removeAtEndFlag) return removeAtEnd(clip, std::move(onEnd));
    // A clip with no positive life time gets no removal here. onEnd belongs to the branch above
    // and is not called for a timed clip.
    if (lifeMs <= 0) return;
    auto battle = GameFactory::juggler;
    if (!battle) {
        engine::trace("no battle clock for the life time of " + clip->preFix());
        return;
    }
    std::weak_ptr<engine::MovieClip> weak = clip;
    // The clock keeps the callback, so a strong pointer back to the clock would form a cycle.
    std::weak_ptr<engine::Juggler> clock = battle;
    battle->delayCall(clip, [weak, clock] {
        auto c = weak.lock();
        if (!c) return;
        c->stop();
        c->removeFromParent(true);
        if (auto j = clock.lock()) j->remove(c);
    }, lifeMs / 1000);
}

}  // namespace varnholt::detail
