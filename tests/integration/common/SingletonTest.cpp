#include "integration/common/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_inits{0};

class Handler : public Tamsel::Network::Singleton<Handler> {
public:
    std::map<int, int> updaters{{1, 10}, {2, 20}};
    int updatersSeenByInit = -1;
    int inits = 0;

protected:
    void Init() override {
        ++g_inits;
        ++inits;
        updatersSeenByInit = static_cast<int>(updaters.size());
    }
};

class Plain : public Tamsel::Network::Singleton<Plain> {
public:
    int battles = 0;
};

}  // namespace

TEST(NetworkSingleton, InitRunsOnceOnAFullyBuiltInstanceBeforeTheFirstReadReturns) {
    std::vector<std::thread> threads;
    std::vector<Handler*> seen(8, nullptr);
    std::vector<int> initsSeen(8, 0);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&, i] {
            seen[i] = &Handler::Instance();
            initsSeen[i] = seen[i]->inits;
        });
    }
    for (auto& t : threads)
        t.join();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], &Handler::Instance());
        EXPECT_EQ(initsSeen[i], 1);
    }
    EXPECT_EQ(g_inits.load(), 1);
    EXPECT_EQ(Handler::Instance().updatersSeenByInit, 2);
}

TEST(NetworkSingleton, KeepsItsStateFromOneUseToTheNext) {
    Plain& first = Plain::Instance();
    first.battles = 1;
    Plain& again = Plain::Instance();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.battles, 1);
}
