#pragma once
// The player's preferences, kept in the local record as the JSON text of the
// record's "heroInfo" member. Switching music or effects sets the sound
// manager's volume at once (MAX_SOUND_VOLUME when on, 0 when off), so
// restoring the record applies the volumes at start-up.
#include <string>

#include "data/record/IRecord.h"

namespace varnholt {

class PreferenceInfo : public IRecord {
public:
    static inline const std::string KEY_HERO_INFO = "heroInfo";
    static inline const std::string KEY_MUSIC_VOICE = "musicVoice";
    static inline const std::string KEY_MUSIC_EFFECT = "musicEffect";
    static inline const std::string KEY_AUTO_SHOT = "autoShot";
    static inline const std::string KEY_HERO_LIST_CLOSE = "heroInforListIsClose";
    static inline const std::string KEY_FUNC_CLOSE = "funcIsClose";
    static inline const std::string KEY_ARROW_TIP = "arrowInputCountTip";

    [[nodiscard]] nlohmann::json getRecordData(nlohmann::json record) const override;
    void setRecordData(const nlohmann::json& record) override;

    [[nodiscard]] bool musicVoice() const { return _musicVoice; }
    void setMusicVoice(bool value);
    [[nodiscard]] bool musicEffect() const { return _musicEffect; }
    void setMusicEffect(bool value);
    [[nodiscard]] bool autoShot() const { return _autoShot; }
    void setAutoShot(bool value) { _autoShot = value; }
    // The two folding flags of the main menu read false unless the new
    // interface is on.
    [[nodiscard]] bool heroInforListIsClose() const;
    void setHeroInforListIsClose(bool value) { _heroInforListIsClose = value; }
    [[nodiscard]] bool funcIsClose() const;
    void setFuncIsClose(bool value) { _funcIsClose = value; }
    // The battle tip about holding the crossbow is no longer shown.
    [[nodiscard]] bool arrowInputCountTipForbidden() const { return _arrowInputCountTipForbidden; }
    void setArrowInputCountTipForbidden(bool value) { _arrowInputCountTipForbidden = value; }

private:
    bool _musicVoice = true;
    bool _musicEffect = true;
    bool _autoShot = false;
    bool _heroInforListIsClose = false;
    bool _funcIsClose = false;
    bool _arrowInputCountTipForbidden = false;
};

}  // namespace varnholt
