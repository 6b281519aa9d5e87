#pragma once
// Helpers over std::vector. "Identical" is operator== (identity for shared pointers).
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/utils/Random.h"

namespace varnholt {

class ArrayUtils {
public:
    ArrayUtils() = delete;

    // Removes the first element identical to the value, if any.
    template <class T, class U>
    static void removeValueFromArray(std::vector<T>& array, const U& value) {
        auto it = std::find(array.begin(), array.end(), value);
        if (it != array.end()) array.erase(it);
    }
    template <class T>
    static void clearArray(std::vector<T>& array) {
        array.clear();
    }
    template <class T>
    [[nodiscard]] static std::vector<T> copyArray(const std::vector<T>& array) {
        return array;
    }
    template <class T, class U>
    [[nodiscard]] static bool arrayContainsValue(const std::vector<T>& array, const U& value) {
        return std::find(array.begin(), array.end(), value) != array.end();
    }
    template <class T, class U>
    [[nodiscard]] static bool vectorContainsValue(const std::vector<T>& vector, const U& value) {
        return arrayContainsValue(vector, value);
    }
    // The first element whose `id` equals the id, or an empty value.
    template <class T, class Id>
    [[nodiscard]] static T getItemById(const std::vector<T>& array, const Id& id) {
        for (const auto& e : array)
            if (e && e->id == id) return e;
        return T{};
    }
    // Each distinct element once, in the order of first appearance.
    template <class T>
    [[nodiscard]] static std::vector<T> createUniqueCopy(const std::vector<T>& array) {
        std::vector<T> out;
        for (const auto& e : array)
            if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
        return out;
    }
    template <class T>
    [[nodiscard]] static bool arraysAreEqual(const std::vector<T>& a, const std::vector<T>& b) {
        return a == b;
    }
    // For i from 0 to n − 1: j = ceil((n − i − 1) × u), elements i and j swap.
    // (j counts from the start of the array, not from i: the order this gives is
    // the one the game's lists have always had.)
    static void randomArray(std::vector<int>& array) {
        const auto n = array.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto j = static_cast<std::size_t>(std::ceil(static_cast<double>(n - i - 1) * Random::uniform()));
            std::swap(array[i], array[j]);
        }
    }
};

}  // namespace varnholt
