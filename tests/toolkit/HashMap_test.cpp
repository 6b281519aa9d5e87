#include "toolkit/ds/HashMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using varnholt::HashMap;

TEST(HashMap, AddReturnsThePreviousValueAndCountsDistinctKeys) {
    HashMap<std::string, int> m;
    EXPECT_FALSE(m.add("a", 1).has_value());
    EXPECT_FALSE(m.add("b", 2).has_value());
    EXPECT_EQ(m.add("a", 3), 1);
    EXPECT_EQ(m.length(), 2);
    EXPECT_EQ(m.getValue("a"), 3);
    EXPECT_FALSE(m.getValue("zz").has_value());
    EXPECT_FALSE(m.remove("zz").has_value());
    EXPECT_EQ(m.length(), 2);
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
    EXPECT_EQ(m.toString(), "HashMap Content:\n10 -> again\n20 -> v20\n30 -> back\n");
    EXPECT_EQ(m.getKey("v20"), 20);
    EXPECT_TRUE(m.some([](int k, const std::string&) { return k == 20; }));
    EXPECT_EQ(m.filter([](int k, const std::string&) { return k > 10; }), (std::vector<std::string>{"v20", "back"}));
}

TEST(HashMap, NullKeysAreRefusedAndNullValuesCount) {
    HashMap<std::shared_ptr<int>, std::shared_ptr<int>> m;
    try {
        m.add(nullptr, std::make_shared<int>(1));
        FAIL() << "a null key was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "cannot put a value with undefined or null key!");
    }
    auto key = std::make_shared<int>(5);
    auto sameValue = std::make_shared<int>(5);
    m.add(key, nullptr);
    EXPECT_TRUE(m.containsKey(key));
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
    m.clear();
    EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(c.length(), 1);
    EXPECT_TRUE(m.weakKeys());
}

TEST(HashMap, VisitorsMayChangeTheMap) {
    HashMap<int, int> m;
    for (int i = 0; i < 5; ++i) m.add(i, i);
    m.eachKey([&](int k) { m.remove(k); });
    EXPECT_TRUE(m.isEmpty());
}
