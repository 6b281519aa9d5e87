#pragma once
// A small named key-value record of structured values kept on the device: one
// JSON object per record name, in "records/<name>.json" of the storage folder.
//
// Opening reads the file; changes stay in memory until flush(), which writes
// the whole object atomically (temporary file, then rename), so a crash while
// writing leaves the previous record as it was.
//
// A record file that cannot be read, is not a JSON object or nests deeper than
// any record does (128 levels) is never overwritten: it is renamed aside
// ("<name>.json.corrupt-<n>") with a trace line and the record starts empty.
// When it cannot even be renamed, the record lives in memory only and flush()
// refuses to replace the file. A record opened read-only leaves an unusable
// file where it is.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace engine {

class LocalRecord {
public:
    static constexpr std::string_view FOLDER = "records";

    enum class Access { ReadWrite, ReadOnly };

    // Reads the record of that name, or starts it empty. Names are letters,
    // digits, '_', '-' and '.'; any other name gives a record in memory only.
    explicit LocalRecord(std::string name, Access access = Access::ReadWrite);

    [[nodiscard]] const std::string& name() const { return _name; }
    // The record's values: always a JSON object.
    [[nodiscard]] nlohmann::json& data() { return _data; }
    [[nodiscard]] const nlohmann::json& data() const { return _data; }

    // Writes the record to storage, replacing the previous file; refused for a
    // read-only record.
    Status flush() const;

    // The record file's place under the storage folder ("records/<name>.json").
    [[nodiscard]] static std::string relativePath(std::string_view name);
    [[nodiscard]] static bool validName(std::string_view name);

private:
    void load(Access access);
    // Renames an unusable file out of the way; false when it stays in place.
    bool setAside(const std::filesystem::path& file, const std::string& why);

    std::string _name;
    nlohmann::json _data = nlohmann::json::object();
    bool _writable = true;
};

}  // namespace engine
