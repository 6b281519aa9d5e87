/*
 * Loads a JSON object from its file when the record is built and writes it back whole on flush.
 * The constructor checks the name and hands over to load, which fills _data, leaves it empty for a
 * missing file, or deals with an unusable file, through setAside if the record may be written. The
 * outcome is kept in _writable; flush refuses to save while it is false, so a file that could not
 * be moved aside is not overwritten.
 */
#include "engine/storage/LocalRecord.h"

#include <algorithm>
#include <system_error>

#include "engine/core/BoundedJson.h"
#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/detail/Leftovers.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A record nests a few levels deep; a file nested deeper than this would run
// the game out of stack at every start (see parseBoundedJson).
constexpr int kMaxDepth = 128;

}  // namespace

LocalRecord::LocalRecord(std::string name, Access access) : _name(std::move(name)) {
    if (!validName(_name)) {
        trace("local record: refused record name \"" + _name + "\"; it is kept in memory only");
        _writable = false;
        return;
    }
    load(access);
}

bool LocalRecord::validName(std::string_view name) {
    // Refusing a leading dot rules out "." and "..". The length limit leaves room for suffixes:
    // 100 characters plus ".json.corrupt-1000" make 118.
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

std::string LocalRecord::relativePath(std::string_view name) {
    return std::string(FOLDER) + "/" + std::string(name) + ".json";
}

void LocalRecord::load(Access access) {
    _writable = access == Access::ReadWrite;
    const std::string relative = relativePath(_name);
    auto path = FileStorage::resolve(Root::Storage, relative);
    if (!path) {
        trace("local record " + _name + ": " + path.error());
        _writable = false;
        return;
    }
    // Done before the existence test, because a missing record returns before readText could
    // sweep.
    detail::removeCopiesOf(*path);
    std::error_code ec;
    if (!fs::exists(*path, ec) && !ec) return;  // first start: an empty record

    std::string why;
    auto text = FileStorage::readText(Root::Storage, relative);
    if (!text) {
        why = "cannot be read (" + text.error() + ")";
    } else {
        bool tooDeep = false;
        auto parsed = parseBoundedJson(*text, kMaxDepth, &tooDeep);
        if (parsed.is_object()) {
            _data = std::move(parsed);
            return;
        }
        // Text such as [1] is valid JSON but no object, so it gets the last reason.
        why = tooDeep               ? "nests too deep"
              : parsed.is_discarded() ? "is not valid JSON"
                                      : "does not hold an object";
    }
    if (_writable)
        _writable = setAside(*path, why);
    else
        trace("local record " + _name + ": the file " + why + "; the record reads as empty");
}

bool LocalRecord::setAside(const fs::path& file, const std::string& why) {
    for (int n = 1; n <= 1000; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        // A taken name is skipped because rename would replace that file: with ".corrupt-1"
        // present, this one becomes ".corrupt-2".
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
    if (!_writable) return Error{"local record " + _name + " is not saved (read-only or kept in memory only)"};
    auto path = FileStorage::resolve(Root::Storage, relativePath(_name));
    if (!path) return Error{path.error()};
    // With the replace handler, dump writes U+FFFD for invalid UTF-8 instead of throwing, so one
    // bad string does not keep the record from being saved.
    const std::string text = _data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The record holds the player's account name: private to the user.
    return FileStorage::writeAtomic(*path, text.data(), text.size(), 0600);
}

}  // namespace engine
