#pragma once
// The raid screens' test bed: the main menu's (headless stage, menu art, the
// shipped tables, a fresh player) with the loopback game server answering the
// raid requests, a battle launch that waits for ever, replies built from a
// few fields, and one-second steps of the stage's clock. Both raids' remembered
// tabs start at the attack tab.
#include <string>

#include <nlohmann/json.hpp>

#include "data/vo/GameSceneVO.h"
#include "engine/core/Timer.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/raid/RaidPanel.h"
#include "panelModules/raid/RaidProcContainer.h"
#include "panelModules/raid/RaidResultContainer.h"
#include "panelModules/raidSouth/RaidSouthManPanl.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "utils/GameSceneUtil.h"

class RaidFixture : public MenuFixture {
protected:
    using Q = varnholt::QelPanelManager;

    RaidFixture() {
        varnholt::RaidPanel::_lastIndex = 0;
        varnholt::RaidSouthManPanl::_SouthManPanllastIndex = 0;
        // A strike's battle waits for resources that never come.
        varnholt::GameSceneUtil::resourceLoader = [](const varnholt::PreGameLoadingData&, std::function<void()>) {};
        auto& my = varnholt::GameUtils::myInfo();
        my.nickName = "曹孟德";
        my.uid = 4711;
    }
    ~RaidFixture() override {
        varnholt::RaidPanel::_lastIndex = 0;
        varnholt::RaidSouthManPanl::_SouthManPanllastIndex = 0;
        varnholt::GameSceneUtil::resourceLoader = nullptr;
        varnholt::GameSceneUtil::hideGame();
        varnholt::GameSceneUtil::vo = nullptr;
        varnholt::GameSceneUtil::myInfoDatas = nullptr;
    }

    // A raid info reply: open, boss at full HP of level 3, no cool-down.
    static nlohmann::json info(nlohmann::json changes = nlohmann::json::object()) {
        nlohmann::json data{{"status", 1},     {"beginLeft", 0},   {"endLeft", 3600}, {"cooldownLeft", 0},
                            {"cost", 20},      {"lv", 3},          {"hp", 1000000},   {"fightNum", 2},
                            {"fightLimit", 7}, {"damage", 123456}, {"selfRank", 4},   {"rankList", rankList(3)}};
        for (auto it = changes.begin(); it != changes.end(); ++it) data[it.key()] = it.value();
        return data;
    }
    // `n` entries; the second is the player's own.
    static nlohmann::json rankList(int n) {
        auto list = nlohmann::json::array();
        for (int i = 1; i <= n; ++i)
            list.push_back({{"rank", i}, {"name", i == 2 ? "曹孟德" : "玩家" + std::to_string(i)}, {"damage", 9000 - i}});
        return list;
    }

    // The raid's screen entered online with those answers; the attack tab's
    // requests settled.
    template <class Panel = varnholt::RaidPanel>
    std::shared_ptr<Panel> open(bool south, const nlohmann::json& infoReply, const nlohmann::json& statusReply) {
        goOnline();
        answerMenu();
        const std::string c = south ? "/Meng/" : "/Dong/";
        answer(c + (south ? "getMengInfo" : "getDongInfo"), infoReply.dump());
        answer(c + "getStatus", statusReply.dump());
        Q::setPanelState(south ? Q::STATE_RAID_SOUTH_MAN : Q::STATE_RAID);
        EXPECT_TRUE(settle());
        return std::dynamic_pointer_cast<Panel>(Q::getPanel(south ? Q::PANEL_RAID_SOUNTH_MAN : Q::PANEL_RAID));
    }
    std::shared_ptr<varnholt::RaidProcContainer> attack(bool south, const nlohmann::json& infoReply,
                                                        const nlohmann::json& statusReply = {{"status", 1}}) {
        auto panel = open(south, infoReply, statusReply);
        EXPECT_TRUE(panel);
        return panel ? panel->procContainer() : nullptr;
    }
    // The report tab of a raid's screen with that reply.
    std::shared_ptr<varnholt::RaidResultContainer> report(bool south, const std::string& reply) {
        goOnline();
        answerMenu();
        answer(south ? "/Meng/getLastFightInfo" : "/Dong/getLastFightInfo", reply);
        (south ? varnholt::RaidSouthManPanl::_SouthManPanllastIndex : varnholt::RaidPanel::_lastIndex) = 1;
        Q::setPanelState(south ? Q::STATE_RAID_SOUTH_MAN : Q::STATE_RAID);
        EXPECT_TRUE(settle());
        auto panel = std::dynamic_pointer_cast<varnholt::RaidPanel>(
            Q::getPanel(south ? Q::PANEL_RAID_SOUNTH_MAN : Q::PANEL_RAID));
        EXPECT_TRUE(panel);
        return panel ? panel->resultContainer() : nullptr;
    }

    // One tick of the attack tab's timer.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) hs.runtime().advance(1000);
    }
    static bool enabled(const engine::DisplayObject& control) { return control.touchable() && !control.filter(); }
    // Shown on the stage: it and every parent visible.
    static bool shown(const std::shared_ptr<engine::DisplayObject>& o) {
        if (!o) return false;
        for (const engine::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible()) return false;
        return o->stage() != nullptr;
    }
    static std::string labelOf(const std::shared_ptr<varnholt::LabBtn>& btn) { return btn ? btn->lab()->text() : ""; }
};
