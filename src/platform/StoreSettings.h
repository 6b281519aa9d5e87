#pragma once
// The store SDKs' settings of a build: app ids, app keys, app secrets and RSA
// keys, per build and per store account. They come from a settings file that
// the build names (the CMake setting VARNHOLT_STORE_SETTINGS, a file of the
// application folder); this repository names none, so every value is empty.
//
// The file holds one "name=value" per line; blank lines and lines starting
// with "#" are skipped. Values are never traced or shown: a line that cannot be
// read is reported by its number only.
#include <string>

namespace varnholt {

class StoreSettings {
public:
    StoreSettings() = delete;

    // The value of a setting, "" when the build gives none. The first use reads
    // the build's file.
    [[nodiscard]] static const std::string& value(const std::string& name);
    // A whole number setting; 0 when unset or not a number.
    [[nodiscard]] static long long number(const std::string& name);

    // Replaces every setting with those of the text (tests, a build's loader).
    static void load(const std::string& text);
    // Forgets the settings; the next use reads the build's file again.
    static void reset();
};

}  // namespace varnholt
