/*
 * Shared groundwork for the activity panels: it looks up the activity's row once, at construction,
 * and derived panels use it through _sds until dispose drops it. The helpers build the description
 * row for a scroll list and place decorations that take no touches.
 */
#include "panelModules/gameEvent/GameEventSubPanel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "engine/controls/Scale9Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/ScrollListItem.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kDescW = 800;
constexpr int kDescH = 100;

// The stored description uses the two characters "\n" for its line breaks.
std::string descLines(const std::string& stored) {
    // With the stored text ab\ncd, at is 2: "ab" and a real line break are copied, from moves to 4
    // past both characters, and "cd" follows after the loop. A line break is always added at the
    // end, so empty text yields one break.
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = stored.find("\\n"); at != std::string::npos; at = stored.find("\\n", from)) {
        out += stored.substr(from, at - from) + "\n";
        from = at + 2;
    }
    return out + stored.substr(from) + "\n";
}
}  // namespace

GameEventSubPanel::GameEventSubPanel(int activityId) : _sds(StaticData::getActivity(activityId)) {}

GameEventSubPanel::~GameEventSubPanel() = default;

void GameEventSubPanel::builDesc(VScrollContainer& list) {
    auto item = std::make_shared<ScrollListItem>();
    item->addChild(Scale9ImageFactory::getBaseFrame(kDescW, kDescH));
    auto desc = std::make_shared<GameLab>(780, 30, _sds ? descLines(_sds->desc().value_or("")) : "", TM::DEFAULT_FONT,
                                          18, TM::COLOR_BROWN, false, 6);
    desc->setHAlign(engine::HAlign::LEFT);
    desc->setVAlign(engine::VAlign::TOP);
    desc->setAutoSize(engine::TextFieldAutoSize::Vertical);
    desc->setPos(10, 10);
    item->addChild(desc);
    // Read only after the text and auto-size are set, because the label's height follows from
    // them. A short description keeps the 100 minimum, and the period, if 22 high, then sits at
    // 100 - 10 - 22 = 68.
    const double height = std::max<double>(kDescH, desc->y() + desc->height());
    auto period = std::make_shared<GameLab>(780, 22,
                                            "活动时间: " + (_sds ? _sds->startTimeString() : std::string()) + "-" +
                                                (_sds ? _sds->endTimeString() : std::string()),
                                            TM::DEFAULT_FONT, 16, TM::COLOR_RED);
    period->setHAlign(engine::HAlign::LEFT);
    period->setPos(10, height - 10 - period->height());
    item->addChild(period);
    list.add(item);
}

void GameEventSubPanel::place(const std::shared_ptr<engine::DisplayObject>& object, double x, double y) {
    // Lets callers pass the result of an image lookup without testing it first.
    if (!object) return;
    object->setPos(x, y);
    object->setTouchable(false);
    addChild(object);
}

void GameEventSubPanel::dispose() {
    _sds.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
