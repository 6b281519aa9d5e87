#pragma once
// Where rewards, recruits and the login make heroes and hero souls.
#include <memory>

namespace varnholt {

class HeroInfo;
class HeroSoulInfo;

class HeroPool {
public:
    HeroPool() = delete;

    // A new hero at grade 0 with experience 0; it joins no roster by itself.
    [[nodiscard]] static std::shared_ptr<HeroInfo> createNewHero(int heroId, int sid, int mSkillID = 0);
    [[nodiscard]] static std::shared_ptr<HeroSoulInfo> createHeroSoul(int heroId, int count);
};

}  // namespace varnholt
