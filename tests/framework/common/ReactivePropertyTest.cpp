/*
 * Exercises an observable integer whose subscribers are called once on subscription and again on
 * each change of value, in subscription order. Most tests record the calls as tagged strings, so
 * one comparison of the lines proves who was called, with which value and in what order. The rest
 * covers how a subscription ends, what a throwing observer does to the round, and changes made to
 * the subscriber list from inside a notification.
 */
#include "framework/common/ReactiveProperty.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Loop.h"

namespace {

using TamselFramework::Common::ReactiveProperty;
using Property = ReactiveProperty<int>;

// Has no behaviour; it only gives a subscription a component whose destruction can end it.
class Owner final : public Engine::Component {};

struct Calls {
    std::vector<std::string> lines;
    // The tag is copied into the observer, but the recorder is captured by pointer, so a Calls
    // object must outlive any notification sent to its observers.
    Property::Observer Observer(std::string tag) {
        return Property::MakeObserver(
            [this, tag](int v) { lines.push_back(tag + std::to_string(v)); });
    }
};

TEST(ReactiveProperty, SubscribersAreCalledAtOnceThenOnEachChangeInOrder) {
    Property gold(100);
    Calls calls;
    auto a = calls.Observer("a");
    auto b = calls.Observer("b");
    // The returned handle is dropped at once, yet the later change still arrives: letting go of a
    // handle does not end the subscription.
    ASSERT_TRUE(gold.Subscribe(a));
    ASSERT_TRUE(gold.Subscribe(b));
    gold.SetValue(100);  // equal: nobody
    gold.SetValue(120);
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"a100", "b100", "a120", "b120"}));
    EXPECT_EQ(gold.Value(), 120);
    EXPECT_EQ(static_cast<int>(gold), 120);
}

TEST(ReactiveProperty, ASecondSubscriptionOfTheSameObserverGivesNothing) {
    Property level(1);
    Calls calls;
    auto a = calls.Observer("a");
    auto first = level.Subscribe(a);
    EXPECT_TRUE(first);
    // The refused subscription also skips the immediate call, which is why "a1" appears once
    // below.
    EXPECT_FALSE(level.Subscribe(a));
    level.SetValue(2);
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"a1", "a2"}));
}

TEST(ReactiveProperty, EachWayOfLeavingEndsTheSubscriptionAndAllowsANewOne) {
    struct Case {
        const char* name;
        void (*leave)(Property&, const Property::Observer&, const Property::Handle&);
    };
    const Case cases[] = {
        {"dispose",
         [](Property&, const Property::Observer&, const Property::Handle& h) {
             h->Dispose();
             // Disposing a second time must have no effect, and must not prevent the new
             // subscription below.
             h->Dispose();
         }},
        {"unsubscribe", [](Property& p, const Property::Observer& o,
                           const Property::Handle&) { p.Unsubscribe(o); }},
    };
    for (const auto& c : cases) {
        Property value(0);
        Calls calls;
        auto a = calls.Observer("a");
        auto handle = value.Subscribe(a);
        c.leave(value, a, handle);
        value.SetValue(1);
        EXPECT_EQ(calls.lines, std::vector<std::string>{"a0"}) << c.name;
        // Subscribing again calls the observer at once with the current value, hence "a1" although
        // it missed the change itself.
        EXPECT_TRUE(value.Subscribe(a)) << c.name;
        EXPECT_EQ(calls.lines, (std::vector<std::string>{"a0", "a1"})) << c.name;
    }
}

TEST(ReactiveProperty, AnObserverTiedToADestroyedComponentIsNeverCalledAgain) {
    Engine::Loop loop;
    auto* object = Engine::GameObject::Create("Screen");
    auto* owner = object->AddComponent<Owner>();
    Property hp(10);
    Calls calls;
    auto tied = calls.Observer("tied");
    auto free = calls.Observer("free");
    hp.Subscribe(tied, owner);
    hp.Subscribe(free);
    Engine::Destroy(object);
    // Destruction is carried through by the tick, so the component is gone before the value
    // changes.
    loop.Tick();
    hp.SetValue(9);
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"tied10", "free10", "free9"}));
    EXPECT_EQ(hp.ObserverCount(), 1u);
    // Dropped, so it may subscribe again.
    EXPECT_TRUE(hp.Subscribe(tied));
}

TEST(ReactiveProperty, AThrowingObserverKeepsTheValueAndSkipsTheRest) {
    Property score(0);
    Calls calls;
    auto thrower = Property::MakeObserver([](int v) {
        // Subscribe calls the observer with the starting 0, so it throws only for positive values
        // and the subscription itself succeeds.
        if (v > 0)
            throw std::runtime_error("observer failed");
    });
    auto later = calls.Observer("later");
    score.Subscribe(thrower);
    score.Subscribe(later);
    EXPECT_THROW(score.SetValue(5), std::runtime_error);
    // The new value is stored before observers are called, so it survives the exception. The
    // observer behind the thrower has seen only its initial 0.
    EXPECT_EQ(score.Value(), 5);
    EXPECT_EQ(calls.lines, std::vector<std::string>{"later0"});
}

TEST(ReactiveProperty, ObserversMayChangeTheListWhileItNotifies) {
    Property value(0);
    Calls calls;
    auto c = calls.Observer("c");
    Property::Observer b = calls.Observer("b");
    auto added = calls.Observer("added");
    auto a = Property::MakeObserver([&](int v) {
        calls.lines.push_back("a" + std::to_string(v));
        if (v == 1) {
            value.Unsubscribe(b);    // not called later in this round
            value.Subscribe(added);  // called at once by Subscribe, then from the next round
        }
    });
    value.Subscribe(a);
    value.Subscribe(b);
    value.Subscribe(c);
    // Drops the lines written by the three subscriptions, leaving only those of the round under
    // test.
    calls.lines.clear();
    value.SetValue(1);
    // "added1" comes from the immediate call inside Subscribe, while a is still running, so it
    // precedes "c1". The round does not call it a second time.
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"a1", "added1", "c1"}));
    calls.lines.clear();
    value.SetValue(2);
    // The observer added during the last round now takes its turn at the end of the list.
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"a2", "c2", "added2"}));
}

}  // namespace
