/*
 * Gives the hero list rows their frame, tap area, icon slot, hero listeners and deferred content.
 * The first refresh() runs the subclass's buildContent(), and updateContent() follows when the row
 * is marked changed and has an info. Taps arrive in onBackgroundTap() and onIconTap(), hero events
 * in the block from watchedBlock() and in onWorkingChange(). Subclasses clean up their own parts
 * first and call dispose() here last.
 */
#include "panelModules/heroList/HeroListRow.h"

#include "data/info/HeroInfo.h"
#include "data/info/event/HeroEvent.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "panelModules/heroList/HeroInfosContainer.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/icon/Icons.h"

namespace varnholt {

// The tap button is added before any content, so touchable parts added later lie above it. The
// subclass's content cannot be built here, as virtual calls in a constructor do not reach the
// subclass.
HeroListRow::HeroListRow() {
    if (auto frame = Scale9ImageFactory::getTextArea(W, H)) {
        frame->setTouchable(false);
        addChild(frame);
    }
    _bgTap = TextureManager::createAlphaGameBtn(W, H);
    addChild(_bgTap);
    _bgListener = _bgTap->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onBackgroundTap(); });
}

void HeroListRow::refresh() {
    if (_disposed) return;
    if (!_built) {
        buildContent();
        _built = true;
    }
    // The content is built even without an info, but a pending change stays marked until there is
    // one to draw.
    if (!hasInfo() || !_changed) return;
    updateContent();
    _changed = false;
}

void HeroListRow::markChanged(bool shown) {
    _changed = true;
    if (shown) refresh();
}

void HeroListRow::setIcon(std::shared_ptr<HeroIcon> icon) {
    if (_icon) {
        // The listener goes before the old icon is disposed, and the handle is then free for the
        // new icon.
        _icon->removeEventListener(_iconListener);
        removeChild(_icon.get(), true);
    }
    _icon = std::move(icon);
    if (!_icon) return;
    _icon->setPos(4, (H - _icon->height()) / 2);
    addChild(_icon);
    _iconListener = _icon->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onIconTap(); });
}

void HeroListRow::watchHero(const std::shared_ptr<HeroInfo>& hero) {
    if (_watched == hero) return;
    // The handles belong to the old hero, so they are removed before _watched and the handles are
    // overwritten.
    if (_watched)
        for (const auto& h : {_gradeL, _equipL, _levelL, _workL}) _watched->removeEventListener(h);
    _watched = hero;
    if (!hero) return;
    auto values = [this](engine::Event&) {
        // The block is asked for at each event instead of being captured, because a row may
        // replace it or have none.
        if (auto* block = watchedBlock()) block->updateAtkHP();
    };
    _gradeL = hero->addEventListener(HeroEvent::GRADE_CHANGE, values);
    _equipL = hero->addEventListener(HeroEvent::EQUIP_CHANGE, values);
    _levelL = hero->addEventListener(HeroEvent::LEVEL_CHANGE, [this](engine::Event&) {
        auto* block = watchedBlock();
        if (!block) return;
        block->updateLv();
        block->updateAtkHP();
    });
    _workL = hero->addEventListener(HeroEvent::WORKING_STATUS_CHANGE, [this](engine::Event&) { onWorkingChange(); });
}

void HeroListRow::dispose() {
    if (_disposed) return;
    // Heroes can outlive the row, and their listeners capture it; they are removed before the
    // display parts go.
    watchHero(nullptr);
    _disposed = true;
    _bgTap->removeEventListener(_bgListener);
    if (_icon) _icon->removeEventListener(_iconListener);
    _icon.reset();
    engine::Sprite::dispose();
}

// Returns the mask without adding it, so the caller decides when it covers the row and who
// disposes of it while detached.
std::shared_ptr<engine::Sprite> HeroListRow::makeMask(const std::string& text) {
    auto mask = std::make_shared<engine::Sprite>();
    auto cover = TextureManager::createQuad(W, H, 0x000000);
    cover->setAlpha(0.5);
    cover->setTouchable(true);  // the row's taps end here
    mask->addChild(cover);
    auto lab = std::make_shared<GameLab>(W, H, text, TextureManager::DEFAULT_FONT, 30, 0xFFFFFF);
    lab->setHAlign(engine::HAlign::CENTER);
    lab->setVAlign(engine::VAlign::CENTER);
    lab->setTouchable(false);
    mask->addChild(lab);
    return mask;
}

}  // namespace varnholt
