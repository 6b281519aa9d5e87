#pragma once
// The friends screen (STATE_FRIENDS): the tabs "好友" (the friend list),
// "添加" (search and add) and "消息" (messages). Choosing a tab, the open one
// too, disposes the content shown and builds that tab afresh, which loads it
// again. The "消息" tab carries a red dot while the main menu's friend
// reminder is set, until the messages tab fires MSG_ALL_DEALED. The screen is
// built anew on every entry and does the same inside the tutorial as outside.
#include <memory>
#include <string>

#include "ui/BaseIndexAppLeftPanel.h"

namespace varnholt {

class FriendTab;

class FriendsPanel : public BaseIndexAppLeftPanel {
public:
    static constexpr int TAB_LIST = 0;
    static constexpr int TAB_SEARCH = 1;
    static constexpr int TAB_MSG = 2;

    explicit FriendsPanel(const std::string& panelName);
    ~FriendsPanel() override;

    void show() override;
    void hide() override;
    void dispose() override;
    void setIndex(int value) override;

    // The container of the open tab.
    [[nodiscard]] const std::shared_ptr<FriendTab>& tab() const { return _tab; }

protected:
    void onIndexBtnClick(int position) override;

private:
    std::shared_ptr<FriendTab> _tab;
};

}  // namespace varnholt
