/*
 * Hosts the skill container and fetches the state it shows. Choosing the tab goes through
 * setIndex() to load(), which empties the content and gets the skill id and free draws from fixed
 * values or the server; both routes end in onState(), which fills and attaches the container. The
 * container is built once and reused for every load.
 */
#include "panelModules/junji/JunjiPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "engine/display/Sprite.h"
#include "managers/QelPanelManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/junji/MSkillContainer.h"
#include "toolkit/slComponent/GameBtn.h"
#include "ui/LeftIndexLabBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"

namespace varnholt {

namespace {
using Q = QelPanelManager;
constexpr double kHelpX = 780, kHelpY = 4;
}  // namespace

JunjiPanel::JunjiPanel(const std::string& panelName) : BaseIndexAppLeftPanel(panelName, true) {
    buildIndexBtns({"主将技"});
    _mSkill = std::make_shared<MSkillContainer>();
    if (auto help = buildHelpBtn(*this, kHelpX + _content->x(), kHelpY + _content->y())) help->setVisible(false);
    if (_backBtn) addChild(_backBtn);
}

JunjiPanel::~JunjiPanel() = default;

void JunjiPanel::initData(const std::any& data) {
    const auto* json = std::any_cast<nlohmann::json>(&data);
    _selectedSID = json ? detail::recordInt(*json, "sid") : 0;
    _index = -1;
    setIndex(lastIndex);
}

void JunjiPanel::onIndexBtnClick(int position) { setIndex(position); }

void JunjiPanel::setIndex(int value) {
    BaseIndexAppLeftPanel::setIndex(value);
    // The chosen tab still takes taps: each asks the server again.
    for (const auto& tab : indexBtns()) tab->setTouchable(true);
    load();
}

void JunjiPanel::load() {
    // Detached without disposal, because onState() attaches the same container again.
    _content->removeChildren(0, -1, false);
    if (TutorialLogic::isInTutorial()) {
        onState(0, 1);
        return;
    }
    if (!ConfigInfo::ISNET) {
        onState(0, 0);
        return;
    }
    LoadingSpinner::show();
    const std::weak_ptr<int> alive = _alive;
    UrlLoaderService::getMSkillInfo([this, alive](const nlohmann::json& data) {
        // The screen may have been disposed while the request ran; the spinner is not part of it,
        // so it is hidden even then, and no member is touched.
        if (!alive.lock()) {
            LoadingSpinner::hide();
            return;
        }
        onState(detail::recordInt(data, "mSkillId"), detail::recordInt(data, "freeNum"));
    });
}

void JunjiPanel::onState(int mSkillID, int freeNum) {
    if (_helpBtn) _helpBtn->setVisible(true);
    LoadingSpinner::hide();
    _mSkill->update(mSkillID, freeNum);
    _content->addChild(_mSkill);
    // Applied after every answer, so tapping the tab again brings back the hero given on entry;
    // with 0 the slot keeps its hero.
    if (_selectedSID != 0) _mSkill->setCurHero(_selectedSID);
}

void JunjiPanel::onBack() {
    if (TutorialLogic::timeLock()) return;
    Q::setToLastState();
    TutorialLogic::showNextStep();
}

void JunjiPanel::hide() {
    if (index() >= 0) lastIndex = index();
    hideAndDispose();
}

void JunjiPanel::dispose() {
    if (!_alive) return;
    _alive.reset();
    // Until an answer arrives the container has no parent, so disposing the screen's children
    // would not reach it.
    if (_mSkill && !_mSkill->parent()) _mSkill->dispose();
    _mSkill.reset();
    BaseIndexAppLeftPanel::dispose();
}

}  // namespace varnholt
