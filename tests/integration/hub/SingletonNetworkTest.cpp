// The hub client's holder: one instance, made once even when first read on several threads,
// and Init run on the finished object before anyone sees it.
#include "integration/hub/SingletonNetwork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "integration/hub/RealTimeNetworkHandler.h"

namespace {

std::atomic<int> g_inits{0};

class CountingHub : public Tamsel::Network::SingletonNetwork<CountingHub> {
public:
    std::map<int, int> routes{{1, 10}, {2, 20}};
    int routesSeenByInit = -1;
    int inits = 0;

protected:
    void Init() override {
        ++g_inits;
        ++inits;
        routesSeenByInit = static_cast<int>(routes.size());
    }
};

TEST(SingletonNetwork, MakesOneInstanceAndInitsItOnceBeforeTheFirstReadReturns) {
    std::vector<std::thread> threads;
    std::vector<CountingHub*> seen(8, nullptr);
    std::vector<int> initsSeen(8, 0);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&, i] {
            seen[i] = &CountingHub::Instance();
            initsSeen[i] = seen[i]->inits;
        });
    }
    for (auto& t : threads)
        t.join();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], &CountingHub::Instance());
        EXPECT_EQ(initsSeen[i], 1);
    }
    EXPECT_EQ(g_inits.load(), 1);
    EXPECT_EQ(CountingHub::Instance().routesSeenByInit, 2);
}

TEST(SingletonNetwork, TheGamesHubClientServesHubsGame) {
    using Tamsel::Network::RealTime::Integration::RealTimeNetworkHandler;
    RealTimeNetworkHandler& hub = RealTimeNetworkHandler::Instance();
    EXPECT_EQ(&hub, &RealTimeNetworkHandler::Instance());
    ASSERT_TRUE(hub.UpdateUri("gateway.example:443"));
    EXPECT_EQ(hub.Uri(), "https://gateway.example:443/hubs/game");
    // The one instance may already have been connected by another test of this program (the
    // connector's end-to-end test does); a hub client as the holder makes it starts with none.
    RealTimeNetworkHandler fresh;
    EXPECT_EQ(fresh.ConnectionState(), Integration::Hub::HubConnectionState::Initial);
    EXPECT_EQ(fresh.GameHub(), nullptr);
}

}  // namespace
