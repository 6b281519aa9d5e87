#pragma once
// The keyed map of the registries and caches. Iteration follows insertion
// order, which is also the order in which the data registry lists its tables
// and picks a table's fall-back row, so it must stay stable across runs.
//
// Keys compare by value (texts, numbers) or by identity (shared pointers).
// A null pointer key is refused. Lookups of an absent key give "null": an empty
// pointer when the value type is nullable, otherwise an empty optional.
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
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

    explicit HashMap(bool weakKeys = false) : _weakKeys(weakKeys) {}
    HashMap(const HashMap& other) : _weakKeys(other._weakKeys) {
        for (const auto& e : other._entries) add(e.first, e.second);
    }
    HashMap& operator=(const HashMap& other) {
        if (this != &other) {
            clear();
            _weakKeys = other._weakKeys;
            for (const auto& e : other._entries) add(e.first, e.second);
        }
        return *this;
    }
    HashMap(HashMap&&) noexcept = default;
    HashMap& operator=(HashMap&&) noexcept = default;

    // Stores the value; returns the value stored before under the key, or null.
    Lookup add(const K& key, V value) {
        if (detail::isNull(key)) throw std::invalid_argument("cannot put a value with undefined or null key!");
        auto it = _index.find(key);
        if (it != _index.end()) {
            Lookup old(std::move(it->second->second));
            it->second->second = std::move(value);
            return old;
        }
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
        return Lookup{};
    }

    // Removes the key; returns its value, or null when it was absent.
    Lookup remove(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return Lookup{};
        Lookup old(std::move(it->second->second));
        _entries.erase(it->second);
        _index.erase(it);
        return old;
    }

    [[nodiscard]] Lookup getValue(const K& key) const {
        auto it = _index.find(key);
        if (it == _index.end()) return Lookup{};
        return Lookup(it->second->second);
    }
    // The stored value in place, or nullptr.
    [[nodiscard]] const V* find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second->second;
    }
    [[nodiscard]] V* find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second->second;
    }

    [[nodiscard]] bool containsKey(const K& key) const { return _index.count(key) != 0; }

    [[nodiscard]] std::vector<K> getKeys() const {
        std::vector<K> keys;
        keys.reserve(_entries.size());
        for (const auto& e : _entries) keys.push_back(e.first);
        return keys;
    }
    [[nodiscard]] std::vector<V> getValues() const {
        std::vector<V> values;
        values.reserve(_entries.size());
        for (const auto& e : _entries) values.push_back(e.second);
        return values;
    }

    // Makes room for that many keys in all, so that adding them does not rehash.
    void reserve(std::size_t count) { _index.reserve(count); }

    [[nodiscard]] int length() const { return static_cast<int>(_entries.size()); }
    [[nodiscard]] bool isEmpty() const { return _entries.empty(); }
    [[nodiscard]] bool weakKeys() const { return _weakKeys; }

    void clear() {
        _index.clear();
        _entries.clear();
    }

    // The first key whose value equals the given one, or null.
    [[nodiscard]] std::optional<K> getKey(const V& value) const {
        for (const auto& e : _entries)
            if (e.second == value) return e.first;
        return std::nullopt;
    }
    [[nodiscard]] bool containsValue(const V& value) const {
        for (const auto& e : _entries)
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
        for (const auto& e : _entries)
            if (test(e.first, e.second)) return true;
        return false;
    }
    // The values whose entries pass the test, in order.
    template <class F>
    [[nodiscard]] std::vector<V> filter(F&& test) const {
        std::vector<V> out;
        for (const auto& e : _entries)
            if (test(e.first, e.second)) out.push_back(e.second);
        return out;
    }

    // A new map with the same entries (values shared, not deep-copied).
    [[nodiscard]] HashMap clone() const { return HashMap(*this); }

    [[nodiscard]] std::string toString() const {
        std::ostringstream out;
        out << "HashMap Content:\n";
        for (const auto& e : _entries) {
            detail::writeText(out, e.first);
            out << " -> ";
            detail::writeText(out, e.second);
            out << "\n";
        }
        return out.str();
    }

    // Read-only iteration in order.
    [[nodiscard]] auto begin() const { return _entries.cbegin(); }
    [[nodiscard]] auto end() const { return _entries.cend(); }

private:
    // Visitors may change the map; they walk a copy of the entries.
    [[nodiscard]] std::vector<Entry> snapshot() const { return {_entries.begin(), _entries.end()}; }

    bool _weakKeys;
    std::list<Entry> _entries;
    std::unordered_map<K, typename std::list<Entry>::iterator> _index;
};

}  // namespace varnholt
