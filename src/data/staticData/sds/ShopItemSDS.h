/*
 * Keeps one consumable's row in private fields filled by the constructor through fill(). Most
 * getters return the stored value as it is, while icon() works its result out from the stored
 * text.
 */
#pragma once
// A consumable of the "shopItem" table; consumables are counted, not owned one by one.
#include <optional>
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class ShopItemSDS final : public AStaticDataStruct {
public:
    // Default member values are set before this body runs, so a field that fill() leaves alone
    // keeps its 0, false or empty value.
    explicit ShopItemSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] int dropGroup() const { return _dropGroup; }
    [[nodiscard]] int shopId() const { return _shopId; }
    [[nodiscard]] int shopPriority() const { return _shopPriority; }
    [[nodiscard]] int gold() const { return _gold; }
    [[nodiscard]] int diamond() const { return _diamond; }
    // Returned by value, since the text is cut anew on each call and there is no stored string to
    // refer to.
    [[nodiscard]] std::string icon() const;
    [[nodiscard]] int apRestore() const { return _apRestore; }
    [[nodiscard]] bool canUse() const { return _canUse; }
    [[nodiscard]] int exp() const { return _exp; }
    [[nodiscard]] int quality() const { return _quality; }
    [[nodiscard]] int endTime() const { return _endTime; }
    [[nodiscard]] int buyLimit() const { return _buyLimit; }
    [[nodiscard]] int timeLimit() const { return _timeLimit; }
    [[nodiscard]] int beginTime() const { return _beginTime; }
    [[nodiscard]] const std::string& story() const { return _story; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    // Name and description can be unset, so their getters hand out the optional itself; the icon
    // and story are plain strings without that state.
    std::optional<std::string> _name;
    std::optional<std::string> _desc;
    int _type = 0;
    int _dropGroup = 0;
    int _shopId = 0;
    int _shopPriority = 0;
    int _gold = 0;
    int _diamond = 0;
    std::string _icon;
    int _apRestore = 0;
    bool _canUse = false;
    int _exp = 0;
    int _quality = 0;
    int _endTime = 0;
    int _buyLimit = 0;
    int _timeLimit = 0;
    int _beginTime = 0;
    std::string _story;
};

}  // namespace varnholt
