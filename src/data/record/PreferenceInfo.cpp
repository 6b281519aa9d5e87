#include "data/record/PreferenceInfo.h"

#include "data/config/ConfigInfo.h"
#include "engine/core/Trace.h"
#include "toolkit/sound/SoundManager.h"
#include "tutorial/TutorialLogic.h"

namespace varnholt {

namespace {

// A member that is missing or not a JSON boolean counts as false.
bool flag(const nlohmann::json& prefs, const std::string& key) {
    auto it = prefs.find(key);
    return it != prefs.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

void PreferenceInfo::setMusicVoice(bool value) {
    _musicVoice = value;
    SoundManager::setVolumeBGM(value ? SoundManager::MAX_SOUND_VOLUME : 0);
}

void PreferenceInfo::setMusicEffect(bool value) {
    _musicEffect = value;
    SoundManager::setVolumeFX(value ? SoundManager::MAX_SOUND_VOLUME : 0);
}

bool PreferenceInfo::heroInforListIsClose() const { return ConfigInfo::isNew && _heroInforListIsClose; }

bool PreferenceInfo::funcIsClose() const { return ConfigInfo::isNew && _funcIsClose; }

nlohmann::json PreferenceInfo::getRecordData(nlohmann::json record) const {
    // The tutorial shows the main menu unfolded; it stores no folding.
    const bool tutorial = TutorialLogic::isInTutorial();
    nlohmann::json prefs = {
        {KEY_MUSIC_VOICE, musicVoice()},
        {KEY_MUSIC_EFFECT, musicEffect()},
        {KEY_AUTO_SHOT, autoShot()},
        {KEY_HERO_LIST_CLOSE, !tutorial && heroInforListIsClose()},
        {KEY_FUNC_CLOSE, !tutorial && funcIsClose()},
        {KEY_ARROW_TIP, arrowInputCountTipForbidden()},
    };
    if (!record.is_object()) record = nlohmann::json::object();
    record[KEY_HERO_INFO] = prefs.dump();
    return record;
}

void PreferenceInfo::setRecordData(const nlohmann::json& record) {
    nlohmann::json prefs;
    if (record.is_object()) {
        auto it = record.find(KEY_HERO_INFO);
        if (it != record.end()) {
            if (it->is_string()) prefs = nlohmann::json::parse(it->get<std::string>(), nullptr, false);
            if (!prefs.is_object()) {
                engine::trace("preferences: the stored preferences cannot be read; the defaults apply");
                prefs = nullptr;
            }
        }
    }
    if (prefs.is_object()) {
        setMusicVoice(flag(prefs, KEY_MUSIC_VOICE));
        setMusicEffect(flag(prefs, KEY_MUSIC_EFFECT));
        setAutoShot(flag(prefs, KEY_AUTO_SHOT));
        setHeroInforListIsClose(flag(prefs, KEY_HERO_LIST_CLOSE));
        setFuncIsClose(flag(prefs, KEY_FUNC_CLOSE));
        setArrowInputCountTipForbidden(flag(prefs, KEY_ARROW_TIP));
        return;
    }
    setMusicVoice(true);
    setMusicEffect(true);
    setAutoShot(false);
    setHeroInforListIsClose(false);
    setFuncIsClose(false);
    setArrowInputCountTipForbidden(false);
}

}  // namespace varnholt
