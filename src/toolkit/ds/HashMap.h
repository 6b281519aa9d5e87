#pragma once
// The keyed map of the registries and caches. Iteration follows insertion
// order, which is also the order in which the data registry lists its tables
// and picks a table's fall-back row, so it must stay stable across runs.
//
// Keys compare by value (texts, numbers) or by identity (shared pointers).
// A null pointer key is refused. Lookups of an absent key give "null": an empty
// pointer when the value type is nullable, otherwise an empty optional.
//
// The entries lie in one array in insertion order, found through an
// open-addressed index of their positions: a design table of thousands of rows
// is filled with two growing arrays instead of two allocations per row. A
// removed entry leaves a gap that later iteration skips; the gaps are closed
// once they outnumber the entries. Adding or removing may move the entries, so
// a pointer from find() or an iterator lasts until the map next changes (the
// visitors below walk a copy and may change the map).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace varnholt {

namespace detail {
template <class T>
struct IsNullable : std::is_pointer<T> {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::weak_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullable<std::function<T>> : std::true_type {};

template <class T>
bool isNull(const T& v) {
    if constexpr (std::is_pointer_v<T>) {
        return v == nullptr;
    } else if constexpr (IsNullable<T>::value) {
        return !v;
    } else {
        (void)v;
        return false;
    }
}

template <class T>
void writeText(std::ostream& out, const T& v) {
    if constexpr (IsNullable<T>::value) {
        if (isNull(v)) {
            out << "null";
            return;
        }
    }
    if constexpr (requires { out << v; }) {
        out << v;
    } else if constexpr (requires { out << *v; }) {
        out << *v;
    } else {
        out << "[object]";
    }
}
}  // namespace detail

template <class K, class V>
class HashMap {
public:
    // What a lookup gives: the value itself when it can be null, else an optional.
    using Lookup = std::conditional_t<detail::IsNullable<V>::value, V, std::optional<V>>;
    using Entry = std::pair<K, V>;

    // Read-only iteration over the entries in order.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        const_iterator() = default;
        reference operator*() const { return **_at; }
        pointer operator->() const { return &**_at; }
        const_iterator& operator++() {
            ++_at;
            skipGaps();
            return *this;
        }
        const_iterator operator++(int) {
            auto before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a._at == b._at; }

    private:
        friend class HashMap;
        using Slot = typename std::vector<std::optional<Entry>>::const_iterator;
        const_iterator(Slot at, Slot end) : _at(at), _end(end) { skipGaps(); }
        void skipGaps() {
            while (_at != _end && !*_at) ++_at;
        }
        Slot _at{};
        Slot _end{};
    };

    explicit HashMap(bool weakKeys = false) : _weakKeys(weakKeys) {}
    HashMap(const HashMap& other) : _weakKeys(other._weakKeys) {
        reserve(other._live);
        for (const auto& e : other) add(e.first, e.second);
    }
    HashMap& operator=(const HashMap& other) {
        if (this != &other) {
            HashMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    HashMap(HashMap&& other) noexcept
        : _weakKeys(other._weakKeys),
          _slots(std::move(other._slots)),
          _index(std::move(other._index)),
          _live(std::exchange(other._live, 0)),
          _used(std::exchange(other._used, 0)) {
        other._slots.clear();
        other._index.clear();
    }
    HashMap& operator=(HashMap&& other) noexcept {
        if (this != &other) {
            _weakKeys = other._weakKeys;
            _slots = std::move(other._slots);
            _index = std::move(other._index);
            _live = std::exchange(other._live, 0);
            _used = std::exchange(other._used, 0);
            other._slots.clear();
            other._index.clear();
        }
        return *this;
    }

    // Stores the value; returns the value stored before under the key, or null.
    Lookup add(const K& key, V value) {
        if (detail::isNull(key)) throw std::invalid_argument("cannot put a value with undefined or null key!");
        if ((_used + 1) * 2 > _index.size()) rebuildIndex(_live + 1);
        std::size_t cell = cellOf(key);
        std::size_t reuse = kNone;
        for (;; cell = (cell + 1) & (_index.size() - 1)) {
            const std::uint32_t at = _index[cell];
            if (at == kEmpty) break;
            if (at == kRemoved) {
                if (reuse == kNone) reuse = cell;
                continue;
            }
            Entry& entry = *_slots[at - 1];
            if (entry.first == key) {
                Lookup old(std::move(entry.second));
                entry.second = std::move(value);
                return old;
            }
        }
        if (reuse != kNone) {
            cell = reuse;
        } else {
            ++_used;
        }
        _slots.emplace_back(std::in_place, key, std::move(value));
        _index[cell] = static_cast<std::uint32_t>(_slots.size());
        ++_live;
        return Lookup{};
    }
    // Removes the key; returns its value, or null when it was absent.
    Lookup remove(const K& key) {
        const std::size_t cell = findCell(key);
        if (cell == kNone) return Lookup{};
        auto& slot = _slots[_index[cell] - 1];
        Lookup old(std::move(slot->second));
        slot.reset();
        _index[cell] = kRemoved;
        --_live;
        if (_live == 0) {
            clear();
        } else if (_slots.size() >= 32 && _slots.size() > 2 * _live) {
            compact();
        }
        return old;
    }
    [[nodiscard]] Lookup getValue(const K& key) const {
        const V* v = find(key);
        return v ? Lookup(*v) : Lookup{};
    }
    // The stored value in place, or nullptr.
    [[nodiscard]] const V* find(const K& key) const {
        const std::size_t cell = findCell(key);
        return cell == kNone ? nullptr : &_slots[_index[cell] - 1]->second;
    }
    [[nodiscard]] V* find(const K& key) {
        const std::size_t cell = findCell(key);
        return cell == kNone ? nullptr : &_slots[_index[cell] - 1]->second;
    }
    [[nodiscard]] bool containsKey(const K& key) const { return findCell(key) != kNone; }
    [[nodiscard]] std::vector<K> getKeys() const {
        std::vector<K> keys;
        keys.reserve(_live);
        for (const auto& e : *this) keys.push_back(e.first);
        return keys;
    }
    [[nodiscard]] std::vector<V> getValues() const {
        std::vector<V> values;
        values.reserve(_live);
        for (const auto& e : *this) values.push_back(e.second);
        return values;
    }
    // Makes room for that many keys in all, so that adding them does not rehash.
    void reserve(std::size_t count) {
        _slots.reserve(count);
        if ((count + (_used - _live)) * 2 > _index.size()) rebuildIndex(count);
    }
    [[nodiscard]] int length() const { return static_cast<int>(_live); }
    [[nodiscard]] bool isEmpty() const { return _live == 0; }
    [[nodiscard]] bool weakKeys() const { return _weakKeys; }
    void clear() {
        _slots.clear();
        _index.clear();
        _live = 0;
        _used = 0;
    }

    // The first key whose value equals the given one, or null.
    [[nodiscard]] std::optional<K> getKey(const V& value) const {
        for (const auto& e : *this)
            if (e.second == value) return e.first;
        return std::nullopt;
    }
    [[nodiscard]] bool containsValue(const V& value) const {
        for (const auto& e : *this)
            if (e.second == value) return true;
        return false;
    }

    template <class F>
    void eachKey(F&& visit) const {
        for (const auto& e : snapshot()) visit(e.first);
    }
    template <class F>
    void eachValue(F&& visit) const {
        for (const auto& e : snapshot()) visit(e.second);
    }
    template <class F>
    void each2(F&& visit) const {
        for (const auto& e : snapshot()) visit(e.first, e.second);
    }
    // True as soon as the test passes for an entry.
    template <class F>
    [[nodiscard]] bool some(F&& test) const {
        for (const auto& e : *this)
            if (test(e.first, e.second)) return true;
        return false;
    }
    // The values whose entries pass the test, in order.
    template <class F>
    [[nodiscard]] std::vector<V> filter(F&& test) const {
        std::vector<V> out;
        for (const auto& e : *this)
            if (test(e.first, e.second)) out.push_back(e.second);
        return out;
    }

    // A new map with the same entries (values shared, not deep-copied).
    [[nodiscard]] HashMap clone() const { return HashMap(*this); }

    [[nodiscard]] std::string toString() const {
        std::ostringstream out;
        out << "HashMap Content:\n";
        for (const auto& e : *this) {
            detail::writeText(out, e.first);
            out << " -> ";
            detail::writeText(out, e.second);
            out << "\n";
        }
        return out.str();
    }

    [[nodiscard]] const_iterator begin() const { return {_slots.cbegin(), _slots.cend()}; }
    [[nodiscard]] const_iterator end() const { return {_slots.cend(), _slots.cend()}; }

private:
    // Index cells: 0 is empty, kRemoved held an entry that is gone, any other
    // value is the entry's position + 1.
    static constexpr std::uint32_t kEmpty = 0;
    static constexpr std::uint32_t kRemoved = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The first cell to probe: the key's hash spread over the index (plain
    // hashes of numbers are the numbers themselves).
    [[nodiscard]] std::size_t cellOf(const K& key) const {
        const std::uint64_t h = static_cast<std::uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & (_index.size() - 1);
    }
    // The cell that holds the key, or kNone.
    [[nodiscard]] std::size_t findCell(const K& key) const {
        if (_live == 0) return kNone;
        for (std::size_t cell = cellOf(key);; cell = (cell + 1) & (_index.size() - 1)) {
            const std::uint32_t at = _index[cell];
            if (at == kEmpty) return kNone;
            if (at != kRemoved && _slots[at - 1]->first == key) return cell;
        }
    }
    // A new index for at least `count` entries, at most half full, without the
    // cells of removed entries.
    void rebuildIndex(std::size_t count) {
        std::size_t size = 16;
        while (size < 2 * std::max(count, _live) + 2) size *= 2;
        _index.assign(size, kEmpty);
        _used = 0;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (!_slots[i]) continue;
            std::size_t cell = cellOf(_slots[i]->first);
            while (_index[cell] != kEmpty) cell = (cell + 1) & (size - 1);
            _index[cell] = static_cast<std::uint32_t>(i + 1);
            ++_used;
        }
    }
    // Closes the gaps of removed entries, keeping the order.
    void compact() {
        std::vector<std::optional<Entry>> kept;
        kept.reserve(_live);
        for (auto& slot : _slots)
            if (slot) kept.push_back(std::move(slot));
        _slots = std::move(kept);
        rebuildIndex(_live);
    }

    // Visitors may change the map; they walk a copy of the entries.
    [[nodiscard]] std::vector<Entry> snapshot() const { return {begin(), end()}; }

    bool _weakKeys;
    std::vector<std::optional<Entry>> _slots;
    std::vector<std::uint32_t> _index;
    std::size_t _live = 0;  // entries held
    std::size_t _used = 0;  // index cells that are not empty
};

}  // namespace varnholt
