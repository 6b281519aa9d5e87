#include "engine/storage/LocalRecord.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"

namespace engine {

namespace fs = std::filesystem;

LocalRecord::LocalRecord(std::string name) : _name(std::move(name)) {
    if (!validName(_name)) {
        trace("local record: refused record name \"" + _name + "\"; it is kept in memory only");
        _writable = false;
        return;
    }
    load();
}

bool LocalRecord::validName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

std::string LocalRecord::relativePath(std::string_view name) {
    return std::string(FOLDER) + "/" + std::string(name) + ".json";
}

void LocalRecord::load() {
    const std::string relative = relativePath(_name);
    auto path = FileStorage::resolve(Root::Storage, relative);
    if (!path) {
        trace("local record " + _name + ": " + path.error());
        _writable = false;
        return;
    }
    std::error_code ec;
    if (!fs::exists(*path, ec) && !ec) return;  // first start: an empty record

    auto text = FileStorage::readText(Root::Storage, relative);
    if (!text) {
        _writable = setAside(*path, "cannot be read (" + text.error() + ")");
        return;
    }
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        _writable = setAside(*path, parsed.is_discarded() ? "is not valid JSON" : "does not hold an object");
        return;
    }
    _data = std::move(parsed);
}

bool LocalRecord::setAside(const fs::path& file, const std::string& why) {
    for (int n = 1; n <= 1000; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(aside, ec) || ec) continue;
        fs::rename(file, aside, ec);
        if (ec) break;
        trace("local record " + _name + ": the file " + why + "; it was kept as " + aside.filename().string() +
              " and the record starts empty");
        return true;
    }
    trace("local record " + _name + ": the file " + why +
          " and cannot be moved aside; the record starts empty and is not saved");
    return false;
}

Status LocalRecord::flush() const {
    if (!_writable) return Error{"local record " + _name + " is kept in memory only"};
    auto path = FileStorage::resolve(Root::Storage, relativePath(_name));
    if (!path) return Error{path.error()};
    const std::string text = _data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The record holds the player's account name: private to the user.
    return FileStorage::writeAtomic(*path, text.data(), text.size(), 0600);
}

}  // namespace engine
