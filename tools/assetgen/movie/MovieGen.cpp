/*
 * Groups manifest entries by path into movies, then writes each selected movie as a folder of
 * numbered frame pictures, a skip button picture and an XML description. Grouping finishes before
 * any writing starts, so a misplaced or unknown entry stops the run with nothing written. Sizes,
 * rate, skip box and colours are checked later, movie by movie. Helpers report trouble by
 * throwing, and the public function turns that into a message and a false result.
 */
#include "movie/MovieGen.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "picture/Draw.h"
#include "picture/PictureFile.h"
#include "picture/Sections.h"

namespace assetgen {

namespace {

namespace fs = std::filesystem;

// Points into the caller's manifests, which must stay alive and unmoved until writing ends.
struct Movie {
    const Entry* head = nullptr;
    std::vector<const Entry*> frames;
};

[[noreturn]] void fail(const Entry& e, const std::string& what) { throw std::runtime_error(e.where + ": " + what); }

// The fallback of 0 fails the range test, so a missing key is rejected like a zero. 12.5 fails
// too, since its cast gives 12.
int whole(const Entry& e, const std::string& key) {
    const double v = e.number(key, 0);
    if (v <= 0 || v != static_cast<int>(v)) fail(e, key + "= needs a positive whole number");
    return static_cast<int>(v);
}

std::uint32_t colour(const Entry& e, const std::string& fallback) {
    const std::string text = e.text("color", fallback);
    // Checking length and digits first means stoul cannot throw and never sees a sign or an 0x
    // prefix.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail(e, "not a colour: " + text);
    return static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
}

// A manifest label writes its spaces as '~': "Skip~it" becomes "Skip it".
std::string label(const Entry& e, const std::string& key) {
    std::string text = e.text(key, "");
    std::replace(text.begin(), text.end(), '~', ' ');
    return text;
}

std::string frameName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "frame%04d.png", n);
    return name;
}

void writeMovie(const std::string& folder, const Movie& movie, const fs::path& out) {
    const Entry& head = *movie.head;
    const int w = whole(head, "w"), h = whole(head, "h");
    const double fps = head.number("fps", 0);
    if (fps <= 0 || fps > 60) fail(head, "fps= needs a rate above 0, at most 60");
    std::vector<double> skip;
    std::stringstream parts(head.text("skip", ""));
    for (std::string part; std::getline(parts, part, ',');) skip.push_back(std::stod(part));
    // The count is tested first because the other tests index all four values. With w=960,
    // skip=900,10,80,30 fails as 900 + 80 exceeds 960.
    if (skip.size() != 4 || skip[2] <= 0 || skip[3] <= 0 || skip[0] < 0 || skip[1] < 0 || skip[0] + skip[2] > w ||
        skip[1] + skip[3] > h)
        fail(head, "skip= needs x,y,w,h inside the movie");
    if (movie.frames.empty()) fail(head, "a movie needs frames");

    const fs::path dir = out / folder;
    int n = 0;
    for (const Entry* e : movie.frames) {
        Look look;
        look.shape = "panel";
        look.width = w;
        look.height = h;
        look.color = colour(*e, "202020");
        look.label = label(*e, "label");
        // Numbering starts at 1, and after the loop n is the frame count that the XML states.
        if (!savePicture(draw(look), dir / frameName(++n))) throw std::runtime_error("cannot write " + folder);
    }
    Look button;
    button.shape = "button";
    button.width = static_cast<int>(skip[2]);
    button.height = static_cast<int>(skip[3]);
    button.color = 0x5a4a3a;
    button.label = label(head, "skiplabel");
    if (!savePicture(draw(button), dir / "skip.png")) throw std::runtime_error("cannot write " + folder);

    std::ofstream xml(dir / "movie.xml", std::ios::binary | std::ios::trunc);
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<movie width=\"" << w << "\" height=\"" << h << "\" fps=\""
        << fps << "\" frames=\"" << n << "\">\n  <skip x=\"" << skip[0] << "\" y=\"" << skip[1] << "\" width=\""
        << skip[2] << "\" height=\"" << skip[3] << "\" image=\"skip.png\"/>\n</movie>\n";
    if (!xml) throw std::runtime_error("cannot write " + (dir / "movie.xml").string());
}

}  // namespace

bool generateMovies(const std::vector<Manifest>& manifests, const Context& context) {
    try {
        std::map<std::string, Movie> movies;
        for (const auto& m : manifests)
            for (const auto& e : m.entries) {
                // The first entry of a path creates its Movie. Later checks ensure head is set, so
                // writeMovie can dereference it.
                auto& movie = movies[e.path];
                if (e.kind == "movie") {
                    if (movie.head) fail(e, "a second movie entry for " + e.path);
                    movie.head = &e;
                } else if (e.kind == "frame") {
                    if (!movie.head) fail(e, "a frame before its movie entry");
                    movie.frames.push_back(&e);
                } else {
                    fail(e, "no movie entry kind \"" + e.kind + "\"");
                }
            }
        for (const auto& [folder, movie] : movies)
            if (context.writes(folder)) writeMovie(folder, movie, context.out);
    } catch (const std::exception& e) {
        // Movies finished before the failure stay on disk.
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace assetgen
