/*
 * Swaps in a trace sink when a test starts and puts the earlier one back when it ends.
 */
#include "support/NotFoundRule.h"

#include <cstdio>
#include <string>

namespace vtest {

void NotFoundRule::OnTestStart(const testing::TestInfo&) {
    // The earlier sink gets no lines meanwhile, so this one prints them itself.
    _previous = engine::Trace::setSink([](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        if (line.find("not found") != std::string::npos)
            ADD_FAILURE() << "unexpected trace line: " << line;
    });
}

void NotFoundRule::OnTestEnd(const testing::TestInfo&) { engine::Trace::setSink(std::move(_previous)); }

}  // namespace vtest
