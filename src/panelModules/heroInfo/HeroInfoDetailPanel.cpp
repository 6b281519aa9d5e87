/*
 * Lays the popup out once, from top to bottom, in the constructor: each part is placed from the
 * measured bottom of the one above, and the frame gets its final height last. show() hands the
 * finished popup to PopupManager and starts listening to the mask. dispose() drops the close
 * button and the set lines before the base class cleans up.
 */
#include "panelModules/heroInfo/HeroInfoDetailPanel.h"

#include <algorithm>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/controls/Scale9Image.h"
#include "managers/TextureManager.h"
#include "panelModules/heroInfo/HeroInfoSetLab.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/detail/PopupCloseBtn.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kMargin = 30;
constexpr double kIcon = 70;
}  // namespace

// A hero without a row still gets a popup, with an empty name and description.
HeroInfoDetailPanel::HeroInfoDetailPanel(int heroId) {
    const auto row = StaticData::getHero(heroId);
    _frame = TM::getSmallPanelBG(WIDTH, MIN_HEIGHT);
    _frame->setTouchable(true);  // a tap on the body never reaches the mask
    addChild(_frame);

    _nameLab = TM::createCommonLab(WIDTH - 2 * int(kMargin) - 60, 26, 20, row ? row->name().value_or("") : "");
    _nameLab->setHAlign(engine::HAlign::LEFT);
    _nameLab->setPos(kMargin, 22);
    addChild(_nameLab);

    auto rule1 = TM::getHTwoLine(WIDTH - 2 * kMargin);
    rule1->setPos(kMargin, 54);
    addChild(rule1);

    auto icon = std::make_shared<HeroIcon>(heroId);
    icon->setPos(kMargin + 10, 64);
    addChild(icon);
    _descLab = std::make_shared<GameLab>(DESC_WIDTH, 24, row ? row->desc().value_or("") : "", TM::DEFAULT_FONT, 18,
                                         TM::COLOR_BROWN);
    _descLab->setHAlign(engine::HAlign::LEFT);
    // Automatic height has to be on before the placement below reads height().
    _descLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    const double middle = icon->y() + kIcon / 2;
    // Centred on the head, whose middle is at 64 + 35 = 99, but never above 60. A text 50 high
    // starts at 74; one 120 high would start at 39 and is held at 60.
    _descLab->setPos(icon->x() + kIcon + 20, std::max(60.0, middle - _descLab->height() / 2));
    addChild(_descLab);

    // The lower rule clears whichever ends lower, head or text: with texts 50 and 120 high
    // starting at 74 and 60, the band ends at 134 and 180.
    const double bandBottom = std::max(icon->y() + kIcon, _descLab->y() + _descLab->height());
    auto rule2 = TM::getHTwoLine(WIDTH - 2 * kMargin);
    rule2->setPos(kMargin, bandBottom + 10);
    addChild(rule2);

    double y = rule2->y() + 12;
    for (int id : StaticData::getHeroSetIDsByHeroID(heroId)) {
        auto lab = std::make_shared<HeroInfoSetLab>(id, true);
        lab->update();
        lab->setPos(kMargin + 10, y);
        addChild(lab);
        _sets.push_back(lab);
        y += lab->height() + SET_GAP;
    }
    // Takes back the gap added after the last set; without sets there is none to take back.
    const double columnBottom = _sets.empty() ? y : y - SET_GAP;
    _h = std::max(MIN_HEIGHT, int(columnBottom + 20));
    _frame->setHeight(_h);

    detail::buildPopupCloseBtn(*this, WIDTH, _closeBtn, _closeL, [this] { hide(); }, "HeroInfoDetailPanel");
}

HeroInfoDetailPanel::~HeroInfoDetailPanel() {
    if (_closeBtn) _closeBtn->removeEventListener(_closeL);
}

// shared_from_this() needs the popup to be owned by a shared_ptr already, so it can't be shown
// from its own constructor.
void HeroInfoDetailPanel::show() {
    // On top of what is up, raised when touched, the mask beneath it.
    PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), false, true, true, false);
    listenToMask();
}

void HeroInfoDetailPanel::dispose() {
    if (_closeBtn) _closeBtn->removeEventListener(_closeL);
    // The reset also makes the destructor skip its own removal.
    _closeBtn.reset();
    _sets.clear();
    MaskClickHidePopup::dispose();
}

}  // namespace varnholt
