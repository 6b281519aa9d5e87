#include "panelModules/heroEvo/HeroEvoPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/staticData/sds/detail/ReadRules.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Stage.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/asset/SimpleSkeletonMC.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/UIMananger.h"
#include "toolkit/sound/GameSound.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/HeroCard.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;
using Hero = std::shared_ptr<HeroInfo>;

const std::string kEffectDir = "res/sheet/effect/";
const std::string kUpgradePath = "/Hero/upgradeHero";
const std::string kBuyPath = "/Store/buyItem";

// The two cards stand at the hero details screen's card column and mirrored
// on the right, a little lower, clear of the intro (ornate frames overhang
// the card); the costs and the button between them.
constexpr double kCardY = HeroEvoPanel::DETAILS_CARD_Y + 16;
constexpr double kTextGap = 4;
constexpr int kTextH = 114;
double dx() { return GameConstData::getDetalX(); }
double curCardX() { return HeroEvoPanel::DETAILS_CARD_X + dx(); }
double nextCardX() { return 960 - HeroEvoPanel::DETAILS_CARD_X - HeroCard::W + dx(); }

int number(const std::vector<std::string>& values, std::size_t i) {
    return i < values.size() ? sds_detail::firstAsInt({values[i]}) : 0;
}

std::string heroName(const HeroInfo& hero) { return hero.sds() && hero.sds()->name() ? *hero.sds()->name() : ""; }

// "攻击:" 123 "(每级成长" 4 ")": the value at the level and the growth per
// level, both at the grade's multiplier and truncated.
std::string statLine(const std::string& name, double base, double perLevel, int level, double k) {
    return name + std::to_string(detail::truncToInt((base + level * perLevel) * k)) + "(每级成长" +
           std::to_string(detail::truncToInt(perLevel * k)) + ")";
}

int pillPrice(int pillId) {
    const auto row = StaticData::getShopItem(pillId);
    return row ? row->diamond() : 0;
}

// Lowers a consumable stack by n; a stack at 0 leaves the bag. A missing
// stack (the tutorial skips the checks) is left alone.
void takeItems(int id, int n) {
    if (auto stack = GameUtils::myInfo().getShopItem(id)) stack->setCount(std::max(0, stack->count() - n));
}

struct Gains {
    int atk = 0, hp = 0, def = 0;
};

// The step's success on the player state: the sound, the costs, the grade.
Gains applyStep(HeroInfo& hero) {
    GameSound::playFX("upgrade.wav");
    LoadingSpinner::hide();
    auto& my = GameUtils::myInfo();
    const auto cost = HeroEvoPanel::costOf(hero);
    takeItems(cost.firstId, cost.firstNeed);
    if (cost.awakening)
        takeItems(cost.secondId, cost.secondNeed);
    else if (my.getHeroSoul(hero.id()))
        my.removeHeroSoul(hero.id(), cost.secondNeed);
    const int atk = hero.atk(), hp = hero.maxHP(), def = hero.def();
    hero.setGrade(hero.grade() + 1);
    return {hero.atk() - atk, hero.maxHP() - hp, hero.def() - def};
}

HeroInfoStateData detailsOf(const Hero& hero) {
    return HeroInfoStateData{hero, GameUtils::myInfo().workingHeroIDList(), true, true};
}

// A skeletal effect of the preloaded set in the container, removed when it
// ends; `then` runs once at its end while the container is still there.
void playEffect(engine::Sprite& box, const std::string& name, double x, double y,
                std::function<void(engine::Sprite&)> then, int index = -1) {
    const std::weak_ptr<engine::Sprite> holder = std::static_pointer_cast<engine::Sprite>(box.shared_from_this());
    auto& parent = box;
    auto mc = std::make_shared<SimpleSkeletonMC>(kEffectDir + name, name, true);
    mc->setPos(x, y);
    mc->setTouchable(false);
    if (index < 0)
        parent.addChild(mc);
    else
        parent.addChildAt(mc, index);
    auto done = std::make_shared<bool>(false);
    mc->addEventListener(engine::SkeletonEvent::COMPLETE, [holder, then, done](engine::Event&) {
        if (*done) return;
        *done = true;
        if (auto h = holder.lock()) then(*h);
    });
}

// The awakening's steps after "jhxg": the card grows on black, "xingxing"
// under it, the card flies to its place on the hero details screen (shown
// beneath at once), "gx" at its corner, and the container is released. Each
// step gets the container from the one before; a card gone with its screen
// ends the show at once.
struct Awakening {
    std::weak_ptr<HeroCard> card;
    std::weak_ptr<engine::Quad> black;
    Hero hero;
    std::weak_ptr<int> screenAlive;

    static void release(engine::Sprite& box) {
        const auto keep = box.shared_from_this();
        UIMananger::removeAtTop(&box);
        box.dispose();
    }
    // The card while it is in the screen (alive) or in the container.
    [[nodiscard]] std::shared_ptr<HeroCard> liveCard(const engine::Sprite& box) const {
        auto c = card.lock();
        if (!c) return nullptr;
        return c->parent() == &box || screenAlive.lock() ? c : nullptr;
    }

    void grow(engine::Sprite& box) const {
        auto c = liveCard(box);
        if (!c) {
            release(box);
            return;
        }
        if (auto b = black.lock()) b->setAlpha(1);
        const double y = c->y();
        box.addChild(c);
        // Scaled about its centre: the pivot sits there.
        c->setPivotX(HeroCard::W / 2.0);
        c->setPivotY(HeroCard::H / 2.0);
        c->setPos(GameConstData::STAGE_WIDTH / 2.0, y + HeroCard::H / 2.0);
        c->setScale(0.01);
        const std::weak_ptr<engine::Sprite> weakBox = std::static_pointer_cast<engine::Sprite>(box.shared_from_this());
        const auto self = *this;
        engine::Stage::juggler().tween(c, HeroEvoPanel::GROW_SECONDS,
                                       engine::TweenSpec{.properties = {{"scale", 1}}, .onComplete = [self, weakBox] {
                                                             if (auto b = weakBox.lock()) self.stars(*b);
                                                         }});
    }

    void stars(engine::Sprite& box) const {
        auto c = liveCard(box);
        if (!c) {
            release(box);
            return;
        }
        const auto self = *this;
        // Between the black and the card.
        playEffect(box, "xingxing", c->x(), c->y() + HeroCard::H / 2.0, [self](engine::Sprite& b) { self.fly(b); }, 1);
    }

    void fly(engine::Sprite& box) const {
        auto c = liveCard(box);
        if (!c) {
            release(box);
            return;
        }
        auto& clock = engine::Stage::juggler();
        const std::weak_ptr<engine::Sprite> weakBox = std::static_pointer_cast<engine::Sprite>(box.shared_from_this());
        const auto self = *this;
        clock.tween(c, HeroEvoPanel::MOVE_SECONDS,
                    engine::TweenSpec{.properties = {{"x", HeroEvoPanel::DETAILS_CARD_X + dx() + HeroCard::W / 2.0},
                                                     {"y", HeroEvoPanel::DETAILS_CARD_Y + HeroCard::H / 2.0}},
                                      .onComplete = [self, weakBox] {
                                          if (auto b = weakBox.lock()) self.shine(*b);
                                      }});
        if (auto b = black.lock()) clock.tween(b, HeroEvoPanel::MOVE_SECONDS, engine::TweenSpec{.properties = {{"alpha", 0}}});
        // The hero details screen comes up under the flying card, unless the
        // player has already left for another screen.
        if (screenAlive.lock()) Q::setPanelState(Q::STATE_HERO_INFO, detailsOf(hero));
    }

    void shine(engine::Sprite& box) const {
        auto c = liveCard(box);
        if (!c) {
            release(box);
            return;
        }
        playEffect(box, "gx", c->x() + HeroCard::W / 2.0, c->y() - HeroCard::H / 2.0,
                   [](engine::Sprite& b) { release(b); });
    }
};

}  // namespace

HeroEvoPanel::HeroEvoPanel(const std::string& panelName) : AppPanel(panelName, true) {
    detalAtk = detalHp = detalDef = 0;
    _intro = std::make_shared<GameLab>(900, 56,
                                       "武将共可进阶五次。进阶到三阶将可拥有更高的星级和更强力的技能。\n"
                                       "部分五阶武将可以觉醒，觉醒以后的武将会拥有异常强大的神技能。",
                                       TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    _intro->setHAlign(engine::HAlign::CENTER);
    _intro->setPos(30 + dx(), Q::PAPER_BG_Y + 22);
    addChild(_intro);

    const double middle = curCardX() + HeroCard::W;
    const double middleW = nextCardX() - middle;
    for (auto* lab : {&_costLab1, &_costLab2}) {
        *lab = std::make_shared<GameLab>(int(middleW), 30, "", TM::DEFAULT_FONT, 22, COLOR_NORMAL);
        (*lab)->setHAlign(engine::HAlign::CENTER);
        addChild(*lab);
    }
    _costLab1->setPos(middle, kCardY + 110);
    _costLab2->setPos(middle, kCardY + 150);

    _evoBtn = TM::createLab3Btn("进阶");
    _evoBtn->setPos(middle + (middleW - _evoBtn->width()) / 2, kCardY + 210);
    addChild(_evoBtn);
    _evoL = _evoBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onEvoBtn(); });
}

HeroEvoPanel::~HeroEvoPanel() = default;

HeroEvoPanel::Cost HeroEvoPanel::costOf(const HeroInfo& hero) {
    Cost cost;
    const auto& row = hero.gradeSDS();
    if (!row) return cost;
    auto& my = GameUtils::myInfo();
    if (hero.grade() >= HeroConst::MAX_EVO_LEVEL_EXCEPT_GOD) {
        cost.awakening = true;
        const auto& counts = row->needItemCountFor(hero.sds() ? hero.sds()->quality() : 0);
        cost.firstId = number(row->itemID(), 0);
        cost.firstNeed = number(counts, 0);
        cost.secondId = number(row->itemID(), 1);
        cost.secondNeed = number(counts, 1);
        cost.firstHeld = my.getShopItemCount(cost.firstId);
        cost.secondHeld = my.getShopItemCount(cost.secondId);
        return cost;
    }
    cost.firstId = row->getNeedItemIDBelow6();
    cost.firstNeed = row->getNeedItemCountBelow6();
    cost.firstHeld = my.getShopItemCount(cost.firstId);
    cost.secondId = hero.id();
    cost.secondNeed = row->needSoulCount();
    const auto soul = my.getHeroSoul(hero.id());
    cost.secondHeld = soul ? soul->count() : 0;
    return cost;
}

std::string HeroEvoPanel::statText(const HeroInfo& hero, int grade) {
    const auto row = StaticData::getHeroEvoSDSByGrade(grade);
    const auto& s = hero.sds();
    if (!row || !s) return "";
    const double k = row->attributeK();
    const int level = hero.level();
    std::string skill;
    if (auto sds = StaticData::getSkill(HeroConst::getHeroSkillBySkillChange(row->skillChange(), *s)); sds && sds->name())
        skill = *sds->name();
    return "等级:" + std::to_string(level) + "/" + std::to_string(row->levelLimit()) + "\n" +
           statLine("攻击:", s->atk(), s->atkIncr(), level, k) + "\n" +
           statLine("防御:", s->def(), s->defIncr(), level, k) + "\n" +
           statLine("血量:", s->HP(), s->HPIncr(), level, k) + "\n" + "技能:" + skill;
}

void HeroEvoPanel::initData(const std::any& data) {
    if (const auto* hero = std::any_cast<Hero>(&data)) _hero = *hero;
    if (!_hero) return;
    updateCosts();

    const int grade = _hero->grade();
    const bool hasNext = StaticData::getHeroEvoSDSByGrade(grade + 1) != nullptr;
    auto card = [this](int g, double x) {
        auto c = std::make_shared<HeroCard>(_hero->id(), false, g);
        c->setPos(x, kCardY);
        addChild(c);
        // On a frame of its own: the portrait stands out over the card's foot.
        if (auto plate = Scale9ImageFactory::getTextArea(HeroCard::W, kTextH)) {
            plate->setPos(x, kCardY + HeroCard::H + kTextGap);
            plate->setTouchable(false);
            addChild(plate);
        }
        auto text = std::make_shared<GameLab>(HeroCard::W - 20, kTextH - 8, statText(*_hero, g), TM::DEFAULT_FONT, 16,
                                              TM::COLOR_FONT);
        text->setPos(x + 12, kCardY + HeroCard::H + kTextGap + 6);
        addChild(text);
        return std::make_pair(c, text);
    };
    std::tie(_curCard, _curText) = card(grade, curCardX());
    if (hasNext) std::tie(_nextCard, _nextText) = card(grade + 1, nextCardX());

    if (_cost.awakening) {
        _evoBtn->setContent("觉醒");
        _evoBtn->setVisible(hasNext && _hero->sds() && _hero->sds()->canAwaken());
    } else {
        _evoBtn->setContent("进阶");
        _evoBtn->setVisible(hasNext);
    }
    // The cards are added after the button: it stays above them.
    addChild(_evoBtn);
}

void HeroEvoPanel::updateCosts() {
    if (!_hero) return;
    _cost = costOf(*_hero);
    const auto& c = _cost;
    // The last grade costs nothing: there is no step to show.
    if (!StaticData::getHeroEvoSDSByGrade(_hero->grade() + 1)) {
        _costLab1->setText("");
        _costLab2->setText("");
        return;
    }
    if (c.awakening) {
        _costLab1->setText("魂石：" + std::to_string(c.firstNeed) + "/" + std::to_string(c.firstHeld));
        _costLab2->setText("神将丹：" + std::to_string(c.secondNeed) + "/" + std::to_string(c.secondHeld));
        _costLab1->setColor(COLOR_NORMAL);
        _costLab2->setColor(COLOR_NORMAL);
        return;
    }
    _costLab1->setText("进阶丹：" + std::to_string(c.firstHeld) + "/" + std::to_string(c.firstNeed));
    _costLab2->setText(heroName(*_hero) + "武魂：" + std::to_string(c.secondHeld) + "/" +
                       std::to_string(c.secondNeed));
    _costLab1->setColor(c.firstHeld < c.firstNeed ? COLOR_SHORT : COLOR_NORMAL);
    _costLab2->setColor(c.secondHeld < c.secondNeed ? COLOR_SHORT : COLOR_NORMAL);
}

void HeroEvoPanel::onEvoBtn() {
    if (TutorialLogic::timeLock() || !_hero || !StaticData::getHeroEvoSDSByGrade(_hero->grade() + 1)) return;
    // The tutorial's hero evolves on the spot, whatever it holds.
    if (TutorialLogic::isInTutorial()) {
        succeed();
        return;
    }
    updateCosts();
    const auto& c = _cost;
    if (c.awakening) {
        if (c.firstHeld < c.firstNeed) {
            Alert::show("魂石不足。");
            return;
        }
        if (c.secondHeld < c.secondNeed) {
            Alert::show("神将丹不足。");
            return;
        }
        sendStep();
        return;
    }
    if (c.secondHeld < c.secondNeed) {
        TextAlert::showTextTips("武魂不足。");
        return;
    }
    if (c.firstHeld < c.firstNeed) {
        askToBuy(c.firstNeed - c.firstHeld);
        return;
    }
    sendStep();
}

void HeroEvoPanel::askToBuy(int shortfall) {
    const int price = shortfall * pillPrice(_cost.firstId);
    const std::weak_ptr<int> alive = _alive;
    ConfirmPanel::show("进阶丹不足，是否使用" + std::to_string(price) + "勾玉购买不足的部分？", [this, alive] {
        if (alive.lock()) buyPills();
    });
}

void HeroEvoPanel::buyPills() {
    // Offline nothing can be bought: the request layer would drop the purchase.
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips("离线模式无法连接服务器");
        return;
    }
    updateCosts();
    const int shortfall = _cost.firstNeed - _cost.firstHeld;
    if (shortfall <= 0) {
        sendStep();
        return;
    }
    const double price = double(shortfall) * pillPrice(_cost.firstId);
    if (price > GameUtils::myInfo().diamond()) {
        GamePrompts::showDiamondNotEnough();
        return;
    }
    LoadingSpinner::show();
    watchEnd(kBuyPath);
    const std::weak_ptr<int> alive = _alive;
    UrlLoaderService::buyShopItem(_cost.firstId, shortfall, [this, alive, price](const nlohmann::json& data) {
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data), true, false);
        auto& my = GameUtils::myInfo();
        my.setDiamond(my.diamond() - price);
        if (!alive.lock()) {
            LoadingSpinner::hide();
            return;
        }
        updateCosts();
        // Straight on to the step, the spinner still up.
        sendStep();
    });
}

void HeroEvoPanel::sendStep() {
    if (!ConfigInfo::ISNET) {
        succeed();
        return;
    }
    LoadingSpinner::show();
    watchEnd(kUpgradePath);
    const std::weak_ptr<int> alive = _alive;
    const auto hero = _hero;
    UrlLoaderService::upgradeHero(hero->sid(), [this, alive, hero](const nlohmann::json&) {
        if (alive.lock()) {
            succeed();
            return;
        }
        // The screen is gone; the server raised the hero all the same.
        const auto gains = applyStep(*hero);
        detalAtk = gains.atk;
        detalHp = gains.hp;
        detalDef = gains.def;
    });
}

void HeroEvoPanel::watchEnd(const std::string& path) {
    // A refused step or purchase leaves the screen showing, its counts as
    // they are now (bought pills included).
    _endWatch = ServiceLoader::watchUnsuccessfulEnd(path, [this] {
        _endWatch.reset();
        updateCosts();
    });
}

void HeroEvoPanel::succeed() {
    _endWatch.reset();
    const auto gains = applyStep(*_hero);
    detalAtk = gains.atk;
    detalHp = gains.hp;
    detalDef = gains.def;
    if (_hero->grade() > HeroConst::MAX_EVO_LEVEL_EXCEPT_GOD)
        playAwakening();
    else
        playEvolution();
}

void HeroEvoPanel::playEvolution() {
    if (_backBtn) _backBtn->setVisible(false);
    _evoBtn->setVisible(false);
    const double w = GameConstData::STAGE_WIDTH, h = GameConstData::STAGE_HEIGHT;
    // The white cover swallows every tap while it is up; the top layer alone
    // holds it, and its fade back releases it.
    auto white = std::make_shared<engine::Quad>(w, h, 0xFFFFFF);
    white->setAlpha(0);
    UIMananger::addAtTop(white);
    const std::weak_ptr<engine::Quad> weakWhite = white;
    auto& clock = engine::Stage::juggler();
    clock.tween(white, MOVE_SECONDS, engine::TweenSpec{.properties = {{"alpha", 1}}, .onComplete = [weakWhite] {
        auto cover = weakWhite.lock();
        if (!cover) return;
        engine::Stage::juggler().tween(
            cover, MOVE_SECONDS, engine::TweenSpec{.properties = {{"alpha", 0}}, .onComplete = [weakWhite] {
                if (auto c = weakWhite.lock()) {
                    UIMananger::removeAtTop(c.get());
                    c->dispose();
                }
            }});
        TutorialLogic::showNextStep();
    }});

    if (!_nextCard) return;
    const auto hero = _hero;
    const std::weak_ptr<int> alive = _alive;
    clock.tween(_nextCard, MOVE_SECONDS,
                engine::TweenSpec{.properties = {{"x", _curCard->x()}, {"y", _curCard->y()}},
                                  .onComplete = [hero, alive] {
                                      if (alive.lock()) Q::setPanelState(Q::STATE_HERO_INFO, detailsOf(hero));
                                  }});
}

void HeroEvoPanel::playAwakening() {
    if (_backBtn) _backBtn->setVisible(false);
    _evoBtn->setVisible(false);
    const double w = GameConstData::STAGE_WIDTH, h = GameConstData::STAGE_HEIGHT;
    // The container outlives the screen: the top layer holds it, every step
    // holds it weakly, and the last step releases it.
    auto box = std::make_shared<engine::Sprite>();
    auto black = std::make_shared<engine::Quad>(w, h, 0x000000);
    black->setAlpha(0.5);
    box->addChild(black);
    UIMananger::addAtTop(box);
    Awakening steps{_nextCard, black, _hero, _alive};
    playEffect(*box, "jhxg", w / 2, h / 2, [steps](engine::Sprite& b) { steps.grow(b); });
}

void HeroEvoPanel::hide() { hideAndDispose(); }

void HeroEvoPanel::dispose() {
    if (!_alive) return;
    _alive.reset();
    _endWatch.reset();
    if (_evoBtn) _evoBtn->removeEventListener(_evoL);
    AppPanel::dispose();
}

}  // namespace varnholt
