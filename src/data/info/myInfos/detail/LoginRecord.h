#pragma once
// The shape of the login record ("data" of /User/userLogin when "exist" is 2),
// checked before any of it fills the player state, so that a broken record is
// refused whole instead of leaving the state half filled.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace varnholt::detail {

// The first fault of the record, as a path and what is wrong with it
// ("bag.equip[2].equipSid is not a number"); none for a record the fill can
// read. Required: the objects recruit, bow, bag, currMission, currHMission,
// endless, timeLimitPay and monthCard and the numbers money, tgold and jade.
// Every other key may be absent (or null), but when present it must have its
// form: numbers as numbers or numeric text, lists as arrays of their entries.
[[nodiscard]] std::optional<std::string> findLoginRecordFault(const nlohmann::json& record);

}  // namespace varnholt::detail
