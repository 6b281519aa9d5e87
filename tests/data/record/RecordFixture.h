#pragma once
// A fresh player state, the tutorial finished, the new interface on and a
// fresh sound manager for every test of the local record; helpers read and
// write the record's file directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/LocalRecord.h"
#include "toolkit/sound/SoundManager.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"

namespace vtest {

class RecordTest : public testing::Test {
protected:
    RecordTest() {
        varnholt::GameUtils::myInfo() = varnholt::MyInfo{};
        varnholt::TutorialLogic::curServerStep = 999;
        varnholt::ConfigInfo::isNew = true;
    }
    ~RecordTest() override {
        varnholt::GameUtils::myInfo() = varnholt::MyInfo{};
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
    static std::string readRaw(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void writeRaw(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static void writeRecord(const nlohmann::json& record) { writeRaw(recordFile(), record.dump()); }
    static nlohmann::json readRecord() { return nlohmann::json::parse(readRaw(recordFile()), nullptr, false); }

    // A line-up hero: working at the slot, on the cell.
    static std::shared_ptr<varnholt::HeroInfo> addWorkingHero(int sid, int loc, int x = 0, int y = 0) {
        auto hero = std::make_shared<varnholt::HeroInfo>(10000 + sid, sid);
        hero->setIsWorking(true);
        hero->loc = loc;
        hero->inGamePosX = x;
        hero->inGamePosY = y;
        info().addHero(hero);
        if (loc == 0) info().mainHero = hero;
        return hero;
    }

    engine::Runtime runtime;
    varnholt::SoundManager sound;

private:
    bool _savedIsNew = varnholt::ConfigInfo::isNew;
};

}  // namespace vtest
