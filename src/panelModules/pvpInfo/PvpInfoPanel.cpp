#include "panelModules/pvpInfo/PvpInfoPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/RecordFields.h"
#include "engine/display/Sprite.h"
#include "managers/QelPanelManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/pvpInfo/battle/PvpBattleInfoContainer.h"
#include "panelModules/pvpInfo/detail/PvpTestData.h"
#include "panelModules/pvpInfo/levelBonus/PvpLvBonusContainer.h"
#include "panelModules/pvpInfo/rankList/PvpRankListContainer.h"
#include "panelModules/pvpInfo/record/PvpRecordContainer.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/LoadingSpinner.h"

namespace varnholt {

namespace {
using Q = QelPanelManager;
constexpr double kHelpX = 36, kHelpY = 560;
}  // namespace

PvpInfoPanel::PvpInfoPanel(const std::string& panelName) : BaseIndexAppLeftPanel(panelName, false) {
    buildBackBtn("backBtn");
    buildIndexBtns({"群雄\n逐鹿", "爵位\n俸禄", "竞技\n排行", "对战\n记录"});
    _battleInfo = std::make_shared<PvpBattleInfoContainer>();
    _lvBonus = std::make_shared<PvpLvBonusContainer>();
    _rankList = std::make_shared<PvpRankListContainer>();
    _records = std::make_shared<PvpRecordContainer>();
    buildHelpBtn(*this, kHelpX + GameConstData::getDetalX(), kHelpY);
}

PvpInfoPanel::~PvpInfoPanel() = default;

void PvpInfoPanel::initData(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // and the remembered tab is used then.
    const int* asked = std::any_cast<int>(&data);
    setIndex(asked ? *asked : lastIndex);
}

void PvpInfoPanel::onIndexBtnClick(int position) { setIndex(position); }

void PvpInfoPanel::setIndex(int value) {
    // Values outside 0 to 3 open the battle tab, so 4 and -1 both become 0. The button lookup
    // below relies on this range.
    if (value < TAB_BATTLE || value > TAB_RECORD) value = TAB_BATTLE;
    BaseIndexAppLeftPanel::setIndex(value);
    // The open tab stays touchable: a tap on it reloads it.
    indexBtns()[static_cast<std::size_t>(value)]->setTouchable(true);
    // The members keep owning the containers, so emptying the area destroys none of them.
    content()->removeChildren();
    // Counted before the request goes out, so that the new request carries a number no earlier one
    // had.
    ++_load;
    switch (value) {
        case TAB_BATTLE:
            loadTab(UrlLoaderService::getArenaInfo, detail::pvpTestInfo, [this](const nlohmann::json& data) {
                // Kept on the panel because the salary tab sends no request of its own and reads
                // the flag from here; until a battle reply arrives it is false.
                _isGetLvReward = detail::recordFlag(data, "isGetLvReward");
                _battleInfo->updateData(data);
                content()->addChild(_battleInfo);
            });
            break;
        case TAB_LV_BONUS:
            _lvBonus->updateData(_isGetLvReward);
            content()->addChild(_lvBonus);
            break;
        case TAB_RANK_LIST:
            loadTab(UrlLoaderService::getArenaRankList, detail::pvpTestRankList, [this](const nlohmann::json& data) {
                _rankList->updateData(data);
                content()->addChild(_rankList);
            });
            break;
        // After the range check above, TAB_RECORD is the one value left for this branch.
        default:
            loadTab(UrlLoaderService::getArenaFightRecord, detail::pvpTestRecords, [this](const nlohmann::json& data) {
                _records->updateData(data);
                content()->addChild(_records);
            });
            break;
    }
}

void PvpInfoPanel::loadTab(void (*request)(UrlLoaderService::Callback), nlohmann::json (*offline)(),
                           std::function<void(const nlohmann::json&)> show) {
    LoadingSpinner::show();
    if (!ConfigInfo::ISNET) {
        // The same road as a reply: the busy view a screen before left up
        // (the hero picker's way back) ends here too.
        show(offline());
        LoadingSpinner::hide();
        return;
    }
    // A reply for a tab left meanwhile is dropped.
    request(screenReply(_alive, [this, show = std::move(show), tab = _index, load = _load](const nlohmann::json& data) {
        // The tab alone is not enough: when the ranking is tapped twice, loads 4 and 5 share a
        // tab, and the reply to 4 must not draw over the newer request.
        if (_index == tab && _load == load) show(data);
    }));
}

void PvpInfoPanel::onBack() { Q::setToMain(); }

void PvpInfoPanel::hide() {
    // A negative index means no tab was opened; the earlier remembered tab is kept then.
    if (_index >= 0) lastIndex = _index;
    hideAndDispose();
}

void PvpInfoPanel::dispose() {
    // The token handed to screenReply goes first, before the containers that replies write to are
    // released.
    _alive.reset();
    // The containers may stand outside the content area: each is disposed once here.
    const std::shared_ptr<engine::Sprite> containers[] = {_battleInfo, _lvBonus, _rankList, _records};
    for (const auto& c : containers)
        if (c) {
            c->removeFromParent();
            c->dispose();
        }
    // With the members null, a repeated dispose() skips the containers in the loop above.
    _battleInfo.reset();
    _lvBonus.reset();
    _rankList.reset();
    _records.reset();
    BaseIndexAppLeftPanel::dispose();
}

}  // namespace varnholt
