#pragma once
// One skill of the "skill" table: how it is cast, whom it hits, its numbers, graphics, sounds
// and buffs. The graphics read as three parts (name, pivot x, pivot y); a one-name graphic gets
// its zeros appended in the row on the first read.
#include <optional>
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class SkillSDS final : public AStaticDataStruct {
public:
    explicit SkillSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] const std::string& specAnima() const { return _specAnima; }
    // The special animation whose show is a field of trap fires drawn from the
    // in-battle object atlas ("name/name_view_", which every battle holds).
    static constexpr const char* TRAP_FIRE_ANIMA = "陆逊";
    // Whether the row's resShow names a clip of the in-battle atlas rather than
    // a skill sheet of its own.
    [[nodiscard]] bool showsFromBattleAtlas() const { return _specAnima == TRAP_FIRE_ANIMA; }
    [[nodiscard]] int pauseTime() const;
    [[nodiscard]] bool needAvatarShown() const { return _needAvatarShown; }
    [[nodiscard]] int castType() const { return _castType; }
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] int cd() const { return _cd; }
    [[nodiscard]] int damage() const { return _damage; }
    [[nodiscard]] int wallHeal() const { return _wallHeal; }
    [[nodiscard]] bool ignoreSpecTarget() const { return _ignoreSpecTarget; }
    [[nodiscard]] int hitEffectQuality() const { return _hitEffectQuality; }
    [[nodiscard]] int bulletHitLimit() const { return _bulletHitLimit; }
    [[nodiscard]] int bulletVCount() const { return _bulletVCount; }
    [[nodiscard]] int bulletSpd() const { return _bulletSpd; }
    [[nodiscard]] int randomHitCount() const { return _randomHitCount; }
    [[nodiscard]] int starRadio() const { return _starRadio; }
    [[nodiscard]] int areaHCount() const { return _areaHCount; }
    [[nodiscard]] int areaVCount() const { return _areaVCount; }
    [[nodiscard]] int trapLastTime() const { return _trapLastTime; }
    [[nodiscard]] std::string icon() const;
    [[nodiscard]] const std::string& fx() const { return _fx; }
    [[nodiscard]] const std::string& beginFx() const { return _beginFx; }
    [[nodiscard]] const std::string& floatText() const { return _floatText; }
    [[nodiscard]] double bossSkillCondHPPer() const { return _bossSkillCondHPPer; }
    [[nodiscard]] int bossSkillCountParam() const { return _bossSkillCountParam; }
    [[nodiscard]] int bossSkillCountParam2() const { return _bossSkillCountParam2; }
    [[nodiscard]] double bossDamagePercent() const { return _bossDamagePercent / 100.0; }
    [[nodiscard]] bool useSkeleton() const { return _useSkeleton; }
    [[nodiscard]] int oneShotPercent() const { return _oneShotPercent; }
    [[nodiscard]] const std::vector<std::string>& heroBuffs() const { return _heroBuffs; }
    [[nodiscard]] const std::vector<std::string>& hitDebuffs() const { return _hitDebuffs; }
    [[nodiscard]] const std::vector<std::string>& trapDebuffs() const { return _trapDebuffs; }
    [[nodiscard]] const std::vector<std::string>& wallBuffs() const { return _wallBuffs; }
    [[nodiscard]] const std::vector<std::string>& bowBuffs() const { return _bowBuffs; }
    // The buff ids of one of the lists above, blanks and zeros left out.
    [[nodiscard]] static std::vector<int> buffIds(const std::vector<std::string>& list);
    [[nodiscard]] const std::vector<std::string>& bossDialog() const { return _bossDialog; }
    [[nodiscard]] std::vector<std::string> resCast() const;
    [[nodiscard]] std::vector<std::string> resBullet() const;
    [[nodiscard]] std::vector<std::string> resShow() const;
    [[nodiscard]] std::vector<std::string> resBG() const;
    [[nodiscard]] std::vector<std::string> resHit() const;
    [[nodiscard]] const std::vector<std::string>& specRes() const { return _specRes; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::optional<std::string> _name;
    std::string _specAnima;
    int _pauseTime = 0;
    bool _needAvatarShown = false;
    int _castType = 0;
    std::optional<std::string> _desc;
    int _cd = 0;
    int _damage = 0;
    int _wallHeal = 0;
    bool _ignoreSpecTarget = false;
    int _hitEffectQuality = 0;
    int _bulletHitLimit = 0;
    int _bulletVCount = 0;
    int _bulletSpd = 0;
    int _randomHitCount = 0;
    int _starRadio = 0;
    int _areaHCount = 0;
    int _areaVCount = 0;
    int _trapLastTime = 0;
    std::optional<std::string> _icon;
    std::string _fx;
    std::string _beginFx;
    std::string _floatText;
    double _bossSkillCondHPPer = 0;
    int _bossSkillCountParam = 0;
    int _bossSkillCountParam2 = 0;
    int _bossDamagePercent = 100;
    bool _useSkeleton = false;
    int _oneShotPercent = 0;
    std::vector<std::string> _heroBuffs;
    std::vector<std::string> _hitDebuffs;
    std::vector<std::string> _trapDebuffs;
    std::vector<std::string> _wallBuffs;
    std::vector<std::string> _bowBuffs;
    std::vector<std::string> _bossDialog;
    mutable std::vector<std::string> _resCast;
    mutable std::vector<std::string> _resBullet;
    mutable std::vector<std::string> _resShow;
    mutable std::vector<std::string> _resBG;
    mutable std::vector<std::string> _resHit;
    std::vector<std::string> _specRes;
};

}  // namespace varnholt
