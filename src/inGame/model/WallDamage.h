#pragma once
// What every strike on the wall shares (melee strikes, shots, skill
// projectiles, catapult stones, boulders): the wall's invulnerability, the
// damage cut from the attacker's (a tenth or a twentieth, lowered by the
// wall talent against that kind of hit, at least 1), and the strike itself,
// which lowers the wall's HP in the in-battle data and shakes the scene.
namespace varnholt {

class WallDamage {
public:
    WallDamage() = delete;

    // The wall's invisibility buff is on (nothing harms it then).
    [[nodiscard]] static bool isInvi();
    // int(damage / divisor), then int(· × (1 − value / 100)) when the player
    // has the talent, at least 1.
    [[nodiscard]] static int of(double damage, int divisor, int talentId);
    // The wall's HP falls by wallDamage (its setter applies the wall's rules)
    // and the scene shakes.
    static void strike(int wallDamage);
};

}  // namespace varnholt
