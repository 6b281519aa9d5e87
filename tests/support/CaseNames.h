#pragma once
// Test names from the names of table cases: gtest takes letters, digits and
// underscores only, so a case named "endless level won" runs as
// EndlessLevelWon.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace vtest {

// Letters and digits of a name, each word capitalised.
inline std::string identifier(const std::string& text) {
    std::string name;
    bool upper = true;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

// The name generator of a table whose cases carry a `name`.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return identifier(info.param.name);
}

}  // namespace vtest
