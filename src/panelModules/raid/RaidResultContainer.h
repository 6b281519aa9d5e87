#pragma once
// The report tab ("上次" over "战况") of the first raid's screen: the outcome
// of the last finished raid in one sentence, the player's own rank in it, the
// final killer and the whole damage ranking with each player's level and
// line-up, and "领取奖励", which ranks 1 to 10 of a raid whose boss was killed
// may use once. RaidSouthManResultContainer serves the second raid.
//
// The panel builds one when the last report arrives and hands it the reply
// through onAdd. A reply of null or false means there is no finished raid to
// report. A killed boss's report without its killer still reports the kill,
// with an empty name (and a trace). The claim's reward list is shown by the
// shared reward handling; the button then reads "已领取" and stays disabled
// (the server's list of claimed ranks is taken afresh on the next load).
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "net/UrlLoaderService.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameLab;
class LabBtn;
class RaidResultRankList;
class RankImage;

class RaidResultContainer : public engine::Sprite {
public:
    static constexpr double SPACE = 12;
    static constexpr int TOP_W = 640, TOP_H = 64;
    static constexpr double TOP_Y = 26;
    static constexpr int TEXT_BAR_W = 800, TEXT_BAR_H = 60;
    static constexpr double KILL_X = 500;

    static inline const std::string RANK_CAPTION = "你的排名";
    static inline const std::string NOT_STRUCK = "你的排名    未讨伐";
    static inline const std::string NOT_LISTED = "你的排名    未上榜";
    static inline const std::string LABEL_CLAIM = "领取奖励";
    static inline const std::string LABEL_CLAIMED = "已领取";

    RaidResultContainer();
    ~RaidResultContainer() override;
    RaidResultContainer(const RaidResultContainer&) = delete;
    RaidResultContainer& operator=(const RaidResultContainer&) = delete;

    void dispose() override;
    virtual void onBonusBtnClick();
    virtual void onGetReward(const nlohmann::json& data);
    // Fills the tab from the last report reply.
    virtual void onAdd(const nlohmann::json& data);

    [[nodiscard]] const std::shared_ptr<GameLab>& rankLab() const { return _rankLab; }
    [[nodiscard]] const std::shared_ptr<RankImage>& rankImg() const { return _rankImg; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& killImg() const { return _killImg; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& bonusBtn() const { return _bonusBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& reportLab() const { return _lab2; }
    [[nodiscard]] const std::shared_ptr<RaidResultRankList>& rankList() const { return _rankList; }
    [[nodiscard]] bool claimEnabled() const;

protected:
    // The report texts of one raid around the level, the minutes and the killer.
    struct Texts {
        std::string killed;   // "级董卓，经过大约"
        std::string escaped;  // "级董卓，在讨伐"
        std::string escapedTail;
    };
    [[nodiscard]] static const Texts& dongTexts();
    // onAdd for the raid whose last raid is under that field.
    void fill(const nlohmann::json& data, const char* raidField, const Texts& texts);
    // The claim through that builder.
    void claim(void (*send)(UrlLoaderService::Callback));

private:
    void setReportText(const std::string& text);
    // A claimed reward joins the player state whether or not the tab still
    // stands; the tab then shows the claim done.
    static void recordReward(const nlohmann::json& data);
    void showClaimed();

    std::shared_ptr<engine::Sprite> _top;
    std::shared_ptr<engine::Sprite> _textBar;
    std::shared_ptr<GameLab> _rankLab;
    std::shared_ptr<RankImage> _rankImg;
    std::shared_ptr<engine::Image> _killImg;
    std::shared_ptr<LabBtn> _bonusBtn;
    engine::ListenerHandle _bonusListener;
    std::shared_ptr<GameLab> _lab2;
    std::shared_ptr<RaidResultRankList> _rankList;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
