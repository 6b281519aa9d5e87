#pragma once
// Random numbers for battles and menus. Two independent streams (RandomStream),
// each unseeded by default (every run differs): the menu stream behind the
// static draws below, and the battle stream (battle()), which a battle seeds.
// Upper bounds are excluded: range(0, n) is an index into n elements and
// range(0, 100) < p a chance of p percent.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/utils/RandomStream.h"

namespace varnholt {

class Random {
public:
    Random() = delete;  // static only

    // The battle stream: every draw of battle model code (spawning, targets,
    // rolls), in the order the rules make them. A battle seeds it (tests,
    // replays); the menus never draw from it.
    [[nodiscard]] static RandomStream& battle();
    // The menu and presentation stream behind the functions below: menus, tips,
    // cache bytes and purely visual battle draws (water, start frames).
    [[nodiscard]] static RandomStream& menu();

    // Seeds the menu stream (tests); unseed() returns to a nondeterministic seed.
    static void seed(std::uint64_t value) { menu().seed(value); }
    static void unseed() { menu().unseed(); }
    // One fresh uniform draw in [0, 1).
    [[nodiscard]] static double uniform() { return menu().uniform(); }

    [[nodiscard]] static bool boolean() { return menu().boolean(); }
    [[nodiscard]] static int wave() { return menu().wave(); }
    // A real in [0, n).
    [[nodiscard]] static double number(double n) { return menu().number(n); }
    // floor(u × n): for a positive whole n one of 0 … n − 1.
    [[nodiscard]] static int integer(double n) { return menu().integer(n); }
    // min + u × (max − min), floored when `floorResult`.
    [[nodiscard]] static double range(double min, double max, bool floorResult = true) {
        return menu().range(min, max, floorResult);
    }
    // One whole number drawn from the half-open ranges [a1, b1), [a2, b2) …, each
    // number equally likely (overlaps count twice); a real when !floorResult.
    // Throws on an odd or empty list of bounds.
    [[nodiscard]] static double ranges(const std::vector<double>& bounds, bool floorResult = true) {
        return menu().ranges(bounds, floorResult);
    }
    [[nodiscard]] static double ranges(std::initializer_list<double> bounds, bool floorResult = true) {
        return menu().ranges(bounds, floorResult);
    }

    template <class T>
    [[nodiscard]] static const T& randomValueInArr(const std::vector<T>& arr) {
        return menu().randomValueInArr(arr);
    }
    // Shuffles in place: for each i in turn, i is swapped with an index drawn
    // from the whole array (not only the part not yet visited).
    template <class T>
    static void randomArray(std::vector<T>& arr) {
        menu().randomArray(arr);
    }

    // One character whose code comes from the spec's ranges ("0-9,A-Z,a-z", UTF-8).
    [[nodiscard]] static std::string string(std::string_view spec = "0-9,A-Z,a-z");
    [[nodiscard]] static std::string bit(int count, std::string_view spec = "0-9,A-Z,a-z");
    // 0xRRGGBB with each channel drawn from its numeric ranges ("0-255").
    [[nodiscard]] static std::uint32_t color(std::string_view red = "0-255", std::string_view green = "0-255",
                                             std::string_view blue = "0-255");

private:
    static double drawFromSpec(std::string_view spec, bool characters);
};

}  // namespace varnholt
