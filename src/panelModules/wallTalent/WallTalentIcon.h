#pragma once
// One icon of the wall-talent tree: the talent's picture as a button on a hero
// quality frame, its level in the bottom-right corner (from level 1) with the
// line-up's bonus levels "(+n)" beside it, greyed (but tappable) while the
// talent may not be raised. A tap on the picture fires TRIGGERED on the icon.
//
// The icon listens to WALL_TALENT_UPDATE from construction to dispose; when
// the event names its talent it refreshes, shows a rising "升级啦" and pulses
// its brightness (a second raise restarts the pulse).
//
// Everything but the rising picture lives in the pulse layer filterContainer,
// behind the content of which the panel puts its selection frame.
#include <memory>

#include "engine/display/Sprite.h"
#include "ui/components/BrightnessPulse.h"

namespace varnholt {

class GameBtn;
class GameLab;

class WallTalentIcon : public engine::Sprite {
public:
    static constexpr int SIZE = 70;

    WallTalentIcon(int talentId, int frameQuality);
    ~WallTalentIcon() override;

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& filterContainer() const { return _filterContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& pictureBtn() const { return _picture; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& bonusLab() const { return _bonusLab; }
    [[nodiscard]] const BrightnessPulse& pulse() const { return _pulse; }

    // The level, the bonus and the grey look, from the player state.
    void refresh();
    // Starts the brightness pulse anew.
    void showBoltImageEffect();

    void dispose() override;

private:
    void onTalentUpdate(int talentId);

    int _id;
    std::shared_ptr<engine::Sprite> _filterContainer;
    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<GameBtn> _picture;
    std::shared_ptr<GameLab> _levelLab, _bonusLab;
    BrightnessPulse _pulse;
    engine::ListenerHandle _pictureL, _updateL;
    bool _disposed = false;
};

}  // namespace varnholt
