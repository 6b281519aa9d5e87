#pragma once
// The details of one hero skill over the screen that opened it: its icon and
// name, the cooldown it has now in seconds ("冷却时间:" … "秒"), its
// description wrapped at 400 px and, when the opener asks for it, "升级",
// which leads to the skill level-up screen below the top level and otherwise
// says the top is reached and stays open. Built whole at once; it follows
// nothing.
//
// The cooldown counts the rings of the player's own hero that holds this
// skill; the skill of a hero only looked at (another player's, whose server
// id may well equal one of the player's own) shows its level's cooldown.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "ui/components/infoPopup/InfoPopup.h"

namespace varnholt {

class GameLab;
class LabBtn;
class SkillInfo;

class SkillInfoPopup : public InfoPopup {
public:
    static constexpr int DESC_WIDTH = 400;

    explicit SkillInfoPopup(std::shared_ptr<SkillInfo> info, bool showLvUpBtn = true);
    ~SkillInfoPopup() override;

    // The cooldown shown, in milliseconds.
    [[nodiscard]] static int shownCD(const SkillInfo& info);

    void onLvUpBtn();
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& cdLab() const { return _cdLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& lvUpBtn() const { return _lvUpBtn; }

private:
    std::shared_ptr<SkillInfo> _info;
    bool _showLvUpBtn;
    std::shared_ptr<GameLab> _nameLab, _cdLab, _descLab;
    std::shared_ptr<LabBtn> _lvUpBtn;
    engine::ListenerHandle _lvUpL;
};

}  // namespace varnholt
