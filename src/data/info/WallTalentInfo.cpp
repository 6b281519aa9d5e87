#include "data/info/WallTalentInfo.h"

#include <cmath>

#include "data/info/detail/Numbers.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/WallTalentSDS.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// The binary error a few operations leave in a scaled value, in its ulps.
constexpr double kCutToleranceUlps = 8;

// Truncated toward zero to two decimals, as decimal arithmetic would: the
// table's figures have at most two decimals, but (2 + 3 × 0.1) × 100 is
// 229.99999999999997 in doubles, which a bare cut would make 2.29. A scaled
// value within a few ulps of a whole number is that number before the cut.
// A value that is not finite gives 0.
double twoDecimals(double v) {
    double scaled = v * 100;
    if (!std::isfinite(scaled)) return 0;
    const double whole = std::nearbyint(scaled);
    const double ulp = std::nextafter(std::fabs(whole), INFINITY) - std::fabs(whole);
    if (std::fabs(scaled - whole) <= kCutToleranceUlps * ulp) scaled = whole;
    return std::trunc(scaled) / 100;
}

void replaceAll(std::string& text, const std::string& token, const std::string& by) {
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
}

}  // namespace

WallTalentInfo::WallTalentInfo(int id, int level) : _id(id), _sds(StaticData::getWallTalent(id)), _level(level) {
    compute();
}

void WallTalentInfo::compute() {
    if (!_sds) return;
    _value = twoDecimals(_sds->baseValue() + _level * _sds->valuePerLevel());
    _rate = twoDecimals(_sds->baseRate() + _level * _sds->ratePerLevel());
}

void WallTalentInfo::upGrade() {
    _level = detail::addClamped(_level, 1);
    compute();
}

bool WallTalentInfo::isLevelUpEnable() const {
    if (!_sds) return false;
    const auto& my = GameUtils::myInfo();
    if (my.level() < _sds->requireLevel()) return false;
    const auto& ids = _sds->preTalentId();
    const auto& levels = _sds->preTalentLevel();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int needed = i < levels.size() ? StaticData::changeType(0, levels[i]) : 0;
        auto pre = my.getWallTalentInfo(StaticData::changeType(0, ids[i]));
        // A prerequisite the player lacks stands at level 0.
        if ((pre ? pre->level() : 0) < needed) return false;
    }
    return true;
}

int WallTalentInfo::goldNeed() const {
    return _sds ? detail::truncToInt(_sds->baseGold() + static_cast<double>(_level) * _sds->goldPerLevel()) : 0;
}

int WallTalentInfo::diamondNeed() const {
    return _sds ? detail::truncToInt(_sds->baseDiamond() + static_cast<double>(_level) * _sds->diamondPerLevel()) : 0;
}

std::string WallTalentInfo::desc() const {
    if (!_sds) return {};
    std::string text = _sds->desc();
    replaceAll(text, "$value$", detail::decimalText(_value));
    replaceAll(text, "$rate$", detail::decimalText(_rate));
    return text;
}

std::shared_ptr<WallTalentInfo> WallTalentInfo::find(const std::vector<std::shared_ptr<WallTalentInfo>>& list,
                                                     int talentId) {
    for (const auto& talent : list)
        if (talent && talent->id() == talentId) return talent;
    return nullptr;
}

}  // namespace varnholt
