/*
 * Checks Signal, which calls its connected handlers in order, and Connection, whose lifetime
 * decides how long a handler stays connected. The handlers append letters to a string, so the
 * order and number of calls can be read from it. The harder cases change the signal while it is
 * being raised: adding, removing, raising again, or destroying the signal itself.
 */
#include "engine/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Engine::Connection;
using Engine::Signal;

TEST(Signal, HandlersRunInConnectionOrderAndEndWithTheirConnection) {
    Signal<int> signal;
    std::string seen;
    Connection a = signal.Connect([&](int v) { seen += "a" + std::to_string(v); });
    {
        Connection b = signal.Connect([&](int v) { seen += "b" + std::to_string(v); });
        signal.Raise(1);
    }
    // Calling the signal is the same as Raise. Handler b is gone with its inner scope, so only a
    // answers.
    signal(2);
    EXPECT_EQ(seen, "a1b1a2");
    EXPECT_EQ(signal.Count(), 1u);
    Connection moved = std::move(a);
    EXPECT_TRUE(moved.Connected());
    EXPECT_FALSE(a.Connected());
    moved.Release();
    signal.Raise(3);
    EXPECT_EQ(seen, "a1b1a2a3") << "a released connection lives as long as the signal";
}

TEST(Signal, ChangesDuringARaise) {
    struct Case {
        const char* name;
        // Set up handlers on `s`, writing to `out`; returns the connections to keep.
        std::function<std::vector<Connection>(Signal<>& s, std::string& out,
                                              std::vector<Connection>& extra)>
            setup;
        const char* firstRaise;
        const char* secondRaise;
    };
    const Case cases[] = {
        {"added during a raise runs from the next raise",
         [](Signal<>& s, std::string& out, std::vector<Connection>& extra) {
             std::vector<Connection> c;
             c.push_back(s.Connect([&s, &out, &extra] {
                 out += "a";
                 // The guard connects the extra handler once; without it, each later raise would
                 // add another "n".
                 if (extra.empty())
                     extra.push_back(s.Connect([&out] { out += "n"; }));
             }));
             return c;
         },
         "a", "an"},
        {"a handler removing itself",
         [](Signal<>& s, std::string& out, std::vector<Connection>&) {
             // Sized up front because the first handler keeps a reference to c[0]. Returning the
             // vector hands over its storage, so the reference stays valid in `keep`.
             std::vector<Connection> c(2);
             c[0] = s.Connect([&out, &c0 = c[0]] {
                 out += "a";
                 c0.Disconnect();
             });
             c[1] = s.Connect([&out] { out += "b"; });
             return c;
         },
         "ab", "b"},
        {"a later handler removed before its turn",
         [](Signal<>& s, std::string& out, std::vector<Connection>& extra) {
             std::vector<Connection> c;
             // Makes an empty connection first, so that extra[0] can be filled after the handler
             // that disconnects it, which places b between a and c.
             extra.resize(1);
             c.push_back(s.Connect([&out, &extra] {
                 out += "a";
                 extra[0].Disconnect();
             }));
             extra[0] = s.Connect([&out] { out += "b"; });
             c.push_back(s.Connect([&out] { out += "c"; }));
             return c;
         },
         "ac", "ac"},
        {"a nested raise",
         [](Signal<>& s, std::string& out, std::vector<Connection>&) {
             std::vector<Connection> c;
             // The nested call must see the same depth counter, or the recursion would not end.
             // Trace: "(" at depth 1, then the inner raise adds "()" and "b", then ")" and the
             // outer "b", giving "(()b)b". Depth is back at 0, so the second raise repeats it.
             c.push_back(s.Connect([&s, &out, depth = 0]() mutable {
                 out += "(";
                 if (++depth == 1)
                     s.Raise();
                 --depth;
                 out += ")";
             }));
             c.push_back(s.Connect([&out] { out += "b"; }));
             return c;
         },
         "(()b)b", "(()b)b"},
    };
    for (const Case& c : cases) {
        Signal<> s;
        std::string out;
        std::vector<Connection> extra;
        // Reserved so that a push_back from inside a handler does not move the connections already
        // held.
        extra.reserve(4);
        auto keep = c.setup(s, out, extra);
        s.Raise();
        EXPECT_EQ(out, c.firstRaise) << c.name;
        out.clear();
        s.Raise();
        EXPECT_EQ(out, c.secondRaise) << c.name;
    }
}

TEST(Signal, SurvivesBeingDestroyedDuringARaiseAndOutlivedByConnections) {
    auto signal = std::make_unique<Signal<>>();
    std::string out;
    // Destroys the signal from inside its own Raise, so Raise may neither touch the signal's
    // members after this handler returns nor go on to the second one.
    Connection first = signal->Connect([&] {
        out += "a";
        signal.reset();
    });
    Connection second = signal->Connect([&] { out += "b"; });
    signal->Raise();
    EXPECT_EQ(out, "a") << "handlers of a destroyed signal stop";
    EXPECT_FALSE(first.Connected());
    // Disconnecting, or overwriting a connection as on the next line, has to work with the signal
    // already gone.
    first.Disconnect();
    second = Connection();
}

}  // namespace
