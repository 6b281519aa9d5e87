/*
 * Builds the popup's fixed frame in the constructor and fills its two columns when the reply
 * arrives. show() sends the request, applyAnnouncements checks the entries and makes one button
 * and one text item for each, and setIndex ties the two columns together. _btns, _items and
 * _btnListeners run in parallel: the same position means the same announcement, so they must be
 * filled and cleared together.
 */
#include "panelModules/mainMenu/AnnoucementPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/mainMenu/AnnoucementPanelItem.h"
#include "platform/PlatformManager.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VBox.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
// Two coordinates in the panel: the dividing line, which also bounds the title column, and the
// left edge of the text column 13 px to its right.
constexpr int LINE_X = 345;
constexpr int CONTENT_X = 358;
constexpr int CONTENT_W = 550;
}  // namespace

std::string AnnoucementPanel::footerText() {
    // The other set of contacts needs both conditions, the iOS platform and one of the two pay
    // types; every other build shows the general ones.
    const bool store91 = Platform::type == Platform::TYPE_IOS &&
                         (PlatformManager::PAY_TYPE == PlatformManager::PAY_TYPE_91 ||
                          PlatformManager::PAY_TYPE == PlatformManager::PAY_TYPE_91_test);
    return "客服QQ：" + (store91 ? GameUtils::SUPPORT_QQ_91 : GameUtils::SUPPORT_QQ) + "      " + "客服邮箱：" +
           (store91 ? GameUtils::SUPPORT_MAIL_91 : GameUtils::SUPPORT_MAIL);
}

AnnoucementPanel::AnnoucementPanel() {
    addChild(TextureManager::getSmallPanelBG(W, H));
    auto plate = TextureManager::createTitle("公  告");
    // Centred across the panel, with half of the plate standing out above the top edge.
    plate->setPos((W - plate->width()) / 2, -plate->height() / 2);
    addChild(plate);
    auto line = TextureManager::getVTwoLine(HH);
    line->setPos(LINE_X, YY);
    addChild(line);

    _indexScroll = std::make_shared<engine::ScrollContainer>();
    _indexScroll->setHorizontalScrollPolicy(engine::ScrollPolicy::OFF);
    _indexBox = std::make_shared<VBox>();
    _indexBox->setSpacing(8);
    _indexScroll->addChild(_indexBox);
    _indexScroll->setSize(LINE_X, HH);
    _indexScroll->setPos(8, YY);
    addChild(_indexScroll);

    _contentScroll = std::make_shared<engine::ScrollContainer>();
    _contentScroll->setHorizontalScrollPolicy(engine::ScrollPolicy::OFF);
    _contentScroll->setVerticalScrollPolicy(engine::ScrollPolicy::ON);
    _contentBox = std::make_shared<VBox>();
    _contentBox->setSpacing(10);
    _contentScroll->addChild(_contentBox);
    _contentScroll->setSize(CONTENT_W, HH);
    _contentScroll->setPos(CONTENT_X, YY);
    addChild(_contentScroll);

    _footer = std::make_shared<GameLab>(W, 26, footerText(), TextureManager::DEFAULT_FONT, 18, 0x000000);
    // The auto size is set before the width is read, so the centring uses the measured text and
    // not the W-wide box the label was made with.
    _footer->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _footer->setPos((W - _footer->width()) / 2, 536 - _footer->height() / 2);
    addChild(_footer);
    buildCloseBtn();
}

AnnoucementPanel::~AnnoucementPanel() = default;

// The request layer keeps the entries the popup shows, no more.
static_assert(AnnoucementPanel::MAX_SHOWN <= UrlLoaderService::LIST_ENTRIES_KEPT);

void AnnoucementPanel::show() {
    PopupPanelBase::show();
    if (!ConfigInfo::ISNET) return;  // nothing to ask; the list stays empty
    LoadingSpinner::show();
    UrlLoaderService::getAnn(screenReply(_alive, [this](const nlohmann::json& data) { applyAnnouncements(data); }));
}

void AnnoucementPanel::applyAnnouncements(const nlohmann::json& data) {
    // Null is passed over in silence as an answer without announcements; any other non-array
    // leaves a trace line. Both leave the columns as they are.
    if (!data.is_array()) {
        if (!data.is_null()) engine::trace("[announcements] the reply is no list; nothing shown");
        return;
    }
    struct Entry {
        std::string title, content;
    };
    std::vector<Entry> entries;
    for (const auto& e : detail::shownEntries(data, MAX_SHOWN, "[announcements] the announcements")) {
        // A title is required, content may be absent and then becomes an empty string. Content of
        // another type has to be caught here, since value() would throw on it below.
        if (!e.is_object() || !e.contains("title") || !e["title"].is_string() ||
            (e.contains("content") && !e["content"].is_string())) {
            engine::trace("[announcements] an announcement of the wrong type; skipped");
            continue;
        }
        entries.push_back({e["title"].get<std::string>(), e.value("content", std::string())});
    }
    // Each column is laid out once, with all its entries (an add lays out
    // every entry before it again).
    VBox::Items btns, items;
    for (const auto& entry : entries) {
        auto btn = TextureManager::createAnnIndexLabBtn(entry.title);
        // Taken before the button is pushed, so it equals the index that the button and its item
        // get. Skipped entries leave no gap, because they never reach this loop.
        const int position = static_cast<int>(_btns.size());
        _btnListeners.push_back(btn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                      [this, position](engine::Event&) { setIndex(position); }));
        btns.push_back(btn);
        _btns.push_back(btn);
        auto item = std::make_shared<AnnoucementPanelItem>(entry.title, entry.content);
        items.push_back(item);
        _items.push_back(item);
    }
    _indexBox->addItems(btns);
    // The width is known once the buttons are in. The scroller shrinks to it and is centred in the
    // title column: 300 px wide, it goes to x = 22.5 + 8 = 30.5.
    const double columnW = _indexBox->width();
    _indexScroll->setSize(columnW, HH);
    _indexScroll->setX((LINE_X - columnW) / 2 + 8);
    _contentBox->addItems(items);
    // Comes after both addItems calls, because setIndex reads the item's y from the finished
    // layout.
    if (!entries.empty()) setIndex(0);
}

// An index out of range or already selected changes nothing, so pressing the selected title again
// does not scroll back to its text.
void AnnoucementPanel::setIndex(int index) {
    if (index == _index || index < 0 || index >= static_cast<int>(_btns.size())) return;
    _index = index;
    for (std::size_t i = 0; i < _btns.size(); ++i) _btns[i]->setSelected(static_cast<int>(i) == index);
    const double top = _items[static_cast<std::size_t>(index)]->y();
    // The position is capped at the scroll range: an item at 900 with a maximum of 700 scrolls to
    // 700, so the last texts may stop below the top.
    _contentScroll->setVerticalScrollPosition(std::min(top, _contentScroll->maxVerticalScrollPosition()));
}

void AnnoucementPanel::dispose() {
    // The listeners capture this, so they are taken off before the button references go. The
    // second bound keeps the walk inside both parallel lists.
    for (std::size_t i = 0; i < _btns.size() && i < _btnListeners.size(); ++i)
        _btns[i]->removeEventListener(_btnListeners[i]);
    _btnListeners.clear();
    _btns.clear();
    _items.clear();
    _alive.reset();
    PopupPanelBase::dispose();
}

}  // namespace varnholt
