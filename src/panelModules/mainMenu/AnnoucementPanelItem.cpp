/*
 * Lays out one announcement from top to bottom: the constructor places the title, then the text
 * that breakLines has split, and last fits the frame to the measured text.
 */
#include "panelModules/mainMenu/AnnoucementPanelItem.h"

#include <utility>

#include "engine/controls/Scale9Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/FitWidth.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

// Looks for the two characters backslash and n, not for a real line feed, which passes through
// unchanged. The text a\nb becomes two lines, each closed by a line feed; empty content gives a
// single line feed.
std::string AnnoucementPanelItem::breakLines(const std::string& content) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const auto at = content.find("\\n", start);
        out += content.substr(start, at == std::string::npos ? std::string::npos : at - start);
        out += '\n';
        if (at == std::string::npos) break;
        start = at + 2;
    }
    return out;
}

AnnoucementPanelItem::AnnoucementPanelItem(std::string title, std::string content)
    : _title(std::move(title)), _content(std::move(content)) {
    _frame = Scale9ImageFactory::getHeroListFrame(W, 100);
    addChild(_frame);
    _titleLab = std::make_shared<GameLab>(10, 10, _title, TextureManager::DEFAULT_FONT, 24, 0xFF0000);
    _titleLab->setHAlign("left");
    _titleLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    // Shortens the label to 480 px, 20 px clear of either side; title() still returns the full
    // text.
    cutToWidth(*_titleLab, W - 40);
    _titleLab->setPos(20, 20);
    addChild(_titleLab);
    _contentLab = std::make_shared<GameLab>(W - 40, 20, breakLines(_content), TextureManager::DEFAULT_FONT, 18, 0x723000,
                                            false, 4);
    _contentLab->setHAlign("left");
    _contentLab->setVAlign("top");
    _contentLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _contentLab->setPos(20, 60);
    addChild(_contentLab);
    // 80 is the 60 px above the text plus 20 below it: a text 120 px high gives a frame of 200.
    _frame->setHeight(_contentLab->height() + 80);
}

}  // namespace varnholt
