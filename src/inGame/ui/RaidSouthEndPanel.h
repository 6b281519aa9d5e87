#pragma once
// The end of a strike in the second raid: the first raid's panel with Meng
// Huo's request ("/Meng/endFight"), name and raid table.
#include "inGame/ui/RaidEndPanel.h"

namespace varnholt {

class RaidSouthEndPanel : public RaidEndPanel {
public:
    RaidSouthEndPanel() = default;

protected:
    [[nodiscard]] const char* endPath() const override { return "/Meng/endFight"; }
    void sendEnd(double damage, const std::string& key, ServiceLoader::Callback onSuc) override;
    [[nodiscard]] std::string bossName() const override { return "孟获"; }
    [[nodiscard]] double bossFullHP() const override;
};

}  // namespace varnholt
