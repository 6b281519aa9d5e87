#pragma once
// The busy spinner: a nearly transparent black cover of the stage's size that
// swallows every touch, with the spinning clip in the middle, on top of the top
// layer. Not counted: any hide ends it, and a show while it is up only updates
// it. One instance, built on the first show.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class MovieClip;
class Quad;
}  // namespace engine

namespace varnholt {

class LoadingSpinner : public engine::Sprite {
public:
    // Use the static show(); public only for make_shared.
    LoadingSpinner();
    ~LoadingSpinner() override;

    static void show(bool showSpinner = true, double alpha = 0.1);
    static void hide();
    // Between a show and a hide (on the top layer once the UI layers are up).
    [[nodiscard]] static bool isShown();
    // The one instance (null before the first show).
    [[nodiscard]] static const std::shared_ptr<LoadingSpinner>& instance();

    [[nodiscard]] const std::shared_ptr<engine::Quad>& cover() const { return _cover; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& clip() const { return _clip; }

private:
    void attachClip();
    std::shared_ptr<engine::Quad> _cover;
    std::shared_ptr<engine::MovieClip> _clip;
};

}  // namespace varnholt
