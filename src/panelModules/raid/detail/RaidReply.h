#pragma once
// Reading the raid servers' replies: every field the raid screens need is read
// through one reader, which counts a field that is missing or not of its kind
// as 0 (a list as empty, a record as none) and notes its name; report() then
// says in one trace line which fields of which reply were not as they should
// be. HP and damage stay 64-bit reals from the reply to the label.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/info/detail/RecordFields.h"
#include "engine/core/Trace.h"

namespace varnholt::detail {

class RaidReply {
public:
    // `what` names the reply in the trace ("the raid info of /Dong/getDongInfo").
    RaidReply(const nlohmann::json& record, std::string what) : _record(record), _what(std::move(what)) {}
    // It keeps the record by reference.
    RaidReply(nlohmann::json&& record, std::string what) = delete;

    [[nodiscard]] double number(const char* key) {
        const auto& v = recordField(_record, key);
        if (!numberOf(v)) note(key);
        return recordNumber(_record, key);
    }
    [[nodiscard]] int integer(const char* key) {
        const auto& v = recordField(_record, key);
        if (!numberOf(v)) note(key);
        return recordInt(_record, key);
    }
    // A text as it is, a number as the screens write it.
    [[nodiscard]] std::string text(const char* key) {
        const auto& v = recordField(_record, key);
        if (!readsAsText(v)) note(key);
        return recordText(_record, key);
    }
    [[nodiscard]] const nlohmann::json& list(const char* key) {
        const auto& v = recordField(_record, key);
        if (v.is_array()) return v;
        note(key);
        return emptyList();
    }
    [[nodiscard]] const nlohmann::json& record(const char* key) {
        const auto& v = recordField(_record, key);
        if (v.is_object()) return v;
        note(key);
        return noRecord();
    }

    [[nodiscard]] const std::vector<std::string>& faults() const { return _faults; }
    // One line for all the fields noted; nothing when every field was fine.
    void report() const {
        if (_faults.empty()) return;
        std::string names;
        for (const auto& f : _faults) names += (names.empty() ? "" : ", ") + f;
        engine::trace("[raid] " + _what + " lacks or mistypes " + names + "; read as 0 or empty");
    }

    static const nlohmann::json& emptyList() {
        static const nlohmann::json empty = nlohmann::json::array();
        return empty;
    }
    static const nlohmann::json& noRecord() {
        static const nlohmann::json none;
        return none;
    }

private:
    void note(const char* key) { _faults.emplace_back(key); }

    const nlohmann::json& _record;
    std::string _what;
    std::vector<std::string> _faults;
};

}  // namespace varnholt::detail
