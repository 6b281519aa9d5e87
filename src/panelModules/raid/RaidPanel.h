#pragma once
// The first raid's screen (STATE_RAID, 钢铁董卓): the tabs "讨伐" (the raid
// in progress, RaidProcContainer) and "上次" over "战况" (the last raid's
// report, RaidResultContainer), the help page 3 and the back button, which
// always leads to the main menu. RaidSouthManPanl is the second raid's.
//
// Choosing a tab, the one shown too, empties the content area and loads the
// tab again: online the busy spinner shows while its request is under way,
// and the reply builds a new content of the tab's class. Offline nothing is
// sent and the tab stays empty (there is no local data for the raids), so no
// strike and no claim is offered. The screen is built anew on every entry and
// opens on the tab shown when it was last left, remembered for the whole run
// of the game apart for each raid.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "net/UrlLoaderService.h"
#include "ui/BaseIndexAppLeftPanel.h"

namespace varnholt {

class RaidProcContainer;
class RaidResultContainer;

class RaidPanel : public BaseIndexAppLeftPanel {
public:
    static constexpr int TAB_PROC = 0;
    static constexpr int TAB_RESULT = 1;
    static constexpr double HELP_X = 48;
    static constexpr double HELP_Y = 300;
    // The tab the first raid's screen showed when it was last left.
    static inline int _lastIndex = 0;

    explicit RaidPanel(const std::string& panelName);
    ~RaidPanel() override;

    // ---- the overridable operations ----
    void show() override;
    void hide() override;
    void dispose() override;
    void onBack() override;
    void setIndex(int value) override;
    // Sends the shown tab's request (online).
    virtual void getInfo();
    virtual void onGetLastRaidInfo(const nlohmann::json& data);
    virtual void onGetRaidInfo(const nlohmann::json& data);

    [[nodiscard]] const std::shared_ptr<RaidProcContainer>& procContainer() const { return _procContainer; }
    [[nodiscard]] const std::shared_ptr<RaidResultContainer>& resultContainer() const { return _resultContainer; }

protected:
    void onIndexBtnClick(int position) override;
    // Shows the spinner and sends the request; the reply goes to onReply
    // unless the screen went away or a newer load began.
    void load(void (*send)(UrlLoaderService::Callback), void (RaidPanel::*onReply)(const nlohmann::json&));
    // Puts a new content of the tab into the content area and hands it the reply.
    void addProc(std::shared_ptr<RaidProcContainer> container, const nlohmann::json& data);
    void addResult(std::shared_ptr<RaidResultContainer> container, const nlohmann::json& data);
    // Selects the tab again from scratch (a re-tap, the entry, a reload).
    void reselect(int value);
    // Off the screen and disposed, as every hide does.
    void leave() { hideAndDispose(); }

    std::shared_ptr<RaidProcContainer> _procContainer;
    std::shared_ptr<RaidResultContainer> _resultContainer;

private:
    void clearContent();

    int _load = 0;
    // A tab's request is under way behind the spinner.
    bool _waiting = false;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
