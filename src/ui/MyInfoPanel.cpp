/*
 * Builds and updates the popup with the player's own figures. The constructor lays out the boxes,
 * icons and labels and subscribes to the stamina events; show() writes the current figures and,
 * online, starts two requests whose replies fill in the fight power and the event rows. Layout is
 * mostly chained, with items placed from the position and size of those made before them, so the
 * order of construction matters. The _alive token ties the listeners and replies to the popup's
 * life, and dispose() ends both.
 */
#include "ui/MyInfoPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/VBox.h"
#include "ui/GameEventStatusView.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/SmallWidgets.h"
#include "ui/detail/LevelProgress.h"
#include "ui/detail/LoadedArt.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr int kTopX = 40, kTopY = 48, kTopW = 560, kTopH = 154;
// The lower boxes start 15 px under the top one: 48 + 154 + 15 = 217. They end at 467, inside the
// panel's height of 520.
constexpr int kLowW = 260, kLowH = 250, kLowY = kTopY + kTopH + 15;
// The right box shares the top box's right edge: 40 + 560 - 260 = 340. The left one ends at 300,
// which leaves a gap of 40 px.
constexpr int kLeftX = kTopX, kRightX = kTopX + kTopW - kLowW;

// Text starts at the label's top left corner, so a label can be placed before its text is known
// and grows away from that point.
std::shared_ptr<GameLab> brownLab(int width, int height, int size, int leading = 0) {
    auto lab = std::make_shared<GameLab>(width, height, "", TM::DEFAULT_FONT, size, TM::COLOR_BROWN, false, leading);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setVAlign(engine::VAlign::TOP);
    return lab;
}

// Drops the fraction first, because std::to_string on a double prints six decimals: 1234 would
// come out as 1234.000000.
std::string wholeText(double v) { return std::to_string(detail::truncToInt64(v)); }


}  // namespace

// Without its texture the item still works: the icon width stays 0 and the height 24, so the text
// stands alone at x = 5. With an icon, the label takes the icon's height, and its centred text
// lines up with the picture.
MyInfoPanelAttrItemView::MyInfoPanelAttrItemView(const std::string& iconName) {
    double iconW = 0, iconH = 24;
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, iconName, "MyInfoPanelAttrItemView")) {
        _icon = std::make_shared<engine::Image>(std::move(texture));
        _icon->setTouchable(false);
        addChild(_icon);
        iconW = _icon->width();
        iconH = _icon->height();
    }
    _label = std::make_shared<GameLab>(160, static_cast<int>(iconH), "", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
    _label->setHAlign(engine::HAlign::LEFT);
    _label->setVAlign(engine::VAlign::CENTER);
    _label->setAutoSize(engine::TextFieldAutoSize::Horizontal);
    _label->setPos(iconW + 5, 0);
    addChild(_label);
}

void MyInfoPanelAttrItemView::setText(const std::string& text) { _label->setText(text); }

std::string MyInfoPanelAttrItemView::text() const { return _label->text(); }

MyInfoPanel::MyInfoPanel() {
    auto& my = GameUtils::myInfo();
    addChild(TM::getSmallPanelBG(W, H));

    addChild(Scale9ImageFactory::getMyInfoFrame1(kTopW, kTopH));
    // The last child is the frame added just above, which was not kept in a variable.
    getChildAt(numChildren() - 1)->setPos(kTopX, kTopY);
    for (int x : {kLeftX, kRightX}) {
        auto box = Scale9ImageFactory::getMyInfoFrame1(kLowW, kLowH);
        box->setPos(x, kLowY);
        addChild(box);
    }
    auto topLine = TM::getHTwoLine(kTopW - 40);
    topLine->setPos(kTopX + 20, kTopY + 50);
    addChild(topLine);
    for (int x : {kLeftX, kRightX}) {
        auto line = TM::getHTwoLine(kLowW - 40);
        line->setPos(x + 20, kLowY + 90);
        addChild(line);
    }
    // In the top box's lower part, under the name row.
    auto vLine = TM::getVTwoLine(80);
    // Centres the 80 px line in the part of the box below the name row: 48 + 50 + (154 - 50 - 80)
    // / 2 = 110, so it runs from 110 to 190 in a box that ends at 202.
    vLine->setPos(kTopX + 380, kTopY + 50 + (kTopH - 50 - 80) / 2);
    addChild(vLine);

    auto plate = TM::createTitle("个人信息");
    // The negative y lets the title plate straddle the panel's top edge, half of it above.
    plate->setPos((W - plate->width()) / 2, -plate->height() / 2);
    addChild(plate);

    // Top box: name, head, level and prestige, fight power and the bar, counts.
    _nickName = std::make_shared<GameLab>(kTopW, 40, my.nickName, TM::DEFAULT_FONT, 30, TM::COLOR_BROWN);
    _nickName->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    // Centres the name in the 50 px above the divider. The auto size has to be set before this,
    // since the position depends on the measured size of the text.
    _nickName->setPos(kTopX + (kTopW - _nickName->width()) / 2, kTopY + (50 - _nickName->height()) / 2);
    addChild(_nickName);

    _head = std::make_shared<HeroIcon>(my.headHeroID(), HeroIcon::SIZE_L, false, false, false,
                                       my.mainHero ? my.mainHero->grade() : 0);
    _head->setTouchable(false);
    _head->setPos(kTopX + 20, kTopY + 65);
    addChild(_head);
    // The 70 px beside the head are split into two rows of 35: level and fight power in the upper
    // one, prestige and its bar in the lower one. Each item is centred in its row by its own
    // height.
    const double iconRight = _head->x() + 70, half = 35;

    _level = std::make_shared<MyInfoPanelAttrItemView>("等级icon");
    _level->setPos(iconRight + 10, _head->y() + (half - _level->height()) / 2);
    addChild(_level);
    _prestige = std::make_shared<MyInfoPanelAttrItemView>("威望icon");
    _prestige->setPos(iconRight + 10, _head->y() + half + (half - _prestige->height()) / 2);
    addChild(_prestige);
    _fight = std::make_shared<MyInfoPanelAttrItemView>("战斗力icon");
    _fight->setPos(iconRight + 100, _level->y());
    addChild(_fight);

    _expBar = std::make_shared<ExpBar>(160);
    _expBar->setPos(iconRight + 100, _head->y() + half + (half - _expBar->height()) / 2);
    addChild(_expBar);
    // Added after the bar so that it is drawn over it. It gets its position in show(), once its
    // text and so its width are known.
    _expFigure = std::make_shared<GameLab>(160, 20, "", TM::DEFAULT_FONT, 16, 0xFFFFFF, true, 0, 0x000000, 2);
    _expFigure->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    addChild(_expFigure);

    _working = brownLab(160, 30, 22);
    _working->setAutoSize(engine::TextFieldAutoSize::Horizontal);
    _working->setPos(430, 114);
    addChild(_working);
    _roster = brownLab(160, 30, 22);
    _roster->setAutoSize(engine::TextFieldAutoSize::Horizontal);
    _roster->setPos(430, 158);
    addChild(_roster);

    // Lower-left box: gold and jade, stamina and its times.
    _gold = std::make_shared<MyInfoPanelAttrItemView>("小金币");
    _gold->setPos(kLeftX + 32, kLowY + 14);
    addChild(_gold);
    _diamond = std::make_shared<MyInfoPanelAttrItemView>("icon_diamond_s");
    _diamond->setPos(kLeftX + 32, _gold->y() + _gold->height() + 12);
    addChild(_diamond);
    _ap = std::make_shared<MyInfoPanelAttrItemView>("体力icon");
    _ap->setPos(kLeftX + 32, kLowY + 100);
    addChild(_ap);
    // Four lines in the 110 px left under the stamina item.
    _apTime = brownLab(175, 110, 20, 0);
    _apTime->setPos(_ap->x() + 33, _ap->y() + _ap->height());
    addChild(_apTime);

    // Lower-right box: month card and the events running now.
    _monthCard = brownLab(kLowW - 40, 60, 20, 6);
    // The month card text is chosen here, once; show() does not rewrite it.
    if (my.vipDayLeft > 0)
        _monthCard->setHtmlText("月卡还有" + GameLab::red(std::to_string(my.vipDayLeft)) + "天有效期\n（每天送扫荡20次）");
    else
        _monthCard->setHtmlText("主公您还木有月卡权限~");
    // The 60 px label starts 30 px into the box and so ends at 90, where the box's divider lies.
    _monthCard->setPos(kRightX + 32, kLowY + 30);
    addChild(_monthCard);
    auto current = brownLab(200, 26, 20);
    current->setText("当前活动：");
    current->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    current->setPos(kRightX + 30, kLowY + 102);
    addChild(current);
    _eventList = std::make_shared<VBox>();
    _eventList->setSpacing(5);
    // Starts right under the caption, whose height follows from its text. It stays empty until
    // onDoubleInfo() adds rows.
    _eventList->setPos(current->x(), current->y() + current->height() + 5);
    addChild(_eventList);

    buildCloseBtn();

    // The listeners capture a bare this, so they are registered with a weak owner that expires
    // together with the popup's token.
    const std::weak_ptr<const void> owner = _alive;
    // A changed stamina count affects the times too, so updateAP() rewrites both. A changed
    // countdown affects the times alone.
    _apListener = my.addEventListener(MyEvent::AP_CHANGE, owner, [this](engine::Event&) { updateAP(); });
    _apTsListener = my.addEventListener(MyEvent::AP_TS_CHANGE, owner, [this](engine::Event&) { updateApTime(); });
}

MyInfoPanel::~MyInfoPanel() = default;

// Dashes stand for a bar that is full or above its maximum, where no countdown applies. Otherwise
// apTs, the seconds to the next point, is formatted as it is.
std::string MyInfoPanel::nextApTimeText(int curAP, int maxAP, int apTs) {
    if (curAP >= maxAP) return "--:--:--";
    return GameUtils::formatTs(apTs);
}

std::string MyInfoPanel::fullApTimeText(int curAP, int maxAP, int apTs) {
    if (curAP >= maxAP) return "--:--:--";
    // apTs already covers the next point, so only the points after it cost a full interval. With 7
    // of 10 points and 90 seconds left, that is 90 + 2 * MIN_PER_AP * 60. The product is taken in
    // 64 bits and then capped, because formatTs() is given an int.
    const long long seconds = apTs + static_cast<long long>(maxAP - curAP - 1) * MyAccountInfo::MIN_PER_AP * 60;
    return GameUtils::formatTs(static_cast<int>(std::min<long long>(seconds, INT32_MAX)));
}

void MyInfoPanel::show() {
    PopupPanelBase::show();
    // Relative to the x that the base show() leaves, so it has to come after that call.
    setX(x() + 10);

    const auto& my = GameUtils::myInfo();
    _level->setText(std::to_string(my.level()));
    // The prestige item carries just the caption; its figure stands on the bar to its right.
    _prestige->setText("威望:");
    _fight->setText("");
    _gold->setText("铜钱:" + wholeText(my.gold()));
    _diamond->setText("勾玉:" + wholeText(my.diamond()));
    updateAP();
    _working->setText("上阵武将:" + std::to_string(my.workingHeroList().size()) + "/" +
                      std::to_string(my.maxWorkingHeroCount()));
    _roster->setText("拥有武将:" + std::to_string(my.heroList().size()));

    const auto p = detail::playerLevelProgress(my.level(), my.exp());
    _expBar->setPercent(p.ratio);
    _expFigure->setText(p.figure());
    // Centred on the 160 px bar after the text is set, because the offset depends on the width of
    // the new figure.
    _expFigure->setPos(_expBar->x() + (160 - _expFigure->width()) / 2,
                       _expBar->y() + (_expBar->height() - _expFigure->height()) / 2);

    // A placeholder until onFightCapacity() receives a usable figure.
    _fight->setText("计算中...");
    if (!ConfigInfo::ISNET) return;
    // The replies may arrive after the popup is gone. Each callback therefore locks this token
    // before it touches this, and does nothing once dispose() has dropped it.
    const std::weak_ptr<int> alive = _alive;
    auto none = [](const nlohmann::json&) {};
    UrlLoaderService::getFP(
        [this, alive](const nlohmann::json& data) {
            if (alive.lock()) onFightCapacity(data);
        },
        none);
    UrlLoaderService::getDoubleInfo(
        [this, alive](const nlohmann::json& data) {
            if (alive.lock()) onDoubleInfo(data);
        },
        none);
}

// A reply that is no object, lacks the field or yields no whole number text leaves the label as it
// was.
void MyInfoPanel::onFightCapacity(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("fightCapacity")) return;
    const auto figure = detail::wholeTextOf(detail::recordField(data, "fightCapacity"));
    if (!figure.empty()) _fight->setText("战斗力:" + figure);
}

void MyInfoPanel::onDoubleInfo(const nlohmann::json& data) {
    struct Line {
        const char* field;
        const char* image;
        const char* text;
    };
    static constexpr Line kLines[] = {{"heroSoul", "宝物加成", "普通难度关卡双倍武魂掉落"},
                                      {"heroExp", "经验加成", "武将经验双倍"},
                                      {"exp", "威望加成", "主公威望双倍"}};
    // Rows follow the table's order, not the reply's, and an event that is off takes no space. If
    // the icon's texture is not loaded, the row shows its text alone.
    for (const auto& line : kLines) {
        if (!GameEventStatusView::isOn(data, line.field)) continue;
        auto row = std::make_shared<HBox>();
        row->setSpacing(4);
        if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, line.image, "MyInfoPanel")) {
            auto image = std::make_shared<engine::Image>(std::move(texture));
            image->setTouchable(false);
            row->add(image);
        }
        auto text = brownLab(180, 26, 20, 0);
        text->setText(line.text);
        text->setAutoSize(engine::TextFieldAutoSize::Vertical);
        row->add(text);
        _eventList->add(row);
    }
}

void MyInfoPanel::updateAP() {
    const auto& my = GameUtils::myInfo();
    _ap->setText("体力:" + std::to_string(my.curAP()) + "/" + std::to_string(my.maxAP()));
    updateApTime();
}

// Builds four lines in one HTML text: a brown caption and a green time for the next point, then
// the same pair for the full bar. Both times come from the same player state, so they cannot
// disagree.
void MyInfoPanel::updateApTime() {
    const auto& my = GameUtils::myInfo();
    const std::string brown = "#723000", green = "#229100";
    _apTime->setHtmlText(GameLab::color("下一点体力恢复:", brown) + "\n" +
                         GameLab::color(nextApTimeText(my.curAP(), my.maxAP(), my.APTs()), green) + "\n" +
                         GameLab::color("全部体力恢复:", brown) + "\n" +
                         GameLab::color(fullApTimeText(my.curAP(), my.maxAP(), my.APTs()), green));
}

// The listeners go first, then the token, so that neither an event nor a late reply can reach
// labels the base class is about to dispose of.
void MyInfoPanel::dispose() {
    auto& my = GameUtils::myInfo();
    my.removeEventListener(_apListener);
    my.removeEventListener(_apTsListener);
    _alive.reset();
    PopupPanelBase::dispose();
}

}  // namespace varnholt
