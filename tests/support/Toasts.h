#pragma once
// Toasts that came of an action: a mark taken before it (at construction, or
// again with take()) and the toasts shown after it. A toast an earlier step or
// an earlier test showed never counts.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "ui/TextAlert.h"

namespace vtest {

class ToastMark {
public:
    ToastMark() : _mark(varnholt::TextAlert::shownCount()) {}
    // Marks now: what follows counts from here.
    void take() { _mark = varnholt::TextAlert::shownCount(); }

    [[nodiscard]] std::vector<std::string> texts() const { return varnholt::TextAlert::textsSince(_mark); }
    [[nodiscard]] bool shown(const std::string& text) const { return times(text) > 0; }
    [[nodiscard]] int times(const std::string& text) const {
        const auto t = texts();
        return static_cast<int>(std::count(t.begin(), t.end(), text));
    }
    [[nodiscard]] bool any() const { return varnholt::TextAlert::shownCount() > _mark; }
    // The latest toast since the mark; empty when none came.
    [[nodiscard]] std::string last() const {
        const auto t = texts();
        return t.empty() ? std::string() : t.back();
    }

private:
    std::size_t _mark;
};

}  // namespace vtest
