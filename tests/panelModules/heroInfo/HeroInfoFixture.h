#pragma once
// The hero details' test bed: the hero screen's (menu art, shipped tables,
// fixture players, the loopback game server on demand) with helpers to enter
// the details of an own hero or of a hero only looked at, to find the popups
// shown and to read a button's caption and state.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/info/ItemInfo.h"
#include "data/info/SkillInfo.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "panelModules/heroEvo/HeroEvoPanel.h"
#include "panelModules/heroInfo/HeroInfoPanel.h"
#include "panelModules/heroList/HeroListFixture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/TextAlert.h"

class HeroInfoFixture : public HeroListFixture {
protected:
    using Q = varnholt::QelPanelManager;
    using Hero = std::shared_ptr<varnholt::HeroInfo>;

    HeroInfoFixture() {
        varnholt::TextAlert::clear();
        zeroGains();
        setLevel(30);
        loadEffectSets();
    }
    ~HeroInfoFixture() override {
        varnholt::ConfirmPanel::hide();
        varnholt::Alert::clear();
        varnholt::TextAlert::clear();
        zeroGains();
    }
    static void zeroGains() {
        varnholt::HeroEvoPanel::detalAtk = varnholt::HeroEvoPanel::detalHp = varnholt::HeroEvoPanel::detalDef = 0;
    }

    // The details of an own hero, as the hero screen opens them.
    std::shared_ptr<varnholt::HeroInfoPanel> enterDetails(const Hero& hero) {
        return enter(varnholt::HeroInfoStateData{hero, my().workingHeroIDList(), true, true});
    }
    // A hero only looked at (another player's, or not owned).
    std::shared_ptr<varnholt::HeroInfoPanel> enterForeign(const Hero& hero) {
        return enter(varnholt::HeroInfoStateData{hero, {hero->id()}, false, false});
    }
    std::shared_ptr<varnholt::HeroInfoPanel> enter(const varnholt::HeroInfoStateData& data) {
        // The state already shown is not entered again.
        if (Q::curState() == Q::STATE_HERO_INFO) Q::setPanelState(Q::STATE_MAIN_MENU);
        Q::setPanelState(Q::STATE_HERO_INFO, data);
        hs.runtime().advance(50);
        return shownDetails();
    }
    static std::shared_ptr<varnholt::HeroInfoPanel> shownDetails() {
        if (!Q::hasPanel(Q::PANEL_HERO_INFO)) return nullptr;
        return std::dynamic_pointer_cast<varnholt::HeroInfoPanel>(Q::getPanel(Q::PANEL_HERO_INFO));
    }
    // A piece in the bag (silently).
    static std::shared_ptr<varnholt::ItemInfo> piece(int itemId, int sid, int level = 0) {
        auto item = std::make_shared<varnholt::ItemInfo>(itemId, sid, level);
        my().addItem(item, true);
        return item;
    }
    // The caption of a picture button: its topmost label.
    static std::string caption(const engine::DisplayObjectContainer& btn) {
        for (int i = btn.numChildren() - 1; i >= 0; --i)
            if (auto lab = std::dynamic_pointer_cast<engine::TextField>(btn.getChildAt(i))) return lab->text();
        return "";
    }
    static std::string caption(const varnholt::LabBtn& btn) { return btn.lab()->text(); }
    // Shown on screen: visible along its parents up to the stage.
    static bool onScreen(const engine::DisplayObject* o) {
        const engine::DisplayObject* last = nullptr;
        for (; o; o = o->parent()) {
            if (!o->visible()) return false;
            last = o;
        }
        return dynamic_cast<const engine::Stage*>(last) != nullptr;
    }
    static bool enabled(const engine::DisplayObject& btn) { return btn.touchable() && !btn.filter(); }
    static bool toasted(const std::string& text) {
        for (const auto& t : varnholt::TextAlert::recentTexts())
            if (t == text) return true;
        return false;
    }
    void tapMask() {
        touch.tap(4, 320);
        hs.runtime().advance(250);
    }
};
