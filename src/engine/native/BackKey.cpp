#include "engine/native/BackKey.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
    std::uint64_t id;
    BackKey::Handler fn;
};
std::vector<Entry>& handlers() {
    static std::vector<Entry> list;
    return list;
}
std::uint64_t g_nextId = 0;
}  // namespace

std::uint64_t BackKey::add(Handler handler) {
    handlers().push_back({++g_nextId, std::move(handler)});
    return g_nextId;
}

void BackKey::remove(std::uint64_t id) {
    // A press in progress looks each handler up by id, so erasing is safe.
    std::erase_if(handlers(), [id](const Entry& e) { return e.id == id; });
}

bool BackKey::has(std::uint64_t id) {
    return std::any_of(handlers().begin(), handlers().end(), [id](const Entry& e) { return e.id == id && e.fn; });
}

void BackKey::press() {
    // A snapshot: handlers added during the press first run on the next one.
    std::vector<std::uint64_t> ids;
    for (const auto& e : handlers()) ids.push_back(e.id);
    for (auto id : ids) {
        auto it = std::find_if(handlers().begin(), handlers().end(), [id](const Entry& e) { return e.id == id; });
        if (it == handlers().end() || !it->fn) continue;
        auto fn = it->fn;  // the handler may remove itself
        fn();
    }
}

void BackKey::clear() { handlers().clear(); }

}  // namespace engine
