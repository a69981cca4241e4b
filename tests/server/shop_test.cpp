/*
 * Checks what the shop sells, refuses and pays out, first against a server inside the test process
 * and then against the `tavro-server` program. The in-process tests seed a player, sign a client
 * up, send shop commands through it and compare the answers with the player that the server holds.
 * `Possessions` is the yardstick for a refusal: the records before and after must be equal. The
 * last test cannot look into the server, so it reads the gold back through the client's full
 * state.
 */
#include <csignal>
#include <limits>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/files.h"
#include "server/store/records.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/server/support/wire_client.h"

namespace Tavro::Server {
namespace {

using Args = Json::Map;

constexpr int kMost = std::numeric_limits<int>::max();

// Left at its defaults, the request names no special offer, which is how the packs outside an
// offer are bought.
Args Product(std::string_view product, SpecialOfferID offer = SpecialOfferID::unknown, int binding = 0) {
    return {{"product", std::string(product)}, {"offer", offer}, {"binding", binding}};
}

class Shop : public testing::Test {
protected:
    explicit Shop(ServerOptions options = {}) : server(clock, std::move(options)) {}

    // The seed goes in before the sign-up, because it shapes the next player that the server
    // creates.
    void StartAs(players::Seed seed) {
        server.SeedNextPlayer(std::move(seed));
        client.SignUp();
    }

    const Player& player() { return server.player(); }

    // The account part is dropped because requests alone can change it, as when a refused command
    // leaves its number in `lastRefusedCommand`. With it in, a refusal could look like a change.
    Json Possessions() {
        Json record = ToRecord(player());
        record.Erase("account");
        return record;
    }

    // The order matters: the server is built on the clock and the client on the server, and they
    // are destroyed the other way round.
    ManualClock clock;
    TestServer server;
    WireClient client{server};
};

TEST_F(Shop, AnOffersProductIsSoldOnlyThroughItsOfferWhileItRunsAndUpToItsLimit) {
    StartAs(players::Rookie()
                .WithSpecialOffer(SpecialOfferID::arena_5)
                .WithSpecialOffer(SpecialOfferID::arena_4));
    const Json before = Possessions();
    // In order: an offer's product without its offer (twice), a product under another offer, a
    // binding of 1 where the later purchases send 0, an offer that this player was not given, an
    // ordinary pack sent under an offer, and an unknown product.
    const Args refused[] = {
        Product("offer.arena5"),
        Product("offer.arena2"),
        Product("offer.arena2", SpecialOfferID::arena_5),
        Product("offer.arena5", SpecialOfferID::arena_5, 1),
        Product("offer.arena2", SpecialOfferID::arena_2),
        Product("gold.pack.1", SpecialOfferID::arena_5),
        Product("no.such.product"),
    };
    for (const Args& arguments : refused) {
        EXPECT_FALSE(client.Try("shop.buyProduct", arguments)) << Json(arguments).Encode();
        EXPECT_EQ(Possessions(), before) << Json(arguments).Encode();
    }

    for (int bought = 0; bought < 3; ++bought) {
        EXPECT_TRUE(client.Try("shop.buyProduct", Product("offer.arena5", SpecialOfferID::arena_5)));
    }
    // `std::vector{3}` is a list with the single element 3: one counter, raised by the three
    // purchases and not by the refusals before them.
    EXPECT_EQ(player().shop.special.at(SpecialOfferID::arena_5).bought, std::vector{3});
    EXPECT_FALSE(client.Try("shop.buyProduct", Product("offer.arena5", SpecialOfferID::arena_5)))
        << "beyond its limit";

    // One second past 48 hours. The product asked for next belongs to the other offer, of which
    // nothing was bought, so a used-up limit cannot be what refuses it.
    clock.Advance(48 * 3600 + 1);
    EXPECT_FALSE(client.Try("shop.buyProduct", Product("offer.arena4.small", SpecialOfferID::arena_4)))
        << "after its end";
}

TEST_F(Shop, APacksFirstPurchasePaysItsGoldTwice) {
    StartAs(players::Veteran().WithGold(124));
    const Json first = client.Command("shop.buyProduct", Product("gold.pack.1"));
    // The pack holds 80 gold and its first purchase adds 80 more, so 124 becomes 284; the second
    // purchase below adds a plain 80 and makes it 364.
    EXPECT_EQ(player().gold, 124 + 80 + 80);
    EXPECT_EQ(first["content"]["list"].size(), 2) << "the pack and its bonus";
    EXPECT_EQ(player().shopFlags, 1U);
    client.Command("shop.buyProduct", Product("gold.pack.1"));
    EXPECT_EQ(player().gold, 124 + 80 + 80 + 80);
}

TEST_F(Shop, BalancesStopAtTheLargestIntAsTheGamesSumsDo) {
    // With 10 left to the limit, the pack's own 80 would already pass it by 70, before the bonus
    // is added.
    StartAs(players::Veteran().WithGold(kMost - 10).WithSilver(kMost - 10));
    const Json pack = client.Command("shop.buyProduct", Product("gold.pack.1"));
    EXPECT_EQ(player().gold, kMost);
    for (const Json& granted : pack["content"]["list"]) {
        EXPECT_EQ(granted.GetInt("e"), kMost);
    }
    // Gold stands at the limit and pays for the lot, while silver has room for 10 more and is cut
    // off there.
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

class ClosedStore : public Shop {
protected:
    ClosedStore() : Shop({.freeStore = false}) {}
};

TEST_F(ClosedStore, TurnsEveryPurchaseDownWithinASuccessfulAnswer) {
    StartAs(players::Veteran().WithSpecialOffer(SpecialOfferID::arena_2));
    const Json before = Possessions();
    // The fallback of 1 makes an answer without the field fail the check.
    EXPECT_EQ(client.Command("shop.buyProduct", Product("gold.pack.6")).GetInt("success", 1), 0);
    EXPECT_EQ(client.Command("shop.buyProduct", Product("offer.arena2", SpecialOfferID::arena_2))
                  .GetInt("success", 1),
              0);
    EXPECT_EQ(Possessions(), before);
    // An offer's product without its offer is a wrong request, and fails outright even where valid
    // purchases get an answer with `success` 0.
    EXPECT_FALSE(client.Try("shop.buyProduct", Product("offer.arena2"))) << "still a refusal";
}

/// `tavro-server` as its operator starts it, with these options besides its port and folder, until the end.
class SharedServer {
public:
    explicit SharedServer(const char* option = nullptr) {
        int output[2] = {};
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const std::string program = ProgramFolder() + "/tavro-server";
        // Port 0 lets the system choose a free port. A null `option` ends the argument list early,
        // so the program then sees no further option.
        const char* arguments[] = {program.c_str(),        "--port", "0",    "--data",
                                   folder_.path().c_str(), option,   nullptr};
        EXPECT_EQ(
            posix_spawn(&id_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // Without this, the parent would hold the writing end open, and a server that died before
        // its greeting would leave the read below waiting for ever.
        close(output[1]);
        std::string greeting(100, '\0');
        EXPECT_GT(read(output[0], greeting.data(), greeting.size()), 0);
        close(output[0]);
        // The port is the number after the first colon; `atoi` stops at the first character that
        // is not a digit, so ": 4321\n" gives 4321.
        port_ = std::atoi(greeting.substr(greeting.find(':') + 1).c_str());
    }
    ~SharedServer() {
        // The wait comes before the members are destroyed, so the folder is removed only after the
        // process has left it.
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    int port() const { return port_; }

private:
    TemporaryFolder folder_;
    pid_t id_ = 0;
    int port_ = 0;
};

TEST(SharedServerStore, IsClosedUnlessItsOperatorOpensIt) {
    const Json::Map pack{{"product", "gold.pack.1"}, {"offer", 0}, {"binding", 0}};
    // The cast gives both elements the type `const char*`; a bare `nullptr` beside a string would
    // leave the list without a common type.
    for (const char* option : {static_cast<const char*>(nullptr), "--free-store"}) {
        const SharedServer process(option);
        WireClient client(process.port());
        const int gold = client.SignUp()["playerState"]["consumables"].GetInt("gold");
        const bool open = option != nullptr;
        EXPECT_EQ(client.Command("shop.buyProduct", pack).GetInt("success", 1), open ? 1 : 0) << open;
        // The 160 is the pack's 80 and the 80 of a first purchase, as this player has just signed
        // up.
        EXPECT_EQ(client.LoadFullState()["playerState"]["consumables"].GetInt("gold"),
                  open ? gold + 160 : gold);
    }
}

}  // namespace
}  // namespace Tavro::Server
