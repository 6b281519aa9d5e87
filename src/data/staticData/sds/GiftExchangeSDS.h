#pragma once
// A gift exchange ("giftExchange" table): what is handed in, as one text, and the drop group
// received.
#include <optional>
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class GiftExchangeSDS final : public AStaticDataStruct {
public:
    explicit GiftExchangeSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::optional<std::string>& items() const { return _items; }
    [[nodiscard]] int gifts() const { return _gifts; }
    [[nodiscard]] const std::optional<std::string>& beginTime() const { return _beginTime; }
    [[nodiscard]] const std::optional<std::string>& endTime() const { return _endTime; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::optional<std::string> _items;
    int _gifts = 0;
    std::optional<std::string> _beginTime;
    std::optional<std::string> _endTime;
};

}  // namespace varnholt
