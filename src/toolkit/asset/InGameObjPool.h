#pragma once
// The in-battle object atlas: what every battle draws over and over
// (projectiles, the HP bars of common monsters, hit effects, monster bullets,
// skill traps) and the skeleton of the common monsters, loaded once at start-up
// and kept for the whole run. The atlas is the pool's own: it is not in the
// asset registry, and the skeleton factory holds it (with the skeleton) under
// "inGameObj" for the monsters' armatures.
//
// The clip factories follow the rules of every frame clip of the game (see
// detail/MovieClipRules.h). While the atlas is missing (before init completes,
// or after a failed load) they give null with a trace line.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextureAtlas.h"

namespace varnholt {

class InGameObjPool {
public:
    // The name of the pool's set in the skeleton factory (skeleton and atlas).
    static constexpr const char* SKELETON_NAME = "inGameObj";
    static constexpr const char* TEXTURE_PATH = "res/sheet/InGameObj.atf";
    static constexpr const char* ATLAS_PATH = "res/sheet/InGameObj.xml";
    static constexpr const char* SKELETON_PATH = "res/sheet/skeleton.xml";

    InGameObjPool() = delete;

    // Loads the atlas and its skeleton; onComplete runs once, on a later turn,
    // also when a file cannot be read ("io error …"; the atlas and the set stay
    // missing then).
    static void init(std::function<void()> onComplete);

    // An untouchable image of the sub-texture; null when it is missing.
    [[nodiscard]] static std::shared_ptr<engine::Image> createImage(const std::string& name);

    // A clip of the frames beginning with the prefix, on the shared animation
    // clock when addToClock; removeAtEnd plays it once and removes it.
    static std::shared_ptr<engine::MovieClip> createMovieClip(const std::string& prefix, double fps = 24,
                                                              bool touchable = false, bool addToClock = true,
                                                              bool removeAtEnd = false);
    // The same on no clock (the caller adds it to the battle clock or a role
    // view's); removeAtEnd plays it once, removes it and then calls onEnd;
    // otherwise a positive lifeMs removes it after that much battle time.
    static std::shared_ptr<engine::MovieClip> createInGameMovieClip(const std::string& prefix, double fps = 24,
                                                                    bool touchable = false, bool removeAtEnd = false,
                                                                    double lifeMs = -1,
                                                                    std::function<void()> onEnd = {});
    // An effect triple of the data tables (name, pivot x, pivot y): the frames
    // name + "/" + name + "_view_" at 25 frames per second, pivoted as given.
    static std::shared_ptr<engine::MovieClip> createSkillMC(const std::vector<std::string>& res,
                                                            bool touchable = false, bool removeAtEnd = false,
                                                            double lifeMs = -1, std::function<void()> onEnd = {});

    // The pool's atlas; null until loaded.
    [[nodiscard]] static const std::shared_ptr<engine::TextureAtlas>& atlas() { return _atlas; }

private:
    static inline std::shared_ptr<engine::TextureAtlas> _atlas;
};

}  // namespace varnholt
