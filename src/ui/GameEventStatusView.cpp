/*
 * Places three hidden marks and turns them on from one server reply. The constructor makes the
 * marks first and then, when online, sends the request; its answer goes through onDoubleInfo,
 * which asks isOn for each field. Dispose drops the token the reply handler checks, so a late
 * answer leaves the view alone.
 */
#include "ui/GameEventStatusView.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "ui/detail/LoadedArt.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

GameEventStatusView::GameEventStatusView() {
    _heroSoul = mark("宝物加成", 4);
    _heroExp = mark("经验加成", 26);
    _exp = mark("威望加成", 49);
    if (!ConfigInfo::ISNET) return;
    std::weak_ptr<int> alive = _alive;
    UrlLoaderService::getDoubleInfo(
        [this, alive](const nlohmann::json& data) {
            if (alive.lock()) onDoubleInfo(data);
        },
        [](const nlohmann::json&) {});
}

// Null when the picture is not loaded, which is why onDoubleInfo tests each mark.
std::shared_ptr<engine::Image> GameEventStatusView::mark(const std::string& name, double y) {
    auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, name, "GameEventStatusView");
    if (!texture) return nullptr;
    auto image = std::make_shared<engine::Image>(std::move(texture));
    image->setTouchable(false);
    image->setPos(11, y);
    image->setVisible(false);
    addChild(image);
    return image;
}

bool GameEventStatusView::isOn(const nlohmann::json& data, const std::string& field) {
    const auto& v = detail::recordField(data, field.c_str());
    if (v.is_null()) return false;
    // Only a whole number counts: 1.5 is no mark, and says so.
    const auto n = detail::numberOf(v);
    // 1 gives true; 0 or 2 gives false without a trace; 1.5 or a value that is no number falls
    // through to the trace.
    if (n && *n == std::floor(*n)) return *n == 1;
    // The replace handler keeps dump from throwing on text that is not valid UTF-8.
    engine::trace("[double events] " + field + " is not a whole number: " +
                  v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return false;
}

// Sets each mark both ways, so another reply can also hide one.
void GameEventStatusView::onDoubleInfo(const nlohmann::json& data) {
    if (_heroSoul) _heroSoul->setVisible(isOn(data, "heroSoul"));
    if (_heroExp) _heroExp->setVisible(isOn(data, "heroExp"));
    if (_exp) _exp->setVisible(isOn(data, "exp"));
}

void GameEventStatusView::dispose() {
    _alive.reset();
    _heroSoul.reset();
    _heroExp.reset();
    _exp.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
