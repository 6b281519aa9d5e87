#pragma once
// Shared game helpers reached from every screen.
#include <string>

namespace varnholt {

class MyInfo;
class PreferenceInfo;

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
    // Asks whether to buy jade: "购买" leads to the cash shop, "我再想想" closes.
    static void showDiamondNotEnough();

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
