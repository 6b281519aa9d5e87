/*
 * Formats, joins, cuts and rotates bytes, and keeps no state. The slice that returns a new array
 * runs the appending one on an empty output, so the position rules live in one place.
 */
#include "toolkit/utils/ByteArrayUtils.h"

#include <algorithm>

namespace varnholt {

namespace {
constexpr char kUpper[] = "0123456789ABCDEF";
constexpr char kLower[] = "0123456789abcdef";
}  // namespace

bool ByteArrayUtils::equals(const ByteArray& a, const ByteArray& b) { return &a == &b || a == b; }

std::string ByteArrayUtils::toHex(const ByteArray& bytes, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) out += separator;
        out += kUpper[bytes[i] >> 4];
        out += kUpper[bytes[i] & 0xF];
    }
    return out;
}

ByteArray& ByteArrayUtils::concat(ByteArray& output, std::initializer_list<const ByteArray*> arrays) {
    for (const ByteArray* a : arrays)
        if (a) {
            // A vector must not insert a range of its own elements, as growing may move them;
            // hence the copy before the insert.
            ByteArray copy = *a;  // the output may be one of the inputs
            output.insert(output.end(), copy.begin(), copy.end());
        }
    return output;
}

ByteArray ByteArrayUtils::slice(const ByteArray& bytes, long start, long end) {
    ByteArray out;
    slice(bytes, out, start, end);
    return out;
}

ByteArray& ByteArrayUtils::slice(const ByteArray& bytes, ByteArray& output, long start, long end) {
    const long n = static_cast<long>(bytes.size());
    // With 5 bytes, start -2 becomes 3 and end -1 becomes 4: the last two bytes. A start of -9
    // becomes -4 and is then raised to 0.
    if (start < 0) start += n;
    if (end < 0) end += n;
    start = std::max(start, 0L);
    end = std::min(end, n - 1);
    // An empty or crossed range (start 4, end 2) appends nothing; what the output already held
    // stays.
    if (n == 0 || start > end) return output;
    ByteArray part(bytes.begin() + start, bytes.begin() + end + 1);
    output.insert(output.end(), part.begin(), part.end());
    return output;
}

std::uint32_t ByteArrayUtils::rol(std::uint32_t x, int n) {
    // Shifting 32 bits by 32 is undefined, so a masked count of 0 returns x itself. The mask also
    // turns -1 into 31, a rotation by one the other way.
    n &= 31;
    return n == 0 ? x : (x << n) | (x >> (32 - n));
}

std::uint32_t ByteArrayUtils::ror(std::uint32_t x, int n) {
    n &= 31;
    return n == 0 ? x : (x >> n) | (x << (32 - n));
}

std::string ByteArrayUtils::inttoHex(std::uint32_t x, bool bigEndian) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        // 0x12345678 gives "78563412" by default and "12345678" with bigEndian.
        int shift = bigEndian ? (3 - i) * 8 : i * 8;
        auto b = static_cast<unsigned>((x >> shift) & 0xFF);
        out += kLower[b >> 4];
        out += kLower[b & 0xF];
    }
    return out;
}

}  // namespace varnholt
