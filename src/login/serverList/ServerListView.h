#pragma once
// The server list over the login screen: a dimmed screen, the framed list with
// the account's recent servers first ("-----最近登录-----", one row of at most
// two) and every server below ("- - - - - 所有服务器 - - - - -", two per row,
// even positions left, rows 72 px apart), each entry moved 5 px (10 px in the
// recent row) towards the middle. Choosing an entry makes it the chosen server;
// choosing one or tapping outside the list closes the overlay: it dispatches
// COMPLETE and then leaves its parent, disposed with its entries.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Sprite.h"
#include "net/ServerInfo.h"

namespace varnholt {

class AlphaGameBtn;
class MyScrollContainer;
class ServerListItemView;

class ServerListView : public engine::Sprite {
public:
    static constexpr int FRAME_WIDTH = 630;
    static constexpr int FRAME_HEIGHT = 590;
    static constexpr double FRAME_Y = 25;
    static constexpr double ROW_PITCH = 72;
    static constexpr double GAP = 10;
    static inline const std::string RECENT_TITLE = "-----最近登录-----";
    static inline const std::string ALL_TITLE = "- - - - - 所有服务器 - - - - -";

    // The ids of the two most recent servers (0: none) and the servers in the
    // reply's order.
    ServerListView(int lastLoginServerID, int lastLoginServerID2, std::vector<ServerInfo> servers);

    // A server entry of a reply; none (with a trace line) when its address is
    // no http(s) address, which would receive the login key and the token.
    [[nodiscard]] static std::optional<ServerInfo> serverInfoOf(const nlohmann::json& entry, const std::string& where);
    // Every usable entry of a reply's list, in order.
    [[nodiscard]] static std::vector<ServerInfo> serversOf(const nlohmann::json& list, const std::string& where);

    [[nodiscard]] const std::vector<std::shared_ptr<ServerListItemView>>& views() const { return _views; }
    // The recent row's entries (those found in the list).
    [[nodiscard]] const std::vector<std::shared_ptr<ServerListItemView>>& recentViews() const { return _recent; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& bgBtn() const { return _bgBtn; }
    [[nodiscard]] const std::shared_ptr<MyScrollContainer>& scrollContainer() const { return _scrollContainer; }
    // The laid-out content's height.
    [[nodiscard]] double contentHeight() const { return _height; }

    void dispose() override;

private:
    std::shared_ptr<ServerListItemView> makeEntry(const ServerInfo& info);
    void addHeading(const std::string& text, std::uint32_t color);
    void onEntry(const ServerInfo& info);
    void close();

    std::vector<ServerInfo> _serverList;
    int _lastLoginServerID = 0;
    int _lastLoginServerID2 = 0;
    std::shared_ptr<MyScrollContainer> _scrollContainer;
    std::shared_ptr<engine::Sprite> _content;
    double _height = 0;
    std::shared_ptr<engine::DisplayObject> _bg;
    std::shared_ptr<AlphaGameBtn> _bgBtn;
    std::vector<std::shared_ptr<ServerListItemView>> _views;
    std::vector<std::shared_ptr<ServerListItemView>> _recent;
    std::vector<engine::ListenerHandle> _taps;
    engine::ListenerHandle _bgTap;
    bool _closed = false;
};

}  // namespace varnholt
