/*
 * Keeps the player state and the preferences as single objects made on first use, runs server
 * actions locally in the tutorial or offline, and prepares the identity and version files at
 * start-up. initDeviceToken chooses the Android or the iOS road by platform. Both prefer a
 * non-empty token file, else they obtain a token, store it and hand it to the request layer
 * through UrlLoaderService::deviceToken, so it has to run before requests that need the token.
 * createFiles compares the stored version with the running one and resets the data sub-version
 * when they differ.
 */
#include "utils/GameUtils.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "engine/core/Trace.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/native/DeviceServices.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/LocalRecord.h"
#include "net/UrlLoaderService.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/sound/GameSound.h"
#include "tutorial/TutorialLogic.h"

namespace varnholt {

namespace {

using engine::FileStorage;
using engine::Root;
namespace fs = std::filesystem;

// Random tokens are integers of at least 0 and below the largest 32-bit
// signed integer.
constexpr std::uint32_t kRandomTokenBound = INT32_MAX;

// A telephony id serves as the token only when it reads as a decimal number
// above 0.
bool positiveDecimal(const std::string& text) {
    // The empty test comes first because all_of is true for an empty range. The last test refuses
    // zeros alone: "000" fails, while "0042" passes and keeps its leading zeros.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           text.find_first_not_of('0') != std::string::npos;
}

// Passes a failed draw on as nullopt, so each platform's road decides what stands in for the
// token.
std::optional<std::string> randomToken() {
    auto n = engine::SecureRandom::below(kRandomTokenBound);
    if (!n) return std::nullopt;
    return std::to_string(*n);
}

// A token file found readable by others (one of an earlier version) is
// narrowed to its owner: the token logs the device in.
void narrowToOwner(Root root, const std::string& file) {
    // A failure here is only traced: the token has already been taken from the file and stays in
    // use with the old permissions.
    auto path = FileStorage::resolve(root, file);
    if (!path) return;
    std::error_code ec;
    fs::permissions(*path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    if (ec) engine::trace("device token: cannot narrow the token file to its owner: " + ec.message());
}

// Turns an unresolved path into the same Status as a failed write, so callers have one failure to
// handle. The mode 0600 is octal: read and write for the owner, nothing for others.
engine::Status writeToken(Root root, const std::string& file, const std::string& token) {
    auto path = FileStorage::resolve(root, file);
    if (!path) return engine::Error{path.error()};
    return FileStorage::writeAtomic(*path, token.data(), token.size(), 0600);
}

// Tries the sources in order: token file, decimal telephony id, old record, random draw. With no
// file, an id "12345" becomes the token as it is; an id "a1b2" is passed over and the old record
// is asked next. The fall-back is less strict and takes any telephony id that is not empty.
void initAndroidDeviceToken() {
    const auto& deviceId = engine::DeviceServices::deviceId();
    // When a step fails the telephony id stands in, without a file; without
    // one the configured token stays.
    auto fallBack = [&](const std::string& why) {
        engine::trace("device token: " + why + "; " +
                      (deviceId && !deviceId->empty() ? "the telephony id is used" : "the configured token is kept"));
        if (deviceId && !deviceId->empty()) UrlLoaderService::deviceToken = *deviceId;
    };
    // The root is chosen once, so the file is looked for, read and written in the same place
    // during this call.
    const Root root = engine::DeviceServices::storageState() == engine::DeviceServices::MEDIA_MOUNTED
                          ? Root::Documents
                          : Root::Storage;
    const std::string& file = GameUtils::TOKEN_FILE_ANDROID;
    if (FileStorage::exists(root, file)) {
        auto text = FileStorage::readText(root, file);
        // An unreadable file ends the attempt, so it is not overwritten with another identity. An
        // empty file holds no identity and falls through to be replaced.
        if (!text) return fallBack("the token file cannot be read");
        if (!text->empty()) {
            UrlLoaderService::deviceToken = *text;
            narrowToOwner(root, file);
            return;
        }
    }
    std::string token;
    if (deviceId && positiveDecimal(*deviceId)) {
        token = *deviceId;
    } else {
        // Opened only when the telephony id does not qualify. An entry that is missing or not a
        // string leaves the token empty, which leads to the random draw.
        const engine::LocalRecord old(GameUtils::OLD_TOKEN_RECORD, engine::LocalRecord::Access::ReadOnly);
        if (auto it = old.data().find("token"); it != old.data().end() && it->is_string())
            token = it->get<std::string>();
    }
    if (token.empty()) {
        auto drawn = randomToken();
        if (!drawn) return fallBack("no secure random source");
        token = *drawn;
    }
    // Written before it is put to use: when the write fails, a token drawn here is dropped rather
    // than used for a run that could not keep it.
    if (auto written = writeToken(root, file, token); !written) return fallBack(written.error());
    UrlLoaderService::deviceToken = token;
}

void initIosDeviceToken() {
    const std::string& file = GameUtils::TOKEN_FILE_IOS;
    if (FileStorage::exists(Root::Storage, file)) {
        auto text = FileStorage::readText(Root::Storage, file);
        if (!text) {
            // Never replace an identity that only failed to read.
            engine::trace("device token: the token file cannot be read; the configured token is kept");
            return;
        }
        if (!text->empty()) {
            UrlLoaderService::deviceToken = *text;
            narrowToOwner(Root::Storage, file);
            return;
        }
    }
    auto drawn = randomToken();
    if (!drawn) {
        engine::trace("device token: no secure random source; the configured token is kept");
        return;
    }
    // The prefix is part of the stored text, so a later start uses the file's content unchanged: a
    // draw of 1234 is stored as "IOS_1234". Unlike on Android, the token is set before the write
    // and survives a failed one for this run.
    UrlLoaderService::deviceToken = GameUtils::IOS_TOKEN_PREFIX + *drawn;
    if (auto written = writeToken(Root::Storage, file, UrlLoaderService::deviceToken); !written)
        engine::trace("device token: " + written.error() + "; the new token holds for this run only");
}

}  // namespace

namespace {
// A static inside the function is made at the first call, so start-up order between source files
// does not matter. Returning the pointer by reference lets resetMyInfo empty the same slot that
// myInfo fills.
std::unique_ptr<MyInfo>& myInfoInstance() {
    static std::unique_ptr<MyInfo> info;
    return info;
}
}  // namespace

// The reference holds until resetMyInfo destroys the object, so do not keep it across a reset.
MyInfo& GameUtils::myInfo() {
    auto& info = myInfoInstance();
    if (!info) info = std::make_unique<MyInfo>();
    return *info;
}

void GameUtils::resetMyInfo() { myInfoInstance().reset(); }

PreferenceInfo& GameUtils::preferenceInfo() {
    static PreferenceInfo info;
    return info;
}

// Assigns fresh values into the existing object, so references from preferenceInfo() stay valid,
// unlike those to the player state.
void GameUtils::resetPreferenceInfo() { preferenceInfo() = PreferenceInfo{}; }

// The tutorial is tested first, so its next step is shown whether the game is online or not. The
// result is applied before that step appears, and at most once per call.
bool GameUtils::applyWithoutServer(const std::function<void()>& apply) {
    if (TutorialLogic::isInTutorial()) {
        apply();
        TutorialLogic::showNextStep();
        return true;
    }
    if (!ConfigInfo::ISNET) {
        apply();
        return true;
    }
    return false;
}

void GameUtils::initDeviceToken() {
    if (Platform::type == Platform::TYPE_ANDROID)
        initAndroidDeviceToken();
    else if (Platform::type == Platform::TYPE_IOS)
        initIosDeviceToken();
}

bool GameUtils::createFiles() {
    // A missing, unreadable or empty version file counts as a new version, and so does any
    // difference in the text, whether the stored version is older or newer.
    auto last = FileStorage::readText(Root::Storage, VERSION_FILE);
    if (last && !last->empty() && *last == Qel::VERSION) return true;
    // A new version: the next data-update check starts from sub-version 0.
    if (auto removed = FileStorage::remove(Root::Storage, SUBVER_FILE); !removed) {
        engine::trace("createFiles: " + removed.error());
        return false;
    }
    // The version is noted only after the sub-version file was dealt with. If that step fails, the
    // old version stays on record and the next start tries again; the other order could leave a
    // stale sub-version behind for good.
    if (!writeVersion(VERSION_FILE)) return false;
    if (Platform::type == Platform::TYPE_ANDROID) GameSound::copySoundFiles();
    return true;
}

bool GameUtils::writeVersion(const std::string& file) {
    auto written = FileStorage::writeText(Root::Storage, file, Qel::VERSION);
    if (!written) engine::trace("writeVersion: " + written.error());
    return written.ok();
}

}  // namespace varnholt
