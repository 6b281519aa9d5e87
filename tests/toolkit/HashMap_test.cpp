/*
 * Checks HashMap as a map that remembers insertion order, first with small hand-made cases and
 * then with a long random run beside a plain vector that follows the same rules. Adds and removals
 * report the value they displaced, and the tests lean on that as much as on lookups. Order is read
 * back through keys, values, visitors, text and iterators, which must agree with each other.
 * Cloning, copying, moving and changing the map during a visit are covered as well.
 */
#include "toolkit/ds/HashMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using varnholt::HashMap;

TEST(HashMap, AddReturnsThePreviousValueAndCountsDistinctKeys) {
    HashMap<std::string, int> m;
    EXPECT_FALSE(m.add("a", 1).has_value());
    EXPECT_FALSE(m.add("b", 2).has_value());
    // Replacing hands back the old value 1 and leaves the count at 2, since no new key came in.
    EXPECT_EQ(m.add("a", 3), 1);
    EXPECT_EQ(m.length(), 2);
    EXPECT_EQ(m.getValue("a"), 3);
    EXPECT_FALSE(m.getValue("zz").has_value());
    EXPECT_FALSE(m.remove("zz").has_value());
    EXPECT_EQ(m.length(), 2);
    // The value returned is the current one, 3, not the 1 first stored under the key.
    EXPECT_EQ(m.remove("a"), 3);
    EXPECT_EQ(m.length(), 1);
    EXPECT_FALSE(m.containsKey("a"));
}

TEST(HashMap, KeepsInsertionOrderForKeysValuesAndVisits) {
    HashMap<int, std::string> m;
    for (int k : {30, 10, 20}) m.add(k, "v" + std::to_string(k));
    m.add(10, "again");  // replacing keeps the place
    m.remove(30);
    m.add(30, "back");   // a removed key comes back at the end
    EXPECT_EQ(m.getKeys(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(m.getValues(), (std::vector<std::string>{"again", "v20", "back"}));
    std::string visited;
    m.each2([&](int k, const std::string& v) { visited += std::to_string(k) + "=" + v + ";"; });
    EXPECT_EQ(visited, "10=again;20=v20;30=back;");
    // Every entry ends with a line break, the last one too.
    EXPECT_EQ(m.toString(), "HashMap Content:\n10 -> again\n20 -> v20\n30 -> back\n");
    EXPECT_EQ(m.getKey("v20"), 20);
    EXPECT_TRUE(m.some([](int k, const std::string&) { return k == 20; }));
    // filter returns the values of the matching entries, not their keys, still in map order; key
    // 10 fails the strict comparison, so "again" is left out.
    EXPECT_EQ(m.filter([](int k, const std::string&) { return k > 10; }), (std::vector<std::string>{"v20", "back"}));
}

TEST(HashMap, NullKeysAreRefusedAndNullValuesCount) {
    HashMap<std::shared_ptr<int>, std::shared_ptr<int>> m;
    try {
        m.add(nullptr, std::make_shared<int>(1));
        // FAIL returns from the test without throwing, so the catch below cannot swallow it.
        FAIL() << "a null key was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "cannot put a value with undefined or null key!");
    }
    auto key = std::make_shared<int>(5);
    auto sameValue = std::make_shared<int>(5);
    m.add(key, nullptr);
    EXPECT_TRUE(m.containsKey(key));
    // For pointer values the result is the pointer itself and not an optional, so null here does
    // not prove that the entry exists; containsKey and length do.
    EXPECT_EQ(m.getValue(key), nullptr);
    EXPECT_FALSE(m.containsKey(sameValue));  // objects compare by identity
    EXPECT_EQ(m.length(), 1);
}

TEST(HashMap, CloneSharesValuesAndClearEmpties) {
    HashMap<std::string, std::shared_ptr<int>> m(true);
    auto v = std::make_shared<int>(7);
    m.add("x", v);
    auto c = m.clone();
    EXPECT_TRUE(c.weakKeys());
    EXPECT_EQ(c.getValue("x").get(), v.get());
    // The clone has its own entries, so clearing the source leaves it with one. Only the
    // pointed-to value is shared, and the weakKeys flag outlives the clear.
    m.clear();
    EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(c.length(), 1);
    EXPECT_TRUE(m.weakKeys());
}

TEST(HashMap, VisitorsMayChangeTheMap) {
    HashMap<int, int> m;
    for (int i = 0; i < 5; ++i) m.add(i, i);
    // Each visit removes the very entry being visited. The map ends empty only if all five keys
    // are still reached while entries vanish under the walk.
    m.eachKey([&](int k) { m.remove(k); });
    EXPECT_TRUE(m.isEmpty());
}

// A long random run of adds, replacements and removals against a model of the
// rules (a list in insertion order): the order, the lookups and the count must
// agree throughout, across index growth, reused cells of removed keys and the
// closing of gaps. Keys include multiples of large powers of two, which a plain
// hash of numbers would pile into one cell.
TEST(HashMap, AgreesWithAnOrderedModelThroughGrowthRemovalsAndCompaction) {
    HashMap<int, int> m;
    std::vector<std::pair<int, int>> model;
    // The fixed seed makes a failing step come back at the same number in every run.
    std::mt19937 rng(11);
    auto modelFind = [&](int k) {
        return std::find_if(model.begin(), model.end(), [k](const auto& e) { return e.first == k; });
    };
    for (int step = 0; step < 20000; ++step) {
        int key = static_cast<int>(rng() % 400);
        // Multiples of 7 are spread out by 65536: 7 becomes 458752, and the largest, 399, becomes
        // 26148864, which still fits an int. No two of the 400 keys fall together, as the unscaled
        // ones stay below 400.
        if (key % 7 == 0) key *= 1 << 16;
        int op = static_cast<int>(rng() % 10);
        // Six in ten steps add and four remove, so the map fills while keys keep leaving and
        // returning.
        if (op < 6) {
            auto it = modelFind(key);
            // The old value must be taken before the model changes, because it is what add has to
            // return.
            std::optional<int> before = it == model.end() ? std::nullopt : std::optional<int>(it->second);
            if (it == model.end()) model.emplace_back(key, step);
            else it->second = step;
            ASSERT_EQ(m.add(key, step), before) << "step " << step;
        } else {
            auto it = modelFind(key);
            std::optional<int> before = it == model.end() ? std::nullopt : std::optional<int>(it->second);
            if (it != model.end()) model.erase(it);
            ASSERT_EQ(m.remove(key), before) << "step " << step;
        }
        ASSERT_EQ(m.length(), static_cast<int>(model.size()));
        // Comparing the whole order at every step would be slow, so it is done at step 0 and then
        // every 997 steps, 21 times in all; the count and the returned value are checked at each
        // step.
        if (step % 997 == 0) {
            std::vector<std::pair<int, int>> seen(m.begin(), m.end());
            ASSERT_EQ(seen, model) << "order after step " << step;
            for (const auto& [k, v] : model) ASSERT_EQ(m.getValue(k), v);
        }
    }
    // Emptied by removals, it works as new.
    for (const auto& [k, v] : std::vector<std::pair<int, int>>(model)) m.remove(k);
    EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(m.begin(), m.end());
    m.add(5, 1);
    EXPECT_EQ(m.getKeys(), std::vector<int>{5});
}

TEST(HashMap, CopiesAndMovesKeepEntriesAndOrder) {
    HashMap<std::string, int> m;
    for (int i = 0; i < 100; ++i) m.add("k" + std::to_string(i), i);
    // Taking out every other key first means that the copies are made from a map with removals
    // behind it; k1, k3 and so on up to k99 remain, 50 in all.
    for (int i = 0; i < 100; i += 2) m.remove("k" + std::to_string(i));
    HashMap<std::string, int> copy(m);
    HashMap<std::string, int> assigned;
    assigned.add("old", 1);
    // Assignment replaces the target's entries and does not merge into them, so "old" must be
    // gone.
    assigned = m;
    EXPECT_EQ(copy.getKeys(), m.getKeys());
    EXPECT_EQ(assigned.getKeys(), m.getKeys());
    EXPECT_FALSE(assigned.containsKey("old"));
    HashMap<std::string, int> moved(std::move(copy));
    EXPECT_EQ(moved.length(), 50);
    EXPECT_EQ(moved.getValue("k99"), 99);
    EXPECT_TRUE(copy.isEmpty());  // NOLINT(bugprone-use-after-move): a moved-from map is empty and usable
    copy.add("again", 1);
    EXPECT_EQ(copy.getValue("again"), 1);
    EXPECT_FALSE(copy.containsKey("k99"));
}
