#pragma once
// One stream of random numbers: a uniform generator in [0, 1) and the draws the
// game makes from it. Upper bounds are excluded: range(0, n) is an index into n
// elements and range(0, 100) < p a chance of p percent.
//
// The game keeps two streams (see Random): the menu and presentation stream,
// and the battle stream, which a battle seeds so that one seed replays the same
// battle whatever the menus drew meanwhile.
#include <cstdint>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace varnholt {

class RandomStream {
public:
    // Starts unseeded (every run differs).
    RandomStream();
    RandomStream(const RandomStream&) = delete;
    RandomStream& operator=(const RandomStream&) = delete;

    void seed(std::uint64_t value);
    // Back to a nondeterministic seed.
    void unseed();
    // One fresh uniform draw in [0, 1).
    [[nodiscard]] double uniform();

    [[nodiscard]] bool boolean() { return uniform() < 0.5; }
    [[nodiscard]] int wave() { return boolean() ? 1 : -1; }
    // A real in [0, n).
    [[nodiscard]] double number(double n) { return uniform() * n; }
    // floor(u × n): for a positive whole n one of 0 … n − 1.
    [[nodiscard]] int integer(double n);
    // min + u × (max − min), floored when `floorResult`.
    [[nodiscard]] double range(double min, double max, bool floorResult = true);
    // One whole number drawn from the half-open ranges [a1, b1), [a2, b2) …, each
    // number equally likely (overlaps count twice); a real when !floorResult.
    // Throws on an odd or empty list of bounds.
    [[nodiscard]] double ranges(const std::vector<double>& bounds, bool floorResult = true);
    [[nodiscard]] double ranges(std::initializer_list<double> bounds, bool floorResult = true) {
        return ranges(std::vector<double>(bounds), floorResult);
    }

    // Throws on an empty list, and draws nothing then: battle callers test first.
    template <class T>
    [[nodiscard]] const T& randomValueInArr(const std::vector<T>& arr) {
        if (arr.empty()) throw std::out_of_range("randomValueInArr: empty array");
        return arr[static_cast<std::size_t>(integer(static_cast<double>(arr.size())))];
    }
    // Shuffles in place: for each i in turn, i is swapped with an index drawn
    // from the whole array (not only the part not yet visited).
    template <class T>
    void randomArray(std::vector<T>& arr) {
        const auto n = arr.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto j = static_cast<std::size_t>(integer(static_cast<double>(n)));
            std::swap(arr[i], arr[j]);
        }
    }

private:
    std::mt19937_64 _engine;
};

}  // namespace varnholt
