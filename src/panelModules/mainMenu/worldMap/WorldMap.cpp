/*
 * Builds the world map and keeps it moving: cities, entrance buttons, animated clips and drifting
 * clouds, in layers over one background picture. The tables at the top hold places in design
 * coordinates, which placeX turns into positions inside the shifted map. A tap on an entrance
 * opens its panel or, below the level gate, tells the player what is missing. MyInfo events
 * refresh the two raid countdowns, and each cloud restarts its own drift until dispose ends it.
 */
#include "panelModules/mainMenu/worldMap/WorldMap.h"

#include <algorithm>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/ValueTween.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/mainMenu/worldMap/WorldMapPiece.h"
#include "panelModules/pvpInfo/PvpInfoPanel.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "tutorial/TutorialUI.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using Q = QelPanelManager;

// One entrance. Rows are found by the Entrance value itself, in buildEntrances as well as in
// onEntrance, so their order must follow that enum. state points at the panel manager's string and
// is read only on a tap.
struct EntranceRow {
    const char* texture;
    const char* title;
    double x, y;
    const char* before;  // the locked message up to the gate
    const char* after;   // and after it
    const std::string* state;
};

const std::array<EntranceRow, WorldMap::ENTRANCE_COUNT>& entranceRows() {
    static const std::array<EntranceRow, WorldMap::ENTRANCE_COUNT> rows{{
        {"钢铁董卓", "钢铁董卓", 310, 165, "钢铁董卓，野蛮凶狠，体魄异于常人，当主公等级达到", "级才能开放。",
         &Q::STATE_RAID},
        {"钢铁孟获", "钢铁孟获", 142, 394, "钢铁孟获，嗜血，缺心眼，不能强攻只能智取，当主公等级达到", "级才能开放。",
         &Q::STATE_RAID_SOUTH_MAN},
        {"大汉宝藏", "大汉宝藏", 380, 310, "探索大汉宝藏可以获得珍奇异宝，当主公等级达到", "级才能开放。",
         &Q::STATE_INSTANCE},
        {"挑战_01", "挑战之塔", 175, 268,
         "古语云：“不登挑战之塔非好汉！”此处环境险恶，补给匮乏，当主公等级达到", "级才能开放。",
         &Q::STATE_TOWER_GAME_INFO},
        {"竞技场图标", "群雄逐鹿", 135, 140, "群雄逐鹿，是各路主公激烈对战、争夺帝王称号的地方，主公等级达到",
         "级可解锁。", &Q::STATE_PVP_INFO},
    }};
    return rows;
}

// One kind of ambient clip: the texture prefix, the pivot its copies share and a place for each
// copy.
struct ClipRow {
    const char* prefix;
    double pivotX, pivotY;
    std::vector<std::pair<double, double>> at;
};

const std::vector<ClipRow>& clipRows() {
    static const std::vector<ClipRow> rows{
        {"worldMap_hailang_view_", 38, 19, {{946, 255}, {954, 355}, {954, 426}, {928, 450}, {943, 479}, {951, 615}}},
        {"worldMap_yu_view_", 22, 20, {{934, 456}, {934, 369}}},
        {"worldMap_xue_view_", 54, 49, {{-100, 347}, {-42, 426}, {-124, 469}, {-16, 532}, {768, 12}, {883, 49}}},
    };
    return rows;
}

// Top of each cloud's band. The first spread of 135 equals the distance between bands, so the
// clouds start in separate stretches (95 to 229, 230 to 364, 365 to 499); the later spread of 150
// lets neighbours overlap by 15 px.
constexpr std::array<int, 3> kCloudBands{95, 230, 365};
constexpr int kFirstCloudSpan = 135;  // the first placement's spread below the band
constexpr int kNextCloudSpan = 150;   // and that of every later pass
constexpr int kLabStrip = 22;
constexpr double kCountdownWidth = 100;

// A gate's or countdown's label: white with a dark glow.
std::shared_ptr<GameLab> makeLockLab(double width, const std::string& text) {
    auto lab = std::make_shared<GameLab>(static_cast<int>(width), kLabStrip, text, "Verdana", 16, 0xFFFFFF, true);
    lab->setHAlign("center");
    lab->setTouchable(false);
    return lab;
}

}  // namespace

// levelReq doesn't follow the order of the entrance table: the south raid, second there, takes
// index 4 here. Ask this method instead of indexing levelReq by entrance. An unknown value gets 0,
// no gate.
int WorldMap::gateOf(Entrance e) {
    switch (e) {
        case RAID_DONG: return levelReq[0];
        case INSTANCE: return levelReq[1];
        case TOWER: return levelReq[2];
        case ARENA: return levelReq[3];
        case RAID_SOUTH_MAN: return levelReq[4];
        default: return 0;
    }
}

// The map itself stands at 2 × getDetalX2(), so that shift is taken off again: a child placed here
// ends up at designX + 2 × getDetalX() in the map's parent.
double WorldMap::placeX(double designX) {
    return designX + 2 * GameConstData::getDetalX() - 2 * GameConstData::getDetalX2();
}

WorldMap::WorldMap() : _random(std::random_device{}()) {
    setPos(2 * GameConstData::getDetalX2(), 0);
    auto map = TextureManager::createImage(TextureManager::ATLAS_QEL02, "地图");
    map->setBlendMode(engine::BlendMode::None);  // it covers the whole screen
    addChild(map);
    _cityLayer = std::make_shared<engine::Sprite>();
    _entranceLayer = std::make_shared<engine::Sprite>();
    _ambienceLayer = std::make_shared<engine::Sprite>();
    // The ambience lies on top of the cities and buttons, so it must let their taps through.
    _ambienceLayer->setTouchable(false);
    addChild(_cityLayer);
    addChild(_entranceLayer);
    addChild(_ambienceLayer);
    buildPieces();
    buildEntrances();
    buildAmbience();
}

WorldMap::~WorldMap() {
    // Also here, for a map destroyed without dispose: both handlers hold a bare this.
    GameUtils::myInfo().removeEventListener(_dongChange);
    GameUtils::myInfo().removeEventListener(_southChange);
}

void WorldMap::buildPieces() {
    for (int id : StaticData::getAllSceneIDs(true)) {
        auto piece = WorldMapPiece::create(id, id);
        auto row = StaticData::getScene(id);
        if (row) piece->setPos(placeX(row->mapX()), row->mapY());
        _pieces.push_back(piece);
    }
    // A city lower on the map is drawn over one above it.
    std::stable_sort(_pieces.begin(), _pieces.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    // Added after the sort because child order is draw order. _pieces stays sorted by y, not by
    // id, which is why piece() has to search.
    for (const auto& piece : _pieces) _cityLayer->addChild(piece);
}

std::shared_ptr<WorldMapPiece> WorldMap::piece(int sceneId) const {
    for (const auto& p : _pieces)
        if (p->sceneId() == sceneId) return p;
    return nullptr;
}

void WorldMap::buildEntrances() {
    const auto& plateAtlas = ConfigInfo::isNew ? TextureManager::ATLAS_QEL02 : TextureManager::ATLAS_MAIN_UI;
    const int level = GameUtils::myInfo().level();
    for (int i = 0; i < ENTRANCE_COUNT; ++i) {
        const auto e = static_cast<Entrance>(i);
        const auto& row = entranceRows()[i];
        auto btn = TextureManager::createGameBtn(TextureManager::ATLAS_MAIN_UI, row.texture);
        btn->setPos(placeX(row.x), row.y);
        btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this, e](engine::Event&) { onEntrance(e); });
        _entranceLayer->addChild(btn);
        _entrances[i] = btn;

        auto plate = TextureManager::createImage(plateAtlas, "副本名称底板");
        plate->setPos(btn->x() + (btn->width() - plate->width()) / 2, btn->y() + btn->height());
        _entranceLayer->addChild(plate);
        auto title = std::make_shared<GameLab>(static_cast<int>(plate->width()), static_cast<int>(plate->height()),
                                               row.title, "Verdana", 16, 0xFFFFFF, true);
        title->setHAlign("center");
        title->setPos(plate->x() + 6, plate->y());
        title->setTouchable(false);
        _entranceLayer->addChild(title);

        // Decided once, from the level at building time; onEntrance reads the level afresh on each
        // tap. The label is a child of the button, so its place counts from the button's corner:
        // the bottom 22 px.
        if (level < gateOf(e)) {
            auto lock = makeLockLab(btn->width(), std::to_string(gateOf(e)) + "级开启");
            lock->setPos(0, btn->height() - kLabStrip);
            btn->addChild(lock);
            _lockLabs[i] = lock;
        }
    }
    for (auto e : {RAID_DONG, RAID_SOUTH_MAN}) {
        // Centred over the button's first 60 px, wide enough for "00:00:00".
        auto lab = makeLockLab(kCountdownWidth, "");
        // 30 - 50 = -20: the label runs from -20 to 80 and its middle sits at 30.
        lab->setPos(30 - kCountdownWidth / 2, 68);
        _entrances[e]->addChild(lab);
        (e == RAID_DONG ? _dongLab : _southLab) = lab;
    }
    auto& my = GameUtils::myInfo();
    _dongChange = my.addEventListener(MyEvent::DONG_BEGIN_LEFT_TIME_CHANGE, [this](engine::Event&) { updateCountdowns(); });
    _southChange =
        my.addEventListener(MyEvent::SOUTH_MAN_BEGIN_LEFT_TIME_CHANGE, [this](engine::Event&) { updateCountdowns(); });
    updateCountdowns();
}

void WorldMap::updateCountdowns() {
    const auto& my = GameUtils::myInfo();
    // With no time left the label is empty; below the gate it is hidden, which leaves the lock
    // label alone on the button.
    const auto show = [&](const std::shared_ptr<GameLab>& lab, int seconds, Entrance e) {
        lab->setText(seconds > 0 ? GameUtils::formatTs(seconds) : "");
        lab->setVisible(my.level() >= gateOf(e));
    };
    show(_dongLab, my.dongBeginLeft, RAID_DONG);
    show(_southLab, my.southManBeginLeft, RAID_SOUTH_MAN);
}

void WorldMap::onEntrance(Entrance e) {
    const int gate = gateOf(e);
    // With a gate of 20, level 19 gets the message and level 20 goes in.
    if (GameUtils::myInfo().level() < gate) {
        const auto& row = entranceRows()[e];
        TutorialUI::show(row.before + std::to_string(gate) + row.after, std::nullopt, false, 0.64, nullptr, false);
        return;
    }
    // The arena opens on its challenge tab.
    if (e == ARENA) {
        Q::setPanelState(*entranceRows()[e].state, PvpInfoPanel::TAB_BATTLE);
        return;
    }
    Q::setPanelState(*entranceRows()[e].state);
}

void WorldMap::buildAmbience() {
    for (const auto& row : clipRows()) {
        for (auto [x, y] : row.at) {
            auto clip = TextureManager::createMovieClip(TextureManager::ATLAS_MAIN_UI, row.prefix, 24);
            if (!clip) continue;
            clip->setPivotX(row.pivotX);
            clip->setPivotY(row.pivotY);
            clip->setPos(placeX(x), y);
            clip->setLoop(true);
            // Copies of one kind would otherwise start on the same frame and play in step.
            clip->randomFrame();
            _ambienceLayer->addChild(clip);
            _clips.push_back(clip);
        }
    }
    // The upper end is left out, so uniform(1, 4) gives 1 to 3; to must be greater than from.
    auto uniform = [this](int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(_random); };
    std::vector<int> xs{uniform(200, 400), uniform(400, 600), uniform(600, 760)};
    for (int base : kCloudBands) {
        // Deals the three x positions to the bands in random order. Erasing the one used keeps the
        // clouds in different stretches of the width (200 to 399, 400 to 599, 600 to 759), and the
        // pick range shrinks with the list to a single choice in the last round.
        const auto pick = static_cast<std::size_t>(uniform(0, static_cast<int>(xs.size())));
        const int x = xs[pick];
        xs.erase(xs.begin() + static_cast<std::ptrdiff_t>(pick));
        auto cloud = TextureManager::createImage(TextureManager::ATLAS_QEL02,
                                                 "worldMap_yun" + std::to_string(uniform(1, 4)) + "_001");
        cloud->setPos(x, base + uniform(0, kFirstCloudSpan));
        _ambienceLayer->addChild(cloud);
        _clouds.push_back(cloud);
        _cloudBase.push_back(base);
    }
    // Only now, with _clouds and _cloudBase filled to the same length, as the drift reads both by
    // index.
    for (std::size_t i = 0; i < _clouds.size(); ++i) driftCloud(i);
}

// One pass of cloud i to x = -50, after which it moves back to the right, gets a new height in its
// own band and starts over. Each pass takes the same time, so distance sets the speed: from 1000
// it covers 1050 px, from 2499 it covers 2549 px, more than twice as fast.
void WorldMap::driftCloud(std::size_t i) {
    if (_disposed) return;
    auto cloud = _clouds[i];
    engine::ValueTween::to(cloud, CLOUD_SECONDS, {{"x", -50}}, engine::Transitions::LINEAR, [this, i] {
        if (_disposed) return;
        auto uniform = [this](int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(_random); };
        _clouds[i]->setPos(1000 + uniform(0, 1500), _cloudBase[i] + uniform(0, kNextCloudSpan));
        driftCloud(i);
    });
}

void WorldMap::onShown() {}

void WorldMap::dispose() {
    if (_disposed) return;
    // Set first, so that a cloud callback still to come ends its chain and a second call returns
    // at once.
    _disposed = true;
    auto& my = GameUtils::myInfo();
    my.removeEventListener(_dongChange);
    my.removeEventListener(_southChange);
    for (const auto& clip : _clips) engine::Stage::juggler().remove(clip.get());
    for (const auto& cloud : _clouds) engine::ValueTween::killTweensOf(cloud.get());
    // The tap handlers capture this and must not outlive the map on a button that is still held
    // elsewhere.
    for (const auto& btn : _entrances)
        if (btn) btn->removeEventListeners();
    for (const auto& piece : _pieces) piece->dispose();
    engine::Sprite::dispose();
}

}  // namespace varnholt
