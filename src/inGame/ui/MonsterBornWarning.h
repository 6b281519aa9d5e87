#pragma once
// The banner that slides across the field before a wave or a boss arrives:
// "敌将【name】逼近！", "大波name逼近！" or "小波name逼近！" on a red band. It
// lives on the battle's top layer and clock (it freezes with a paused battle),
// slides in, bounces its text in, and 2 s later slides out and releases
// itself: about 2.2 s of battle time.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;

class MonsterBornWarning : public engine::Sprite {
public:
    static constexpr int BIG_WAVE = 1;

    // warning: 1 a big wave, any other value a small one; heroId: the kind to name.
    MonsterBornWarning(int warning, bool isBoss, int heroId);

    [[nodiscard]] static std::string warningText(int warning, bool isBoss, int heroId);
    void show();
    void hide();
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }
    [[nodiscard]] bool isShowing() const { return _showing; }

private:
    std::shared_ptr<GameLab> _label;
    bool _showing = false;
};

}  // namespace varnholt
