#pragma once
// A difficulty button of the timed-instance screen: a texture button with a
// centred 24-point glowing label. A chosen button shows the button's chosen
// look with no filter; the others are darkened (100 taken from red, green and
// blue, alpha unchanged).
#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/slComponent/GameBtn.h"

namespace varnholt {

class GameLab;

class DifficultyBtn : public GameBtn {
public:
    static constexpr double DARKEN = -100;

    DifficultyBtn(std::shared_ptr<engine::Texture> texture, const std::string& text, std::uint32_t color,
                  std::uint32_t glowColor);

    // The toolkit's chosen look, then the filter: none when chosen, the
    // darkening otherwise.
    void setSelected(bool selected);

    [[nodiscard]] const std::shared_ptr<GameLab>& lab() const { return _lab; }

private:
    std::shared_ptr<GameLab> _lab;
};

}  // namespace varnholt
