#pragma once
// A label's text without its colour tags ("<font color=…>…</font>"), as the
// player reads it.
#include <string>

namespace vtest {

inline std::string plainText(const std::string& html) {
    std::string out;
    bool tag = false;
    for (char c : html) {
        if (c == '<')
            tag = true;
        else if (c == '>')
            tag = false;
        else if (!tag)
            out += c;
    }
    return out;
}

}  // namespace vtest
