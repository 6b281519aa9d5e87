/*
 * Turns a reply's server list into ServerInfo values and lays them out as an overlay. The
 * constructor stacks the dimmed screen, the frame and the scroll container, then fills the content
 * from top to bottom with _height as its running position. Entries report a tap to onEntry(),
 * which stores the server in UrlLoaderService before close() dispatches COMPLETE, so a listener
 * can already read the choice there. A tap on the background goes straight to close() and leaves
 * the chosen server as it was.
 */
#include "login/serverList/ServerListView.h"

#include <utility>

#include "data/gameConst/GameConstData.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/Quad.h"
#include "login/detail/ReplyFields.h"
#include "login/serverList/ServerListItemView.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/MyScrollContainer.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

std::optional<ServerInfo> ServerListView::serverInfoOf(const nlohmann::json& entry, const std::string& where) {
    ServerInfo info;
    info.id = detail::replyInt(entry, "id", where);
    info.name = detail::replyText(entry, "name", where);
    info.status = detail::replyInt(entry, "status", where);
    info.url = detail::replyText(entry, "url", where);
    // Checked after the other fields are read, so that the trace line can name the id (0 when the
    // reply has none).
    if (!detail::isWebAddress(info.url)) {
        engine::trace(where + ": server " + std::to_string(info.id) + " has no http(s) address and is left out");
        return std::nullopt;
    }
    return info;
}

std::vector<ServerInfo> ServerListView::serversOf(const nlohmann::json& list, const std::string& where) {
    std::vector<ServerInfo> out;
    if (!list.is_array()) return out;
    for (const auto& entry : list)
        if (auto info = serverInfoOf(entry, where)) out.push_back(std::move(*info));
    return out;
}

ServerListView::ServerListView(int lastLoginServerID, int lastLoginServerID2, std::vector<ServerInfo> servers)
    : _serverList(std::move(servers)), _lastLoginServerID(lastLoginServerID), _lastLoginServerID2(lastLoginServerID2) {
    const double stageW = GameConstData::STAGE_WIDTH, stageH = GameConstData::STAGE_HEIGHT;
    auto shade = std::make_shared<engine::Quad>(stageW, stageH, 0x000000);
    shade->setAlpha(0.6);
    addChild(shade);
    _bgBtn = std::make_shared<AlphaGameBtn>(static_cast<int>(stageW), static_cast<int>(stageH));
    addChild(_bgBtn);
    _bgTap = _bgBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { close(); });

    const double frameX = (stageW - FRAME_WIDTH) / 2;
    auto frame = std::make_shared<engine::Sprite>();
    frame->setPos(frameX, FRAME_Y);
    frame->addChild(Scale9ImageFactory::getServerListBG(FRAME_WIDTH, FRAME_HEIGHT));
    if (auto flower = detail::loadedTexture(TextureManager::ATLAS_BASE_UI, "花纹2", "ServerListView")) {
        // The picture points into the top-left corner; the others are mirrored.
        const double inset = 4;
        // Corners 0 to 3 run top-left, top-right, bottom-left, bottom-right. A scale of -1 makes
        // the picture reach back from its position, so the right-hand ones are placed at 630 - 4 =
        // 626 and extend leftwards from there.
        for (int corner = 0; corner < 4; ++corner) {
            auto image = std::make_shared<engine::Image>(flower);
            const bool right = corner == 1 || corner == 3, bottom = corner >= 2;
            image->setScaleX(right ? -1 : 1);
            image->setScaleY(bottom ? -1 : 1);
            image->setPos(right ? FRAME_WIDTH - inset : inset, bottom ? FRAME_HEIGHT - inset : inset);
            frame->addChild(image);
        }
    }
    frame->setTouchable(false);
    _bg = frame;
    addChild(frame);

    _scrollContainer = std::make_shared<MyScrollContainer>();
    _scrollContainer->setSize(FRAME_WIDTH, FRAME_HEIGHT - 8);
    _scrollContainer->setPos(frameX, FRAME_Y + 4);
    _scrollContainer->setVerticalScrollPolicy(engine::ScrollPolicy::ON);
    _scrollContainer->setHorizontalScrollPolicy(engine::ScrollPolicy::OFF);
    _content = std::make_shared<engine::Sprite>();
    _scrollContainer->addChild(_content);
    addChild(_scrollContainer);

    const double column = FRAME_WIDTH / 2.0;
    const double inColumn = (column - ServerListItemView::WIDTH) / 2;
    // Half the frame is 315 px, so an entry of 240 has 37.5 px on each side. The nudge is added on
    // the left and subtracted on the right: 5 gives x = 42.5 and 347.5, 10 gives 47.5 and 342.5.
    auto place = [&](const std::shared_ptr<ServerListItemView>& view, bool rightColumn, double nudge, double y) {
        view->setPos(rightColumn ? column + inColumn - nudge : inColumn + nudge, y);
    };

    _height = 0;
    // A first id of 0 skips the whole section, whatever the second id is. An id that is not in the
    // list leaves its place empty, yet the heading and the row's height stay.
    if (_lastLoginServerID != 0) {
        _height += GAP;
        addHeading(RECENT_TITLE, 0x000000);
        _height += GAP;
        auto find = [this](int id) -> const ServerInfo* {
            for (const auto& s : _serverList)
                if (s.id == id) return &s;
            return nullptr;
        };
        if (const auto* first = find(_lastLoginServerID)) {
            auto view = makeEntry(*first);
            place(view, false, 10, _height);
            _recent.push_back(view);
        }
        if (_lastLoginServerID2 != 0)
            if (const auto* second = find(_lastLoginServerID2)) {
                auto view = makeEntry(*second);
                place(view, true, 10, _height);
                _recent.push_back(view);
            }
        _height += ServerListItemView::HEIGHT + GAP;
    }
    _height += GAP;
    addHeading(ALL_TITLE, 0xFFFFFF);
    _height += GAP;
    const double top = _height;
    for (std::size_t i = 0; i < _serverList.size(); ++i) {
        auto view = makeEntry(_serverList[i]);
        // Position 5 lands in row 5 / 2 = 2 of the right column, 144 px below top.
        place(view, i % 2 == 1, 5, top + static_cast<double>(i / 2) * ROW_PITCH);
    }
    // Down to the last row's lower edge and a gap: five servers give (5 - 1) / 2 = 2, so top + 144
    // + 40 + 10. The guard keeps size() - 1 from wrapping round on an empty list.
    if (!_serverList.empty())
        _height = top + static_cast<double>((_serverList.size() - 1) / 2) * ROW_PITCH + ServerListItemView::HEIGHT + GAP;
    for (const auto& view : _views) view->update();
}

void ServerListView::addHeading(const std::string& text, std::uint32_t color) {
    auto heading = std::make_shared<GameLab>(FRAME_WIDTH, 26, text, TextureManager::DEFAULT_FONT, 20, color);
    heading->setPos(0, _height);
    _content->addChild(heading);
    _height += heading->height();
}

// _views and _taps grow together, which lets dispose() pair them by index. The listener keeps its
// own copy of info, so it does not depend on where the argument lives.
std::shared_ptr<ServerListItemView> ServerListView::makeEntry(const ServerInfo& info) {
    auto view = std::make_shared<ServerListItemView>(info);
    _content->addChild(view);
    _views.push_back(view);
    _taps.push_back(view->addEventListener(engine::DisplayEvent::TRIGGERED, [this, info](engine::Event&) {
        onEntry(info);
    }));
    return view;
}

void ServerListView::onEntry(const ServerInfo& info) {
    UrlLoaderService::setCurServer(info);
    close();
}

void ServerListView::close() {
    if (_closed) return;
    _closed = true;
    // A COMPLETE listener or the removal may let go of the last owner; this keeps the view alive
    // to the end of the call. shared_from_this() needs the view to be held by a shared_ptr.
    auto keep = std::static_pointer_cast<engine::DisplayObject>(shared_from_this());
    dispatchEventWith(engine::Event::COMPLETE);
    if (parent())
        removeFromParent(true);
    else
        dispose();
}

void ServerListView::dispose() {
    // Listeners go while the entries and the background button are still held. A second call finds
    // empty lists and a null button and passes over them.
    for (std::size_t i = 0; i < _views.size() && i < _taps.size(); ++i) _views[i]->removeEventListener(_taps[i]);
    _taps.clear();
    if (_bgBtn) _bgBtn->removeEventListener(_bgTap);
    _views.clear();
    _recent.clear();
    _bgBtn.reset();
    _bg.reset();
    _content.reset();
    _scrollContainer.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
