#include "data/record/RecordInfo.h"

#include <memory>
#include <optional>

#include "data/gameConst/GameConstData.h"
#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "engine/core/Trace.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/LocalRecord.h"
#include "toolkit/error/SingletonError.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

RecordInfo* g_instance = nullptr;

std::unique_ptr<RecordInfo>& madeOnDemand() {
    static std::unique_ptr<RecordInfo> instance;
    return instance;
}

std::optional<int> intMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

bool storeCredential(const std::string& secret) {
    auto done = secret.empty() ? engine::CredentialStore::remove(RecordInfo::CREDENTIAL_ENTRY)
                               : engine::CredentialStore::write(RecordInfo::CREDENTIAL_ENTRY, secret);
    if (!done) engine::trace("local record: " + done.error());
    return static_cast<bool>(done);
}

void flush(const engine::LocalRecord& record) {
    // A record that cannot be written is not reported to the player.
    if (auto done = record.flush(); !done) engine::trace("local record: " + done.error());
}

}  // namespace

RecordInfo::RecordInfo() {
    if (g_instance) throw SingletonError();
    g_instance = this;
    _providers.emplace_back(GameUtils::preferenceInfo());
}

RecordInfo::~RecordInfo() {
    if (g_instance == this) g_instance = nullptr;
}

RecordInfo& RecordInfo::getInstance() {
    if (!g_instance) madeOnDemand() = std::make_unique<RecordInfo>();
    return *g_instance;
}

nlohmann::json RecordInfo::getRecordData(nlohmann::json record) const {
    for (const auto& provider : _providers) record = provider.get().getRecordData(std::move(record));
    return record;
}

void RecordInfo::setRecordData(const nlohmann::json& record) {
    for (auto& provider : _providers) provider.get().setRecordData(record);
}

void RecordInfo::saveRecordData() {
    engine::LocalRecord record(RECORD_NAME);
    auto& data = record.data();
    MyInfo& info = GameUtils::myInfo();

    if (!TutorialLogic::isInTutorial()) {
        auto cells = nlohmann::json::array();
        for (const auto& hero : info.workingHeroList())
            cells.push_back({{"sid", hero->sid()}, {"x", hero->inGamePosX}, {"y", hero->inGamePosY}});
        data[KEY_HERO_POS] = std::move(cells);
    }
    data[KEY_RECORD] = getInstance().getRecordData(nlohmann::json::object());
    // A save before the login screen has read the remembered account (a music
    // switch on the first screen) must not replace it with the empty one of a
    // fresh player state: the account, a stored credential and the plain one
    // of an earlier version all stay until initAccInfo has moved them.
    const bool accountKnown = info.accountRestored || !info.accountName.empty() || !info.accountPsw.empty();
    if (accountKnown) {
        data[KEY_ACC] = info.accountName;
        // The credential store holds the credential now; no plain copy stays
        // behind once the store has taken it.
        if (storeCredential(info.accountPsw)) data.erase(KEY_PSW);
    }
    flush(record);
}

void RecordInfo::initRecordData() {
    engine::LocalRecord record(RECORD_NAME);
    const auto& data = record.data();
    nlohmann::json stored;
    if (auto it = data.find(KEY_RECORD); it != data.end()) {
        if (it->is_object())
            stored = *it;
        else
            engine::trace("local record: \"" + KEY_RECORD + "\" is not an object; the defaults apply");
    }
    getInstance().setRecordData(stored);
}

void RecordInfo::initHeroPos() {
    engine::LocalRecord record(RECORD_NAME);
    const auto& data = record.data();
    auto it = data.find(KEY_HERO_POS);
    if (it == data.end()) return;
    if (!it->is_array()) {
        engine::trace("local record: \"" + KEY_HERO_POS + "\" is not a list; the heroes keep their cells");
        return;
    }
    const auto lineUp = GameUtils::myInfo().workingHeroList();
    for (const auto& entry : *it) {
        std::optional<int> sid, x, y;
        if (entry.is_object()) {
            sid = intMember(entry, "sid");
            x = intMember(entry, "x");
            y = intMember(entry, "y");
        }
        // A cell off the battle grid would place the hero outside the field.
        if (!sid || !x || !y || *x < 0 || *x >= GameConstData::GAME_H_MAX || *y < 0 ||
            *y >= GameConstData::GAME_V_MAX) {
            engine::trace("local record: skipped the hero cell " + entry.dump(-1, ' ', false,
                                                                              nlohmann::json::error_handler_t::replace));
            continue;
        }
        for (const auto& hero : lineUp)
            if (hero->sid() == *sid) {
                hero->inGamePosX = *x;
                hero->inGamePosY = *y;
            }
    }
}

void RecordInfo::initAccInfo() {
    engine::LocalRecord record(RECORD_NAME);
    auto& data = record.data();
    MyInfo& info = GameUtils::myInfo();

    auto acc = data.find(KEY_ACC);
    info.accountName = acc != data.end() && acc->is_string() ? acc->get<std::string>() : std::string();

    std::string credential;
    if (auto stored = engine::CredentialStore::read(CREDENTIAL_ENTRY); !stored)
        engine::trace("local record: " + stored.error());
    else if (stored->has_value())
        credential = **stored;

    auto psw = data.find(KEY_PSW);
    if (psw != data.end()) {
        bool keep = false;
        if (credential.empty() && psw->is_string() && !psw->get<std::string>().empty()) {
            // Moved from the record of an earlier version into the credential store.
            credential = psw->get<std::string>();
            auto moved = engine::CredentialStore::write(CREDENTIAL_ENTRY, credential);
            if (!moved) {
                engine::trace("local record: " + moved.error() + "; the old credential stays in the record");
                keep = true;
            }
        }
        if (!keep) {
            data.erase(KEY_PSW);
            flush(record);
        }
    }
    info.accountPsw = credential;
    info.accountRestored = true;
}

}  // namespace varnholt
