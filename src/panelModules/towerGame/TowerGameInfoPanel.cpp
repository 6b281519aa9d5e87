/*
 * Lays out the tower hub and keeps it in step with the tower records of the player state. show()
 * listens for a change of the tower id, then either shows the local record or asks the server; the
 * reply fills the records first and sets the id last, which leads to update() and the four refresh
 * methods. The begin and reset buttons run chains of questions and requests that end by changing
 * the shown record. Callbacks that may outlive the panel check _alive before they touch it.
 */
#include "panelModules/towerGame/TowerGameInfoPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/towerGame/TowerGameDifficultySelectedPanel.h"
#include "panelModules/towerGame/TowerGameGoldView.h"
#include "panelModules/towerGame/TowerGameProgressView.h"
#include "panelModules/towerGame/detail/TowerLook.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;
using Record = TowerGameInfo;

// The layout, in the content's frame (shifted right by the screen's margin).
constexpr double kColumnX = 25, kColumnY = 150;
constexpr int kColumnW = 240, kColumnH = 390;
constexpr double kNameH = 50, kPictureH = 280, kGoldY = 340;
constexpr double kAreaX = 280, kAreaY = 140;
constexpr int kAreaW = 660, kAreaH = 390;
constexpr int kBarW = 420, kBarH = 50;
// The bar sits 6 above the right area: 140 - 50 - 6 = 84, so its lower edge is at 134.
constexpr double kBarY = kAreaY - kBarH - 6;
constexpr double kLowRowY = 548;
constexpr int kCountW = 225, kCountH = 50;
constexpr double kResetX = 530, kButtonGap = 20;

const std::string kRankPlaceholder = "今日预估排行";
const std::string kFloorPlaceholder = "您现在处于";
const std::string kCountPlaceholder = "剩余挑战次数";

std::shared_ptr<GameLab> brownLab(int w, int h, const std::string& text, int size = 22) {
    auto lab = std::make_shared<GameLab>(w, h, text, TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
    lab->setTouchable(false);
    return lab;
}

void addFrame(engine::Sprite& parent, double x, double y, int w, int h) {
    if (auto frame = Scale9ImageFactory::getTextArea(w, h)) {
        frame->setPos(x, y);
        frame->setTouchable(false);
        parent.addChild(frame);
    }
}

// The list of 1-based floor numbers of a tower state; anything else, and a
// number that names no floor, reads as none.
std::vector<int> takenFloors(const nlohmann::json& list) {
    std::vector<int> floors;
    // A missing or malformed list gives an empty result instead of an error, so the tower is still
    // read.
    if (!list.is_array()) return floors;
    for (const auto& v : list)
        if (const int floor = detail::intOf(v); floor >= 1 && floor <= Record::FLOOR_COUNT) floors.push_back(floor);
    return floors;
}

// The chosen tower of a tower state: 0, none chosen yet, also when the state
// names a tower the tables lack (the choice is then asked again).
int chosenTower(const nlohmann::json& data) {
    const int id = detail::recordInt(data, "currTowerId");
    return StaticData::hasRow("endlessDifficulty", id) ? id : 0;
}

}  // namespace

// The back button is built before _content exists and so is not part of it. Hiding _content while
// a reply is awaited leaves the way back in place.
TowerGameInfoPanel::TowerGameInfoPanel(const std::string& panelName) : AppPanel(panelName, false) {
    buildBackBtn("backBtn");
    buildLayout();
}

TowerGameInfoPanel::~TowerGameInfoPanel() = default;

// The button joins _content and is hidden with it. Its handle is kept in _buttons because the
// listener holds a bare this and dispose() has to remove it.
std::shared_ptr<LabBtn> TowerGameInfoPanel::addButton(const std::string& text, double x, double y,
                                                      void (TowerGameInfoPanel::*onTap)()) {
    auto btn = TM::createLab4Btn(text);
    btn->setPos(x, y);
    auto handle = btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this, onTap](engine::Event&) { (this->*onTap)(); });
    _content->addChild(btn);
    _buttons.emplace_back(btn, std::move(handle));
    return btn;
}

void TowerGameInfoPanel::buildLayout() {
    _content = std::make_shared<engine::Sprite>();
    _content->setX(GameConstData::getDetalX());
    addChild(_content);

    // Left column: the tower's name, its picture and the tower gold.
    addFrame(*_content, kColumnX, kColumnY, kColumnW, kColumnH);
    // The two holders stay for the panel's life, and refreshImages() swaps what is in them. Their
    // place among the children of _content therefore does not change with the tower.
    _nameHolder = std::make_shared<engine::Sprite>();
    _nameHolder->setPos(kColumnX, kColumnY);
    _content->addChild(_nameHolder);
    auto line = TM::getHTwoLine(kColumnW - 20);
    line->setPos(kColumnX + 10, kColumnY + kNameH);
    _content->addChild(line);
    _pictureHolder = std::make_shared<engine::Sprite>();
    _pictureHolder->setPos(kColumnX, kColumnY + kNameH);
    _content->addChild(_pictureHolder);
    _goldView = std::make_shared<TowerGameGoldView>();
    _goldView->setPos(kColumnX + (kColumnW - _goldView->width()) / 2, kColumnY + kGoldY);
    _content->addChild(_goldView);

    // Top bar: the estimated rank and the floor.
    const double barX = kAreaX;
    addFrame(*_content, barX, kBarY, kBarW, kBarH);
    auto split = TM::getVTwoLine(kBarH - 12);
    split->setPos(barX + kBarW / 2.0, kBarY + 6);
    _content->addChild(split);
    _rankLab = brownLab(kBarW / 2, kBarH, kRankPlaceholder, 20);
    _rankLab->setPos(barX, kBarY);
    _content->addChild(_rankLab);
    _floorLab = brownLab(kBarW / 2, kBarH, kFloorPlaceholder, 20);
    _floorLab->setPos(barX + kBarW / 2.0, kBarY);
    _content->addChild(_floorLab);

    // Right area: the floor path's frame and its start mark.
    addFrame(*_content, kAreaX, kAreaY, kAreaW, kAreaH);
    // The start mark and its arrows are centred on this height, 150 + 35 = 185. It follows PATH_Y,
    // so they move with the floor path.
    const double boxMiddle = PATH_Y + 35;
    if (auto start = TM::createImage(TM::ATLAS_MAIN_UI, "yuan_g")) {
        start->setPos(kAreaX + 12, boxMiddle - start->height() / 2);
        _content->addChild(start);
        auto lab = std::make_shared<GameLab>(static_cast<int>(start->width()), static_cast<int>(start->height()),
                                             "开始", TM::DEFAULT_FONT, 18, 0xFFFFFF, true, 0, TM::COLOR_BROWN);
        lab->setPos(start->x(), start->y());
        lab->setTouchable(false);
        _content->addChild(lab);
        // x runs on behind the last image placed, so a missing arrow image leaves no hole in the
        // row.
        double x = start->x() + start->width() + 2;
        for (int i = 0; i < 2; ++i)
            if (auto arrow = TM::createImage(TM::ATLAS_MAIN_UI, "jiantou_g")) {
                arrow->setPos(x, boxMiddle - arrow->height() / 2);
                _content->addChild(arrow);
                x += arrow->width() + 1;
            }
    }

    // The buttons around them.
    _adjustBtn = addButton("调整难度", 0, 0, &TowerGameInfoPanel::onAdjust);
    // The button is made at 0, 0 and moved here because its size is known only once it exists.
    _adjustBtn->setPos(kColumnX + (kColumnW - _adjustBtn->width()) / 2, kColumnY - _adjustBtn->height() - 6);
    _shopBtn = addButton("战功商店", 0, kLowRowY, &TowerGameInfoPanel::onShop);
    _shopBtn->setX(kColumnX + (kColumnW - _shopBtn->width()) / 2);
    _rankBtn = addButton("排行榜", barX + kBarW + 14, 0, &TowerGameInfoPanel::onRank);
    _rankBtn->setY(kBarY + (kBarH - _rankBtn->height()) / 2);
    buildHelpBtn(*_content, _rankBtn->x() + _rankBtn->width() + 30, _rankBtn->y());

    addFrame(*_content, kAreaX, kLowRowY + 2, kCountW, kCountH);
    _countLab = brownLab(kCountW, kCountH, kCountPlaceholder, 20);
    _countLab->setPos(kAreaX, kLowRowY + 2);
    _content->addChild(_countLab);
    _resetBtn = addButton("重新挑战", kResetX, kLowRowY, &TowerGameInfoPanel::onReset);
    _beginBtn = addButton("开始挑战", kResetX + _resetBtn->width() + kButtonGap, kLowRowY, &TowerGameInfoPanel::onBegin);
}

void TowerGameInfoPanel::show() {
    AppPanel::show();
    // Listening starts before the first update or request, so that a tower id set by the reply or
    // by the chooser is not missed. The flag keeps a second show() from adding a second listener.
    if (!_listening) {
        _idListener = GameUtils::myInfo().addEventListener(MyEvent::TOWER_GAME_ID_CHANGE, std::weak_ptr<const void>(_alive),
                                                           [this](engine::Event&) {
                                                               _content->setVisible(true);
                                                               update(GameUtils::myInfo().curTowerGameID());
                                                           });
        _listening = true;
    }
    if (!ConfigInfo::ISNET) {
        const int id = GameUtils::myInfo().curTowerGameID();
        // A player state without a chosen tower has nothing to show yet.
        if (id == 0) {
            _content->setVisible(false);
            openChooser(false);
            return;
        }
        update(id);
        return;
    }
    // The content still holds placeholder texts, so it stays hidden until a tower is known.
    _content->setVisible(false);
    LoadingSpinner::show();
    // Recording and showing are passed separately: the records belong to the player state and are
    // worth keeping even when this panel has gone, while the second callback needs the panel.
    UrlLoaderService::getTowerInfo(screenReply(_alive, &TowerGameInfoPanel::recordTowerInfo,
                                               [this](const nlohmann::json& data) { showTowerInfo(data); }));
}

// Does in one call what show() hands over as two callbacks, in the same order: the records must be
// filled before the panel decides what to show.
void TowerGameInfoPanel::onTowerInfo(const nlohmann::json& data) {
    LoadingSpinner::hide();
    recordTowerInfo(data);
    showTowerInfo(data);
}

// With no usable tower the content is left as it was, and the must-choose popup opens. The content
// is then shown when the choice changes the tower id.
void TowerGameInfoPanel::showTowerInfo(const nlohmann::json& data) {
    if (chosenTower(data) == 0)
        openChooser(false);
    else
        _content->setVisible(true);
}

void TowerGameInfoPanel::recordTowerInfo(const nlohmann::json& data) {
    // Zero ends the recording early, so neither the records nor the current id change when no
    // usable tower is named. The trace is written just for an id other than 0 that the tables
    // lack.
    const int current = chosenTower(data);
    if (current == 0) {
        if (const int named = detail::recordInt(data, "currTowerId"); named != 0)
            engine::trace("[tower] the tower state names tower " + std::to_string(named) +
                          ", which no tower row holds: read as none chosen");
        return;
    }
    // The first two towers share one entry, and its towerId tells which of them it describes.
    // Tower 2 goes to place 1, for example, and the record of tower 1 stays as it was.
    const auto& single = detail::recordField(data, "singleTower");
    const int singleId = detail::recordInt(single, "towerId");
    if (singleId == 1 || singleId == 2)
        initByTowerData(singleId - 1, single);
    else
        engine::trace("[tower] the tower state names tower " + std::to_string(singleId) +
                      ", not 1 or 2: the records are kept");
    const auto& global = detail::recordField(data, "globalTower");
    if (global.is_object())
        initByTowerData(2, global);
    else
        engine::trace("[tower] the tower state lacks the third tower: its record is kept");
    // Set last, because listeners of the id change read the records at once and must find the new
    // ones.
    GameUtils::myInfo().setCurTowerGameID(current);
}

void TowerGameInfoPanel::initByTowerData(int place, const nlohmann::json& tower) {
    auto& records = GameUtils::myInfo().towerGameInfos;
    // A place outside the list is ignored, so the list never grows here.
    if (place < 0 || place >= static_cast<int>(records.size())) return;
    // The server's count is forced into 0 to FLOOR_COUNT, as it later picks the floor text and the
    // boxes to light.
    const int completed = std::clamp(detail::recordInt(tower, "currLevel"), 0, Record::FLOOR_COUNT);
    // A new object replaces the old record instead of changing it, so a pointer held from before
    // would show stale values. Ids count from 1 and places from 0: place 2 becomes tower 3.
    records[static_cast<std::size_t>(place)] = std::make_shared<Record>(
        place + 1, detail::recordInt(tower, "currRank"), completed, detail::recordInt(tower, "leftNum"),
        takenFloors(detail::recordField(tower, "rcvRewardLevel")), detail::recordInt(tower, "currStatus"),
        detail::recordInt(tower, "reviveNum"));
}

// Looked up afresh on each call, since a server reply can replace the record. The result may be
// null, and callers have to check it.
std::shared_ptr<TowerGameInfo> TowerGameInfoPanel::shownRecord() const {
    return GameUtils::myInfo().getTowerGameInfo(_shownId);
}

void TowerGameInfoPanel::update(int towerId) {
    // _shownId starts at -1, so the first tower is drawn. When the record of the tower already
    // shown changes, this returns early and the refresh methods must be called directly, as
    // resetDone() does.
    if (towerId == _shownId) return;
    _shownId = towerId;
    refreshImages();
    refreshLabels();
    refreshPath();
    refreshButtons();
}

void TowerGameInfoPanel::refreshImages() {
    const std::string name = detail::towerName(_shownId);
    // The holder is emptied before the image is looked up, so a tower without an image shows
    // nothing rather than the previous tower's name.
    _nameHolder->removeChildren(0, -1, true);
    if (auto image = TM::createImage(TM::ATLAS_MAIN_UI, name)) {
        image->setPos((kColumnW - image->width()) / 2, (kNameH - image->height()) / 2);
        _nameHolder->addChild(image);
    }
    _pictureHolder->removeChildren(0, -1, true);
    // The picture's texture name is the tower's name with a T in front.
    if (auto picture = TM::createImage(TM::ATLAS_MAIN_UI, "T" + name)) {
        picture->setPos((kColumnW - picture->width()) / 2, (kPictureH - picture->height()) / 2);
        _pictureHolder->addChild(picture);
    }
}

std::string TowerGameInfoPanel::rankText(const TowerGameInfo& record) {
    // A rank of 0 or less means there is none to show and reads as two dashes.
    return "今日预估排行:" + (record.rank > 0 ? std::to_string(record.rank) : std::string("--"));
}

std::string TowerGameInfoPanel::floorText(const TowerGameInfo& record) {
    // The floor to fight is one past the completed ones: 4 completed gives floor 5. With every
    // floor completed the sum would pass the top, so it is held at FLOOR_COUNT.
    return "您现在处于第" + std::to_string(std::clamp(record.curCompletedIndex + 1, 1, Record::FLOOR_COUNT)) + "层";
}

std::string TowerGameInfoPanel::countText(const TowerGameInfo& record) {
    // The passport tower is limited by the passports the player owns, not by countLeft of its
    // record, so its number comes from the player state.
    if (record.id == Record::PASSPORT_DIFFICULTY)
        return detail::towerPassportName() + ":" + std::to_string(GameUtils::myInfo().getTowerGamePassportCount());
    return "剩余挑战次数:" + std::to_string(record.countLeft);
}

void TowerGameInfoPanel::refreshLabels() {
    const auto record = shownRecord();
    if (!record) return;
    _rankLab->setText(rankText(*record));
    _floorLab->setText(floorText(*record));
    _countLab->setText(countText(*record));
}

void TowerGameInfoPanel::refreshPath() {
    // The path takes its tower in the constructor, so a change needs a new view. The old one is
    // removed first, or both would be drawn on top of each other.
    if (_progress) {
        _progress->removeFromParent(true);
        _progress.reset();
    }
    _progress = std::make_shared<TowerGameProgressView>(_shownId);
    _progress->setPos(PATH_X, PATH_Y);
    _content->addChild(_progress);
    const auto record = shownRecord();
    // Without a record the path is still drawn, with no floor completed.
    _progress->update(record ? std::min(record->curCompletedIndex, Record::FLOOR_COUNT) : 0);
}

void TowerGameInfoPanel::refreshButtons() {
    const auto record = shownRecord();
    std::string begin = "开始挑战";
    // These starting values also serve states the switch does not name: begin is enabled when a
    // record exists and reset is off.
    bool beginOn = record != nullptr, resetOn = false;
    if (record) {
        switch (record->currStatus) {
            case Record::STATE_PROCE:
                // A run with no floor completed keeps the begin text, since there is nothing to
                // continue yet.
                if (record->curCompletedIndex != 0) begin = "继续挑战";
                break;
            case Record::STATE_LOSE:
                // Begin stays enabled here because onBegin() turns it into the revive question.
                // Reset is offered as the other way on, if the record is still playable.
                begin = "原地复活";
                resetOn = record->isPlayable();
                break;
            case Record::STATE_END:
                begin = "已通关";
                // A finished tower has no next floor, so a reset is the one way to play it again.
                beginOn = false;
                resetOn = record->isPlayable();
                break;
            default: break;
        }
    }
    _beginBtn->setContent(begin);
    EnableUtils::setButtonEnable(_beginBtn, beginOn);
    EnableUtils::setButtonEnable(_resetBtn, resetOn);
}

// The popup has no link back to this panel. A choice made in it arrives through the tower id event
// that show() listens for.
void TowerGameInfoPanel::openChooser(bool closable) {
    std::make_shared<TowerGameDifficultySelectedPanel>(closable)->show();
}

void TowerGameInfoPanel::onBegin() {
    const auto record = shownRecord();
    if (!record) return;
    if (record->currStatus == Record::STATE_LOSE) {
        askRevive();
        return;
    }
    // The battle's begin request pays a fresh run and the server's answer
    // decides whether it may start: nothing is checked here.
    Q::setPanelState(Q::STATE_TOWER_GAME);
}

void TowerGameInfoPanel::askRevive() {
    const auto record = shownRecord();
    if (!record) return;
    // Checked before the price is named: with 5 revives used the player gets the notice and no
    // question.
    if (record->reviCount >= MAX_REVIVES) {
        Alert::show(REVIVE_LIMIT_TEXT);
        return;
    }
    ConfirmPanel::show("消耗" + std::to_string(record->getReviveDiamondCost()) +
                           "勾玉可以接着上次的进度继续挑战，确定要继续么？(" + std::to_string(record->reviCount) + "/" +
                           std::to_string(MAX_REVIVES) + ")",
                       [this, alive = std::weak_ptr<int>(_alive)] {
                           // The question can outlast the panel, so the weak pointer is tested
                           // before this is used.
                           if (!alive.lock()) return;
                           // The price is read again: the question may have stood a while.
                           const auto now = shownRecord();
                           if (now) revive(now->getReviveDiamondCost());
                       });
}

// The price is passed on unchanged to revived(), so the amount checked against the balance is the
// amount taken. Offline the revive is carried out at once, online after the server's reply.
void TowerGameInfoPanel::revive(int price) {
    if (GameUtils::myInfo().diamond() < price) {
        GamePrompts::showDiamondNotEnough();
        return;
    }
    if (!ConfigInfo::ISNET) {
        revived(price);
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::revive([this, price, alive = std::weak_ptr<int>(_alive)](const nlohmann::json&) {
        // The spinner is hidden before the check of _alive, or it would stay on the screen when
        // the panel has gone.
        LoadingSpinner::hide();
        if (!alive.lock()) return;
        revived(price);
    });
}

// Takes the jade, counts the revive and puts the run back in progress before the battle screen
// opens. Completed floors are left alone, so the run goes on where it was lost.
void TowerGameInfoPanel::revived(int price) {
    auto& my = GameUtils::myInfo();
    my.setDiamond(my.diamond() - price);
    if (const auto record = shownRecord()) {
        ++record->reviCount;
        record->currStatus = Record::STATE_PROCE;
    }
    Q::setPanelState(Q::STATE_TOWER_GAME);
}

void TowerGameInfoPanel::onReset() {
    const auto record = shownRecord();
    if (!record) return;
    // The question names what the reset will cost: a passport for the passport tower, an attempt
    // for the others.
    const std::string cost = record->id == Record::PASSPORT_DIFFICULTY ? "花费一个" + detail::towerPassportName()
                                                                       : std::string("消耗一次挑战次数");
    ConfirmPanel::show("确定要" + cost + "重置所有关卡吗？", [this, alive = std::weak_ptr<int>(_alive)] {
        if (alive.lock()) resetConfirmed();
    });
}

// May run twice for one reset. With rewards untaken the first pass asks and returns; a yes sets
// _skipBonusAsk and calls again, and the second pass skips the question and goes on to the reset.
void TowerGameInfoPanel::resetConfirmed() {
    const auto record = shownRecord();
    if (!record) return;
    if (!_skipBonusAsk && record->hasNoGetBonus()) {
        ConfirmPanel::show(UNTAKEN_REWARD_TEXT, [this, alive = std::weak_ptr<int>(_alive)] {
            if (!alive.lock()) return;
            _skipBonusAsk = true;
            resetConfirmed();
        });
        return;
    }
    // Cleared as soon as it has served, so the next reset asks about untaken rewards again.
    _skipBonusAsk = false;
    if (!ConfigInfo::ISNET) {
        resetDone();
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::reBeginLevel([this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json&) {
        LoadingSpinner::hide();
        if (alive.lock()) resetDone();
    });
}

// The cost is booked and the run cleared on the local record, since the reply's content is not
// read. The tower id stays the same, so update() would do nothing and the three parts that depend
// on the run are refreshed here. The images depend on the tower alone.
void TowerGameInfoPanel::resetDone() {
    const auto record = shownRecord();
    if (!record) return;
    record->playCost();
    record->reset();
    refreshButtons();
    refreshPath();
    refreshLabels();
}

void TowerGameInfoPanel::onAdjust() { openChooser(true); }
void TowerGameInfoPanel::onShop() { Q::setPanelState(Q::STATE_TOWER_GAME_SHOP); }
void TowerGameInfoPanel::onRank() { Q::setPanelState(Q::STATE_TOWER_GAME_RANKLIST); }
void TowerGameInfoPanel::onBack() { Q::setToMain(); }

// The player state outlives the panel, so the listener goes before the panel is hidden. The
// cleared flag tells dispose() that this is done.
void TowerGameInfoPanel::hide() {
    if (_listening) {
        GameUtils::myInfo().removeEventListener(_idListener);
        _listening = false;
    }
    hideAndDispose();
}

void TowerGameInfoPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // From here on, waiting replies and open questions find their weak pointer expired and leave
    // the panel alone.
    _alive.reset();
    // Covers a dispose() that was not reached through hide().
    if (_listening) {
        GameUtils::myInfo().removeEventListener(_idListener);
        _listening = false;
    }
    for (auto& [btn, handle] : _buttons) btn->removeEventListener(handle);
    _buttons.clear();
    AppPanel::dispose();
}

}  // namespace varnholt
