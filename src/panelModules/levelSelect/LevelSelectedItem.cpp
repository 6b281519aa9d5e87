/*
 * Builds one cell of the level grid from the player's progress and the static level table. The
 * lock test is a free function, because the constructor needs its answer to choose the button
 * pictures before the members exist. An open cell then gets its digits, stars and boss mark laid
 * over the button, all untouchable so that touches reach the button itself.
 */
#include "panelModules/levelSelect/LevelSelectedItem.h"

#include <string>

#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/Touch.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "managers/TextureManager.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

constexpr double kDigitOverlap = 2;
constexpr double kStarSpacing = 20;
constexpr double kDigitTop = 14;
constexpr double kStarTop = 50;
constexpr int kFallbackSize = 80;

std::shared_ptr<engine::Texture> art(const std::string& name) {
    return detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, name, "[chapter panel]");
}

bool lockedFor(int levelId, bool hard) {
    // With either flag set the progress counts: with the pointer at level 105, level 105 is open
    // and 106 is locked.
    if (!ConfigInfo::RELEASE && !ConfigInfo::ISNET) return false;
    const auto& info = GameUtils::myInfo();
    return (hard ? info.curHSceneLevel() : info.curSceneLevel()) < levelId;
}

std::shared_ptr<engine::Texture> upLook(int levelId, bool hard) {
    auto texture = art(lockedFor(levelId, hard) ? "小关卡按钮_03" : "小关卡按钮_01");
    // An empty 80 px square stands in for a missing picture, since the panel spaces the grid by
    // each cell's width and height.
    return texture ? texture : engine::Texture::empty(kFallbackSize, kFallbackSize);
}

}  // namespace

LevelSelectedItem::LevelSelectedItem(int levelId, bool hard)
    : GameBtn(upLook(levelId, hard), lockedFor(levelId, hard) ? nullptr : art("小关卡按钮_02")),
      _id(levelId),
      _hard(hard) {
    if (isLock()) {
        setTouchable(false);
        return;
    }
    buildContent();
}

bool LevelSelectedItem::isLock() const { return lockedFor(_id, _hard); }

void LevelSelectedItem::onTouch(const engine::TouchEvent& event) {
    GameBtn::onTouch(event);
    const auto touch = event.getTouch(this);
    // GameBtn handles the event first; the look is then reset, except on a selected or pressed
    // cell.
    if (touch && touch->phase() == engine::TouchPhase::HOVER && !_selected && !isDown()) resetContents();
}

void LevelSelectedItem::buildContent() {
    const double w = width();
    // The tens digit only when it is not 0; neighbours overlap by 2 px.
    const int n = number();
    std::vector<std::string> names;
    if (n >= 10) names.push_back(std::to_string(n / 10));
    names.push_back(std::to_string(n % 10));
    double run = 0;
    std::vector<std::shared_ptr<engine::Image>> images;
    for (const auto& name : names) {
        auto texture = art(name);
        if (!texture) continue;
        auto digit = std::make_shared<engine::Image>(std::move(texture));
        // Two digits 20 px wide sit at 0 and 18, so run ends at 38. In an 80 px cell the loop
        // below shifts both by 21, to 21 and 39.
        if (!images.empty()) run -= kDigitOverlap;
        digit->setPos(run, kDigitTop);
        run += digit->width();
        images.push_back(digit);
    }
    for (auto& digit : images) {
        digit->setPos(digit->x() + (w - run) / 2, digit->y());
        digit->setTouchable(false);
        addChild(digit);
        _digits.push_back(digit);
    }

    const int grade = GameUtils::myInfo().getLevelInfoByLevel(_id);
    if (grade > 0) {
        if (auto texture = art("星0")) {
            const double starW = texture->width();
            // The row is centred: three stars 20 px wide take 20 * 2 + 20 = 60 px and start at x
            // 10 in an 80 px cell.
            const double rowW = kStarSpacing * (grade - 1) + starW;
            for (int i = 0; i < grade; ++i) {
                auto star = std::make_shared<engine::Image>(texture);
                star->setPos((w - rowW) / 2 + kStarSpacing * i, kStarTop);
                star->setTouchable(false);
                addChild(star);
                _stars.push_back(star);
            }
        }
    }

    auto row = StaticData::getSceneLevel(_id);
    if (row && row->isBoss()) {
        if (auto texture = art("boss小标")) {
            auto mark = std::make_shared<engine::Image>(std::move(texture));
            mark->setPos(w - mark->width(), 0);
            mark->setTouchable(false);
            addChild(mark);
            _bossMark = mark;
        }
    }
}

}  // namespace varnholt
