/*
 * Lays out the success view once, in the constructor, from top to bottom: each part takes its y
 * from the measured height of the one above it. Level and bonus are read from the piece at that
 * moment and not followed afterwards, so the popup has to be created after the level has gone up.
 * The raised dimming is the state the methods share: show raises it, and both hide and the removal
 * listener put it back.
 */
#include "ui/components/infoPopup/ItemImproveSucPopup.h"

#include "data/gameConst/ItemConst.h"
#include "data/info/ItemInfo.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/components/infoPopup/detail/InfoPopupParts.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;

// The caption (green with a dark green glow) followed by four blanks, then
// the value in white, on a strengthening band.
std::shared_ptr<engine::Sprite> band(const std::string& caption, const std::string& value,
                                     std::shared_ptr<GameLab>& valueLab) {
    auto sprite = std::make_shared<engine::Sprite>();
    auto frame = Scale9ImageFactory::getImproveFrame();
    frame->setTouchable(false);
    sprite->addChild(frame);
    auto cap = std::make_shared<GameLab>(10, 26, caption + "    ", TM::DEFAULT_FONT, 20, 0x25D900, true, 0, 0x206800);
    cap->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    cap->setTouchable(false);
    // valueLab is filled for the caller, so the constructor gets its _levelLab and _valueLab
    // members from here.
    valueLab = detail::fitLab(value, 20, 0xFFFFFF);
    // Caption and value are centred as one run, so both must be measured first. On a frame 300
    // wide, a caption of 80 and a value of 40 start at x 90 and 170.
    const double total = cap->width() + valueLab->width();
    cap->setPos((frame->width() - total) / 2, (frame->height() - cap->height()) / 2);
    valueLab->setPos(cap->x() + cap->width(), (frame->height() - valueLab->height()) / 2);
    sprite->addChild(cap);
    sprite->addChild(valueLab);
    return sprite;
}
}  // namespace

ItemImproveSucPopup::ItemImproveSucPopup(std::shared_ptr<ItemInfo> info) : _info(std::move(info)) {
    auto frame = Scale9ImageFactory::getInGameAlphaBG(W, H);
    frame->setTouchable(true);
    addChild(frame);
    detail::addSpinningGlow(*this, W / 2.0, H / 2.0);

    // The row can be null; icon, name, stars and bonus caption then fall back to 0 or an empty
    // text.
    const auto& row = _info->sds();
    auto icon = std::make_shared<ItemIcon>(row ? row->id() : 0, false, _info->improveLevel());
    icon->setPos((W - icon->width()) / 2, 46);
    addChild(icon);
    _mc = TM::createMovieClip(TM::ATLAS_MAIN_UI, "bonusIconEffect_view_", 24);
    if (_mc) {
        _mc->setTouchable(false);
        // Centred on the icon and added after it, so the clip draws above the icon.
        _mc->setPos(icon->x() + (icon->width() - _mc->width()) / 2, icon->y() + (icon->height() - _mc->height()) / 2);
        addChild(_mc);
    }
    auto name = TM::createCommonLab(400, 32, 26, row && row->name() ? *row->name() : "");
    name->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    name->setPos((W - name->width()) / 2, icon->y() + icon->height() + 20);
    addChild(name);
    auto stars = detail::starsView(row ? row->quality() : 0);
    stars->setPos((W - stars->width()) / 2, name->y() + name->height() + 4);
    addChild(stars);

    const int level = _info->improveLevel();
    auto levelBand = band("等级", "LV" + std::to_string(level), _levelLab);
    levelBand->setPos((W - levelBand->width()) / 2, stars->y() + stars->height() + 20);
    addChild(levelBand);
    auto valueBand = band(ItemConst::getImproveAtrrTxt(row ? row->type() : 0),
                          _info->getImprovePercentValueString(level), _valueLab);
    valueBand->setPos(levelBand->x(), levelBand->y() + levelBand->height() + 20);
    addChild(valueBand);

    auto title = TM::createTitle("强化成功");
    // Half the title's height lies above the frame's top edge.
    title->setPos((W - title->width()) / 2, -title->height() / 2);
    addChild(title);
    auto tip = TM::getClickContinueView2();
    tip->setPos((W - tip->width()) / 2, H + 15);
    addChild(tip);

    addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE, [this](engine::Event& e) {
        // Only the popup's own removal counts; an event with another target leaves the dimming
        // raised.
        if (e.target() == this) _mask.restore();
    });
}

ItemImproveSucPopup::~ItemImproveSucPopup() = default;

void ItemImproveSucPopup::show() {
    _mask.raise(0.9);
    MaskClickHidePopup::show();
}

void ItemImproveSucPopup::hide() {
    // Without this reference the restore below could touch _mask in a destroyed popup.
    auto self = shared_from_this();  // the manager drops the last reference
    MaskClickHidePopup::hide();
    _mask.restore();
}

void ItemImproveSucPopup::dispose() {
    // The juggler is shared and outlives the popup, so the clip is taken off it before the
    // reference is dropped.
    if (_mc) engine::Stage::juggler().remove(_mc);
    _mc.reset();
    _info.reset();
    MaskClickHidePopup::dispose();
}

}  // namespace varnholt
