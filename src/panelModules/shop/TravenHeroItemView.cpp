/*
 * Shows one recruit card and turns a tap on it into a recruit. Each countdown event runs
 * updateView, which sets the status text, the button and _timeIsUp; onTap reads _timeIsUp again
 * before it starts a free recruit. From there control goes to the tutorial's local grant, the
 * single free request or the ten-recruit request. Both free paths grant the bonus first, then
 * spend a chance and restart the countdown in SeekHeroUtil. Replies can arrive after the card is
 * gone, so the request callbacks hold it weakly and do their bookkeeping without it.
 */
#include "panelModules/shop/TravenHeroItemView.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/BonusConst.h"
#include "data/gameConst/HeroConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "panelModules/shop/SeekHeroEvent.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "panelModules/shop/TenRecruitBonusView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/utils/EnableUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;

struct PubLook {
    const char* numeral;
    const char* quality;
    const char* figure;
    const char* button;
    std::uint32_t fill;
};
// Indexed by pub - 1, so the order of the rows is the order of the pubs.
constexpr std::array<PubLook, 4> kLooks{{
    {"一", "2-3星", "招募卡片人物图案_1顾", "招募", 0xFFEAC2},
    {"二", "2-4星", "招募卡片人物图案_2顾", "招募", 0xFFEAC2},
    {"三", "3-4星", "招募卡片人物图案_3顾", "招募", 0xFFEAC2},
    {"十", "3-4星", "招募卡片人物图案_10顾", "招募十次", 0xFFA96B},
}};

// The scale is set before width() and height() are read, so the offset comes from the drawn size.
// Returns null, with nothing added, when the atlas lacks the image.
std::shared_ptr<engine::Image> centredImage(engine::Sprite& parent, const std::string& name, double cx, double cy,
                                            double scale = 1) {
    auto img = TM::createImage(TM::ATLAS_MAIN_UI, name);
    if (!img) return nullptr;
    img->setScale(scale);
    img->setPos(cx - img->width() / 2, cy - img->height() / 2);
    img->setTouchable(false);
    parent.addChild(img);
    return img;
}

// The label spans the whole card from x 0 and sets no alignment, so the text's centring rests on
// GameLab's default. The box is 8 px taller than the font size: 28 px for size 20.
std::shared_ptr<GameLab> centredLab(engine::Sprite& parent, const std::string& text, int size, std::uint32_t colour,
                                    double y) {
    auto lab = std::make_shared<GameLab>(TravenHeroItemView::W, size + 8, text, TM::DEFAULT_FONT, size, colour);
    lab->setPos(0, y);
    lab->setTouchable(false);
    parent.addChild(lab);
    return lab;
}
}  // namespace

// Hours are not wrapped at 24 or 100, so the first field can grow beyond two digits. 3725 seconds
// gives "01:02:05后招募".
std::string TravenHeroItemView::countdownText(int seconds) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return std::string(buf) + "后招募";
}

// A pub outside 1 to 4 has no row in maxCount and shows a maximum of 0 instead of reading past the
// table.
std::string TravenHeroItemView::chancesText(int pub, int left) {
    const int max = pub >= 1 && pub <= 4 ? SeekHeroUtil::maxCount[std::size_t(pub - 1)] : 0;
    return "今日" + std::to_string(left) + "/" + std::to_string(max) + "次招募机会";
}

// The clamp turns 0 into 1 and 9 into 4, which keeps the kLooks index in range. updateView is not
// called here: until it first runs, _timeIsUp stays false and card 4 hides its price.
TravenHeroItemView::TravenHeroItemView(int pub) : _index(std::clamp(pub, 1, 4)) {
    const auto& look = kLooks[std::size_t(_index - 1)];
    // The fill must be the first child, both for getChildAt(0) and to lie under the frame. It is 6
    // px smaller than the card and moved by 3, which leaves an even 3 px border.
    addChild(TM::createQuad(W - 6, H - 6, look.fill));
    getChildAt(0)->setPos(3, 3);
    addChild(Scale9ImageFactory::getTravenItemBG(W, H));

    if (auto title = TM::createImage(TM::ATLAS_MAIN_UI, "N顾茅庐")) {
        title->setPos((W - title->width()) / 2, 10);
        addChild(title);
        if (auto numeral = TM::createImage(TM::ATLAS_MAIN_UI, look.numeral)) {
            numeral->setPos(56, 20);
            addChild(numeral);
        }
    }
    centredImage(*this, "招募卡片任务背后图案", W / 2.0, H / 2.0 - 40, 1.8);
    centredImage(*this, look.figure, W / 2.0, H / 2.0 - 40);

    auto caption = centredLab(*this, "可招募品质", 20, TM::COLOR_BROWN, 225);
    auto quality = centredLab(*this, look.quality, 24, TM::COLOR_RED, caption->y() + caption->height() + 5);
    // With label heights of 28 and 32, the quality starts at 225 + 28 + 5 = 258 and this line at
    // 310, or at 295 on card 4, whose smaller gap leaves room for the price below.
    _countLab = centredLab(*this, "", 20, 0x000000,
                           quality->y() + quality->height() + (_index == 4 ? 5 : 20));
    if (_index == 4) {
        _diamondCostIcon = TM::createImage(TM::ATLAS_MAIN_UI, "icon_diamond_s");
        if (_diamondCostIcon) {
            _diamondCostIcon->setPos(85, _countLab->y() + 32);
            addChild(_diamondCostIcon);
        }
        _diamondCost = std::make_shared<GameLab>(80, 28, std::to_string(TEN_RECRUIT_COST), TM::DEFAULT_FONT, 20,
                                                 0x000000);
        _diamondCost->setHAlign(engine::HAlign::LEFT);
        const double iconRight = _diamondCostIcon ? _diamondCostIcon->x() + _diamondCostIcon->width() : 85;
        // Half of the price label's 28 px height is 14, so subtracting it below centres the text
        // on the icon. Without the icon the label keeps the same row, 32 px under the status line.
        const double iconMid = _countLab->y() + 32 + (_diamondCostIcon ? _diamondCostIcon->height() / 2 : 14);
        _diamondCost->setPos(iconRight + 4, iconMid - 14);
        addChild(_diamondCost);
        _diamondCost->setVisible(false);
        if (_diamondCostIcon) _diamondCostIcon->setVisible(false);
    }

    _getBtn = TM::createLab7Btn(look.button);
    // The button hangs 20 px below the frame, so the card takes up more height than H.
    _getBtn->setPos((W - _getBtn->width()) / 2, H + 20);
    addChild(_getBtn);
    _getBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onTap(); });

    if (const int t = SeekHeroUtil::getTime(_index); t != 0) _countLab->setText(countdownText(t));
    // The dispatcher is shared and the lambda holds a raw this, so the handle must be removed
    // before the card dies.
    _countdownListener = SeekHeroUtil::dispatcher().addEventListener(SeekHeroEvent::COUNTDOWN_CHANGE,
                                                                     [this](engine::Event&) { updateView(); });
}

// dispose() clears the handle, so this removes the listener just for a card that was not disposed.
TravenHeroItemView::~TravenHeroItemView() {
    if (_countdownListener.valid()) SeekHeroUtil::dispatcher().removeEventListener(_countdownListener);
}

void TravenHeroItemView::setButton(bool enabled) { EnableUtils::setButtonEnable(_getBtn, enabled); }

void TravenHeroItemView::updateView() {
    const int time = SeekHeroUtil::getTime(_index), left = SeekHeroUtil::getLeftCount(_index);
    // Card 4 ignores the countdown and the chances left; its button is enabled on each refresh.
    if (_index == 4) {
        _countLab->setText("必出四星武将");
        _timeIsUp = true;
        if (_diamondCost) _diamondCost->setVisible(true);
        if (_diamondCostIcon) _diamondCostIcon->setVisible(true);
        setButton(true);
        return;
    }
    // Pub 1 shows its chances once none are left, even while it counts down;
    // pubs 2 and 3 keep showing a running countdown.
    const bool counting = _index == 1 ? time != 0 && left > 0 : time != 0;
    if (counting) {
        _countLab->setText(countdownText(time));
        _timeIsUp = false;
        setButton(false);
    } else {
        // Pub 1 with 300 seconds and no chance left lands here too: _timeIsUp becomes true while
        // the clock still runs, but the button is off, and onTap tests the count as well.
        _countLab->setText(chancesText(_index, left));
        _timeIsUp = true;
        setButton(left > 0);
    }
}

std::string TravenHeroItemView::statusText() const { return _countLab ? _countLab->text() : ""; }
bool TravenHeroItemView::buttonEnabled() const { return _getBtn && _getBtn->touchable(); }
bool TravenHeroItemView::priceShown() const { return _diamondCost && _diamondCost->visible(); }

// The order of the tests matters: a time lock swallows the tap, and the tutorial comes before the
// offline test because it needs no server.
void TravenHeroItemView::onTap() {
    if (TutorialLogic::timeLock()) return;
    if (TutorialLogic::isInTutorial()) {
        tutorialRecruit();
        return;
    }
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips("离线模式无法连接服务器");
        return;
    }
    if (_index == 4) {
        tryToGetTenRecruit();
    } else if (_timeIsUp && SeekHeroUtil::getLeftCount(_index) > 0) {
        freeRecruit();
    }
}

void TravenHeroItemView::tutorialRecruit() {
    auto& me = GameUtils::myInfo();
    if (TutorialLogic::curServerStep < 5) {
        // The tutorial's hero follows the starter hero the player chose.
        std::size_t pos = 0;
        // An empty list or a hero that is not a starter keeps position 0. The position found in
        // NEW_PLAYER_HEROS indexes TUTORIAL_TRAVEN_HERO, so the two tables must keep the same
        // order.
        if (!me.heroList().empty() && me.heroList().front()) {
            const auto& starters = HeroConst::NEW_PLAYER_HEROS;
            const auto it = std::find(starters.begin(), starters.end(), me.heroList().front()->id());
            if (it != starters.end()) pos = std::size_t(it - starters.begin());
        }
        const int heroId = HeroConst::TUTORIAL_TRAVEN_HERO[pos];
        GameUtils::addBonus(BonusConst::TYPE_HERO, heroId, heroId, 1, true);
    } else {
        const int mainId = me.mainHero ? me.mainHero->id() : 0;
        GameUtils::addBonus(BonusConst::TYPE_HERO_SOUL, mainId, 0, 30, true);
    }
    // The chance and the countdown are updated before the tutorial moves on, so the next step
    // starts from the new recruit state.
    SeekHeroUtil::decLeftCount(_index);
    SeekHeroUtil::resetTime(_index);
    TutorialLogic::showNextStep();
}

void TravenHeroItemView::freeRecruit() {
    // Turned off until the reply, so a second tap cannot send another request meanwhile.
    setButton(false);
    LoadingSpinner::show();
    const int pub = _index;
    // shared_from_this needs the card to be owned by a shared_ptr. It yields the base type, hence
    // the cast in self().
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    auto self = [weak] { return std::static_pointer_cast<TravenHeroItemView>(weak.lock()); };
    UrlLoaderService::seekHero(
        1, pub,
        [pub, self](const nlohmann::json& data) {
            GameSound::playFX("recruit.wav");
            LoadingSpinner::hide();
            if (auto card = self()) card->setButton(true);
            std::shared_ptr<HeroSoulInfo> ex;
            // The list is handed on as text: a JSON string as it is, any other value serialised.
            // It is read only when exHeroSoul is an object.
            std::optional<std::string> exList;
            if (data.is_object() && data.contains("exHeroSoul") && data["exHeroSoul"].is_object()) {
                const auto& e = data["exHeroSoul"];
                ex = HeroPool::createHeroSoul(detail::recordInt(e, "soulId"), detail::recordInt(e, "num"));
                if (data.contains("exHeroSoulList")) {
                    const auto& l = data["exHeroSoulList"];
                    exList = l.is_string() ? l.get<std::string>() : l.dump();
                }
            }
            // A hero takes precedence over a soul if the reply holds both. With neither no bonus
            // is granted, yet the chance is still spent below.
            if (data.is_object() && data.contains("hero") && data["hero"].is_object()) {
                const auto& h = data["hero"];
                GameUtils::addBonus(BonusConst::TYPE_HERO, detail::recordInt(h, "heroId"),
                                    detail::recordInt(h, "heroSid"), 1, true, ex, exList);
            } else if (data.is_object() && data.contains("heroSoul") && data["heroSoul"].is_object()) {
                const auto& s = data["heroSoul"];
                GameUtils::addBonus(BonusConst::TYPE_HERO_SOUL, detail::recordInt(s, "soulId"), 0,
                                    detail::recordInt(s, "num"), true, ex, exList);
            }
            SeekHeroUtil::decLeftCount(pub);
            SeekHeroUtil::resetTime(pub);
            // Asked after the count and the countdown have changed, so that the answer reflects
            // this recruit.
            if (!MainMenuTips::isTravenFree()) GameUtils::myInfo().dispatchEventWith(MyEvent::HAS_NO_FREE_RECURIT);
        },
        [self](const nlohmann::json&) {
            LoadingSpinner::hide();
            if (auto card = self()) card->setButton(true);
        });
}

void TravenHeroItemView::tryToGetTenRecruit() {
    // A balance of exactly 5000 passes; 4999 brings the prompt and sends nothing.
    if (GameUtils::myInfo().diamond() < TEN_RECRUIT_COST) {
        GamePrompts::showDiamondNotEnough();
        return;
    }
    setButton(false);
    LoadingSpinner::show();
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    UrlLoaderService::tenRecruit([weak](const nlohmann::json& data) {
        GameSound::playFX("recruit.wav");
        auto& me = GameUtils::myInfo();
        // The local balance drops when the reply comes, not when the request is sent.
        me.setDiamond(me.diamond() - TEN_RECRUIT_COST);
        auto card = std::static_pointer_cast<TravenHeroItemView>(weak.lock());
        if (card) card->setButton(true);
        // The view grants the results, with or without the card.
        std::make_shared<TenRecruitBonusView>(data, card)->show();
        LoadingSpinner::hide();
    });
}

// Each call adds four more stars, so call it once per card.
void TravenHeroItemView::addCornerEffect() {
    // Centred on the points 20 px in from each corner; flips per corner.
    const std::array<std::array<double, 4>, 4> corners{{
        {20, 20, 1, -1},          // top-left: flipped vertically
        {W - 20.0, 20, -1, -1},   // top-right: both ways
        {W - 20.0, H - 20.0, -1, 1},  // bottom-right: horizontally
        {20, H - 20.0, 1, 1},     // bottom-left: as drawn
    }};
    for (const auto& c : corners) {
        auto star = TM::createImage(TM::ATLAS_MAIN_UI, "星星");
        if (!star) return;
        // With the pivot in the middle, setPos places the star's centre and a negative scale
        // mirrors it in place.
        star->centerPivot();
        star->setScaleX(0.35 * c[2]);
        star->setScaleY(0.35 * c[3]);
        star->setPos(c[0], c[1]);
        star->setTouchable(false);
        addChild(star);
        _stars.push_back(star);
    }
}

void TravenHeroItemView::dispose() {
    // The listeners go before the base class disposes the display tree, so no countdown or tap
    // reaches a disposed card.
    if (_countdownListener.valid()) SeekHeroUtil::dispatcher().removeEventListener(_countdownListener);
    _countdownListener = {};
    if (_getBtn) _getBtn->removeEventListeners(engine::DisplayEvent::TRIGGERED);
    engine::Sprite::dispose();
}

}  // namespace varnholt
