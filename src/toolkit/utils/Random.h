#pragma once
// Random numbers for battles and menus, all drawn from one uniform generator in
// [0, 1). Unseeded by default (every run differs); tests seed it. Upper bounds
// are excluded: range(0, n) is an index into n elements and range(0, 100) < p
// a chance of p percent.
#include <cstdint>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnholt {

class Random {
public:
    Random() = delete;  // static only

    // Seeds the generator (tests); unseed() returns to a nondeterministic seed.
    static void seed(std::uint64_t value);
    static void unseed();
    // One fresh uniform draw in [0, 1).
    [[nodiscard]] static double uniform();

    [[nodiscard]] static bool boolean() { return uniform() < 0.5; }
    [[nodiscard]] static int wave() { return boolean() ? 1 : -1; }
    // A real in [0, n).
    [[nodiscard]] static double number(double n) { return uniform() * n; }
    // floor(u × n): for a positive whole n one of 0 … n − 1.
    [[nodiscard]] static int integer(double n);
    // min + u × (max − min), floored when `floorResult`.
    [[nodiscard]] static double range(double min, double max, bool floorResult = true);
    // One whole number drawn from the half-open ranges [a1, b1), [a2, b2) …, each
    // number equally likely (overlaps count twice); a real when !floorResult.
    // Throws on an odd or empty list of bounds.
    [[nodiscard]] static double ranges(const std::vector<double>& bounds, bool floorResult = true);
    [[nodiscard]] static double ranges(std::initializer_list<double> bounds, bool floorResult = true) {
        return ranges(std::vector<double>(bounds), floorResult);
    }

    template <class T>
    [[nodiscard]] static const T& randomValueInArr(const std::vector<T>& arr) {
        if (arr.empty()) throw std::out_of_range("randomValueInArr: empty array");
        return arr[static_cast<std::size_t>(integer(static_cast<double>(arr.size())))];
    }
    // Shuffles in place: for each i in turn, i is swapped with an index drawn
    // from the whole array (not only the part not yet visited).
    template <class T>
    static void randomArray(std::vector<T>& arr) {
        const auto n = arr.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto j = static_cast<std::size_t>(integer(static_cast<double>(n)));
            std::swap(arr[i], arr[j]);
        }
    }

    // One character whose code comes from the spec's ranges ("0-9,A-Z,a-z", UTF-8).
    [[nodiscard]] static std::string string(std::string_view spec = "0-9,A-Z,a-z");
    [[nodiscard]] static std::string bit(int count, std::string_view spec = "0-9,A-Z,a-z");
    // 0xRRGGBB with each channel drawn from its numeric ranges ("0-255").
    [[nodiscard]] static std::uint32_t color(std::string_view red = "0-255", std::string_view green = "0-255",
                                             std::string_view blue = "0-255");

private:
    static std::mt19937_64& engine();
    static double drawFromSpec(std::string_view spec, bool characters);
};

}  // namespace varnholt
