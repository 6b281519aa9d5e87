#pragma once
// The game's local record "bmOesUZE6": the preferences of its providers under
// "record", the battle cells of the line-up heroes under "heroPosArr" and the
// remembered account name under "acc". The remembered credential lives in the
// credential store; a plain "psw" that records of earlier versions hold is
// moved there when the account is restored and never written back.
//
// Every operation reads the record from storage and writes it back whole, so
// nothing of it is cached between calls.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace varnholt {

class IRecord;

class RecordInfo {
public:
    static inline const std::string RECORD_NAME = "bmOesUZE6";
    static inline const std::string KEY_RECORD = "record";
    static inline const std::string KEY_HERO_POS = "heroPosArr";
    static inline const std::string KEY_ACC = "acc";
    static inline const std::string KEY_PSW = "psw";
    // The game's one entry of the credential store.
    static inline const std::string CREDENTIAL_ENTRY = "account";

    // Registers the preferences as the one provider. Throws SingletonError when
    // an instance exists already.
    RecordInfo();
    ~RecordInfo();
    RecordInfo(const RecordInfo&) = delete;
    RecordInfo& operator=(const RecordInfo&) = delete;

    // The instance; made on first use.
    [[nodiscard]] static RecordInfo& getInstance();

    // Writes the line-up's cells (not during the tutorial), the providers, the
    // account name and the credential.
    static void saveRecordData();
    // Hands "record" (or null without one) to every provider.
    static void initRecordData();
    // Gives every line-up hero the cell stored for its server id.
    static void initHeroPos();
    // Restores the remembered account name and credential into the player state.
    static void initAccInfo();

    // Passes the object through every provider, in registration order.
    [[nodiscard]] nlohmann::json getRecordData(nlohmann::json record) const;
    void setRecordData(const nlohmann::json& record);

private:
    std::vector<std::reference_wrapper<IRecord>> _providers;
};

}  // namespace varnholt
