#include "engine/core/BoundedJson.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// Builds the value from the parser's events and stops the parse at the first
// list or object past the depth limit, so a hostile text of nothing but "["
// costs no more than the levels it is allowed. The entries of the cut list
// past its first ones are skipped: a null goes in their place and their own
// events build nothing.
class BoundedBuilder {
public:
    BoundedBuilder(json& root, int maxDepth, const ListCut* cut) : _root(root), _maxDepth(maxDepth), _cut(cut) {}

    [[nodiscard]] bool tooDeep() const { return _tooDeep; }

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }

    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool key(json::string_t& k) {
        if (_skipped > 0) return true;
        Level& top = _open.back();
        if (top.onPath) _key = k;
        _slot = &top.value->get_ref<json::object_t&>()[std::move(k)];
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

private:
    // An open list or object: whether the cut's path leads through it (its
    // keys from the outermost value are the path's first ones), and whether it
    // is the cut list itself.
    struct Level {
        json* value;
        bool onPath;
        bool isCut;
    };

    // Whether the next value is an entry of the cut list past its first ones.
    [[nodiscard]] bool pastTheCut() const {
        if (_open.empty() || !_open.back().isCut) return false;
        return _open.back().value->get_ref<const json::array_t&>().size() >= _cut->most;
    }
    // Where the next value goes: the root, the end of the open list, or the
    // member named by the last key of the open object.
    json* place(json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        json& top = *_open.back().value;
        if (top.is_array()) {
            auto& entries = top.get_ref<json::array_t&>();
            entries.push_back(std::move(value));
            return &entries.back();
        }
        *_slot = std::move(value);
        return _slot;
    }
    // A value is made only once it is known to be kept: a skipped string or
    // object costs no allocation.
    template <class Value>
    bool put(Value&& value) {
        if (_skipped > 0) return true;
        place(pastTheCut() ? json() : json(std::forward<Value>(value)));
        return true;
    }
    bool open(json::value_t type) {
        if (static_cast<int>(_open.size()) + _skipped >= _maxDepth) {
            _tooDeep = true;
            return false;
        }
        if (_skipped > 0 || pastTheCut()) {
            if (_skipped++ == 0) place(json());
            return true;
        }
        const bool isArray = type == json::value_t::array;
        const bool onPath = _cut && (_open.empty() ? true
                                                   : _open.back().onPath && _open.back().value->is_object() &&
                                                         _open.size() <= _cut->path.size() &&
                                                         _cut->path[_open.size() - 1] == _key);
        const bool isCut = onPath && isArray && _open.size() == _cut->path.size();
        _open.push_back({place(json(type)), onPath, isCut});
        return true;
    }
    bool close() {
        if (_skipped > 0) {
            --_skipped;
            return true;
        }
        _open.pop_back();
        return true;
    }

    json& _root;
    int _maxDepth;
    const ListCut* _cut;
    std::vector<Level> _open;
    json* _slot = nullptr;
    std::string _key;  // the last key read in an open object on the cut's path
    int _skipped = 0;  // lists and objects open inside a skipped entry
    bool _tooDeep = false;
};

// A place in the text. A type of this file alone makes the parser's and the
// lexer's code for it this file's own, so the decoding runs as this file is
// built (optimised in every tree), not as some other file's copy of the same
// template code is.
struct Cursor {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;

    reference operator*() const { return *at; }
    Cursor& operator++() {
        ++at;
        return *this;
    }
    Cursor operator++(int) {
        Cursor before = *this;
        ++at;
        return before;
    }
    bool operator==(const Cursor&) const = default;
};

}  // namespace

nlohmann::json parseBoundedJson(std::string_view text, int maxDepth, bool* tooDeep, const ListCut* cut) {
    json value;
    BoundedBuilder builder(value, maxDepth, cut);
    const Cursor first{text.data()};
    const Cursor last{text.data() + text.size()};
    const bool ok = json::sax_parse(first, last, &builder, json::input_format_t::json, true, false);
    if (tooDeep) *tooDeep = builder.tooDeep();
    return ok ? value : json(json::value_t::discarded);
}

}  // namespace engine
