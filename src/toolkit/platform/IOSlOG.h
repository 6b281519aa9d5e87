#pragma once
// A debug overlay that the game never creates: the start-up and the store
// platform log a few steps to it, and the lines go nowhere.
#include <string>

namespace varnholt {

class IOSlOG {
public:
    IOSlOG() = delete;
    static void addText(const std::string&) {}
};

}  // namespace varnholt
