#pragma once
// A tab of the tabbed screens' top row: a left tab in the default font, whose
// reminder dot sits nearer the top edge.
#include "ui/LeftIndexLabBtn.h"

namespace varnholt {

class TopIndexLabBtn : public LeftIndexLabBtn {
public:
    TopIndexLabBtn(std::string text, int size, std::uint32_t colour, int width, int height,
                   std::shared_ptr<engine::Scale9Textures> upTextures,
                   std::shared_ptr<engine::Scale9Textures> downTextures, bool glow = true, int downWidth = 0,
                   int downHeight = 0, std::uint32_t glowColour = 0, int offsetY = 0, int offsetX = 0,
                   bool flag = false);

    void showTip(bool show) override;
};

}  // namespace varnholt
