#pragma once
// The arena rank's level-up popup: "主公你的爵位升级至" and the new rank's name
// in the rank's colour, under the title plate "升级啦".
#include <memory>

#include "ui/detail/LevelUpPopupBase.h"

namespace varnholt {

class GameLab;

class PvpLvUpPopUp : public detail::LevelUpPopupBase {
public:
    PvpLvUpPopUp();
    [[nodiscard]] const std::shared_ptr<GameLab>& rankLab() const { return _rankLab; }

private:
    std::shared_ptr<GameLab> _rankLab;
};

}  // namespace varnholt
