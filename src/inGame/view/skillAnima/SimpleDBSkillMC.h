#pragma once
// A skeletal skill effect of the battle: a sprite holding the armature of that
// name (from the shared skeleton factory) on the battle skeleton clock, playing
// the animation of the same name. With removeAtEnd or stopAtEnd it plays once
// (`plays` passes when given): at its end it holds the last frame (stopAtEnd)
// and, with removeAtEnd, leaves its parent and is disposed; with neither it
// loops. Without such an armature it stays empty (and, with removeAtEnd,
// removes itself on the next turn).
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class Armature;
}

namespace varnholt {

class SimpleDBSkillMC : public engine::Sprite {
public:
    explicit SimpleDBSkillMC(const std::string& name, bool removeAtEnd = true, bool stopAtEnd = false,
                             int plays = -1);
    ~SimpleDBSkillMC() override;

    void play();
    void stop();
    void dispose() override;
    [[nodiscard]] const std::shared_ptr<engine::Armature>& armature() const { return _armature; }

private:
    void ended();

    std::string _name;
    bool _removeAtEnd;
    std::shared_ptr<engine::Armature> _armature;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
