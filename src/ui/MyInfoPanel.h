#pragma once
// The player status popup "个人信息": name, head hero, level with the prestige
// bar, fight power, gold, jade, stamina with the times to the next point and to
// full, the month card, the double-reward events running now and the line-up
// and roster counts. The status bar's head frame opens a new one on each tap.
//
// Shown, it fills itself and, online, sends two reads (fight power and the
// double events; no spinner, failures change nothing). While open it follows
// the stamina only; a reply reaching a closed popup changes nothing.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "ui/PopupPanelBase.h"

namespace engine {
class Image;
}

namespace varnholt {

class ExpBar;
class GameLab;
class HeroIcon;
class VBox;

// An icon of the main UI atlas with a brown text to its right.
class MyInfoPanelAttrItemView : public engine::Sprite {
public:
    explicit MyInfoPanelAttrItemView(const std::string& iconName);
    void setText(const std::string& text);
    [[nodiscard]] std::string text() const;
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }

private:
    std::shared_ptr<engine::Image> _icon;
    std::shared_ptr<GameLab> _label;
};

class MyInfoPanel : public PopupPanelBase {
public:
    static constexpr int W = 640;
    static constexpr int H = 520;

    MyInfoPanel();
    ~MyInfoPanel() override;

    void show() override;
    void dispose() override;

    // The two lines of times: to the next stamina point and to full.
    [[nodiscard]] static std::string nextApTimeText(int curAP, int maxAP, int apTs);
    [[nodiscard]] static std::string fullApTimeText(int curAP, int maxAP, int apTs);

    // The replies of the two reads.
    void onFightCapacity(const nlohmann::json& data);
    void onDoubleInfo(const nlohmann::json& data);

    [[nodiscard]] const std::shared_ptr<MyInfoPanelAttrItemView>& levelItem() const { return _level; }
    [[nodiscard]] const std::shared_ptr<MyInfoPanelAttrItemView>& prestigeItem() const { return _prestige; }
    [[nodiscard]] const std::shared_ptr<MyInfoPanelAttrItemView>& fightItem() const { return _fight; }
    [[nodiscard]] const std::shared_ptr<MyInfoPanelAttrItemView>& goldItem() const { return _gold; }
    [[nodiscard]] const std::shared_ptr<MyInfoPanelAttrItemView>& diamondItem() const { return _diamond; }
    [[nodiscard]] const std::shared_ptr<MyInfoPanelAttrItemView>& apItem() const { return _ap; }
    [[nodiscard]] const std::shared_ptr<GameLab>& apTimeText() const { return _apTime; }
    [[nodiscard]] const std::shared_ptr<GameLab>& workingText() const { return _working; }
    [[nodiscard]] const std::shared_ptr<GameLab>& rosterText() const { return _roster; }
    [[nodiscard]] const std::shared_ptr<GameLab>& monthCardText() const { return _monthCard; }
    [[nodiscard]] const std::shared_ptr<GameLab>& expFigure() const { return _expFigure; }
    [[nodiscard]] const std::shared_ptr<ExpBar>& expBar() const { return _expBar; }
    [[nodiscard]] const std::shared_ptr<VBox>& eventList() const { return _eventList; }
    [[nodiscard]] const std::shared_ptr<HeroIcon>& headIcon() const { return _head; }

private:
    void updateAP();
    void updateApTime();

    std::shared_ptr<MyInfoPanelAttrItemView> _level, _prestige, _fight, _gold, _diamond, _ap;
    std::shared_ptr<GameLab> _nickName, _apTime, _working, _roster, _monthCard, _expFigure;
    std::shared_ptr<ExpBar> _expBar;
    std::shared_ptr<VBox> _eventList;
    std::shared_ptr<HeroIcon> _head;
    engine::ListenerHandle _apListener, _apTsListener;
    // The player state's listeners and the replies run only while this lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
