#pragma once
// Shared game helpers reached from every screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DelayedCall;
class DisplayObjectContainer;
class GlowFilter;
class Juggler;
class MovieClip;
class Sprite;
}  // namespace engine

namespace varnholt {

class GameLab;
class HeroSoulInfo;
class MyInfo;
class PreferenceInfo;

// One entry of a server reward list: the BonusConst type, the table id, the
// server id of a new hero or piece, and the count.
struct BonusEntry {
    int type = 0;
    int id = 0;
    int sid = 0;
    int num = 0;
};
using BonusList = std::vector<BonusEntry>;

// One token of a reward string: the code (the text before ":", with its id),
// its kind ("g", "d", "a", "e", "s", "i", "h" or another), the id after "#"
// (0 = a random one of that kind) and the count.
struct RewardToken {
    std::string code;
    std::string kind;
    int id = 0;
    int count = 0;
};

class GameUtils {
public:
    GameUtils() = delete;

    // The device-token files: on Android under the documents folder (the
    // storage folder when the external storage is not mounted), on iOS in the
    // storage folder.
    static inline const std::string TOKEN_FILE_ANDROID = "qel/bak/tkdat";
    static inline const std::string TOKEN_FILE_IOS = "tkdat";
    // The record in which an earlier version kept the Android token; only read.
    static inline const std::string OLD_TOKEN_RECORD = "QEL_DATA06091";
    static inline const std::string IOS_TOKEN_PREFIX = "IOS_";
    // The version that last ran, and the data sub-version of the downloaded
    // data updates, in the storage folder.
    static inline const std::string VERSION_FILE = "history/version.txt";
    static inline const std::string SUBVER_FILE = "subver";

    // True while the login screen loads the start-up resources; the back key
    // is ignored meanwhile.
    static inline bool isLoading = false;

    // The one player state, created on first use.
    [[nodiscard]] static MyInfo& myInfo();
    // For tests: drops the player state; the next myInfo() makes a fresh one.
    static void resetMyInfo();
    // The one preferences object.
    [[nodiscard]] static PreferenceInfo& preferenceInfo();
    // Puts the preferences back as a fresh run has them (before the record is read).
    static void resetPreferenceInfo();
    // The roads of a server action that need no server: in the tutorial the
    // fixed result `apply` runs and the tutorial moves on; offline `apply`
    // runs. True when it ran, so the caller sends nothing.
    static bool applyWithoutServer(const std::function<void()>& apply);
    // The lines of the about text, in order (GamePrompts::showAboutUs rolls them).
    [[nodiscard]] static std::vector<std::string> aboutUsLines();
    // Settings of the about text; builds for the 91 store take the second
    // pair of support contacts.
    static inline std::string ABOUT_RIGHTS_LINE = "本游戏由Varnholt工作室开发并享有版权";
    static inline std::string SUPPORT_QQ = "800000001";
    static inline std::string SUPPORT_MAIL = "support@varnholt.example";
    static inline std::string SUPPORT_QQ_91 = "800000091";
    static inline std::string SUPPORT_MAIL_91 = "support91@varnholt.example";
    static inline std::vector<std::string> ABOUT_CREDITS = {"策划：Varnholt工作室", "程序：Varnholt工作室",
                                                            "美术：Varnholt工作室"};
    static inline std::string ABOUT_RUNTIME_LINE = "本游戏基于SDL运行库开发";

    // ---- Rewards
    // A server reward list from JSON ({type, id, sid, num} objects); fields that
    // are missing or not numbers read as 0, a value that is not a list as empty.
    [[nodiscard]] static BonusList bonusListFromJson(const nlohmann::json& list);
    // The tokens of a "$"-joined text, empty ones included.
    [[nodiscard]] static std::vector<std::string> splitRewardString(const std::string& text);
    // Reward-string tokens from a "$"-joined text; a count that is not a number reads as 0.
    [[nodiscard]] static std::vector<RewardToken> parseRewardString(const std::string& text);
    [[nodiscard]] static std::vector<RewardToken> parseRewardTokens(const std::vector<std::string>& tokens);
    // Each code once, with the count of its first token.
    [[nodiscard]] static std::vector<RewardToken> mergeRewardTokens(const std::vector<RewardToken>& tokens);
    // The names of a hero, equipment and consumable row, as the reward texts
    // show them; "" for a row without one.
    [[nodiscard]] static std::string heroName(int id);
    [[nodiscard]] static std::string itemName(int id);
    [[nodiscard]] static std::string shopItemName(int id);

    // Applies one reward to the player state and, when asked, opens the reward popup.
    static void addBonus(int type, int id, int sid, int count = 1, bool showPopup = true,
                         std::shared_ptr<HeroSoulInfo> exHeroSoul = nullptr,
                         const std::optional<std::string>& exHeroSoulList = std::nullopt,
                         const std::string& title = "");
    // Applies a server list and announces it: one entry → the reward popup;
    // more than ten → a toast a second; otherwise the multi-reward popup.
    static void addBonusByServerData(const BonusList& list, bool show = true, bool singlePopup = true,
                                     const std::optional<BonusList>& extra = std::nullopt,
                                     const std::string& title = "");
    static void addMulityBonus(const BonusList& list, bool show, const std::optional<BonusList>& extra = std::nullopt,
                               const std::string& title = "");
    // The toast of a server entry; empty for a type outside 1 to 7.
    [[nodiscard]] static std::string bonusToastText(const BonusEntry& entry);
    // The rows and cells that show rewards are RewardViews' (ui/bonus/RewardViews.h).

    // ---- Small services
    // One call after the delay (negative counts as 0) on the clock given, or on
    // the shared one; keep the result to cancel it.
    static std::shared_ptr<engine::DelayedCall> addSimpleDelayCall(std::function<void()> call, double delaySeconds,
                                                                   engine::Juggler* clock = nullptr);
    // A skill effect clip of "res/sheet/skill/" + name + ".atf" (frames name +
    // "_view_", 25 a second), pivot at the given point; null without the atlas.
    [[nodiscard]] static std::shared_ptr<engine::MovieClip> createSkillMC(
        const std::string& name, double pivotX, double pivotY, bool touchable = false, bool playOnce = false,
        double lifeMs = -1, std::function<void()> onEnd = nullptr);
    static void setMSkillLabColorByQuality(GameLab& lab, int quality);
    [[nodiscard]] static std::shared_ptr<engine::GlowFilter> getBossFilter();
    [[nodiscard]] static std::string getExpView(double n);
    [[nodiscard]] static std::string toNNNNTxt(const std::string& text);
    [[nodiscard]] static std::string formatTs(int seconds);
    // "2015-03-14T00:00:00" in the device's zone → ms since the epoch; -1 when unreadable.
    [[nodiscard]] static double getTsFromStr(const std::string& text);

    // Sets the request layer's device token from the token file of the
    // platform, or makes one and stores it (Android and iOS; the desktop keeps
    // the configured token). A token made here is a login credential: drawn
    // from the system's secure random source, stored readable by the user alone.
    static void initDeviceToken();
    // Notes the version that runs in VERSION_FILE; on the first start of a new
    // version first deletes SUBVER_FILE (and on Android copies the effects out).
    // False when a file could not be deleted or written.
    [[nodiscard]] static bool createFiles();
    // Writes the application version into a file of the storage folder,
    // replacing its content; false when it cannot be written.
    static bool writeVersion(const std::string& file);
};

}  // namespace varnholt
