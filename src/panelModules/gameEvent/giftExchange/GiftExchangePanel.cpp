/*
 * Shows the gift exchange's board with its description and dates, and fills a scrolling list with
 * one row per offer. The constructor builds the fixed parts first and then, online, requests the
 * offers, which loadOffers turns into rows. Each row handles its own exchange, so the panel has no
 * part in it after the list is filled.
 */
#include "panelModules/gameEvent/giftExchange/GiftExchangePanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameEvent/detail/ClaimBoard.h"
#include "panelModules/gameEvent/giftExchange/GiftExchangeItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "toolkit/sound/GameSound.h"
#include "ui/LoadingSpinner.h"

namespace varnholt {

namespace {

using TM = TextureManager;

}  // namespace

GiftExchangePanel::GiftExchangePanel(int activityId) : GameEventSubPanel(activityId) {
    detail::buildClaimBoard(*this, "礼品兑换");
    // The activity record may be missing, and so may each of its texts, so both are checked here
    // and for the dates below.
    _descLab = std::make_shared<GameLab>(780, 24, _sds ? _sds->desc().value_or("") : "", TM::DEFAULT_FONT, 18,
                                         GameLab::COLOR_MUD);
    _descLab->setHAlign(engine::HAlign::LEFT);
    // The label keeps its width of 780 and grows in height with a longer description.
    _descLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    place(_descLab, 10, -100);
    const std::string start = _sds ? _sds->startTime().value_or("") : "";
    const std::string end = _sds ? _sds->endTime().value_or("") : "";
    _dateLab = std::make_shared<GameLab>(480, 22, detail::activityPeriodText(start, end), TM::DEFAULT_FONT, 15,
                                         GameLab::COLOR_WHITE);
    _dateLab->setHAlign(engine::HAlign::LEFT);
    place(_dateLab, 306, -45);

    _container = std::make_shared<VScrollContainer>(6, 100);
    _container->setSpacing(5);
    _container->setSize(810, 365);
    _container->setPos(8, 65);
    addChild(_container);
    place(TM::createImage(TM::ATLAS_MAIN_UI, "貂蝉"), -50, 150);
    // Offline the board and its texts stand, but no offers are requested and the list stays empty.
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    UrlLoaderService::getGiftExchangInfo(screenReply(_alive, [this](const nlohmann::json& data) { loadOffers(data); }));
}

GiftExchangePanel::~GiftExchangePanel() = default;

// Adds nothing to the container: the description is placed on the panel itself, above the list.
void GiftExchangePanel::builDesc(VScrollContainer&) {}

void GiftExchangePanel::loadOffers(const nlohmann::json& data) {
    // Hidden before the data is examined, so that a reply of the wrong form does not leave the
    // spinner up.
    LoadingSpinner::hide();
    GameSound::playFX("open.wav");
    if (!data.is_array()) {
        engine::trace("[gift exchange] the offer list is not a list; none is shown");
        return;
    }
    // By ascending id; a list longer than the screen holds shows its lowest ids.
    const auto offers = detail::shownEntriesBy(data, MAX_OFFERS, "[gift exchange] the offers by id",
                                               [](const nlohmann::json& offer) { return detail::recordInt64(offer, "id"); });
    // The same row object goes into _rows and into the container's list. _rows is appended to
    // without being cleared, which fits the single request the constructor makes.
    MyScrollContainer::Items items;
    for (const auto* offer : offers) {
        // The entries are pointers into the reply, valid only during this call; infoOf copies what
        // the row needs out of them.
        auto row = std::make_shared<GiftExchangeItemView>(GiftExchangeItemView::infoOf(*offer));
        _rows.push_back(row);
        items.push_back(row);
    }
    _container->addItems(items);
    // The layout is redone once after all rows are in, and the forced update follows it.
    _container->reLayout();
    _container->forceUpdate();
}

void GiftExchangePanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Resetting the token before the rows are dropped marks the panel as gone for a reply still
    // under way.
    _alive.reset();
    _rows.clear();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
