#pragma once
// A jade offer of the build's pay table. The accessor diamond gives the jade before any
// bonus (diamondOriginal); the file's own total is not read.
#include <optional>
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class PaySDS final : public AStaticDataStruct {
public:
    explicit PaySDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int amount() const { return _amount; }
    [[nodiscard]] int diamond() const { return _diamondOriginal; }
    [[nodiscard]] std::string icon() const;
    [[nodiscard]] std::string banner() const;
    [[nodiscard]] const std::optional<std::string>& payCode() const { return _payCode; }
    [[nodiscard]] bool enable() const { return _enable; }
    [[nodiscard]] int diamondOriginal() const { return _diamondOriginal; }
    // The element "double": the offer's first-purchase bonus code (0: none).
    [[nodiscard]] int getDouble() const { return _double; }
    [[nodiscard]] int coupon() const { return _coupon; }
    [[nodiscard]] int couponValue() const { return _couponValue; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _amount = 0;
    int _diamond = 0;
    std::optional<std::string> _icon;
    std::optional<std::string> _banner;
    std::optional<std::string> _payCode;
    bool _enable = false;
    int _diamondOriginal = 0;
    int _double = 0;
    int _coupon = 0;
    int _couponValue = 0;
};

}  // namespace varnholt
