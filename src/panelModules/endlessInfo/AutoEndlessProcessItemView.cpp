/*
 * Shows one floor of an automatic run as a line of text that changes in place. A pending row
 * animates its dots through a chain of one-shot delayed calls, playDots() and nextDots() each
 * leading to the other, until updateData() or dispose() kills the chain. updateData() then
 * replaces the text with the floor and the rewards that getHtmlTxt() formats; that formatter is
 * static, so a merged summary can go through it too.
 */
#include "panelModules/endlessInfo/AutoEndlessProcessItemView.h"

#include <nlohmann/json.hpp>

#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "data/staticData/sds/SupportItemSDS.h"
#include "engine/animation/ValueTween.h"
#include "engine/display/QuadBatch.h"
#include "inGame/ui/EndlessWinPanel.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/utils/StringUtils.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

std::string black(const std::string& text) { return GameLab::color(text, "#000000"); }

template <class Row>
std::string nameOf(const std::shared_ptr<const Row>& row) {
    // A missing row or a row without a name gives an empty text, so the amount is shown alone.
    return row && row->name() ? *row->name() : "";
}

}  // namespace

AutoEndlessProcessItemView::AutoEndlessProcessItemView(bool finished) : _finished(finished) {
    auto line = TM::getHDottedLine(W);
    line->setY(H - 2);
    line->setTouchable(false);
    addChild(line);
    _lab = std::make_shared<GameLab>(540, 24, finished ? FINISHED : PENDING + ".", TM::DEFAULT_FONT, 16,
                                     GameLab::COLOR_BLACK);
    _lab->setHAlign(engine::HAlign::LEFT);
    _lab->setTouchable(false);
    _lab->setPos(10, 10);
    addChild(_lab);
}

AutoEndlessProcessItemView::~AutoEndlessProcessItemView() = default;

void AutoEndlessProcessItemView::playDots() {
    if (_finished) return;
    // shared_from_this() needs a shared_ptr owner, which is why the constructor cannot start the
    // dots itself.
    auto self = std::static_pointer_cast<AutoEndlessProcessItemView>(shared_from_this());
    engine::ValueTween::delayedCall(self, DOT_SECONDS, [this] { nextDots(); });
}

void AutoEndlessProcessItemView::nextDots() {
    // Cycles 1, 2, 3, 1: from 3 it gives 3 % 3 + 1 = 1.
    _dots = _dots % 3 + 1;
    _lab->setText(PENDING + std::string(static_cast<std::size_t>(_dots), '.'));
    playDots();
}

void AutoEndlessProcessItemView::updateData(const nlohmann::json& step) {
    // The pending call goes first, or the next tick would write the dots over the result.
    engine::ValueTween::killTweensOf(this);
    const int floor = GameUtils::myInfo().curEndlessLevel();
    _lab->setHtmlText(black("通过第" + std::to_string(floor) + "层。获得奖励:") + getHtmlTxt(step));
}

std::string AutoEndlessProcessItemView::getHtmlTxt(const nlohmann::json& step) {
    std::string text;
    const auto& rewards = detail::recordField(step, "extraItem");
    if (rewards.is_array())
        for (const auto& r : rewards) {
            // Only type 6 looks up its id; 1 and 2 are named by the type alone, and an unknown
            // type shows no amount.
            const int type = detail::recordInt(r, "type");
            const std::string num = StringUtils::gainText(detail::recordInt(r, "num"));
            std::string piece;
            if (type == 1) piece = "铜钱" + num;
            else if (type == 2) piece = "勾玉" + num;
            else if (type == 6) piece = nameOf(StaticData::getShopItem(detail::recordInt(r, "id"))) + num;
            else piece = "未知数据";
            text += black(piece + "，");
        }
    // Read as the player state takes them: an entry that names no support
    // item or counts none is left out with a trace.
    const auto support = EndlessWinPanel::supportItemsFromJson(detail::recordField(step, "supportItem"));
    for (std::size_t i = 0; i < support.size(); ++i) {
        const auto name = nameOf(StaticData::getSupportItem(support[i].id));
        text += GameLab::red(name + StringUtils::gainText(support[i].count));
        // Two items end in "，" and "。"; with no support items the text keeps the comma of the last
        // reward.
        text += black(i + 1 == support.size() ? "。" : "，");
    }
    return text.empty() ? black("无") : text;
}

void AutoEndlessProcessItemView::dispose() {
    // Stops a delayed call from reaching a disposed row through its raw this.
    engine::ValueTween::killTweensOf(this);
    engine::Sprite::dispose();
}

}  // namespace varnholt
