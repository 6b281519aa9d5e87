#pragma once
// Another player as the friend, assistance, ranking and arena screens show it:
// name, level, fight power, arena figures, the main hero and, once loaded, the
// battle line-up with grades, levels, skills and equipment. Made per list entry
// by the screen that shows it, from the player objects of the server's replies.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace varnholt {

class HeroInfo;
class MSkillSDS;

class PlayerInfo {
public:
    int uid = 0;
    // The same id again; the friend requests send this one.
    int accountID = 0;
    std::string nickName = "none";
    int level = 0;
    int fp = 0;  // fight power
    int pvpExp = 0;
    int serverID = 0;
    int pvpWinCount = 0;
    // The local player already sent this player a stamina gift today.
    bool hasSend = false;
    bool isFriend = false;
    std::shared_ptr<HeroInfo> mainHero;
    // The battle line-up, main hero first; empty until loaded.
    std::vector<std::shared_ptr<HeroInfo>> workingHeroList;

    // Reads the player object; missing keys read as 0, false or empty. The main
    // hero is rebuilt from "mHero" when the object has one and kept otherwise.
    void loadInfo(const nlohmann::json& record);
    // Builds the line-up from a list of hero records; its first hero becomes the
    // main hero. A missing or empty list changes nothing.
    void loadWorkHeroInfo(const nlohmann::json& list);

    // The lord-skill row of the main hero; none without a main hero.
    [[nodiscard]] std::shared_ptr<const MSkillSDS> mSkillSDS() const;
};

}  // namespace varnholt
