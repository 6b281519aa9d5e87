#pragma once
// A cell of the collection manual: a hero or an item in one of three states,
// built the first time the list shows it. The picture is the 70 × 70 square
// 10 px below the cell's top edge, the name centred under it:
//   STATE_UNKNOWN (also -1): the "unknownIcon" picture in the plain frame, no name;
//   STATE_HAVED: the full icon with its name, tappable;
//   STATE_SEEN: the icon with its name, darkened by half, not tappable;
//   any other state: the name alone.
// GameManualHeroItemView and GameManualEquipItemView say what the icon is and
// what a tap on an owned one opens.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class GameLab;

class GameManualItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int STATE_UNKNOWN = 0;
    static constexpr int STATE_HAVED = 1;
    static constexpr int STATE_SEEN = 2;
    static constexpr double ICON_Y = 10;
    static constexpr int ICON_SIZE = 70;

    [[nodiscard]] int state() const { return _state; }
    [[nodiscard]] bool built() const { return _built; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& icon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }

    // Builds the content once.
    void onShown() override;
    // What a tap on an owned cell does.
    virtual void onTap() = 0;
    void dispose() override;

protected:
    GameManualItemView(int id, int state) : _id(id), _state(state) {}

    // The icon of the thing, tappable or not; its name, label size and top.
    [[nodiscard]] virtual std::shared_ptr<engine::DisplayObject> makeIcon(bool clickable) const = 0;
    [[nodiscard]] virtual std::string name() const = 0;
    [[nodiscard]] virtual double nameSize() const = 0;
    [[nodiscard]] virtual double nameY() const = 0;

    int _id;

private:
    int _state;
    bool _built = false;
    std::shared_ptr<engine::DisplayObject> _icon;
    std::shared_ptr<GameLab> _nameLab;
    engine::ListenerHandle _tapL;
};

}  // namespace varnholt
