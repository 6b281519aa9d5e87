#pragma once
// One announcement of the announcement popup: a 520-px frame with the title
// in red and the text below it in brown, as high as the text needs. The text
// breaks at every backslash-n, with a line break after each piece.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class Scale9Image;
}

namespace varnholt {

class GameLab;

class AnnoucementPanelItem : public engine::Sprite {
public:
    static constexpr int W = 520;

    AnnoucementPanelItem(std::string title, std::string content);

    // The content as the label shows it.
    [[nodiscard]] static std::string breakLines(const std::string& content);

    [[nodiscard]] const std::string& title() const { return _title; }
    [[nodiscard]] const std::string& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& contentLab() const { return _contentLab; }
    [[nodiscard]] const std::shared_ptr<engine::Scale9Image>& frame() const { return _frame; }

private:
    std::string _title, _content;
    std::shared_ptr<engine::Scale9Image> _frame;
    std::shared_ptr<GameLab> _titleLab, _contentLab;
};

}  // namespace varnholt
