#pragma once
// One candidate of the hero-soul draw: the hero's soul icon, the new-hero
// badge for a hero shown as new, and on demand the name line "<name>武魂".
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameLab;

class BonusSoulIcon : public engine::Sprite {
public:
    BonusSoulIcon(int heroId, bool isNew);
    ~BonusSoulIcon() override;

    void showName();
    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] bool hasNewBadge() const { return _newBadge != nullptr; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    void dispose() override;

private:
    int _id;
    double _iconW = 70, _iconH = 70;
    std::shared_ptr<engine::Image> _newBadge;
    std::shared_ptr<GameLab> _nameLab;
};

}  // namespace varnholt
