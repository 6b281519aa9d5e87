/*
 * Builds a complete row from one fight record in the constructor, so another record needs another
 * row. The record's type and result choose an HTML sentence, and a promotion adds two more labels
 * to its right. Each of these is placed by the measured width of the one before, so they have to
 * be created from left to right.
 */
#include "panelModules/pvpInfo/record/PvpRecordItemView.h"

#include <string>

#include "data/gameConst/PVPConst.h"
#include "data/info/detail/RecordFields.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr std::uint32_t kBase = 0x63381E;
const std::string kGreen = "#11b300";
const std::string kRed = "#b30000";
constexpr int kSentenceSize = 21;
constexpr double kSentenceX = 50;

// The width of 10 is only a starting value. Horizontal auto-size fits the label to its text, and
// the constructor relies on that width to place the next label.
std::shared_ptr<GameLab> sentence(const std::string& html) {
    auto lab = std::make_shared<GameLab>(10, 30, "", TM::DEFAULT_FONT, kSentenceSize, kBase);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setAutoSize(engine::TextFieldAutoSize::Horizontal);
    lab->setHtmlText(html);
    return lab;
}

}  // namespace

PvpRecordItemView::PvpRecordItemView(const nlohmann::json& record) {
    using detail::recordInt;
    using detail::recordText;
    _timeLab = std::make_shared<GameLab>(300, 22, recordText(record, "time"), TM::DEFAULT_FONT, 18, kBase);
    _timeLab->setHAlign(engine::HAlign::LEFT);
    _timeLab->setPos(8, 2);
    addChild(_timeLab);

    const int type = recordInt(record, "type");
    const bool won = recordInt(record, "result") == 1;
    // The name goes into HTML text, so it is escaped first; otherwise a name such as "<b>" would
    // be read as markup.
    const std::string name = GameLab::escape(recordText(record, "cName"));
    std::string html;
    int promoted = 0;
    if (type == 1) {
        const std::string& colour = won ? kGreen : kRed;
        html = "你挑战了" + GameLab::color(name, colour) + (won ? "，大获全胜！功勋提升" : "，不幸失败！功勋提升") +
               GameLab::color(std::to_string(recordInt(record, "pvpExp")), colour);
        // Set only in the branch that also fills html, so a promotion implies that _sentenceLab
        // exists when the code below reads its position. A level of 0 means no promotion and
        // closes the sentence here.
        promoted = recordInt(record, "pvpLv");
        html += promoted != 0 ? "，爵位晋升为" : "，爵位不变。";
    } else if (won) {
        html = "几经激战，" + GameLab::color(name, kRed) + "挑战你失败了。你威名远扬并获得铜钱" +
               GameLab::color(std::to_string(recordInt(record, "money")), kGreen) + "作为奖赏！";
    }
    // A lost defence has no sentence: its row shows the time alone.
    if (!html.empty()) {
        _sentenceLab = sentence(html);
        _sentenceLab->setPos(kSentenceX, (H - _sentenceLab->height()) / 2);
        addChild(_sentenceLab);
    }
    if (promoted != 0) {
        const auto row = StaticData::getPvpExp(promoted);
        // A level without a table row gives an empty title, and the closing mark still follows.
        _promotionLab = PVPConst::createLvNameLab(kSentenceSize, row ? row->name() : "");
        // A sentence 400 px wide puts the title at 50 + 400 = 450, and a title 60 px wide then
        // puts the mark at 510.
        _promotionLab->setPos(_sentenceLab->x() + _sentenceLab->width(), (H - _promotionLab->height()) / 2);
        addChild(_promotionLab);
        _exclaimLab = sentence("！");
        _exclaimLab->setPos(_promotionLab->x() + _promotionLab->width(), _sentenceLab->y());
        addChild(_exclaimLab);
    }

    auto line = TM::getHTwoLine(W);
    line->setPos(0, H - 4);
    addChild(line);
}

}  // namespace varnholt
