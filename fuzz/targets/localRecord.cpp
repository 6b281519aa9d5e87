// The local record: the game's record file holding arbitrary bytes, opened by
// engine::LocalRecord and restored at start-up by RecordInfo (preferences, the
// line-up's cells, the remembered account), then saved and restored again.
//
// What must hold, whatever the file holds:
// - the player's data is never lost: a file that cannot be used is kept aside
//   byte for byte ("<name>.json.corrupt-1") before the record starts empty, and
//   a usable one is rewritten only to move the old plain credential out of it;
// - a read-only open leaves the file as it is;
// - the heroes stay on the battle grid, the music and effect volumes follow the
//   restored preferences;
// - what a save writes, a restore reads back unchanged, and the members the
//   game does not own survive the save.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/LocalRecord.h"
#include "harness/FuzzEnv.h"
#include "toolkit/sound/SoundManager.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using engine::LocalRecord;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The sids of the line-up the seeds name.
constexpr int kSids[] = {1, 2, 7};

fs::path recordFile() {
    return vfuzz::FuzzInput::storageDir() / LocalRecord::relativePath(RecordInfo::RECORD_NAME);
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value as text; dumps compare where values may hold numbers JSON cannot write.
std::string text(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

struct Prefs {
    bool voice, effect, autoShot, listClose, funcClose, arrowTip;
    bool operator==(const Prefs&) const = default;
};

Prefs currentPrefs() {
    const auto& p = GameUtils::preferenceInfo();
    return {p.musicVoice(), p.musicEffect(), p.autoShot(), p.heroInforListIsClose(), p.funcIsClose(),
            p.arrowInputCountTipForbidden()};
}

void checkState() {
    for (const auto& hero : GameUtils::myInfo().workingHeroList()) {
        FUZZ_CHECK(hero->inGamePosX >= 0 && hero->inGamePosX < GameConstData::GAME_H_MAX);
        FUZZ_CHECK(hero->inGamePosY >= 0 && hero->inGamePosY < GameConstData::GAME_V_MAX);
    }
    const auto& prefs = GameUtils::preferenceInfo();
    auto& sound = SoundManager::getInstance();
    FUZZ_CHECK(sound.volumeBGM() == (prefs.musicVoice() ? SoundManager::MAX_SOUND_VOLUME : 0));
    FUZZ_CHECK(sound.volumeFX() == (prefs.musicEffect() ? SoundManager::MAX_SOUND_VOLUME : 0));
}

void restore() {
    RecordInfo::initRecordData();
    RecordInfo::initHeroPos();
    RecordInfo::initAccInfo();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Runtime runtime;
    static SoundManager sound;
    vfuzz::FuzzInput input;
    GameUtils::resetMyInfo();
    TutorialLogic::curServerStep = 999;
    ConfigInfo::isNew = true;
    for (int i = 0; i < int(std::size(kSids)); ++i) {
        auto hero = std::make_shared<HeroInfo>(10000 + kSids[i], kSids[i]);
        GameUtils::myInfo().addHero(hero);
        hero->setIsWorking(true);
        hero->loc = i;
        if (i == 0) GameUtils::myInfo().mainHero = hero;
    }

    const std::string bytes(vfuzz::asText(data, size));
    const fs::path file = recordFile();
    const fs::path aside = fs::path(file) += ".corrupt-1";
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;

    // Read-only: whatever the file holds stays where it is.
    { LocalRecord readOnly(RecordInfo::RECORD_NAME, LocalRecord::Access::ReadOnly); }
    FUZZ_CHECK(readFile(file) == bytes);
    FUZZ_CHECK(!fs::exists(aside));

    restore();
    checkState();

    json original;  // the input as the game read it; null when it was set aside
    if (fs::exists(file)) {
        FUZZ_CHECK(!fs::exists(aside));
        original = json::parse(bytes, nullptr, false);
        FUZZ_CHECK(original.is_object());
        const std::string now = readFile(file);
        if (now != bytes) {
            // Rewritten only to drop the plain credential, now in the credential store.
            auto psw = original.find(RecordInfo::KEY_PSW);
            FUZZ_CHECK(psw != original.end());
            json expected = original;
            expected.erase(RecordInfo::KEY_PSW);
            FUZZ_CHECK(text(json::parse(now, nullptr, false)) == text(expected));
            if (psw->is_string() && !psw->get<std::string>().empty())
                FUZZ_CHECK(GameUtils::myInfo().accountPsw == psw->get<std::string>());
        }
    } else {
        FUZZ_CHECK(fs::exists(aside));
        FUZZ_CHECK(readFile(aside) == bytes);
        FUZZ_CHECK(input.traced("it was kept as"));
    }

    // What a save writes comes back on the next start.
    const Prefs prefs = currentPrefs();
    std::vector<std::pair<int, int>> cells;
    for (const auto& hero : GameUtils::myInfo().workingHeroList())
        cells.emplace_back(hero->inGamePosX, hero->inGamePosY);
    const std::string account = GameUtils::myInfo().accountName;
    const std::string psw = GameUtils::myInfo().accountPsw;
    RecordInfo::saveRecordData();

    const json saved = json::parse(readFile(file), nullptr, false);
    FUZZ_CHECK(saved.is_object());
    FUZZ_CHECK(!saved.contains(RecordInfo::KEY_PSW));
    if (original.is_object())
        for (const auto& [key, value] : original.items())
            if (key != RecordInfo::KEY_RECORD && key != RecordInfo::KEY_HERO_POS && key != RecordInfo::KEY_ACC &&
                key != RecordInfo::KEY_PSW)
                FUZZ_CHECK(saved.contains(key) && text(saved.at(key)) == text(value));

    GameUtils::preferenceInfo().setMusicVoice(!prefs.voice);
    GameUtils::preferenceInfo().setAutoShot(!prefs.autoShot);
    for (const auto& hero : GameUtils::myInfo().workingHeroList()) hero->inGamePosX = hero->inGamePosY = 0;
    GameUtils::myInfo().accountName.clear();
    GameUtils::myInfo().accountPsw.clear();
    restore();
    checkState();
    FUZZ_CHECK(currentPrefs() == prefs);
    std::size_t i = 0;
    for (const auto& hero : GameUtils::myInfo().workingHeroList()) {
        FUZZ_CHECK(i < cells.size() && cells[i] == std::make_pair(hero->inGamePosX, hero->inGamePosY));
        ++i;
    }
    FUZZ_CHECK(GameUtils::myInfo().accountName == account);
    FUZZ_CHECK(GameUtils::myInfo().accountPsw == psw);

    GameUtils::resetMyInfo();
    TutorialLogic::curServerStep = 0;
    return 0;
}
