#pragma once
// A manifest of generated assets: a text file whose first entry names its kind
// ("kind sounds"), then one entry per asset: the output path (relative to the
// application folder), the asset's own kind, and key=value parameters.
// Blank lines and everything after '#' are ignored.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct Entry {
    std::string path;
    std::string kind;
    std::map<std::string, std::string> params;
    std::string where;  // "file:line", for messages

    [[nodiscard]] std::string text(const std::string& key, const std::string& fallback) const;
    [[nodiscard]] double number(const std::string& key, double fallback) const;
    // A list of numbers separated by ':' (a chord), or groups of them separated
    // by ',' (a chord progression).
    [[nodiscard]] std::vector<std::vector<double>> groups(const std::string& key) const;
};

struct Manifest {
    std::filesystem::path file;
    std::string kind;
    std::vector<Entry> entries;
};

// Where the generators write, and the game's data tables (for entries that
// repeat over the rows of a table). A generation may write only one share of
// the outputs, those whose path falls to `shard` of `shards` (all of them when
// shards is 1): the shares of a generation are generated side by side. The
// skeletons then check their pictures in the atlases of `atlases`, a whole
// generation, since the share written may lack them (empty: in out).
struct Context {
    std::filesystem::path out;
    std::filesystem::path data;
    unsigned shard = 0;
    unsigned shards = 1;
    std::filesystem::path atlases;

    // Whether the output of this path (relative to the application folder) is written.
    [[nodiscard]] bool writes(const std::filesystem::path& path) const;
    // The folder whose atlases the skeletons check.
    [[nodiscard]] const std::filesystem::path& atlasFolder() const { return atlases.empty() ? out : atlases; }
};

// A relative path that stays inside the folder it is joined to.
[[nodiscard]] bool safeRelative(const std::filesystem::path& p);

// The manifest, or nothing after printing what is wrong to standard error.
[[nodiscard]] std::optional<Manifest> readManifest(const std::filesystem::path& file);

}  // namespace assetgen
