/*
 * Checks the collection, shuffle, random pick and scroll arithmetic helpers on plain values, with
 * no engine loop. Random helpers are run with a scripted source, so that swaps, picks and
 * requested ranges can be worked out by hand, and with the default source, where only the effect
 * on other streams and the set of elements can be checked. Several helpers change the list they
 * are given, so later expectations build on the state left by earlier calls.
 */
#include "framework/common/ExtensionMethods.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace {

using TamselFramework::Common::ArgumentException;
using TamselFramework::Common::ExtensionMethods;

// Answers a scripted sequence of draws, so a shuffle's swaps can be checked by hand.
struct ScriptedRandom {
    // Used up in order through next; ranges keeps the bounds of each request for later comparison.
    std::vector<int> draws;
    std::vector<std::pair<int, int>> ranges;
    std::size_t next = 0;
    int Range(int min, int maxExclusive) {
        ranges.emplace_back(min, maxExclusive);
        // at() throws std::out_of_range once the script is used up, so one draw too many fails the
        // test instead of returning a made-up number.
        return draws.at(next++);
    }
};

TEST(ExtensionMethods, DeepEqualsSortsInPlaceUnlessOrderIsChecked) {
    struct Case {
        std::vector<int> a, b;
        bool checkOrder;
        bool equal;
        std::vector<int> aAfter;
    };
    // With order unchecked, a mismatch still leaves the first list sorted: {2, 2, 1} becomes {1,
    // 2, 2}, which differs from the sorted {1, 1, 2}. With order checked, the list keeps its
    // order.
    const Case cases[] = {
        {{3, 1, 2}, {1, 2, 3}, false, true, {1, 2, 3}},
        {{3, 1, 2}, {1, 2, 3}, true, false, {3, 1, 2}},
        {{1, 2}, {1, 2, 3}, false, false, {1, 2}},
        {{2, 2, 1}, {1, 2, 1}, false, false, {1, 2, 2}},
        {{}, {}, true, true, {}},
    };
    // Taken by value because DeepEquals may sort its arguments, while the table itself is const.
    for (auto c : cases) {
        EXPECT_EQ(ExtensionMethods::DeepEquals(c.a, c.b, c.checkOrder), c.equal);
        EXPECT_EQ(c.a, c.aAfter);
    }
}

TEST(ExtensionMethods, ListEditsReplaceMovePopAndUpsert) {
    std::vector<int> list{1, 2, 3, 2};
    // Only the first match is replaced: the 2 at index 1 becomes 9 and the 2 at the end stays.
    ExtensionMethods::AddOrReplace(list, 9, [](int v) { return v == 2; });
    EXPECT_EQ(list, (std::vector<int>{1, 9, 3, 2}));
    // Nothing matches 42, so the new value is appended.
    ExtensionMethods::AddOrReplace(list, 7, [](int v) { return v == 42; });
    EXPECT_EQ(list, (std::vector<int>{1, 9, 3, 2, 7}));

    ExtensionMethods::MoveToEnd(list, 9);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2, 7, 9}));
    try {
        ExtensionMethods::MoveToEnd(list, 5);
        FAIL() << "no throw";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The item does not exist in the list.");
        EXPECT_EQ(e.ParamName, "item");
    }

    EXPECT_EQ(ExtensionMethods::PopBack(list), 9);
    EXPECT_EQ(ExtensionMethods::PopFront(list), 1);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 7}));
    std::vector<std::string> empty;
    // Popping from an empty list does not throw; it gives a default-constructed element, here an
    // empty string, and leaves the list empty.
    EXPECT_EQ(ExtensionMethods::PopFront(empty), "");
    EXPECT_EQ(ExtensionMethods::PopBack(empty), "");
    EXPECT_TRUE(empty.empty());

    std::map<std::string, int> map{{"a", 1}};
    ExtensionMethods::Upsert(map, "a", 5);
    ExtensionMethods::Upsert(map, "b", 6);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 5}, {"b", 6}}));

    EXPECT_EQ(ExtensionMethods::ToCommaString({1, -2, 30}), "1,-2,30");
    EXPECT_EQ(ExtensionMethods::ToCommaString({}), "");
    EXPECT_TRUE(ExtensionMethods::IsNullOrEmpty(""));
    // The cast gives the null pointer an element type, which a bare nullptr lacks.
    EXPECT_TRUE(ExtensionMethods::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_FALSE(ExtensionMethods::IsNullOrEmpty(&list));
}

TEST(ExtensionMethods, ShuffleSwapsFromTheEndWithDrawsBelowI) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    ScriptedRandom random{{0, 2, 0}, {}, 0};
    ExtensionMethods::Shuffle(list, random);
    // i=4: swap 3,0 -> d b c a; i=3: swap 2,2; i=2: swap 1,0 -> b d c a
    EXPECT_EQ(list, (std::vector<char>{'b', 'd', 'c', 'a'}));
    // Four elements need three draws, with i running from 4 down to 2. The upper bound is
    // exclusive but still admits i - 1, so an element may be swapped with itself, as the middle
    // draw of 2 shows.
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));
    std::vector<char> one{'x'};
    ExtensionMethods::Shuffle(one, random);
    // A single element needs no draw: the count stays at 3, and the script has no fourth number to
    // give.
    EXPECT_EQ(random.ranges.size(), 3u);
}

TEST(ExtensionMethods, ScrollToIndexPositionCentresTheChildAndClamps) {
    struct Case {
        float contentY, childY, childHeight, contentHeight, viewportHeight;
        bool reverse;
        float position;
    };
    // Content 1000 tall in a 400 viewport: 600 to scroll.
    const Case cases[] = {
        {0, -50, 100, 1000, 400, false, 1.0f},   // first child: d = 0, top
        {0, -350, 100, 1000, 400, false, 0.5f},  // d = 300: half way
        {0, -350, 100, 1000, 400, true, 0.5f},  {0, -150, 100, 1000, 400, true, 1.0f / 6.0f},
        {0, -950, 100, 1000, 400, false, 0.0f},  // d = 900: clamped to the bottom
        {0, 100, 100, 1000, 400, false, 1.0f},   // above the top: clamped
        {0, -50, 100, 400, 400, false, 1.0f},    // nothing to scroll
        {0, -50, 100, 300, 400, true, 0.0f},
    };
    // The child's top edge lies at childY plus half its height: -350 + 50 puts it 300 below the
    // content's top. The result is 1 - 300 / 600 = 0.5. Reverse drops the subtraction, so -150
    // gives 100 / 600 = 1/6. When the content is no taller than the viewport, the result is 1, or
    // 0 in reverse.
    for (const auto& c : cases) {
        EXPECT_NEAR(
            ExtensionMethods::ScrollToIndexPosition(c.contentY, c.childY, c.childHeight,
                                                    c.contentHeight, c.viewportHeight, c.reverse),
            c.position, 1e-6f)
            << c.childY << " " << c.contentHeight;
    }
}

TEST(ExtensionMethods, DefaultDrawsLeaveTheGameplayStreamAlone) {
    Engine::Random::InitState(7);
    Engine::RandomStream expected(0);
    // Copies the seeded gameplay stream before the helpers run. If they drew from that stream, its
    // next number would no longer match the copy's.
    expected = Engine::Random::Gameplay();
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ExtensionMethods::Shuffle(list);
    ExtensionMethods::GetRandomElement(list);
    EXPECT_EQ(Engine::Random::Gameplay().NextUInt(), expected.NextUInt());
    // The shuffled order is not predictable here, so sorting checks what must hold for any order:
    // no element was lost or duplicated.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ExtensionMethods, RandomElementDrawsAnIndexAndEmptyInputThrows) {
    // The draws are used as indexes: 2 picks "c" from the list, then 1 picks 20 from the array.
    // That exhausts the script, so the empty inputs below must be rejected before anything is
    // drawn.
    ScriptedRandom random{{2, 1}, {}, 0};
    std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(ExtensionMethods::GetRandomElement(list, random), "c");
    const int array[] = {10, 20};
    EXPECT_EQ(ExtensionMethods::GetRandomElement(array, random), 20);
    std::vector<std::string> empty;
    try {
        ExtensionMethods::GetRandomElement(empty, random);
        FAIL() << "no throw";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "리스트가 비어 있습니다.");
    }
    try {
        ExtensionMethods::GetRandomElementOfArray(static_cast<const int*>(nullptr), 0, random);
        FAIL() << "no throw";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "배열이 비어 있습니다.");
    }
}

}  // namespace
