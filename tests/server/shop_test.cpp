#include <limits>

#include <gtest/gtest.h>

#include "tests/server/support/wire_client.h"

namespace Tavro::Server {
namespace {

using Args = Json::Map;

constexpr int kMost = std::numeric_limits<int>::max();

Args Product(std::string_view product) {
    return {{"product", std::string(product)}, {"offer", 0}, {"binding", 0}};
}

class Shop : public testing::Test {
protected:
    void StartAs(players::Seed seed) {
        server.SeedNextPlayer(std::move(seed));
        client.SignUp();
    }

    const Player& player() { return server.player(); }

    ManualClock clock;
    TestServer server{clock};
    WireClient client{server};
};

TEST_F(Shop, BalancesStopAtTheLargestIntAsTheGamesSumsDo) {
    StartAs(players::Veteran().WithGold(kMost - 10).WithSilver(kMost - 10));
    const Json pack = client.Command("shop.buyProduct", Product("gold.pack.1"));
    EXPECT_EQ(player().gold, kMost);
    for (const Json& granted : pack["content"]["list"]) {
        EXPECT_EQ(granted.GetInt("e"), kMost);
    }
    const Json exchanged = client.Command("shop.exchangeSilver", Args{{"lotID", 1}});
    EXPECT_EQ(exchanged.GetInt("actualSilver"), kMost);
    EXPECT_EQ(exchanged.GetInt("actualGold"), player().gold);
    EXPECT_LT(player().gold, kMost) << "the price is paid all the same";
    EXPECT_EQ(player().silver, kMost);

    // 153,400 packs once wrapped gold round to below zero.
    for (int i = 0; i < 3; ++i) {
        client.Command("shop.buyProduct", Product("gold.pack.6"));
    }
    EXPECT_EQ(player().gold, kMost);
}

}  // namespace
}  // namespace Tavro::Server
