#pragma once
// A fresh player state, the tutorial finished, the new interface on and a
// fresh sound manager for every test of the local record; helpers read and
// write the record's file directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "../info/InfoTables.h"
#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/LocalRecord.h"
#include "support/RawFiles.h"
#include "toolkit/sound/SoundManager.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"

namespace vtest {

class RecordTest : public testing::Test {
protected:
    RecordTest() {
        fillInfoTables();  // the heroes below need their rows
        varnholt::GameUtils::resetMyInfo();
        varnholt::TutorialLogic::curServerStep = 999;
        varnholt::ConfigInfo::isNew = true;
    }
    ~RecordTest() override {
        varnholt::GameUtils::resetMyInfo();
        varnholt::TutorialLogic::curServerStep = 0;
        varnholt::ConfigInfo::isNew = _savedIsNew;
    }

    static varnholt::MyInfo& info() { return varnholt::GameUtils::myInfo(); }
    static varnholt::PreferenceInfo& prefs() { return varnholt::GameUtils::preferenceInfo(); }

    static std::filesystem::path storage(const std::string& relative) {
        return engine::FileStorage::rootDir(engine::Root::Storage) / relative;
    }
    static std::filesystem::path recordFile() {
        return storage(engine::LocalRecord::relativePath(varnholt::RecordInfo::RECORD_NAME));
    }
    static void writeRecord(const nlohmann::json& record) { writeRaw(recordFile(), record.dump()); }
    static nlohmann::json readRecord() { return nlohmann::json::parse(readRaw(recordFile()), nullptr, false); }

    // One of the three heroes of the test tables (which one does not matter here).
    static int heroIdFor(int sid) { return 10001 + sid % 3; }

    // A line-up hero: working at the slot, on the cell.
    static std::shared_ptr<varnholt::HeroInfo> addWorkingHero(int sid, int loc, int x = 0, int y = 0) {
        auto hero = std::make_shared<varnholt::HeroInfo>(heroIdFor(sid), sid);
        info().addHero(hero);
        hero->setIsWorking(true);
        hero->loc = loc;
        hero->inGamePosX = x;
        hero->inGamePosY = y;
        if (loc == 0) info().mainHero = hero;
        return hero;
    }

    engine::Runtime runtime;
    varnholt::SoundManager sound;

private:
    bool _savedIsNew = varnholt::ConfigInfo::isNew;
};

}  // namespace vtest
