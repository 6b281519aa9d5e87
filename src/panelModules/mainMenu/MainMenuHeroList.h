#pragma once
// The strip of the player's working heroes on the main menu, just below the
// status bar: five 50-px slots (a hero, an open slot or a lock, by the player
// level), a tap anywhere on it opens the hero list, and a pair of arrows folds
// it to the left edge and back (kept in the local record at once). Hero,
// line-up and level changes only mark it; it is rebuilt at the next show of
// the main menu.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace varnholt {

class AlphaGameBtn;
class GameBtn;
class HBox;

class MainMenuHeroList : public engine::Sprite {
public:
    static constexpr int SLOTS = 5;
    static constexpr double SLOT = 50;
    static constexpr double STRIP_W = 260;

    // What a slot shows.
    enum class Slot { Hero, Open, Locked };

    MainMenuHeroList();
    ~MainMenuHeroList() override;

    // Rebuilds the slots when something changed since the last build.
    void onShown();
    void dispose() override;

    [[nodiscard]] bool changed() const { return _changed; }
    [[nodiscard]] const std::vector<Slot>& slotKinds() const { return _kinds; }
    [[nodiscard]] const std::shared_ptr<HBox>& slots() const { return _slots; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& tapArea() const { return _tap; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& foldBtn() const { return _foldBtn; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& unfoldBtn() const { return _unfoldBtn; }
    [[nodiscard]] bool folded() const;

private:
    void buildSlots();
    void setFolded(bool folded, bool save);
    void placeFoldBtn();

    bool _changed = false;
    std::vector<Slot> _kinds;
    std::shared_ptr<HBox> _slots;
    std::shared_ptr<AlphaGameBtn> _tap;
    std::shared_ptr<GameBtn> _foldBtn, _unfoldBtn;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
