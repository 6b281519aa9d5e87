/*
 * Holds the parts shared by the screens for yesterday's rankings: reading the reply, the table's
 * heading and the frame with the player's own result. readYesterdayRanking turns JSON of doubtful
 * shape into plain figures and row entries, traces what it cannot use and carries on with the
 * rest. YesterdayRankSelfView builds its frame once and is then filled through setFigures,
 * setTieBreak and setClaim, which can be called again at any time. The heading uses the same
 * column widths as the rows, so the two line up.
 */
#include "panelModules/endlessInfo/detail/YesterdayRankParts.h"

#include <nlohmann/json.hpp>

#include "data/info/detail/RecordFields.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "managers/TextureManager.h"
#include "panelModules/endlessInfo/EndlessDailyBonusPanel.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameUtils.h"

namespace varnholt::detail {

namespace {

using TM = TextureManager;

constexpr std::uint32_t kHeaderColor = 0x684026;
constexpr int kHeaderH = 36;
constexpr double kRewardScale = 0.8;
// The sections of the frame: each starts below a double line.
constexpr double kLevelTop = 6, kRankTop = 90, kTieY = 170, kRewardTop = 206, kNoteTop = 338;
constexpr double kValueOffset = 32;

std::shared_ptr<GameLab> fixedLab(const std::string& text) {
    auto lab = std::make_shared<GameLab>(YesterdayRankSelfView::W, 26, text, TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setTouchable(false);
    return lab;
}

// The height leaves 12 beyond the font size: 36 for size 24 and 42 for size 30. The text starts
// empty and is filled by setFigures.
std::shared_ptr<GameLab> valueLab(int size, std::uint32_t color, bool glow) {
    auto lab = std::make_shared<GameLab>(YesterdayRankSelfView::W, size + 12, "", TM::DEFAULT_FONT, size, color, glow,
                                         0, TM::COLOR_BROWN3);
    lab->setTouchable(false);
    return lab;
}

}  // namespace

// The key of the best floor is a parameter because the rankings name it differently. Any part that
// is missing leaves the defaults of YesterdayRanking in place.
YesterdayRanking readYesterdayRanking(const nlohmann::json& data, const char* levelKey, std::size_t rows,
                                      const std::string& who) {
    YesterdayRanking out;
    if (!data.is_object()) {
        engine::trace("[" + who + "] the ranking reply is not a record; nothing is shown");
        return out;
    }
    const auto& self = recordField(data, "self");
    if (self.is_object()) {
        out.maxLevel = recordInt(self, levelKey);
        out.rank = recordInt(self, "rank");
        out.claimed = recordFlag(self, "isGet");
    } else {
        // Missing own figures do not end the reading; the list below can still be shown.
        engine::trace("[" + who + "] the ranking reply has no own figures; shown as unranked");
    }
    const auto& list = recordField(data, "list");
    // An absent list is accepted silently and leaves hasList false, while a value of another type
    // is traced. An empty array does set hasList, so callers can tell "no list" from "nobody
    // ranked".
    if (list.is_null()) return out;
    if (!list.is_array()) {
        engine::trace("[" + who + "] the ranking list is not a list; no rows are shown");
        return out;
    }
    out.hasList = true;
    for (std::size_t i = 0; i < list.size() && i < rows; ++i) {
        if (list[i].is_object()) {
            // Every reply makes new objects, even for equal content, so a row that compares
            // entries by pointer redraws after a new reply.
            out.entries.push_back(std::make_shared<const nlohmann::json>(list[i]));
        } else {
            engine::trace("[" + who + "] ranking entry " + std::to_string(i) + " is not a record; its row stays empty");
            // The null keeps the later entries at their own index: if the second of three is
            // broken, the third still lands in the third row and the second is blank.
            out.entries.push_back(nullptr);
        }
    }
    return out;
}

std::shared_ptr<engine::Sprite> buildYesterdayRankHeader() {
    auto header = std::make_shared<engine::Sprite>();
    header->setTouchable(false);
    if (auto frame = Scale9ImageFactory::getMyInfoFrame2(EndlessDailyBonusPanel::WW, kHeaderH)) header->addChild(frame);
    // Needs a title for each width in ITEM_WW_ARR, as the loop below runs over the widths and
    // indexes this array.
    const char* titles[] = {"排名", "主公", "层数", "奖励"};
    double x = 0;
    for (std::size_t i = 0; i < EndlessDailyBonusPanel::ITEM_WW_ARR.size(); ++i) {
        const int w = EndlessDailyBonusPanel::ITEM_WW_ARR[i];
        auto lab = std::make_shared<GameLab>(w, kHeaderH, titles[i], TM::DEFAULT_FONT, 24, 0xFFF2D0);
        lab->setX(x);
        header->addChild(lab);
        x += w;
    }
    return header;
}

YesterdayRankSelfView::YesterdayRankSelfView(double rewardSpacing) : _rewardSpacing(rewardSpacing) {
    if (auto frame = Scale9ImageFactory::getMyInfoFrame1(W, H)) {
        frame->setTouchable(false);
        addChild(frame);
    }
    // Each line lies 6 above its section, at 84, 200 and 332, and is inset by 8 on both sides.
    for (const double y : {kRankTop - 6, kRewardTop - 6, kNoteTop - 6}) {
        auto line = TM::getHTwoLine(W - 16);
        line->setPos(8, y);
        line->setTouchable(false);
        addChild(line);
    }
    auto add = [this](std::shared_ptr<GameLab> lab, double y) {
        lab->setY(y);
        addChild(lab);
        return lab;
    };
    add(fixedLab(" 昨日最高层数："), kLevelTop);
    _levelLab = add(valueLab(24, TM::COLOR_BROWN, false), kLevelTop + kValueOffset);
    add(fixedLab(" 昨日排行："), kRankTop);
    _rankLab = add(valueLab(30, GameLab::COLOR_YELLOW, true), kRankTop + kValueOffset);
    _tieLab = add(fixedLab(TIE_HIGH), kTieY);
    add(fixedLab(" 奖励："), kRewardTop);
    _rewardLab = add(valueLab(30, GameLab::COLOR_YELLOW, true), kRewardTop + kValueOffset);
    // Stays at the origin, so the reward row inside it can be placed in the view's own
    // coordinates.
    _rewardHolder = std::make_shared<engine::Sprite>();
    _rewardHolder->setTouchable(false);
    addChild(_rewardHolder);
    add(fixedLab(" 排名越高，奖励越丰厚！"), kNoteTop);

    _claimBtn = TM::createLab4Btn(CLAIM);
    // Leaves 12 below the button. The button must exist by now, because placeClaimBtn reads its
    // width.
    placeClaimBtn(H - _claimBtn->height() - 12);
    _claimBtn->setVisible(false);
    addChild(_claimBtn);
}

YesterdayRankSelfView::~YesterdayRankSelfView() = default;

// Sets the height freely but keeps the button centred across the frame.
void YesterdayRankSelfView::placeClaimBtn(double y) { _claimBtn->setPos((W - _claimBtn->width()) / 2, y); }

// A value of -1 stands for not played or not ranked; a floor of 0 is printed as a number. Without
// a rank the drop group is ignored and the no-reward text is shown.
void YesterdayRankSelfView::setFigures(int maxLevel, int rank, int dropGroup) {
    _levelLab->setText(maxLevel == -1 ? UNPLAYED : std::to_string(maxLevel));
    // Clears the icons of an earlier call, or a second filling would draw the new row over the old
    // one.
    _rewardHolder->removeChildren(0, -1, true);
    _rewardRow.reset();
    if (rank == -1) {
        _rankLab->setText(UNRANKED);
        _rewardLab->setText(NO_REWARD);
    } else {
        _rankLab->setText(std::to_string(rank));
        _rewardLab->setText("");
        // A rank whose group is 0 shows neither icons nor text in the reward section.
        if (dropGroup != 0) {
            _rewardRow = RewardViews::getListViewByDropGroup(dropGroup, _rewardHolder.get(), _rewardSpacing);
            if (_rewardRow) _rewardRow->setScale(kRewardScale);
        }
    }
    // Comes last because the row's width is settled only after it has been filled and scaled.
    centreValues();
}

void YesterdayRankSelfView::setTieBreak(const std::string& text) { _tieLab->setText(text); }

// The button reacts in the Open state alone. Hiding returns before caption and enabling are
// touched; a state other than Open and Claimed shows the button disabled with the caption it had.
void YesterdayRankSelfView::setClaim(Claim state) {
    _claim = state;
    _claimBtn->setVisible(state != Claim::Hidden);
    if (state == Claim::Hidden) return;
    if (state == Claim::Claimed) _claimBtn->setContent(CLAIMED);
    else if (state == Claim::Open) _claimBtn->setContent(CLAIM);
    EnableUtils::setButtonEnable(_claimBtn, state == Claim::Open);
}

void YesterdayRankSelfView::centreValues() {
    // These labels are as wide as the view, so x 0 is all they need. The reward row has a width of
    // its own and must be centred by it.
    for (const auto& lab : {_levelLab, _rankLab, _rewardLab}) lab->setX(0);
    if (!_rewardRow) return;
    _rewardRow->setPos((W - _rewardRow->width()) / 2, kRewardTop + 30);
}

void YesterdayRankSelfView::dispose() {
    // Drops the extra reference first, so that the row does not outlive the holder it was built
    // in.
    _rewardRow.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt::detail
