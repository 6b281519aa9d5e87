#pragma once
// A hero of the collection manual: an owned one opens the hero details of a
// fresh copy of that hero (grade 0, server id 0), shown as a hero that is not
// the player's.
#include "panelModules/gameManual/GameManualItemView.h"

namespace varnholt {

class GameManualHeroItemView : public GameManualItemView {
public:
    GameManualHeroItemView(int heroId, int state) : GameManualItemView(heroId, state) {}
    [[nodiscard]] int heroID() const { return _id; }
    void onTap() override;

protected:
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> makeIcon(bool clickable) const override;
    [[nodiscard]] std::string name() const override;
    [[nodiscard]] double nameSize() const override { return 20; }
    [[nodiscard]] double nameY() const override { return 83; }
};

}  // namespace varnholt
