#include "ui/TextAlert.h"

#include "engine/core/Trace.h"

namespace varnholt {

namespace {
constexpr std::size_t kKept = 32;
std::vector<std::string>& recent() {
    static std::vector<std::string> texts;
    return texts;
}
}  // namespace

void TextAlert::showTextTips(const std::string& text, int) {
    engine::trace("toast: " + text);
    auto& r = recent();
    r.push_back(text);
    if (r.size() > kKept) r.erase(r.begin());
}

void TextAlert::clear() {}

const std::vector<std::string>& TextAlert::recentTexts() { return recent(); }

}  // namespace varnholt
