/*
 * Draws the summary row of a player who may be missing or have no heroes. The constructor does all
 * the work: it picks the face, adds the name, level and fight power, then places them for the list
 * layout and returns, or goes on to the arena layout with its rank line. Nothing is refreshed
 * later, so a changed player needs a new view. Taps on the hero icon are turned into one event of
 * the view itself.
 */
#include "ui/PlayerInfoContentView.h"

#include "data/gameConst/PVPConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kStripX = 88;
constexpr int kSize = 18;
}  // namespace

PlayerInfoContentView::PlayerInfoContentView(std::shared_ptr<PlayerInfo> player, bool mainHeroMark, bool arenaLayout)
    : _player(std::move(player)) {
    // Without a main hero the first hero of the line-up stands in.
    std::shared_ptr<HeroInfo> hero = _player ? _player->mainHero : nullptr;
    if (!hero && _player && !_player->workingHeroList.empty()) hero = _player->workingHeroList.front();
    std::shared_ptr<engine::DisplayObject> face;
    if (hero) {
        _icon = std::make_shared<HeroIcon>(hero->id(), HeroIcon::SIZE_L, true, false, false, hero->grade(), mainHeroMark);
        // The icon sends its button's taps on, bubbling; they go no further
        // than the icon, so that one tap is one event of this row.
        if (_icon->frameBtn())
            _iconListener = _icon->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
                e.stopPropagation();
                dispatchEventWith(engine::DisplayEvent::TRIGGERED);
            });
        face = _icon;
    } else {
        face = TM::getIconFrame(0);
    }
    addChild(face);
    // Measured from whichever face was chosen, so the arena layout can centre the level under a
    // hero icon or an empty frame alike.
    const double iconW = face->width(), iconH = face->height();

    auto strip = TM::createImage(TM::ATLAS_MAIN_UI, "列表文字背景条");
    strip->setX(kStripX);
    addChild(strip);
    _nameLab = std::make_shared<GameLab>(static_cast<int>(strip->width()) - 5, static_cast<int>(strip->height()),
                                         _player ? _player->nickName : "", TM::DEFAULT_FONT, kSize, TM::COLOR_BROWN3);
    _nameLab->setHAlign(engine::HAlign::LEFT);
    _nameLab->setPos(kStripX + 5, 0);
    addChild(_nameLab);

    auto levelIcon = TM::createImage(TM::ATLAS_MAIN_UI, "等级icon");
    _levelLab = std::make_shared<GameLab>(60, 24, std::to_string(_player ? _player->level : 0), TM::DEFAULT_FONT, kSize,
                                          0xFFFAE5, true, 0, TM::COLOR_BROWN);
    _levelLab->setHAlign(engine::HAlign::LEFT);
    _fpLab = std::make_shared<GameLab>(200, 24, "战斗力:" + std::to_string(_player ? _player->fp : 0), TM::DEFAULT_FONT,
                                       kSize, TM::COLOR_BROWN2);
    _fpLab->setHAlign(engine::HAlign::LEFT);
    addChild(levelIcon);
    addChild(_levelLab);
    addChild(_fpLab);
    // Centres the 24 px labels on the name strip; a strip 30 px high gives 3.
    const double lineY = (strip->height() - 24) / 2;
    if (!arenaLayout) {
        levelIcon->setPos(kStripX + 5 + 120, (strip->height() - levelIcon->height()) / 2);
        _levelLab->setPos(levelIcon->x() + levelIcon->width() + 2, lineY);
        _fpLab->setPos(kStripX + 5, lineY + 41);
        return;
    }
    _fpLab->setPos(kStripX + 5 + 110, lineY);
    // Uses the width of the drawn digits, not the label's fixed 60 px, so that icon and number are
    // centred as a pair. With a face of 100, an icon of 24 and digits of 22, the pair is 50 wide
    // and starts at 25.
    const double levelW = levelIcon->width() + 4 + _levelLab->textBounds().width;
    levelIcon->setPos((iconW - levelW) / 2, iconH + 5);
    // Taking off the text's own inset puts the first digit exactly 4 px after the icon, as the
    // width above assumes.
    _levelLab->setPos(levelIcon->x() + levelIcon->width() + 4 - _levelLab->textBounds().x,
                      levelIcon->y() + (levelIcon->height() - 24) / 2);
    auto title = std::make_shared<GameLab>(40, 24, "爵位", TM::DEFAULT_FONT, kSize, TM::COLOR_BROWN);
    title->setHAlign(engine::HAlign::LEFT);
    title->setPos(kStripX + 5, lineY + 38);
    addChild(title);
    // The rank is derived from the total arena experience, with 0 for a missing player. The name
    // needs a table row and is empty without one, while the colour comes from the level number
    // itself.
    const int pvpLevel = StaticData::getPvpLvByTotalExp(_player ? _player->pvpExp : 0);
    const auto row = StaticData::getPvpExp(pvpLevel);
    _rankLab = PVPConst::createLvNameLab(kSize, row ? row->name() : "");
    _rankLab->setColor(PVPConst::getLvLabColor(pvpLevel));
    _rankLab->setPos(title->x() + title->textBounds().width + 4, title->y() + (24 - _rankLab->height()) / 2);
    addChild(_rankLab);
}

// The icon is null when the player has no hero, and then there is no listener to take off.
void PlayerInfoContentView::dispose() {
    if (_icon) _icon->removeEventListener(_iconListener);
    engine::Sprite::dispose();
}

}  // namespace varnholt
