/*
 * Checks when a property tells its handlers about a write and what they see at that moment. A test
 * builds a property with a start value, connects recording handlers, calls SetValue and compares
 * the record with the expected one. The connection objects stand for the subscriptions, so they
 * are kept in locals or in a Watch while handlers are expected to run. The cases cover ints,
 * floats with NaN, handlers that edit the handler list during a raise, and shared pointers to
 * containers.
 */
#include "core/common/ObservableProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Quillmoor::Common::ObservableProperty;

namespace {

// Records the raised values in order. The handler captures this, so a Watch has to stay where it
// was built. Because raised is declared before connection, it exists when the handler is connected
// and is destroyed after the connection.
template <typename T>
struct Watch {
    std::vector<T> raised;
    Engine::Connection connection;
    explicit Watch(ObservableProperty<T>& p)
        : connection(p.OnValueChanged.Connect([this](T v) { raised.push_back(v); })) {}
};

}  // namespace

TEST(ObservableProperty, RaisesOnlyWhenTheValueChanges) {
    struct Case {
        const char* title;
        int initial;
        std::vector<int> writes;
        std::vector<int> raised;
    } cases[] = {
        {"same value", 5, {5}, {}},
        {"new value", 5, {6}, {6}},
        {"back and forth", 0, {1, 1, 0, 0, 2}, {1, 0, 2}},
        {"no writes", 3, {}, {}},
    };
    for (const auto& c : cases) {
        ObservableProperty<int> p(c.initial);
        Watch<int> w(p);
        for (int v : c.writes)
            p.SetValue(v);
        EXPECT_EQ(w.raised, c.raised) << c.title;
        // back() needs a non-empty vector, so the case without writes compares with the initial
        // value.
        EXPECT_EQ(p.Value(), c.writes.empty() ? c.initial : c.writes.back()) << c.title;
    }
}

TEST(ObservableProperty, FloatsCountNaNAsEqualToNaN) {
    const float nan = std::nanf("");
    // NaN to NaN must stay quiet although == calls them different, and 0 to -0 although their bits
    // differ, so neither a plain == nor a byte comparison would pass.
    struct Case {
        float initial;
        float write;
        bool raises;
    } cases[] = {
        {1.5f, 1.5f, false}, {1.5f, 2.0f, true}, {nan, nan, false},
        {1.0f, nan, true},   {nan, 0.0f, true},  {0.0f, -0.0f, false},
    };
    for (const auto& c : cases) {
        ObservableProperty<float> p(c.initial);
        Watch<float> w(p);
        p.SetValue(c.write);
        EXPECT_EQ(w.raised.size(), c.raises ? 1u : 0u) << c.initial << " -> " << c.write;
    }
}

TEST(ObservableProperty, HandlersSeeTheNewValueAndMayChangeTheirSubscriptions) {
    ObservableProperty<int> p(0);
    std::vector<std::string> calls;
    Engine::Connection late;
    Engine::Connection second;
    // The new value is stored before the raise, so Value() already gives 4. This handler drops
    // second before its turn and adds late during the raise; neither runs for this write.
    Engine::Connection first = p.OnValueChanged.Connect([&](int v) {
        calls.push_back("first sees " + std::to_string(p.Value()) + " given " + std::to_string(v));
        second.Disconnect();
        late = p.OnValueChanged.Connect([&](int) { calls.push_back("late"); });
    });
    second = p.OnValueChanged.Connect([&](int) { calls.push_back("second"); });
    p.SetValue(4);
    EXPECT_EQ(calls, std::vector<std::string>{"first sees 4 given 4"});

    // A handler connected twice runs twice; a dropped connection ends its handler.
    ObservableProperty<bool> flag(false);
    int count = 0;
    Engine::Connection a = flag.OnValueChanged.Connect([&](bool) { ++count; });
    Engine::Connection b = flag.OnValueChanged.Connect([&](bool) { ++count; });
    flag.SetValue(true);
    EXPECT_EQ(count, 2);
    a.Disconnect();
    flag.SetValue(false);
    EXPECT_EQ(count, 3);
}

TEST(ObservableProperty, ContainersCompareByIdentity) {
    using List = std::shared_ptr<std::vector<int>>;
    using Dict = std::shared_ptr<std::map<int, int>>;
    auto deck = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    ObservableProperty<List> list(deck);
    Watch<List> w(list);

    (*list.Value())[0] = 9;  // in place: nothing
    list.SetValue(deck);     // same list: nothing
    EXPECT_TRUE(w.raised.empty());
    list.SetValue(std::make_shared<std::vector<int>>(*deck));  // an equal copy is another list
    ASSERT_EQ(w.raised.size(), 1u);
    EXPECT_NE(w.raised[0], deck);
    // Going from the copy to null is a change, which brings the total to two.
    list.SetValue(nullptr);
    list.SetValue(nullptr);  // two nulls are equal
    EXPECT_EQ(w.raised.size(), 2u);

    ObservableProperty<Dict> growth(std::make_shared<std::map<int, int>>());
    Watch<Dict> g(growth);
    (*growth.Value())[101] = 1;
    EXPECT_TRUE(g.raised.empty());
    growth.SetValue(std::make_shared<std::map<int, int>>());
    EXPECT_EQ(g.raised.size(), 1u);
}
