/*
 * Stands in for the engine's native extensions while the fixture lives. Its provider makes a
 * backend for each context, which records calls, answers with the results set beforehand and
 * queues scripted statuses. Nothing queued reaches the game until replay() passes it on through
 * status(). The fixture and its backends share one state object.
 */
#include "support/ScriptedExtension.h"

#include <set>

namespace vtest {

// Backends own this too, so a context that outlives the fixture can still record its calls.
struct ScriptedExtension::Shared {
    struct Queued {
        std::string extensionId, code, level;
    };
    std::vector<Call> calls;
    std::set<std::string> refused;
    std::map<std::pair<std::string, std::string>, engine::NativeValue> results;
    std::map<std::pair<std::string, std::string>, Statuses> scripts;
    std::vector<Queued> queue;
    std::map<std::string, int> made;
    // The live contexts' sinks, by extension id.
    std::multimap<std::string, std::weak_ptr<engine::NativeExtension::StatusSink>> sinks;
};

namespace {

class Backend : public engine::NativeExtension::Backend {
public:
    Backend(std::shared_ptr<ScriptedExtension::Shared> shared, std::string id,
            std::shared_ptr<engine::NativeExtension::StatusSink> sink)
        : _shared(std::move(shared)), _id(std::move(id)), _sink(std::move(sink)) {}

    engine::NativeValue call(const std::string& function, const engine::NativeArgs& args) override {
        _shared->calls.push_back({_id, function, args});
        // Queued rather than sent, so the caller has its return value before a status arrives. A
        // script is not used up: two calls of a function with two statuses queue four.
        if (auto it = _shared->scripts.find({_id, function}); it != _shared->scripts.end())
            for (const auto& [code, level] : it->second) _shared->queue.push_back({_id, code, level});
        if (auto it = _shared->results.find({_id, function}); it != _shared->results.end()) return it->second;
        return {};
    }
    // The backend holds the lasting strong reference, so dropping it expires the entry in sinks
    // and status() passes this context by.
    void dispose() override { _sink.reset(); }

private:
    std::shared_ptr<ScriptedExtension::Shared> _shared;
    std::string _id;
    std::shared_ptr<engine::NativeExtension::StatusSink> _sink;
};

}  // namespace

ScriptedExtension::ScriptedExtension() : _shared(std::make_shared<Shared>()) {
    // Weak, so that the installed provider does not keep the state alive; once the state is gone
    // it gives no backend.
    std::weak_ptr<Shared> weak = _shared;
    _previous = engine::NativeExtension::setProvider(
        [weak](const std::string& id, const std::string&, engine::NativeExtension::StatusSink statuses)
            -> std::shared_ptr<engine::NativeExtension::Backend> {
            auto shared = weak.lock();
            // A refused id gets no backend and is not counted in made.
            if (!shared || shared->refused.contains(id)) return nullptr;
            ++shared->made[id];
            auto sink = std::make_shared<engine::NativeExtension::StatusSink>(std::move(statuses));
            shared->sinks.emplace(id, sink);
            return std::make_shared<Backend>(shared, id, sink);
        });
}

// Fixtures that overlap must end in reverse order, or an outdated provider is put back.
ScriptedExtension::~ScriptedExtension() { engine::NativeExtension::setProvider(std::move(_previous)); }

void ScriptedExtension::refuse(const std::string& extensionId) { _shared->refused.insert(extensionId); }

void ScriptedExtension::setResult(const std::string& extensionId, const std::string& function,
                                  engine::NativeValue value) {
    _shared->results[{extensionId, function}] = std::move(value);
}

void ScriptedExtension::script(const std::string& extensionId, const std::string& function, Statuses statuses) {
    _shared->scripts[{extensionId, function}] = std::move(statuses);
}

// Each entry is copied and removed before delivery, because a handler may call the extension again
// and grow the queue. What it adds is delivered in the same run, after the entries already
// waiting.
void ScriptedExtension::replay() {
    while (!_shared->queue.empty()) {
        auto next = _shared->queue.front();
        _shared->queue.erase(_shared->queue.begin());
        status(next.extensionId, next.code, next.level);
    }
}

void ScriptedExtension::status(const std::string& extensionId, const std::string& code, const std::string& level) {
    // Strong references are gathered first: a handler may create or dispose contexts, and the
    // sinks called here must outlast that.
    std::vector<std::shared_ptr<engine::NativeExtension::StatusSink>> live;
    auto [from, to] = _shared->sinks.equal_range(extensionId);
    for (auto it = from; it != to; ++it)
        if (auto sink = it->second.lock()) live.push_back(sink);
    for (const auto& sink : live) (*sink)(code, level);
}

// A reference to the growing list; callsOf() and functions() return copies.
const std::vector<ScriptedExtension::Call>& ScriptedExtension::calls() const { return _shared->calls; }

std::vector<std::string> ScriptedExtension::functions(const std::string& extensionId) const {
    std::vector<std::string> out;
    for (const auto& c : _shared->calls)
        if (c.extensionId == extensionId) out.push_back(c.function);
    return out;
}

std::vector<ScriptedExtension::Call> ScriptedExtension::callsOf(const std::string& extensionId,
                                                                const std::string& function) const {
    std::vector<Call> out;
    for (const auto& c : _shared->calls)
        if (c.extensionId == extensionId && c.function == function) out.push_back(c);
    return out;
}

int ScriptedExtension::made(const std::string& extensionId) const {
    // Looked up with find, so asking about an unknown id adds no entry.
    auto it = _shared->made.find(extensionId);
    return it == _shared->made.end() ? 0 : it->second;
}

// Forgets the calls only; results, scripts, queued statuses and the made counts stay.
void ScriptedExtension::clearCalls() { _shared->calls.clear(); }

}  // namespace vtest
