#pragma once
// A nine-slice button with a label centred in the rectangle from (offsetX, 0)
// to (width, height - offsetY). The label does not move when pressed.
#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/slComponent/Scale9ImageBtn.h"

namespace varnholt {

class GameLab;

class LabBtn : public Scale9ImageBtn {
public:
    // The last flag changes nothing.
    LabBtn(std::string font, std::string text, int size, std::uint32_t colour, int width, int height,
           std::shared_ptr<engine::Scale9Textures> upTextures, std::shared_ptr<engine::Scale9Textures> downTextures,
           bool glow = true, int downWidth = 0, int downHeight = 0, std::uint32_t glowColour = 0, int offsetY = 0,
           int offsetX = 0, bool flag = false);
    ~LabBtn() override;

    void setContent(const std::string& text);
    [[nodiscard]] const std::shared_ptr<GameLab>& lab() const { return _lab; }

    void dispose() override;

private:
    std::shared_ptr<GameLab> _lab;
    int _offsetX, _offsetY;
};

}  // namespace varnholt
