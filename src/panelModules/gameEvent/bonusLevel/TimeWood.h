#pragma once
// The wooden plate of the training level that tells when it opens: the
// caption "开启时间" over the server's time text.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;

class TimeWood : public engine::Sprite {
public:
    TimeWood();
    ~TimeWood() override;
    void updateTimeLab(const std::string& text);
    [[nodiscard]] const std::shared_ptr<GameLab>& timeLab() const { return _timeLab; }
    void dispose() override;

private:
    std::shared_ptr<GameLab> _timeLab;
};

}  // namespace varnholt
