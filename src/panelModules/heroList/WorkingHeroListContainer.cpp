/*
 * Lays out the player's line-up: the main hero's card and four deputy slots in a row, with two
 * framed bands below for skill and hero sets. The constructor does it all in a fixed order:
 * buildBands must run before buildSetList and buildSkillLine, because these add their content to
 * the band sprites it creates. The data comes from the shared player object, and the learn button
 * reads it again when tapped. dispose takes off that button's listener before the base class
 * cleans up.
 */
#include "panelModules/heroList/WorkingHeroListContainer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/heroList/HeroCards.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VBox.h"
#include "tutorial/TutorialLogic.h"
#include "ui/HeroSetItemView.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

// The left and top margin that the card row and the bands share, so that their left edges line up.
constexpr double kLeft = 12, kTop = 12;

// The deputies: every working hero but the main hero, by ascending slot
// (equal slots keep the line-up's order), filling the first slots.
std::vector<std::shared_ptr<HeroInfo>> deputies(const MyInfo& my) {
    std::vector<std::shared_ptr<HeroInfo>> out;
    // The main hero is told apart by pointer, not by id, so the list has to hold the same object
    // as mainHero. Null entries are skipped here, which lets the sort below read loc without a
    // check.
    for (const auto& hero : my.workingHeroList())
        if (hero && hero != my.mainHero) out.push_back(hero);
    // loc gives only the order, not the slot: deputies with loc 5 and 2 end up in the second and
    // the first slot, and the other two slots stay empty.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->loc < b->loc; });
    return out;
}

// An empty band with its title to the left of a dividing line. Callers add their content to the
// returned sprite, in coordinates of the band. The frame goes in first to lie beneath the rest;
// without a frame the line and the title still appear.
std::shared_ptr<engine::Sprite> band(int width, int height, const std::string& title) {
    auto sprite = std::make_shared<engine::Sprite>();
    if (auto frame = Scale9ImageFactory::getBaseFrame(width, height)) {
        frame->setTouchable(false);
        sprite->addChild(frame);
    }
    // 12 shorter than the band and set at y 6, the line keeps a margin of 6 at both ends: in the
    // band of height 70 it is 58 long.
    auto line = TM::getVTwoLine(height - 12);
    line->setPos(WorkingHeroListContainer::LINE_X, 6);
    sprite->addChild(line);
    // The label is exactly as wide as the space before the line, so centring the text centres the
    // title in that space.
    auto lab = std::make_shared<GameLab>(static_cast<int>(WorkingHeroListContainer::LINE_X), height, title,
                                         TM::DEFAULT_FONT, 24, TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::CENTER);
    lab->setVAlign(engine::VAlign::CENTER);
    lab->setTouchable(false);
    sprite->addChild(lab);
    return sprite;
}

}  // namespace

// Four gaps are enough for five cards, since there is none after the last. Bands of this width
// that start at kLeft therefore end flush with the last slot. It is defined here because the
// header only forward-declares the two card classes.
int WorkingHeroListContainer::rowWidth() { return MainHeroCard::WW + 4 * FuHeroCard::WW + 4 * SPACE; }

WorkingHeroListContainer::WorkingHeroListContainer() {
    const auto& my = GameUtils::myInfo();
    _mainCard = std::make_shared<MainHeroCard>(my.mainHero);
    _mainCard->setPos(kLeft, kTop);
    addChild(_mainCard);

    const auto fu = deputies(my);
    double x = kLeft + MainHeroCard::WW + SPACE;
    for (int i = 0; i < 4; ++i, x += FuHeroCard::WW + SPACE) {
        // All four slot cards are created whatever the line-up: with two deputies, slots 2 and 3
        // get a null hero. A fifth deputy would get no card.
        auto card = std::make_shared<FuHeroCard>(i, i < int(fu.size()) ? fu[std::size_t(i)] : nullptr);
        // Adding the difference in height to the top margin brings the lower edges of the small
        // cards to that of the main card.
        card->setPos(x, kTop + MainHeroCard::HH - FuHeroCard::HH);
        addChild(card);
        _fuCards[std::size_t(i)] = card;
    }
    buildBands();
    buildSetList();
    buildSkillLine();
}

void WorkingHeroListContainer::buildBands() {
    const double y = kTop + MainHeroCard::HH + SPACE;
    _skillBand = band(rowWidth(), SKILL_BAND_H, "主将技");
    _skillBand->setPos(kLeft, y);
    addChild(_skillBand);
    _setBand = band(rowWidth(), SET_BAND_H, "组合技");
    // One band height and one gap below the first band: 70 + 16 = 86 further down.
    _setBand->setPos(kLeft, y + SKILL_BAND_H + SPACE);
    addChild(_setBand);
}

void WorkingHeroListContainer::buildSetList() {
    const auto& my = GameUtils::myInfo();
    const double areaX = LINE_X + 10;
    const int areaW = 580, areaH = SET_BAND_H - 12;
    // Either the tip or the scrolling list is built, never both. The member of the other branch
    // stays null, so setList() gives null when there are no sets.
    if (my.heroSetIDList().empty()) {
        _setTip = std::make_shared<GameLab>(rowWidth() - static_cast<int>(areaX), SET_BAND_H,
                                            "合理搭配上阵武将，能获得额外的技能哦~", TM::DEFAULT_FONT, 26,
                                            TM::COLOR_BROWN);
        _setTip->setHAlign(engine::HAlign::CENTER);
        _setTip->setVAlign(engine::VAlign::CENTER);
        _setTip->setPos(areaX, 0);
        _setTip->setTouchable(false);
        _setBand->addChild(_setTip);
        return;
    }
    _setScroll = std::make_shared<engine::ScrollContainer>();
    _setScroll->setSize(areaW, areaH);
    _setScroll->setHorizontalScrollPolicy(engine::ScrollPolicy::OFF);
    _setScroll->setVerticalScrollPolicy(engine::ScrollPolicy::ON);
    _setScroll->setPos(areaX, 6);
    _setList = std::make_shared<VBox>();
    _setList->setSpacing(HeroSetItemView::H_PADDING);
    // The list starts one padding down, so the space above the first entry equals the space
    // between entries.
    _setList->setY(HeroSetItemView::H_PADDING);
    // Fetched once and handed to each set view along with the set's id.
    const auto working = my.workingHeroIDList();
    for (int id : my.heroSetIDList()) _setList->add(std::make_shared<HeroSetItemView>(id, areaW, working));
    _setScroll->addChild(_setList);
    _setBand->addChild(_setScroll);
}

void WorkingHeroListContainer::buildSkillLine() {
    const auto& my = GameUtils::myInfo();
    // Without a skill the two labels stay null and the band holds just the learn button, which is
    // built in either case.
    if (const auto skill = my.mSkillSDS()) {
        _mSkillName = std::make_shared<GameLab>(190, 30, skill->name(), TM::DEFAULT_FONT, 24, TM::COLOR_BROWN);
        _mSkillName->setHAlign(engine::HAlign::LEFT);
        // Set before the label is placed, because the y below is worked out from the label's
        // height.
        _mSkillName->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        GameUtils::setMSkillLabColorByQuality(*_mSkillName, skill->quality());
        _mSkillName->setPos(LINE_X + 15, (SKILL_BAND_H - _mSkillName->height()) / 2);
        _skillBand->addChild(_mSkillName);

        std::string desc = skill->desc();
        // A count of 2 adds "+2" to the end of the description; zero adds nothing.
        if (my.mainHeroSkillMulityCount() > 0) desc += "+" + std::to_string(my.mainHeroSkillMulityCount());
        // The text starts at x 175 + 15 + 200 = 390 and ends 115 before the band's right edge,
        // which leaves that end to the learn button.
        _mSkillDesc = std::make_shared<GameLab>(rowWidth() - static_cast<int>(LINE_X) - 200 - 130, SKILL_BAND_H - 8,
                                                desc, TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
        _mSkillDesc->setHAlign(engine::HAlign::LEFT);
        _mSkillDesc->setVAlign(engine::VAlign::CENTER);
        // A fixed 200 from the start of the name, not from its end, so the description starts at
        // the same x for short and long names.
        _mSkillDesc->setPos(_mSkillName->x() + 200, 6);
        _skillBand->addChild(_mSkillDesc);
    }
    _learnBtn = TM::createLab3BtnS("学习");
    _learnBtn->setPos(rowWidth() - _learnBtn->width() - 14, (SKILL_BAND_H - _learnBtn->height()) / 2);
    _skillBand->addChild(_learnBtn);
    // Without a main hero the main-hero skill screen gets server id 0.
    _learnListener = _learnBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) {
        // While the tutorial's time lock holds, the tap is dropped before it can move the tutorial
        // on or change the screen.
        if (TutorialLogic::timeLock()) return;
        TutorialLogic::showNextStep();
        // Read at the tap and not captured when the button was built, so a main hero changed since
        // then is the one passed on.
        const auto& main = GameUtils::myInfo().mainHero;
        Q::setPanelState(Q::STATE_JUNJI, nlohmann::json{{"sid", main ? main->sid() : 0}});
    });
}

void WorkingHeroListContainer::dispose() {
    if (_learnBtn) _learnBtn->removeEventListener(_learnListener);
    // Dropping the button makes a second dispose skip the listener.
    _learnBtn.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
