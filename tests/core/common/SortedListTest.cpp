/*
 * Checks a list that keeps itself sorted while items are added one by one or taken from a span.
 * Order and Contains depend on the comparer, while Remove depends on equality of the items
 * themselves; the int tests cannot tell these apart, so the tests on shared pointers use a rank
 * comparer. Items and Names copy the list out in iteration order so that whole sequences can be
 * compared.
 */
#include "core/common/SortedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Quillmoor::Common::SortedList;

namespace {

template <typename T, typename C>
std::vector<T> Items(const SortedList<T, C>& list) {
    return std::vector<T>(list.begin(), list.end());
}

struct Action {
    int rank;
    std::string name;
};
using ActionPtr = std::shared_ptr<Action>;
// Looks at rank alone, so actions of equal rank are equivalent to the list whatever their names.
// Both pointers are dereferenced, so a null entry could not be compared.
struct ByRank {
    bool operator()(const ActionPtr& a, const ActionPtr& b) const { return a->rank < b->rank; }
};

std::vector<std::string> Names(const SortedList<ActionPtr, ByRank>& list) {
    std::vector<std::string> names;
    for (const auto& a : list)
        names.push_back(a->name);
    return names;
}

}  // namespace

TEST(SortedList, KeepsAscendingOrderWhateverTheInsertOrder) {
    struct Case {
        std::vector<int> added;
        std::vector<int> expected;
    } cases[] = {
        {{}, {}},
        {{3, 1, 2}, {1, 2, 3}},
        {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
        {{2, 2, 1, 2}, {1, 2, 2, 2}},
        {{-1, 10, 0}, {-1, 0, 10}},
    };
    for (const auto& c : cases) {
        SortedList<int> list;
        for (int v : c.added)
            list.Add(v);
        EXPECT_EQ(Items(list), c.expected);
        EXPECT_EQ(list.Count(), static_cast<int>(c.expected.size()));
    }
    std::vector<int> source{4, 1, 3};
    SortedList<int> fromArray(std::span<const int>(source.data(), source.size()));
    EXPECT_EQ(Items(fromArray), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(fromArray[0], 1);
    // Three items have the indices 0 to 2, so 3 is the first index outside.
    EXPECT_THROW(fromArray[3], std::out_of_range);
}

// An equal-ranking item goes in front of the equal item the binary search lands on.
TEST(SortedList, AddOfAnEqualItemGoesBeforeTheEqualItemFound) {
    struct Case {
        std::vector<std::pair<int, const char*>> added;
        std::vector<std::string> expected;
    } cases[] = {
        {{{1, "a"}, {1, "b"}}, {"b", "a"}},
        {{{0, "low"}, {1, "a"}, {2, "high"}, {1, "b"}}, {"low", "b", "a", "high"}},
        // Three equal items: the search probes the middle one and inserts before it.
        {{{1, "a"}, {1, "b"}, {1, "c"}}, {"c", "b", "a"}},
        {{{1, "a"}, {1, "b"}, {1, "c"}, {1, "d"}}, {"c", "d", "b", "a"}},
    };
    // In the last case d meets c, b, a: the middle item is b, so d goes in front of it and gives
    // c, d, b, a. With two items the lower one is probed, which is why c lands ahead of b.
    for (const auto& c : cases) {
        SortedList<ActionPtr, ByRank> list;
        for (auto [rank, name] : c.added)
            list.Add(std::make_shared<Action>(Action{rank, name}));
        EXPECT_EQ(Names(list), c.expected);
    }
}

TEST(SortedList, ContainsMatchesByRankWhileRemoveMatchesTheObjectItself) {
    SortedList<ActionPtr, ByRank> list;
    auto attack = std::make_shared<Action>(Action{2, "attack"});
    auto idle = std::make_shared<Action>(Action{0, "idle"});
    list.Add(attack);
    list.Add(idle);
    auto twin = std::make_shared<Action>(Action{2, "twin"});

    EXPECT_TRUE(list.Contains(twin));
    // twin has rank 2 like attack, which is enough for Contains, but it is another object, so
    // Remove takes nothing and the count stays 2.
    EXPECT_FALSE(list.Remove(twin));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Contains(std::make_shared<Action>(Action{1, "other"})));

    EXPECT_TRUE(list.Remove(attack));
    EXPECT_FALSE(list.Remove(attack));
    EXPECT_EQ(Names(list), std::vector<std::string>{"idle"});

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Contains(idle));
}

TEST(SortedList, RemoveTakesTheFirstEqualValue) {
    SortedList<int> list;
    for (int v : {3, 1, 3, 2})
        list.Add(v);
    // The list holds 1, 2, 3, 3 at this point, and one call takes out a single 3.
    EXPECT_TRUE(list.Remove(3));
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(list.Remove(7));
}
