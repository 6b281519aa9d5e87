#pragma once
// What the tower screens share of a tower's look: the colour of its floor
// path, its name from the tower table (the base of its picture names), the
// passport's name, and the darkening of a card that cannot be used.
#include <cstdint>
#include <string>

namespace engine {
class DisplayObject;
}

namespace varnholt::detail {

// Blue, purple and gold for towers 1, 2 and 3; gold for any other id.
[[nodiscard]] std::uint32_t towerPathColor(int towerId);
// The tower table's name of the tower (an unknown id reads the first row).
[[nodiscard]] std::string towerName(int towerId);
// The name of the consumable that pays a run of tower 3.
[[nodiscard]] std::string towerPassportName();
// A colour-matrix filter of brightness −0.3 on the object.
void darkenTowerCard(engine::DisplayObject& object);

}  // namespace varnholt::detail
