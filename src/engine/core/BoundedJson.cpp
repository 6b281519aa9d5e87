#include "engine/core/BoundedJson.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// Builds the value from the parser's events and stops the parse at the first
// list or object past the depth limit, so a hostile text of nothing but "["
// costs no more than the levels it is allowed.
class BoundedBuilder {
public:
    BoundedBuilder(json& root, int maxDepth) : _root(root), _maxDepth(maxDepth) {}

    [[nodiscard]] bool tooDeep() const { return _tooDeep; }

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }

    bool start_object(std::size_t) { return open(json::object()); }
    bool key(json::string_t& k) {
        _slot = &(*_open.back())[k];
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

private:
    // Where the next value goes: the root, the end of the open list, or the
    // member named by the last key of the open object.
    json* place(json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        json& top = *_open.back();
        if (top.is_array()) {
            top.push_back(std::move(value));
            return &top.back();
        }
        *_slot = std::move(value);
        return _slot;
    }
    bool put(json value) {
        place(std::move(value));
        return true;
    }
    bool open(json container) {
        if (static_cast<int>(_open.size()) >= _maxDepth) {
            _tooDeep = true;
            return false;
        }
        _open.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        _open.pop_back();
        return true;
    }

    json& _root;
    int _maxDepth;
    std::vector<json*> _open;
    json* _slot = nullptr;
    bool _tooDeep = false;
};

}  // namespace

nlohmann::json parseBoundedJson(std::string_view text, int maxDepth, bool* tooDeep) {
    json value;
    BoundedBuilder builder(value, maxDepth);
    const bool ok = json::sax_parse(text, &builder, json::input_format_t::json, true, false);
    if (tooDeep) *tooDeep = builder.tooDeep();
    return ok ? value : json(json::value_t::discarded);
}

}  // namespace engine
