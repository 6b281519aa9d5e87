/*
 * Checks the small array, byte and text helpers and the error classes, largely through tables of
 * inputs with their expected results. The cases dwell on the edges: empty input, missing elements,
 * null entries, positions out of range and damaged UTF-8. The helpers work on what they are
 * handed, except the array shuffle, which draws from the shared Random generator and is therefore
 * seeded, replayed by hand and unseeded again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/error/AbstractClassCreateError.h"
#include "toolkit/error/AbstractFunctionInvokeError.h"
#include "toolkit/error/SingletonError.h"
#include "toolkit/utils/ArrayUtils.h"
#include "toolkit/utils/ByteArrayUtils.h"
#include "toolkit/utils/GcUtils.h"
#include "toolkit/utils/Random.h"
#include "toolkit/utils/StringUtils.h"

using namespace varnholt;

namespace {
struct Row {
    int id;
};
struct Base {
    // The virtual destructor makes the type polymorphic, which lets code that holds a Base
    // reference learn the object's real type at run time.
    virtual ~Base() = default;
};
struct Derived : Base {};
}  // namespace

TEST(ArrayUtils, RemovesOnlyTheFirstOfEqualElements) {
    std::vector<int> a{1, 2, 3, 2};
    ArrayUtils::removeValueFromArray(a, 2);
    EXPECT_EQ(a, (std::vector<int>{1, 3, 2}));
    // Removing a value that is not there leaves the array as it was.
    ArrayUtils::removeValueFromArray(a, 9);
    EXPECT_EQ(a.size(), 3u);
}

TEST(ArrayUtils, LookupsCopiesAndComparisons) {
    auto r1 = std::make_shared<Row>(Row{1});
    auto r2 = std::make_shared<Row>(Row{2});
    auto twin = std::make_shared<Row>(Row{2});
    // The list holds r1 twice, a null, and a twin with the same id as r2 but another address, so
    // it tells apart matching by id, by identity and by position.
    std::vector<std::shared_ptr<Row>> rows{r1, r2, r1, nullptr, twin};
    // The first match wins, so this is r2 and not the twin. The search for id 5 finds no match and
    // must get past the null entry to say so.
    EXPECT_EQ(ArrayUtils::getItemById(rows, 2), r2);
    EXPECT_EQ(ArrayUtils::getItemById(rows, 5), nullptr);
    EXPECT_TRUE(ArrayUtils::arrayContainsValue(rows, twin));
    EXPECT_FALSE(ArrayUtils::arrayContainsValue(std::vector<std::shared_ptr<Row>>{r1}, r2));
    // Duplicates are judged by pointer: the second r1 goes, while the twin stays although its id
    // equals that of r2. Null counts as a value and is kept.
    EXPECT_EQ(ArrayUtils::createUniqueCopy(rows), (std::vector<std::shared_ptr<Row>>{r1, r2, nullptr, twin}));
    auto copy = ArrayUtils::copyArray(rows);
    EXPECT_TRUE(ArrayUtils::arraysAreEqual(copy, rows));
    copy.pop_back();
    EXPECT_FALSE(ArrayUtils::arraysAreEqual(copy, rows));
    ArrayUtils::clearArray(copy);
    EXPECT_TRUE(copy.empty());
}

TEST(ArrayUtils, IntegerShuffleSwapsWithIndicesCountedFromTheStart) {
    std::vector<int> arr{10, 11, 12, 13, 14};
    Random::seed(11);
    ArrayUtils::randomArray(arr);
    Random::seed(11);
    std::vector<int> expected{10, 11, 12, 13, 14};
    const std::size_t n = expected.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The index counts from the start of the array, not from i. With n = 5, i = 1 and a draw
        // of 0.5 it is ceil(3 * 0.5) = 2; at i = 4 the factor is 0, so the last element swaps with
        // the first whatever is drawn. That draw is still made.
        auto j = static_cast<std::size_t>(std::ceil(static_cast<double>(n - i - 1) * Random::uniform()));
        std::swap(expected[i], expected[j]);
    }
    Random::unseed();
    EXPECT_EQ(arr, expected);
}

TEST(ByteArrayUtils, HexSliceConcatAndRotation) {
    EXPECT_EQ(ByteArrayUtils::toHex({0x0A, 0xFF}), "0A FF");
    EXPECT_EQ(ByteArrayUtils::toHex({1, 2, 3, 4, 5, 6, 7, 0xE8}, ":"), "01:02:03:04:05:06:07:E8");
    EXPECT_EQ(ByteArrayUtils::toHex({}), "");

    struct Case {
        const char* name;
        long start;
        long end;
        ByteArray expected;
    };
    const ByteArray b{1, 2, 3, 4, 5};
    // The end is inclusive and negative positions have the length added: -2 becomes 3 and -1
    // becomes 4, giving {4, 5}. A start of -99 is still negative after that, at -94, and is raised
    // to 0.
    const Case cases[] = {
        {"whole by default", 0, -1, {1, 2, 3, 4, 5}},
        {"end inclusive", 1, 2, {2, 3}},
        {"negative positions count from the end", -2, -1, {4, 5}},
        {"end past the array is clamped", 3, 99, {4, 5}},
        {"start after end is empty", 4, 1, {}},
        {"start far before is clamped", -99, 0, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ByteArrayUtils::slice(b, c.start, c.end), c.expected);
    }

    ByteArray out{9};
    ByteArray a1{1, 2};
    ByteArray a2{3};
    // The target is also the last input. By its turn it holds 9, 1, 2, 3, and exactly those four
    // are appended, so the loop must not chase the end it is moving.
    ByteArrayUtils::concat(out, {&a1, &a2, &out});
    EXPECT_EQ(out, (ByteArray{9, 1, 2, 3, 9, 1, 2, 3}));
    EXPECT_TRUE(ByteArrayUtils::equals(a1, ByteArray{1, 2}));
    EXPECT_FALSE(ByteArrayUtils::equals(a1, a2));

    // The top bit wraps round: 0x80000001 shifted left gives 2, and the lost bit returns as 1,
    // making 3.
    EXPECT_EQ(ByteArrayUtils::rol(0x80000001u, 1), 0x00000003u);
    EXPECT_EQ(ByteArrayUtils::ror(0x00000003u, 1), 0x80000001u);
    // Zero is a case of its own because the matching shift the other way would be by 32, which C++
    // leaves undefined for a 32-bit value.
    EXPECT_EQ(ByteArrayUtils::rol(0x12345678u, 0), 0x12345678u);
    // The lowest byte is written first unless the flag is set, and the digits are lower case,
    // unlike those of toHex. Small values are padded to eight digits.
    EXPECT_EQ(ByteArrayUtils::inttoHex(0x12345678u), "78563412");
    EXPECT_EQ(ByteArrayUtils::inttoHex(0x12345678u, true), "12345678");
    EXPECT_EQ(ByteArrayUtils::inttoHex(0xABu), "ab000000");
}

TEST(Errors, MessagesAndChecks) {
    EXPECT_STREQ(SingletonError().what(), "Singleton error, can't be instaned");
    EXPECT_EQ(SingletonError().code(), 0);
    Base base;
    Derived derived;
    // The check refuses an object whose real type is exactly the named class; a derived object
    // passes.
    EXPECT_NO_THROW(AbstractClassCreateError::check<Base>(derived));
    try {
        AbstractClassCreateError::check<Base>(base);
        FAIL();
    } catch (const AbstractClassCreateError& e) {
        // The message spells the class with its enclosing namespace, so moving or renaming Base or
        // Derived changes the expected texts.
        EXPECT_EQ(std::string(e.what()), "Can't create instance of abstract class (anonymous namespace)::Base");
    }
    EXPECT_EQ(std::string(AbstractFunctionInvokeError::of(derived, 3).what()),
              "(anonymous namespace)::DerivedAbstract function: Must be overriden!");
    EXPECT_EQ(AbstractFunctionInvokeError::of(derived, 3).code(), 3);
    GcUtils::gc();
}

TEST(StringUtils, SplitKeepsEmptyPieces) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // The number of pieces is one more than the number of separators, so empty text gives one
    // empty piece and a lone separator gives two.
    const Case cases[] = {
        {"", {""}}, {"a", {"a"}}, {"a$b", {"a", "b"}}, {"a$$b", {"a", "", "b"}}, {"$", {"", ""}}, {"主公$曹操", {"主公", "曹操"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::split(c.text, '$'), c.pieces);
    }
}

// The nickname and the password fields count their length in UTF-16 units; both
// count through this one function, so a damaged text counts the same in both.
TEST(StringUtils, Utf16LengthCountsSupplementaryCharactersTwiceAndABadByteOnce) {
    struct Case {
        std::string text;
        std::size_t units;
    };
    // Each byte that belongs to no complete sequence counts as one unit: "a" with two bytes of a
    // cut-off character gives 1 + 1 + 1 = 3. The literal "\xFF" "ab" is split because a hex escape
    // would otherwise take in the letters a and b as digits.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"一二三四五六", 6},
        {"a\xF0\xA0\x80\x80中", 4},    // 𠀀 is a surrogate pair
        {"\xF0\xA0\x80\x80", 2},
        {"\x80\x80", 2},                 // stray continuation bytes
        {"\xF8\x80\x80\x80", 4},       // no valid sequence starts with 0xF8
        {"\xFF" "ab", 3},
        {"a\xE4\xB8", 3},                // a three-byte sequence cut off by the end
        {"\xF0\xA0\x80", 3},
    };
    for (const auto& c : cases) {
        // Printed through gtest, stray bytes show as escapes and leave the failure message
        // readable.
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(StringUtils::utf16Length(c.text), c.units);
    }
}

TEST(StringUtils, ReplaceAllDoesNotRescanItsReplacements) {
    struct Case {
        const char *text, *from, *to, *expected;
    };
    // Two rows have a replacement that contains the text sought, where rescanning would never end:
    // "aaa" must grow to six letters and stop. An empty search text matches nothing, so "abc"
    // comes back unchanged.
    const Case cases[] = {
        {"$name见$name", "$name", "主公", "主公见主公"},
        {"a\nb", "\n", "\n\n    ", "a\n\n    b"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::replaceAll(c.text, c.from, c.to), c.expected);
    }
}
