/*
 * Turns stored row text into the forms that the row classes hand out. The functions work on their
 * arguments alone, and readGraphic() is the one that changes what it is given.
 */
#include "data/staticData/sds/detail/ReadRules.h"

#include <cctype>

#include "data/staticData/StaticData.h"
#include "toolkit/utils/StringUtils.h"

namespace varnholt::sds_detail {

namespace {

bool allDigits(std::string_view text) {
    // An empty piece fails, so a date such as "2015--4" is not accepted.
    if (text.empty()) return false;
    for (char c : text) {
        // isdigit() is undefined for negative values, which a plain char can have for non-ASCII
        // bytes; the cast prevents that.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The last digit is kept even when it is 0: "04" gives "4" and "00" gives "0".
std::string withoutLeadingZeros(std::string_view digits) {
    std::size_t start = 0;
    while (start + 1 < digits.size() && digits[start] == '0') ++start;
    return std::string(digits.substr(start));
}

}  // namespace

std::string stemBeforeDot(std::string_view text) {
    return std::string(text.substr(0, text.find('.')));
}

std::string textureName(const std::optional<std::string>& stored, bool withAtf) {
    if (!stored) return "null.atf";
    std::string stem = stemBeforeDot(*stored);
    return withAtf ? stem + ".atf" : stem;
}

std::string activityTimeText(std::string_view stored) {
    // Two stored forms: "2015-4-24T00:00:00" and "2015/2/18 0:00".
    const bool slashed = stored.find('T') == std::string_view::npos;
    // In "2015-4-24T00:00:00" this is 9, leaving "2015-4-24" before it and "00:00:00" after it.
    const std::size_t t = slashed ? stored.find(' ') : stored.find('T');
    if (t == std::string_view::npos) return std::string(stored);
    const std::vector<std::string> date = splitText(stored.substr(0, t), slashed ? '/' : '-');
    const std::vector<std::string> time = splitText(stored.substr(t + 1), ':');
    // Seconds are optional, so two or three time pieces pass.
    if (date.size() != 3 || time.size() < 2 || time.size() > 3) return std::string(stored);
    for (const auto& piece : date) {
        if (!allDigits(piece)) return std::string(stored);
    }
    for (const auto& piece : time) {
        if (!allDigits(piece)) return std::string(stored);
    }
    return date[0] + "年" + withoutLeadingZeros(date[1]) + "月" + withoutLeadingZeros(date[2]) + "日" + time[0] +
           ":" + time[1];
}

std::vector<std::string> readGraphic(std::vector<std::string>& stored) {
    // The stored list is left empty here; just the returned copy has three parts.
    if (stored.empty()) return {"", "0", "0"};
    if (stored.size() == 1) {
        stored.emplace_back("0");
        stored.emplace_back("0");
    }
    return stored;
}

int firstAsInt(const std::vector<std::string>& list) {
    return list.empty() ? 0 : StaticData::changeType(0, list.front());
}

std::vector<std::string> splitText(std::string_view text, char separator) {
    // Tested here so that an empty text gives no pieces, whatever split() makes of it.
    if (text.empty()) return {};
    return StringUtils::split(text, separator);
}

}  // namespace varnholt::sds_detail
