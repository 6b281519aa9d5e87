/*
 * Draws numbers from one 64-bit Mersenne Twister. The other draws all go through uniform(), so a
 * seed repeats the same results only while the calls come in the same order.
 */
#include "toolkit/utils/RandomStream.h"

#include <cmath>

namespace varnholt {

namespace {
constexpr const char* kRangesError = "参数错误！无法获取指定范围！";
}

RandomStream::RandomStream() : _engine(std::random_device{}()) {}

void RandomStream::seed(std::uint64_t value) { _engine.seed(value); }
void RandomStream::unseed() { _engine.seed(std::random_device{}()); }

// Some standard libraries can round generate_canonical up to 1.0; the factor, just below 1, keeps
// the result under it.
double RandomStream::uniform() { return std::generate_canonical<double, 53>(_engine) * (1.0 - 1e-16); }

int RandomStream::integer(double n) { return static_cast<int>(std::floor(uniform() * n)); }

double RandomStream::range(double min, double max, bool floorResult) {
    double v = min + uniform() * (max - min);
    return floorResult ? std::floor(v) : v;
}

double RandomStream::ranges(const std::vector<double>& bounds, bool floorResult) {
    if (bounds.empty() || bounds.size() % 2 != 0) throw std::invalid_argument(kRangesError);
    std::vector<double> numbers;
    for (std::size_t i = 0; i < bounds.size(); i += 2) {
        double a = std::trunc(bounds[i]);
        double b = std::trunc(bounds[i + 1]);
        if (a > b) std::swap(a, b);
        // The bounds 1, 3, 5, 6 list 1, 2 and 5. The list is as long as the ranges are wide, so
        // huge ranges cost memory.
        for (double x = a; x < b; ++x) numbers.push_back(x);
    }
    // Every range empty: nothing to draw from; the lower bound of the first pair.
    if (numbers.empty()) return std::trunc(bounds[0]);
    double v = numbers[static_cast<std::size_t>(integer(static_cast<double>(numbers.size())))];
    // A real result takes a second draw for its fraction, which moves the stream one draw further.
    return floorResult ? v : v + uniform();
}

}  // namespace varnholt
