// The placeholder art generator. It reads every manifest of a folder and hands
// each to the generator of its kind, which writes the assets into the
// application folder. The same manifests always give the same bytes.
//
//   assetgen --manifests <folder> --out <application folder>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Manifest.h"
#include "sound/SoundGen.h"

namespace fs = std::filesystem;

namespace {

using Generator = std::function<bool(const assetgen::Manifest&, const fs::path& out)>;

// One generator per manifest kind.
const std::map<std::string, Generator>& generators() {
    static const std::map<std::string, Generator> table = {
        {"sounds", assetgen::generateSounds},
    };
    return table;
}

int usage() {
    std::fputs("usage: assetgen --manifests <folder> --out <application folder>\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path manifests;
    fs::path out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--manifests" && i + 1 < argc)
            manifests = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            return usage();
    }
    if (manifests.empty() || out.empty()) return usage();

    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(manifests, ec))
        if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot list %s: %s\n", manifests.string().c_str(), ec.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());

    try {
        for (const auto& file : files) {
            auto manifest = assetgen::readManifest(file);
            if (!manifest) return 1;
            auto it = generators().find(manifest->kind);
            if (it == generators().end()) {
                std::fprintf(stderr, "assetgen: %s: no generator for kind \"%s\"\n", file.string().c_str(),
                             manifest->kind.c_str());
                return 1;
            }
            if (!it->second(*manifest, out)) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
