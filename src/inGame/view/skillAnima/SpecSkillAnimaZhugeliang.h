#pragma once
// Zhuge Liang's show: eight swords and a spinning eight-trigram disc at the
// stage centre, four small trigrams, the disc swelling and vanishing, then a
// rain of the element the skill logic drew for the cast (0 fire: 20 strikes
// on shuffled cells, 1 ice: all 84 cells column by column, 2 lightning: 50 on
// shuffled cells), one strike every 1/84 s from 1.5 s, each on its row's
// middle layer and never mirrored. Each strike shows the element current at
// its own moment: a later cast's draw wins. Changes nothing in the battle.
// Registered under "诸葛亮".
#include <memory>

#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaZhugeliang : public BaseSpecSkill {
public:
    // The element of the cast drawn last, by either side (0 before the first).
    [[nodiscard]] static int randomInt();
    // Lays out the rain of the current element: count strikes (held within
    // 1 … 84) on the 84 cells, shuffled on the presentation stream or in
    // column order.
    void createFullScreenMagic(int count, bool shuffle = true);

    static constexpr double SWELL_AT = 31.0 / 24;
    static constexpr double RAIN_AT = 36.0 / 24;

protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;

private:
    static void rain(engine::Sprite& box, int id, int count, bool shuffle);

    int _id = 0;
    std::shared_ptr<engine::Sprite> _baguaContainer;
};

}  // namespace varnholt
