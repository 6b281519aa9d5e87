#include "engine/core/BoundedJson.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// What the parts of a value take of the heap, as glibc's malloc hands it out:
// a block is its size and 8 bytes more, rounded up to 16, and at least 32.
constexpr std::size_t heapBlock(std::size_t bytes) { return std::max<std::size_t>(32, (bytes + 8 + 15) / 16 * 16); }
// An entry of a list: its value in the list's buffer. A growing buffer has
// room for up to twice the entries it holds, and while it moves to a larger
// one the old stands beside the new: three values an entry at most.
constexpr std::size_t kListEntry = 3 * sizeof(json);
constexpr std::size_t kList = heapBlock(sizeof(json::array_t));
constexpr std::size_t kObject = heapBlock(sizeof(json::object_t));
// A member of an object: a tree node (its colour and three links) with the key
// and the value.
constexpr std::size_t kMember = heapBlock(4 * sizeof(void*) + sizeof(json::object_t::value_type));
constexpr std::size_t kString = heapBlock(sizeof(json::string_t));
// The characters of a text past the 15 that a string keeps in itself.
constexpr std::size_t kShortText = 15;
constexpr std::size_t characters(std::size_t length) { return length <= kShortText ? 0 : heapBlock(length + 1); }

// Builds the value from the parser's events and stops the parse at the first
// list or object past the depth limit, so a hostile text of nothing but "["
// costs no more than the levels it is allowed. The entries of the cut list
// past its first ones are skipped: a null goes in their place and their own
// events build nothing. Each part built is paid from the budget before it is
// made; the parse stops at the first that the rest of the budget cannot pay.
class BoundedBuilder {
public:
    BoundedBuilder(json& root, int maxDepth, const ListCut* cut, std::size_t budget)
        : _root(root), _maxDepth(maxDepth), _cut(cut), _left(budget) {}

    [[nodiscard]] bool tooDeep() const { return _tooDeep; }
    [[nodiscard]] bool overBudget() const { return _overBudget; }

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) {
        if (_skipped == 0 && !spend(heapBlock(sizeof(json::binary_t)) + heapBlock(v.size()))) return false;
        return put(json::binary(std::move(v)));
    }

    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool key(json::string_t& k) {
        if (_skipped > 0) return true;
        if (!spend(kMember + characters(k.size()))) return false;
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
    // Takes `bytes` from the budget; false (and the parse ends) when the rest
    // is less.
    bool spend(std::size_t bytes) {
        if (bytes > _left) {
            _overBudget = true;
            return false;
        }
        _left -= bytes;
        return true;
    }
    // What the next value takes where it goes: an entry of the open list; a
    // member was paid with its key, and the outermost value is no entry.
    [[nodiscard]] std::size_t placeCost() const {
        return !_open.empty() && _open.back().value->is_array() ? kListEntry : 0;
    }
    template <class Value>
    static std::size_t heldBy(const Value& value) {
        if constexpr (std::is_same_v<Value, json::string_t>) return kString + characters(value.size());
        else return 0;
    }
    // A value is made only once it is known to be kept: a skipped string or
    // object costs no allocation.
    template <class Value>
    bool put(Value&& value) {
        if (_skipped > 0) return true;
        const bool past = pastTheCut();
        if (!spend(placeCost() + (past ? 0 : heldBy(std::as_const(value))))) return false;
        place(past ? json() : json(std::forward<Value>(value)));
        return true;
    }
    bool open(json::value_t type) {
        if (static_cast<int>(_open.size()) + _skipped >= _maxDepth) {
            _tooDeep = true;
            return false;
        }
        if (_skipped > 0) {
            ++_skipped;
            return true;
        }
        const bool isArray = type == json::value_t::array;
        if (pastTheCut()) {
            if (!spend(placeCost())) return false;
            ++_skipped;
            place(json());
            return true;
        }
        if (!spend(placeCost() + (isArray ? kList : kObject))) return false;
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
    std::size_t _left;  // of the budget
    bool _tooDeep = false;
    bool _overBudget = false;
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

nlohmann::json parseBoundedJson(std::string_view text, int maxDepth, const ListCut* cut, const JsonBudget& budget,
                                JsonRefusal* why) {
    json value;
    BoundedBuilder builder(value, maxDepth, cut, budget.maxHeldBytes);
    const Cursor first{text.data()};
    const Cursor last{text.data() + text.size()};
    const bool ok = json::sax_parse(first, last, &builder, json::input_format_t::json, true, false);
    if (why)
        *why = ok                      ? JsonRefusal::None
               : builder.tooDeep()     ? JsonRefusal::TooDeep
               : builder.overBudget()  ? JsonRefusal::OverBudget
                                       : JsonRefusal::NotJson;
    if (!ok) return json(json::value_t::discarded);
    return value;  // moved, never copied: the value may be hundreds of megabytes
}

nlohmann::json parseBoundedJson(std::string_view text, int maxDepth, bool* tooDeep, const ListCut* cut) {
    JsonRefusal why = JsonRefusal::None;
    json value = parseBoundedJson(text, maxDepth, cut, JsonBudget{}, &why);
    if (tooDeep) *tooDeep = why == JsonRefusal::TooDeep;
    return value;
}

}  // namespace engine
