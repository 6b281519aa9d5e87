/*
 * Lists the columns of a skill row and holds the getters that do more than return a field. Those
 * getters add the portrait's time to the pause, cut the icon name, and bring the effect graphics
 * into their three-part form.
 */
#include "data/staticData/sds/SkillSDS.h"

#include <cstdlib>

#include "data/staticData/sds/detail/ReadRules.h"
#include "inGame/ui/AvatarSkillShow.h"

namespace varnholt {

// Order and duplicates are kept. atoi reads leading digits and gives 0 for text without any, so
// the list "1020000", "0", "abc" yields just 1020000.
std::vector<int> SkillSDS::buffIds(const std::vector<std::string>& list) {
    std::vector<int> out;
    for (const auto& id : list)
        if (const int buffId = std::atoi(id.c_str()); buffId != 0) out.push_back(buffId);
    return out;
}

const SdsFieldTable& SkillSDS::fields() const {
    static const SdsFieldTable table(
        "SkillSDS",
        {
          SDS_FIELD(SkillSDS, name), SDS_FIELD(SkillSDS, specAnima), SDS_FIELD(SkillSDS, pauseTime),
          SDS_FIELD(SkillSDS, needAvatarShown), SDS_FIELD(SkillSDS, castType), SDS_FIELD(SkillSDS, desc),
          SDS_FIELD(SkillSDS, cd), SDS_FIELD(SkillSDS, damage), SDS_FIELD(SkillSDS, wallHeal),
          SDS_FIELD(SkillSDS, ignoreSpecTarget), SDS_FIELD(SkillSDS, hitEffectQuality),
          SDS_FIELD(SkillSDS, bulletHitLimit), SDS_FIELD(SkillSDS, bulletVCount), SDS_FIELD(SkillSDS, bulletSpd),
          SDS_FIELD(SkillSDS, randomHitCount), SDS_FIELD(SkillSDS, starRadio), SDS_FIELD(SkillSDS, areaHCount),
          SDS_FIELD(SkillSDS, areaVCount), SDS_FIELD(SkillSDS, trapLastTime), SDS_FIELD(SkillSDS, icon),
          SDS_FIELD(SkillSDS, fx), SDS_FIELD(SkillSDS, beginFx), SDS_FIELD(SkillSDS, floatText),
          SDS_FIELD(SkillSDS, bossSkillCondHPPer), SDS_FIELD(SkillSDS, bossSkillCountParam),
          SDS_FIELD(SkillSDS, bossSkillCountParam2), SDS_FIELD(SkillSDS, bossDamagePercent),
          SDS_FIELD(SkillSDS, useSkeleton), SDS_FIELD(SkillSDS, oneShotPercent), SDS_FIELD(SkillSDS, heroBuffs),
          SDS_FIELD(SkillSDS, hitDebuffs), SDS_FIELD(SkillSDS, trapDebuffs), SDS_FIELD(SkillSDS, wallBuffs),
          SDS_FIELD(SkillSDS, bowBuffs), SDS_FIELD(SkillSDS, bossDialog), SDS_FIELD(SkillSDS, resCast),
          SDS_FIELD(SkillSDS, resBullet), SDS_FIELD(SkillSDS, resShow), SDS_FIELD(SkillSDS, resBG),
          SDS_FIELD(SkillSDS, resHit), SDS_FIELD(SkillSDS, specRes)});
    return table;
}

// A skill that shows the hero's portrait pauses longer, by the length of the portrait's tween;
// callers should not add that time again.
int SkillSDS::pauseTime() const { return _needAvatarShown ? _pauseTime + AvatarSkillShow::TWEEN_TIME : _pauseTime; }

// The false leaves the ending off a set name, so "1001.png" reads "1001", but an unset icon still
// reads "null.atf" with its ending.
std::string SkillSDS::icon() const { return sds_detail::textureName(_icon, false); }

// readGraphic() may append two zeros to the stored list, which is why this const getter and the
// four like it work on mutable fields. The caller gets a copy and cannot change the row through
// it.
std::vector<std::string> SkillSDS::resCast() const { return sds_detail::readGraphic(_resCast); }

std::vector<std::string> SkillSDS::resBullet() const { return sds_detail::readGraphic(_resBullet); }

std::vector<std::string> SkillSDS::resShow() const { return sds_detail::readGraphic(_resShow); }

std::vector<std::string> SkillSDS::resBG() const { return sds_detail::readGraphic(_resBG); }

std::vector<std::string> SkillSDS::resHit() const { return sds_detail::readGraphic(_resHit); }

}  // namespace varnholt
