#pragma once
// A main-menu image button with a red reminder dot: the picture of the first
// atlas (the menu's art set) or of the main UI atlas, the dot "提示红点" of
// the main UI atlas centred 15 px right of the middle and 85 px above the
// bottom, hidden until showTip(true).
#include <memory>
#include <string>

#include "toolkit/slComponent/GameBtn.h"

namespace engine {
class Image;
}

namespace varnholt {

class MainMenuBtn : public GameBtn {
public:
    MainMenuBtn(const std::string& textureName, bool isNewArt);

    void showTip(bool show);
    [[nodiscard]] bool tipShown() const;
    [[nodiscard]] const std::shared_ptr<engine::Image>& tip() const { return _tip; }

private:
    std::shared_ptr<engine::Image> _tip;
};

}  // namespace varnholt
