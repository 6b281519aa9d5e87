#pragma once
// One titled frame of the main-hero skill screen: a main-hero skill's name
// (in the colour of its quality) above a dotted line and its description
// below, or nothing while `mSkillID` is 0. An id without a skill row shows
// nothing (the table's lookup says so in the trace).
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;

class MSkillDescContainer : public engine::Sprite {
public:
    static constexpr int W = 520;
    static constexpr int H = 130;
    static constexpr double FRAME_Y = 34;

    explicit MSkillDescContainer(const std::string& title);

    // 0 clears the frame.
    void update(int mSkillID);
    void clear();

    // The skill shown, 0 while the frame is empty.
    int mSkillID = 0;

    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }

private:
    std::shared_ptr<GameLab> _titleLab, _nameLab, _descLab;
};

}  // namespace varnholt
