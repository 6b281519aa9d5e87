/*
 * Shows another player's main hero, line-up, equipment and skills, optionally with a question
 * whether to add that player as a friend. showWithLineUp() fetches the line-up before it builds
 * the panel, since the constructor reads it once and buildDetail() fills the three detail rows
 * from the chosen hero. In the friend form, confirm sends the request and closes on its reply,
 * while cancel closes at once. Both end in hide(), which runs the close callback a single time.
 */
#include "ui/PlayerInfoPanel.h"

#include "data/config/ConfigInfo.h"
#include "data/gameConst/ItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/SkillInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/PlayerInfoContentView.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
// The detail frame holds three rows of 83 px, hence its height of 249. Rows are addressed below as
// kDetailY + i * kRowH, so these two values must change together.
constexpr double kInnerW = 676, kDetailH = 249, kRowH = 83, kLineY = 164, kDetailY = 204;
constexpr double kDetailX = (PlayerInfoPanel::W - kInnerW) / 2;
constexpr double kValueX = kDetailX + 105;
// Keeps the equipment slots 8 px clear of the dotted line at 452.
constexpr double kSlotsRight = 444;

std::shared_ptr<GameLab> label(const std::string& text, int size, std::uint32_t colour, int width = 200,
                               int height = 28) {
    auto lab = std::make_shared<GameLab>(width, height, text, TM::DEFAULT_FONT, size, colour);
    lab->setHAlign(engine::HAlign::LEFT);
    return lab;
}
}  // namespace

// A null player opens nothing. Offline, the popup shows what the object already holds. Online, the
// callback owns a share of the player, which keeps it alive until the reply, and the heroes are
// loaded into it before the panel is made.
void PlayerInfoPanel::showWithLineUp(const std::shared_ptr<PlayerInfo>& player) {
    if (!player) return;
    if (!ConfigInfo::ISNET) {
        std::make_shared<PlayerInfoPanel>(player)->show();
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::getUserDetail(player->uid, [player](const nlohmann::json& data) {
        LoadingSpinner::hide();
        if (data.is_object() && data.contains("btHeroList")) player->loadWorkHeroInfo(data["btHeroList"]);
        std::make_shared<PlayerInfoPanel>(player)->show();
    });
}

PlayerInfoPanel::PlayerInfoPanel(std::shared_ptr<PlayerInfo> player, bool addFriend, std::function<void()> onClose,
                                 bool arena)
    : _player(std::move(player)), _addFriend(addFriend), _onClose(addFriend ? std::move(onClose) : nullptr) {
    addChild(TM::getSmallPanelBG(W, _addFriend ? H_ADD_FRIEND : H));
    auto plate = TM::createTitle(_addFriend ? "添加好友" : "玩家信息");
    plate->setPos((W - plate->width()) / 2, -plate->height() / 2);
    addChild(plate);

    auto line = TM::getHTwoLine(kInnerW);
    line->setPos(kDetailX, kLineY);
    addChild(line);
    auto frame = Scale9ImageFactory::getAlphaLabBG(static_cast<int>(kInnerW), static_cast<int>(kDetailH));
    frame->setPos(kDetailX, kDetailY);
    addChild(frame);
    for (int i = 1; i <= 2; ++i) {
        auto dots = TM::getHDottedLine(666);
        dots->setPos(kDetailX + 5, kDetailY + i * kRowH);
        addChild(dots);
    }
    const char* captions[3] = {"信息", "主将技", "宝物"};
    for (int i = 0; i < 3; ++i) {
        auto dots = TM::getVDottedLine(68);
        // Centres a 68 px line in its 83 px row, which leaves 7.5 px above and below.
        dots->setPos(kDetailX + 96, kDetailY + i * kRowH + (kRowH - 68) / 2);
        addChild(dots);
        auto cap = TM::createCommonLab(96, static_cast<int>(kRowH), 22, captions[i]);
        cap->setPos(kDetailX, kDetailY + i * kRowH);
        addChild(cap);
    }
    // The two lines enclose the skill caption in the third row, which spans 470 to 540.
    for (double x : {452.0, 542.0}) {
        auto dots = TM::getVDottedLine(68);
        dots->setPos(x, kDetailY + 2 * kRowH + (kRowH - 68) / 2);
        addChild(dots);
    }
    auto skillCap = TM::createCommonLab(70, static_cast<int>(kRowH), 22, "技能");
    skillCap->setPos(470, kDetailY + 2 * kRowH);
    addChild(skillCap);

    // The main hero, or the first of the line-up standing in for him.
    std::shared_ptr<HeroInfo> hero = _player ? _player->mainHero : nullptr;
    if (!hero && _player && !_player->workingHeroList.empty()) hero = _player->workingHeroList.front();

    // The caption stays, with an empty name, when there is no hero or his static data has none.
    _mainHeroLab = label("主将：" + std::string(hero && hero->sds() ? hero->sds()->name().value_or("") : ""), 20,
                         TM::COLOR_BROWN3, 400);
    _mainHeroLab->setPos(kDetailX, kDetailY - 30);
    addChild(_mainHeroLab);

    _head = std::make_shared<PlayerInfoContentView>(_player, true, arena);
    _head->setPos(kDetailX, 55);
    addChild(_head);

    auto othersLab = label("其他上阵武将", 20, TM::COLOR_BROWN3);
    othersLab->setPos(470, 72);
    addChild(othersLab);
    double x = 480;
    if (_player) {
        for (const auto& other : _player->workingHeroList) {
            if (!other || (hero && other->sid() == hero->sid())) continue;
            auto icon = std::make_shared<HeroIcon>(other->id(), HeroIcon::SIZE_S, false, false, false, other->grade());
            icon->setPos(x, 100);
            addChild(icon);
            _others.push_back(icon);
            // The step follows the icon's real width: icons of 50 px would stand at 480, 538 and
            // 596.
            x += icon->width() + 8;
        }
    }

    buildDetail(hero);
    buildCloseBtn();

    // The plain form ends here, so its two button pointers stay null, which dispose() allows for.
    if (!_addFriend) return;
    auto ask = label("是否添加该玩家为好友？", 22, TM::COLOR_BROWN3, 400, 30);
    ask->setPos(kDetailX, kDetailY + kDetailH + 10);
    addChild(ask);
    _cancelBtn = TM::createLab6Btn("取 消", 140);
    _cancelBtn->setPos(kDetailX, kDetailY + kDetailH + 50);
    addChild(_cancelBtn);
    _confirmBtn = TM::createLab5Btn("确 定", 140);
    // Lines the button's right edge up with that of the detail frame, as the cancel button is
    // lined up with its left edge.
    _confirmBtn->setPos(kDetailX + kInnerW - _confirmBtn->width(), kDetailY + kDetailH + 50);
    addChild(_confirmBtn);
    // The buttons are this popup's children; dispose() removes these.
    _cancelListener = _cancelBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { hide(); });
    _confirmListener =
        _confirmBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onAddFriend(); });
}

PlayerInfoPanel::~PlayerInfoPanel() = default;

// Works without a hero as well: the level and stats read 0, the skill parts are left out and the
// four slots stay empty.
void PlayerInfoPanel::buildDetail(const std::shared_ptr<HeroInfo>& hero) {
    // Row 1: level, attack, defence and HP with equipment.
    auto lv = std::make_shared<GameLab>(100, 28, "LV " + std::to_string(hero ? hero->level() : 0), TM::DEFAULT_FONT, 22,
                                        TM::COLOR_RED);
    lv->setHAlign(engine::HAlign::LEFT);
    lv->setPos(kValueX, kDetailY + 28);
    addChild(lv);
    _stats[0] = lv;
    const char* icons[3] = {"atkIcon", "defIcon", "hpIcon"};
    const int values[3] = {hero ? hero->getAtkByEquip() : 0, hero ? hero->getDefByEquip() : 0,
                           hero ? hero->getMaxHPByEquip() : 0};
    // Offsets of the three icon and number pairs, 110 px apart, in the same order as the icons and
    // values above.
    const double offsets[3] = {30, 140, 250};
    for (int i = 0; i < 3; ++i) {
        auto icon = TM::createImage(TM::ATLAS_MAIN_UI, icons[i]);
        icon->setPos(kValueX + 100 + offsets[i], lv->y() + (28 - icon->height()) / 2);
        addChild(icon);
        auto value = TM::createCommonLab(100, 28, 24, std::to_string(values[i]));
        value->setHAlign(engine::HAlign::LEFT);
        value->setPos(icon->x() + icon->width() + 5, lv->y());
        addChild(value);
        // Index 0 holds the level label, so attack, defence and HP go to 1, 2 and 3.
        _stats[static_cast<std::size_t>(i + 1)] = value;
    }

    // Row 2: the main-hero skill.
    if (hero && hero->mSkillID() != 0) {
        // The row stays blank both for the id 0 and for an id without a table entry.
        if (const auto mskill = StaticData::getMSkill(hero->mSkillID())) {
            auto name = std::make_shared<GameLab>(300, 28, mskill->name(), TM::DEFAULT_FONT, 22, 0xFFFFFF, true);
            name->setHAlign(engine::HAlign::LEFT);
            GameUtils::setMSkillLabColorByQuality(*name, mskill->quality());
            name->setPos(kValueX, kDetailY + kRowH + 7);
            addChild(name);
            // One line 250 wide.
            auto desc = label(mskill->desc(), 18, TM::COLOR_RED, 250, 24);
            // Puts the text in the lower half of the row: 83 * 1.5 + 9 = 133.5 below the frame's
            // top, while the name starts at 90 and the row ends at 166.
            desc->setPos(kValueX, kDetailY + kRowH * 1.5 + 9);
            addChild(desc);
            _mSkillDesc = desc;
        }
    }

    // Row 3: the four equipment slots and the skill.
    double x = kValueX;
    // Runs parallel to the types below; the ring type appears twice because a hero wears two
    // rings. An entry is null where nothing is worn.
    const std::shared_ptr<ItemInfo> worn[4] = {hero ? hero->weapon() : nullptr, hero ? hero->armor() : nullptr,
                                              hero ? hero->ring() : nullptr, hero ? hero->ring2() : nullptr};
    const int types[4] = {ItemConst::TYPE_WEAPON, ItemConst::TYPE_ARMOR, ItemConst::TYPE_RING, ItemConst::TYPE_RING};
    for (int i = 0; i < 4; ++i) {
        auto slot = std::make_shared<EquipItemIcon>(types[i]);
        // A slot without a piece, or with one that has no static data, keeps the look its type
        // gives it.
        if (const auto& piece = worn[i]; piece && piece->sds()) slot->updateView(piece->sds()->id(), piece->improveLevel());
        // The four slots stay left of the skill's column (the dotted line at 452).
        const double fit = (kSlotsRight - kValueX - 3 * 8) / 4;
        // Shrinks a slot that is too wide, never enlarges one. If kValueX were 120, fit would be
        // (444 - 120 - 24) / 4 = 75, and a slot 90 px wide would be scaled by 75 / 90. This comes
        // before the placing, because y and the next x are worked out from the slot's size.
        if (slot->width() > fit) slot->setScale(fit / slot->width());
        slot->setPos(x, kDetailY + 2 * kRowH + (kRowH - slot->height()) / 2);
        addChild(slot);
        _slots.push_back(slot);
        x += slot->width() + 8;
    }
    const auto skill = hero ? hero->skillInfo() : nullptr;
    // This leaves the whole method, so anything added below it appears just for heroes with a
    // known skill.
    if (!skill || !skill->sds()) return;
    _skillIcon = std::make_shared<SkillIcon>(skill->sds()->id(), false);
    _skillIcon->setPos(548, kDetailY + 2 * kRowH + (kRowH - _skillIcon->height()) / 2);
    addChild(_skillIcon);
    auto name = std::make_shared<GameLab>(120, 50, skill->sds()->name().value_or("") + "\nLv:" + std::to_string(skill->level()),
                                          TM::DEFAULT_FONT, 18, TM::COLOR_BROWN3, false, 6);
    name->setHAlign(engine::HAlign::LEFT);
    name->setVAlign(engine::VAlign::TOP);
    name->setPos(_skillIcon->x() + _skillIcon->width() + 5, _skillIcon->y() + 10);
    addChild(name);
}

void PlayerInfoPanel::onAddFriend() {
    LoadingSpinner::show();
    // The popup can be closed while the request runs. A weak pointer does not prolong its life,
    // and the reply then merely takes the spinner down.
    std::weak_ptr<PopupPanelBase> weak = std::static_pointer_cast<PopupPanelBase>(shared_from_this());
    UrlLoaderService::addFriend(_player ? _player->uid : 0, [weak](const nlohmann::json&) {
        LoadingSpinner::hide();
        if (const auto self = weak.lock()) self->hide();
    });
}

// The flag makes a second call do nothing, such as a reply arriving after cancel. The callback is
// moved out first and called last, when the popup is already down, so it may open another one. The
// local share keeps this object alive until the method ends, even if the base class drops the last
// other reference.
void PlayerInfoPanel::hide() {
    if (_closed) return;
    _closed = true;
    auto callback = std::exchange(_onClose, nullptr);
    const auto keep = shared_from_this();
    PopupPanelBase::hide();
    if (callback) callback();
}

// The buttons exist in the friend form alone. Their handlers capture a bare this, so they are
// removed before the base class disposes of the popup.
void PlayerInfoPanel::dispose() {
    if (_cancelBtn) _cancelBtn->removeEventListener(_cancelListener);
    if (_confirmBtn) _confirmBtn->removeEventListener(_confirmListener);
    PopupPanelBase::dispose();
}

}  // namespace varnholt
