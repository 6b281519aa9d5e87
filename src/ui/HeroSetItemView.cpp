/*
 * Turns a hero set and a line-up into a coloured text block. textOf builds the plain and the
 * coloured text from the same pieces, so both wrap alike. The constructor counts lines on the
 * plain text to size the label, puts the coloured text into it and sets the dotted line below.
 */
#include "ui/HeroSetItemView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/gameConst/HeroConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSetSDS.h"
#include "engine/display/QuadBatch.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr const char* kRed = "#c80000";
constexpr const char* kBrown = "#723000";

// Lines of the plain text at 18 points, spacing 3, wrapped at the width: one
// shared off-screen field measures it against a single line.
int countLines(const std::string& text, int width) {
    // Built once with the first caller's width, so each call sets its own width before measuring.
    static std::shared_ptr<GameLab> measure;
    if (!measure) {
        measure = std::make_shared<GameLab>(width, 20, "", TM::DEFAULT_FONT, 18, 0, false, 3);
        measure->setAutoSize(engine::TextFieldAutoSize::Vertical);
    }
    measure->setWidth(width);
    measure->setText("字");
    const double one = measure->height();
    measure->setText(text);
    const double all = measure->height();
    if (one <= 0) return 1;
    // Each line adds its height plus a gap of 3, except that the last has no gap; adding 3 evens
    // this out. With a single line of 21, three lines measure 69, and 72 / 24 gives 3.
    return std::max(1, static_cast<int>(std::lround((all + 3) / (one + 3))));
}
}  // namespace

HeroSetItemView::Text HeroSetItemView::textOf(int heroSetId, const std::vector<int>& workingHeroIds) {
    auto set = StaticData::getHeroSet(heroSetId);
    std::vector<int> ids;
    // An unknown set leaves the list and the name empty, and the text is still built.
    if (set)
        for (const auto& h : set->heros()) ids.push_back(std::atoi(h.c_str()));
    const std::string name = set ? set->name() : "";
    const std::string tail = "同时上阵时" + HeroConst::getHeroSetDesc(heroSetId);

    Text out;
    out.plain = name + "：";
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The separator belongs to the name before it and so takes that name's colour; the last
        // name has none.
        names.push_back(HeroConst::getHeroNameByID(ids[i]) + (i + 1 < ids.size() ? "，" : ""));
        out.plain += names.back();
    }
    out.plain += tail;

    // The table lookup decides whether the set is complete, while the loop below compares exact
    // ids. A member standing in for another can thus complete the set without matching there.
    const auto activeSets = StaticData::getHeroSetIDsByWorkingHeros(workingHeroIds);
    out.active = std::find(activeSets.begin(), activeSets.end(), heroSetId) != activeSets.end();
    if (out.active) {
        out.html = GameLab::color(out.plain, kRed);
    } else {
        out.html = GameLab::color(name + "：", kBrown);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const bool in = std::find(workingHeroIds.begin(), workingHeroIds.end(), ids[i]) != workingHeroIds.end();
            out.html += GameLab::color(names[i], in ? kRed : kBrown);
        }
        out.html += GameLab::color(tail, kBrown);
    }
    return out;
}

HeroSetItemView::HeroSetItemView(int heroSetId, int width, const std::vector<int>& workingHeroIds) {
    const auto text = textOf(heroSetId, workingHeroIds);
    _active = text.active;
    const std::string& plain = text.plain;
    const std::string& html = text.html;

    _lines = countLines(plain, width);
    // Allows 26 per line, so three lines make a label 78 high.
    _lab = std::make_shared<GameLab>(width, 26 * _lines, "", TM::DEFAULT_FONT, 18, 0, false, 4);
    _lab->setHAlign(engine::HAlign::LEFT);
    _lab->setHtmlText(html);
    addChild(_lab);
    auto line = TM::getHDottedLine(width, 0xAD8B66);
    line->setPos(0, _lab->height() + H_PADDING);
    addChild(line);
}

}  // namespace varnholt
