// The placeholder art generator. It reads every manifest of a folder and hands
// the manifests of each kind to the generator of that kind, which writes the
// assets into the application folder. The same manifests always give the same
// bytes.
//
//   assetgen --manifests <folder> --out <application folder> [--data <data tables>] [--app <folder>]
//            [--shard <k>/<n> --atlases <folder>]
//
// --data is the folder of the game's data tables (entries may repeat over a
// table's rows); --app the application folder holding the font (res/fonts/),
// by default --out. --shard writes only the k-th of n shares of the outputs
// (0 <= k < n, shared out by path), every manifest still read and checked; the
// skeletons of a share check their pictures in the atlases of --atlases, the
// output of a whole generation.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Manifest.h"
#include "movie/MovieGen.h"
#include "engine/storage/FileStorage.h"
#include "picture/PictureGen.h"
#include "skeleton/SkeletonGen.h"
#include "sound/SoundGen.h"

namespace fs = std::filesystem;

namespace {

using Generator = std::function<bool(const std::vector<assetgen::Manifest>&, const assetgen::Context&)>;

// One generator per manifest kind; it gets every manifest of its kind at once.
const std::map<std::string, Generator>& generators() {
    static const std::map<std::string, Generator> table = {
        {"sounds",
         [](const std::vector<assetgen::Manifest>& manifests, const assetgen::Context& context) {
             for (const auto& m : manifests)
                 if (!assetgen::generateSounds(m, context)) return false;
             return true;
         }},
        {"movies", assetgen::generateMovies},
        {"pictures", assetgen::generatePictures},
        // Kinds run in name order: the skeletons check their pictures in the
        // atlases the picture generator has written.
        {"skeletons", assetgen::generateSkeletons},
    };
    return table;
}

int usage() {
    std::fputs("usage: assetgen --manifests <folder> --out <application folder> [--data <folder>] [--app <folder>]\n"
               "                [--shard <k>/<n> --atlases <folder>]\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path manifests;
    fs::path app;
    assetgen::Context context;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--manifests" && i + 1 < argc)
            manifests = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            context.out = argv[++i];
        else if (arg == "--data" && i + 1 < argc)
            context.data = argv[++i];
        else if (arg == "--app" && i + 1 < argc)
            app = argv[++i];
        else if (arg == "--atlases" && i + 1 < argc)
            context.atlases = argv[++i];
        else if (arg == "--shard" && i + 1 < argc) {
            unsigned k = 0, n = 0;
            char rest = 0;
            if (std::sscanf(argv[++i], "%u/%u%c", &k, &n, &rest) != 2 || n == 0 || k >= n) return usage();
            context.shard = k;
            context.shards = n;
        } else
            return usage();
    }
    if (manifests.empty() || context.out.empty()) return usage();
    if (context.shards > 1 && context.atlases.empty()) return usage();
    // Labels are set in the game's font, which the text fields find in the
    // application folder.
    engine::FileStorage::setApplicationDir(app.empty() ? context.out : app);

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
        std::map<std::string, std::vector<assetgen::Manifest>> byKind;
        for (const auto& file : files) {
            auto manifest = assetgen::readManifest(file);
            if (!manifest) return 1;
            if (!generators().contains(manifest->kind)) {
                std::fprintf(stderr, "assetgen: %s: no generator for kind \"%s\"\n", file.string().c_str(),
                             manifest->kind.c_str());
                return 1;
            }
            byKind[manifest->kind].push_back(std::move(*manifest));
        }
        for (const auto& [kind, list] : byKind)
            if (!generators().at(kind)(list, context)) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
