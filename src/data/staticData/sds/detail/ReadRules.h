#pragma once
// Small text rules that several row classes apply when a field is read: file
// names cut at their first dot, the ".atf" ending of textures, the activity
// dates shown in Chinese, and the three-part effect graphics of skills and buffs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::sds_detail {

// The text before the first "." ("1001.png" gives "1001"); the whole text without a dot.
[[nodiscard]] std::string stemBeforeDot(std::string_view text);

// An unset name reads "null.atf"; a set one its stem, followed by ".atf" when withAtf.
[[nodiscard]] std::string textureName(const std::optional<std::string>& stored, bool withAtf);

// "2015-4-24T00:00:00" reads "2015年4月24日00:00", and "2015/2/18 0:00" reads
// "2015年2月18日0:00": month and day without leading zeros, hours and minutes as
// stored, no seconds. Any other form reads as stored.
[[nodiscard]] std::string activityTimeText(std::string_view stored);

// A graphic: name, pivot x and pivot y, handed out as a copy. An empty list reads
// "", "0", "0" and stays empty; a list of one name gets "0", "0" appended in the
// row itself; longer lists read as stored.
[[nodiscard]] std::vector<std::string> readGraphic(std::vector<std::string>& stored);

// The first entry of a list as a whole number; 0 for an empty list.
[[nodiscard]] int firstAsInt(const std::vector<std::string>& list);

// Splits a text at every occurrence of the separator ("a|b" gives "a", "b"); "" gives nothing.
[[nodiscard]] std::vector<std::string> splitText(std::string_view text, char separator);

}  // namespace varnholt::sds_detail
