#pragma once
// Another player's info popup: the head row, the other heroes of his line-up,
// and his main hero in detail (level, attack, defence and HP with equipment,
// the main-hero skill, the four equipment slots and the skill). In add-friend
// mode it asks "是否添加该玩家为好友？" and "确 定" sends the friend request.
//
// Closing, whichever way: the close callback is taken first, the popup leaves
// the layer and is released, then the callback runs — once.
//
// A player without a main hero shows the first hero of his line-up in that
// place, or empty slots; a main hero without a skill shows no skill icon.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "ui/PopupPanelBase.h"

namespace varnholt {

class EquipItemIcon;
class GameLab;
class HeroIcon;
class HeroInfo;
class LabBtn;
class PlayerInfo;
class PlayerInfoContentView;
class SkillIcon;

class PlayerInfoPanel : public PopupPanelBase {
public:
    static constexpr int W = 746;
    static constexpr int H = 480;
    static constexpr int H_ADD_FRIEND = 580;

    PlayerInfoPanel(std::shared_ptr<PlayerInfo> player, bool addFriend = false, std::function<void()> onClose = {},
                    bool arena = false);

    // The plain popup of a player on a list row, opened by a tap on his hero
    // icon: his line-up is fetched first behind the spinner
    // ("/Social/getUserDetailInfo") and loaded into the record, then the popup
    // opens. Offline no line-up can be fetched: it opens at once with the
    // record as it is.
    static void showWithLineUp(const std::shared_ptr<PlayerInfo>& player);
    ~PlayerInfoPanel() override;
    void hide() override;
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<PlayerInfoContentView>& headRow() const { return _head; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroIcon>>& otherHeroes() const { return _others; }
    [[nodiscard]] const std::vector<std::shared_ptr<EquipItemIcon>>& equipSlots() const { return _slots; }
    // Null without a skill (or without a hero).
    [[nodiscard]] const std::shared_ptr<SkillIcon>& skillIcon() const { return _skillIcon; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& cancelBtn() const { return _cancelBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& mainHeroLab() const { return _mainHeroLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& statsLab(int i) const { return _stats[static_cast<std::size_t>(i)]; }
    // The main-hero skill's description (null without a main-hero skill).
    [[nodiscard]] const std::shared_ptr<GameLab>& mSkillDescLab() const { return _mSkillDesc; }

private:
    void buildDetail(const std::shared_ptr<HeroInfo>& hero);
    void onAddFriend();

    std::shared_ptr<PlayerInfo> _player;
    bool _addFriend;
    std::function<void()> _onClose;
    bool _closed = false;
    std::shared_ptr<PlayerInfoContentView> _head;
    std::vector<std::shared_ptr<HeroIcon>> _others;
    std::vector<std::shared_ptr<EquipItemIcon>> _slots;
    std::shared_ptr<SkillIcon> _skillIcon;
    std::shared_ptr<GameLab> _mainHeroLab;
    std::array<std::shared_ptr<GameLab>, 4> _stats{};
    std::shared_ptr<GameLab> _mSkillDesc;
    std::shared_ptr<LabBtn> _cancelBtn, _confirmBtn;
    engine::ListenerHandle _cancelListener, _confirmListener;
};

}  // namespace varnholt
