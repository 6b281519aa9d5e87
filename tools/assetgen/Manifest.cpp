/*
 * Reads a manifest line by line into entries and gives the generators typed access to their
 * parameters. Parameters stay text until they are asked for, so errors surface in two ways: a
 * malformed line makes readManifest print a message and return nothing, while a bad number throws
 * later, from number or groups, with the entry's file and line. Context::writes decides separately
 * which outputs belong to the current share.
 */
#include "Manifest.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {

// Empty parts are dropped: "1::2" gives two parts and an empty text gives none.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// strtod stops at the first character it cannot use, so the whole text must be consumed: "1.5x"
// throws.
double toNumber(const std::string& text, const std::string& where) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw std::runtime_error(where + ": not a number: " + text);
    return v;
}

}  // namespace

std::string Entry::text(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

double Entry::number(const std::string& key, double fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : toNumber(it->second, where);
}

// "1:3,5" gives {{1, 3}, {5}}; a missing key gives an empty list.
std::vector<std::vector<double>> Entry::groups(const std::string& key) const {
    std::vector<std::vector<double>> out;
    for (const auto& group : split(text(key, ""), ',')) {
        std::vector<double> values;
        for (const auto& v : split(group, ':')) values.push_back(toNumber(v, where));
        out.push_back(std::move(values));
    }
    return out;
}

bool Context::writes(const std::filesystem::path& path) const {
    if (shards <= 1) return true;
    // FNV-1a of the path: the same share on every machine and every run.
    std::uint32_t h = 2166136261u;
    // The 32-bit product wraps by design. With shard below shards, each path falls to exactly one
    // share.
    for (unsigned char c : path.generic_string()) h = (h ^ c) * 16777619u;
    return h % shards == shard;
}

bool safeRelative(const std::filesystem::path& p) {
    if (p.empty() || p.is_absolute()) return false;
    // Compares whole components, so "a/../b" is refused and "a/..b" is accepted. The disk is not
    // consulted.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<Manifest> readManifest(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", file.string().c_str());
        return std::nullopt;
    }
    Manifest manifest;
    manifest.file = file;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Cuts at the first '#' wherever it stands, so a value cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;
        const std::string where = file.filename().string() + ":" + std::to_string(number);
        if (manifest.kind.empty()) {
            if (tokens.size() != 2 || tokens[0] != "kind") {
                std::fprintf(stderr, "assetgen: %s: the first entry must be \"kind <name>\"\n", where.c_str());
                return std::nullopt;
            }
            manifest.kind = tokens[1];
            continue;
        }
        if (tokens.size() < 2) {
            std::fprintf(stderr, "assetgen: %s: an entry needs a path and a kind\n", where.c_str());
            return std::nullopt;
        }
        Entry entry{tokens[0], tokens[1], {}, where};
        for (std::size_t i = 2; i < tokens.size(); ++i) {
            auto eq = tokens[i].find('=');
            // Only the first '=' separates: "a=b=c" has the value "b=c". An empty value is
            // allowed, an empty key is not.
            if (eq == std::string::npos || eq == 0) {
                std::fprintf(stderr, "assetgen: %s: expected key=value, got %s\n", where.c_str(), tokens[i].c_str());
                return std::nullopt;
            }
            // A key given twice keeps its last value.
            entry.params[tokens[i].substr(0, eq)] = tokens[i].substr(eq + 1);
        }
        manifest.entries.push_back(std::move(entry));
    }
    if (manifest.kind.empty()) {
        std::fprintf(stderr, "assetgen: %s names no kind\n", file.string().c_str());
        return std::nullopt;
    }
    return manifest;
}

}  // namespace assetgen
