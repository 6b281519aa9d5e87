// The corpus replay of the test tree: the main of one target's replay program.
// Each argument is a folder (a missing one counts as empty) or a file; every
// regular file in them, in name order, is fed once to the target's entry, as
// libFuzzer would feed it. Nothing is mutated and nothing is searched for, so a
// run is the same on every machine: a finding is a regression of the code.
// Names starting with "." (a placeholder that keeps a folder) are skipped.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = argv[i];
        std::error_code ec;
        if (fs::is_regular_file(arg, ec)) {
            files.push_back(arg);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(arg, ec))
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
                files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
            return 2;
        }
        std::fprintf(stderr, "replay %s (%zu bytes)\n", file.string().c_str(), bytes.size());
        // A copy of exactly the input's size, so that reading past its end is caught.
        std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::fprintf(stderr, "replayed %zu inputs\n", files.size());
    return 0;
}
