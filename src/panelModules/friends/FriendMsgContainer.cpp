/*
 * Fills a scroll list with one row for each usable entry of the message reply and takes a row out
 * again when it reports itself done. onAdd clears what stands and fetches; the reply, or an empty
 * array offline, goes to loadList, which builds the rows and listens to each. A row's FRIEND_MSG
 * event leads to removeRow. _rows and _rowListeners run in parallel, so index i in one belongs to
 * index i in the other, and a change to one has to be made to both.
 */
#include "panelModules/friends/FriendMsgContainer.h"

#include <algorithm>

#include "data/config/ConfigInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Trace.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/friends/FriendLists.h"
#include "panelModules/friends/FriendMsgEvent.h"
#include "panelModules/friends/FriendMsgItemView.h"
#include "panelModules/friends/FriendTopLine.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameUtils.h"

namespace varnholt {

FriendMsgContainer::FriendMsgContainer() {
    _top = std::make_shared<FriendTopLine>(true);
    _top->setPos(friends::LIST_X, friends::TOP_Y);
    addChild(_top);
    _emptyLab = friends::emptyListLab(NO_MESSAGES_TEXT);
    addChild(_emptyLab);
    _list = std::make_shared<VScrollContainer>(6, FriendMsgItemView::H);
    _list->setSpacing(friends::SPACING);
    _list->setSize(LIST_W, friends::LIST_H);
    _list->setPos(friends::LIST_X, friends::LIST_Y);
    addChild(_list);
}

FriendMsgContainer::~FriendMsgContainer() = default;

void FriendMsgContainer::clearRows() {
    // The handles are given back while _rows still holds the rows they were registered on.
    for (std::size_t i = 0; i < _rows.size(); ++i) _rows[i]->removeEventListener(_rowListeners[i]);
    _rows.clear();
    _rowListeners.clear();
    _list->removeAll(true);
}

void FriendMsgContainer::onAdd() {
    clearRows();
    if (!ConfigInfo::ISNET) {
        loadList(nlohmann::json::array());
        return;
    }
    LoadingSpinner::show();
    // The handler captures a bare this, so it goes out together with _alive, the token that
    // dispose() resets.
    UrlLoaderService::getFriendMsgList(screenReply(_alive, [this](const nlohmann::json& data) { loadList(data); }));
}

void FriendMsgContainer::loadList(const nlohmann::json& data) {
    LoadingSpinner::hide();
    // Null passes without a trace and counts as no messages. Another non-array is traced, and the
    // method still runs on to the empty label.
    if (!data.is_array() && !data.is_null()) engine::trace("[friend messages] the message list is not a list");
    MyScrollContainer::Items items;
    const auto shown = detail::shownEntries(data, friends::MAX_SHOWN, "[friend messages] the messages");
    // With 70 entries in the reply and 50 of them in shown, this is 20.
    _notShown = data.is_array() ? data.size() - shown.size() : 0;
    for (const auto& record : shown) {
        const auto& sender = detail::recordField(record, "send");
        if (!detail::recordField(sender, "mHero").is_object()) {
            engine::trace(
                "[friend messages] a message whose sender has no main hero is left "
                "out (id " +
                std::to_string(detail::recordInt(record, "id")) + ")");
            continue;
        }
        FriendMsgData message;
        message.info = std::make_shared<PlayerInfo>();
        message.info->loadInfo(sender);
        message.type = detail::recordInt(record, "type");
        const auto& time = detail::recordField(record, "sendTimeDesc");
        message.time = time.is_string() ? time.get<std::string>() : "";
        message.id = detail::recordInt64(record, "id");
        auto row = std::make_shared<FriendMsgItemView>(std::move(message));
        // The listener gets the raw pointer because a shared_ptr in it would let the row's own
        // listener keep the row alive.
        FriendMsgItemView* raw = row.get();
        _rowListeners.push_back(
            row->addEventListener(FriendMsgEvent::FRIEND_MSG, [this, raw](engine::Event&) { removeRow(raw); }));
        _rows.push_back(row);
        items.push_back(row);
    }
    // Judged by the rows built, not by the reply's size, so a reply whose entries were all left
    // out shows the label too.
    _emptyLab->setVisible(_rows.empty());
    _list->addItems(items);
    _list->reLayout();
    _list->forceUpdate();
}

void FriendMsgContainer::removeRow(FriendMsgItemView* row) {
    const auto it = std::find_if(_rows.begin(), _rows.end(), [row](const auto& r) { return r.get() == row; });
    // A row already taken out is not found, so a second report from it changes nothing.
    if (it == _rows.end()) return;
    const auto index = static_cast<std::size_t>(it - _rows.begin());
    const auto keep = *it;  // alive until its own dispatch has returned
    keep->removeEventListener(_rowListeners[index]);
    // The handle goes from the same index as the row. With rows A, B, C and B done, index 1 leaves
    // both vectors and C moves to 1 in each.
    _rowListeners.erase(_rowListeners.begin() + static_cast<std::ptrdiff_t>(index));
    _rows.erase(it);
    _list->remove(keep);
    _list->reLayout();
    _list->forceUpdate();
    keep->dispose();
    if (!_rows.empty()) return;
    _emptyLab->setVisible(true);
    // A list that loads empty never gets here: the event follows only the removal of a last row.
    if (_notShown == 0) GameUtils::myInfo().dispatchEventWith(MyEvent::MSG_ALL_DEALED);
}

void FriendMsgContainer::dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    // Has to come before the base dispose, since clearRows still works on _list.
    clearRows();
    FriendTab::dispose();
}

}  // namespace varnholt
