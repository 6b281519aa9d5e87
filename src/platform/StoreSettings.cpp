/*
 * Holds the store settings in one map of names to values that is filled on demand. The first
 * lookup reads the build's file, unless load() has supplied a text before; both ways go through
 * parse(), which replaces the whole map. After reset() the next lookup reads the file again. A
 * setting that is absent reads as an empty text, or as 0 when asked for as a number.
 */
#include "platform/StoreSettings.h"

#include <charconv>
#include <map>
#include <optional>

#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"

#ifndef VARNHOLT_STORE_SETTINGS
#define VARNHOLT_STORE_SETTINGS ""
#endif

namespace varnholt {

namespace {

struct State {
    // Set even when the file is missing or unreadable, so a failed load is traced once and not
    // repeated on each lookup.
    bool loaded = false;
    std::map<std::string, std::string> values;
};

State& state() {
    static State s;
    return s;
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

void parse(const std::string& text) {
    auto& s = state();
    s.values.clear();
    s.loaded = true;
    std::size_t start = 0;
    int lineNo = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++lineNo;
        const auto line = trimmed(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            engine::trace("store settings: line " + std::to_string(lineNo) + " is no \"name=value\", skipped");
            continue;
        }
        // Only the first "=" splits the line, so "k=ab==" keeps "ab==" as its value. A name given
        // twice keeps the later value.
        s.values[trimmed(std::string_view(line).substr(0, eq))] = trimmed(std::string_view(line).substr(eq + 1));
    }
}

void loadBuildFile() {
    auto& s = state();
    s.loaded = true;
    const std::string name = VARNHOLT_STORE_SETTINGS;
    if (name.empty()) return;
    if (!engine::FileStorage::exists(engine::Root::Application, name)) {
        engine::trace("store settings: the build's file " + name + " is missing, every value is empty");
        return;
    }
    auto text = engine::FileStorage::readText(engine::Root::Application, name);
    if (!text) {
        engine::trace("store settings: cannot read " + name + ", every value is empty");
        return;
    }
    parse(*text);
}

}  // namespace

// The reference may point into the map, so it must not be kept across load() or reset(), which
// drop the old entries.
const std::string& StoreSettings::value(const std::string& name) {
    static const std::string empty;
    if (!state().loaded) loadBuildFile();
    const auto& values = state().values;
    auto it = values.find(name);
    return it == values.end() ? empty : it->second;
}

long long StoreSettings::number(const std::string& name) {
    const auto& text = value(name);
    long long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text has to be a number: "12a", "+5" and a value too large for the type all give
    // 0.
    if (ec != std::errc{} || end != text.data() + text.size()) return 0;
    return n;
}

void StoreSettings::load(const std::string& text) { parse(text); }

void StoreSettings::reset() { state() = State{}; }

}  // namespace varnholt
