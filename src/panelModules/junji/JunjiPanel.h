#pragma once
// The main-hero skill screen (STATE_JUNJI), entered with {sid}: the hero
// chosen when it opens (0 or no data: none). One tab, "主将技"; every choice
// of it, also of the tab already chosen, asks the server again for the
// learnable skill and the free draws (the tutorial and the offline game use
// fixed answers), and the content shows once the answer is in, with the help
// button. Built anew on each entry.
#include <any>
#include <memory>

#include "ui/BaseIndexAppLeftPanel.h"


namespace varnholt {

class MSkillContainer;

class JunjiPanel : public BaseIndexAppLeftPanel {
public:
    // The tab shown last (there is one).
    static inline int lastIndex = 0;

    explicit JunjiPanel(const std::string& panelName);
    ~JunjiPanel() override;

    void initData(const std::any& data = {}) override;
    void setIndex(int value) override;
    void hide() override;
    void dispose() override;
    void onBack() override;

    [[nodiscard]] const std::shared_ptr<MSkillContainer>& mSkill() const { return _mSkill; }
    [[nodiscard]] int selectedSID() const { return _selectedSID; }

protected:
    void onIndexBtnClick(int position) override;

private:
    void load();
    void onState(int mSkillID, int freeNum);

    std::shared_ptr<MSkillContainer> _mSkill;
    int _selectedSID = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
