#include <fmt/core.h>
#include <gtest/gtest.h>

#include "server/matches/rivals.h"
#include "server/race/race_server.h"
#include "server/world/drivers.h"
#include "server/world/garage.h"
#include "tests/server/support/wire_client.h"

namespace Tavro::Server {
namespace {

using Args = Json::Map;

/// Plays in short sittings, as people do, through the same commands as the game. Buys nothing with gold,
/// watches no video, and leaves clans, the career and the card settings alone.
class SimulatedPlayer {
public:
    static constexpr float kMiddlingSkill = 0.5f;
    static constexpr int kRacesInASitting = 5;

    explicit SimulatedPlayer(std::uint64_t seed) : server_(clock_, {.seed = seed}) {
        server_.SeedNextPlayer(players::Rookie());
        client_.SignUp();
    }

    int races() const { return races_; }

    /// Gives up at `maxRaces`.
    bool Reaches(int arena, int maxRaces) {
        while (player().maxArena < arena && races_ < maxRaces) {
            server_.PlayRatedRace(kMiddlingSkill);
            client_.Command("career.takeLastReward");
            clock_.Advance(60);
            TendChests();
            if (++races_ % kRacesInASitting == 0) {
                Collect();
                Tune();
                clock_.Advance(4 * 3600);
                client_.LoadFullState();
            }
        }
        return player().maxArena >= arena;
    }

private:
    const Player& player() { return server_.player(); }
    const Catalogue& catalogue() { return server_.world().catalogue(); }

    void TendChests() {
        for (int slot = 0; slot < kChestSlotCount; ++slot) {
            client_.Try("chests.personal.take", Args{{"slot", slot}, {"byAds", 0}});
        }
        for (int slot = 0; slot < kChestSlotCount; ++slot) {
            client_.Try("chests.personal.begin", Args{{"slot", slot}});
        }
    }

    void Collect() {
        for (int number = 1; number <= 3; ++number) {
            client_.Try("quest.compliteTask", Args{{"slot", number}});
            client_.Try("quest.getNewTask", Args{{"slot", number}});
            client_.Try("quest.takeBox", Args{{"stage", number}});
        }
        client_.Try("career.pathChamp.take", Args{{"sid", player().career.pathTaken.size() + 1}});
        client_.Try("career.rladder.take", Args{{"sid", player().career.ladderTaken.size() + 1}});
    }

    /// Tries each card in the deck, keeps it if the car is quicker for it, and upgrades what is in use.
    void Tune() {
        if (const Json won = client_.Command("cars.openGarageCollection", Args{{"cid", NextCarClass()}});
            won.Contains("carID")) {
            client_.Command("playerCars.setActive", Args{{"carID", won["carID"]}});
        }
        for (const auto& [card, owned] : std::map(player().garage.cards)) {
            const CardPrefab& prefab = *catalogue().cards.GetPrefab(card);
            for (const DeckSlot slot : prefab.isEquipment() ? kEquipmentSlots : kBasicSlots) {
                if (prefab.Fits(slot) && IsQuickerWith(slot, card)) {
                    client_.Command("deck.placeCard", Args{{"deckId", 0}, {"slot", slot}, {"card", card}});
                }
            }
        }
        for (const auto& [slot, card] : DeckCards(player().garage.decks[0])) {
            while (client_.Try("card.upgrade", Args{{"card", card}})) {
            }
        }
    }

    int NextCarClass() {
        return static_cast<int>(catalogue().cars.GetPrefab(player().garage.activeCar)->carClass) + 1;
    }

    bool IsQuickerWith(DeckSlot slot, CardID card) {
        Player trial = player();
        const auto deckOf = [&] { return LoadoutOf(catalogue(), trial, trial.garage.activeCar); };
        const Loadout before = deckOf();
        trial.garage.decks[0][slot] = card;
        const Loadout after = deckOf();
        if (after.deck[slot].id != card || before.deck[slot].id == card) {
            return false;
        }
        // A new engine is slower until the parts that go with it follow.
        const bool isBetterEngine = slot == DeckSlot::engine && card > before.deck.engine.id;
        return isBetterEngine || ReferenceTime(catalogue(), after) < ReferenceTime(catalogue(), before);
    }

    ManualClock clock_;
    TestServer server_;
    WireClient client_{server_};
    int races_ = 0;
};

TEST(Progression, AMiddlingPlayerReachesTheSecondArenaInAboutTenRaces) {
    constexpr int kPlayers = 8;
    int races = 0;
    for (std::uint64_t seed = 1; seed <= kPlayers; ++seed) {
        SimulatedPlayer player(seed);
        EXPECT_TRUE(player.Reaches(2, 25)) << "seed " << seed;
        races += player.races();
    }
    EXPECT_LE(races, 10 * kPlayers);
}

TEST(Progression, AndInTimeTheLast) {
    SimulatedPlayer player(1);
    EXPECT_TRUE(player.Reaches(8, 600));
    EXPECT_GT(player.races(), 150) << "the ladder should last";
}

TEST(Progression, EveryCareerStageCanBeWonSoonAfterItIsReached) {
    constexpr int kStagesInAll = 40;
    constexpr int kAttempts = 20;
    ManualClock clock;
    TestServer server(clock);
    const Catalogue& catalogue = server.world().catalogue();
    Random random(1);
    for (int index = 0; index < kStagesInAll; ++index) {
        const float strength = std::min(0.1f + static_cast<float>(index) / kStagesInAll, 1.0f);
        const Racer player{.loadout = DrawLoadout(catalogue, random, strength), .skill = 0.9f};
        const Match match = StageMatch(server.world(), player, index / 10 + 1, index % 10 + 1);
        int wins = 0;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            wins += SimulateRace(catalogue.cards, catalogue.cars, SetupOf(match, random.Next()))
                        .racers[0]
                        .result.winner;
        }
        EXPECT_GT(wins, 0) << "chapter " << match.series << ", stage " << match.stage;
    }
}

// A learner: every launch and shift wide of its zone, and the nitro never used. The first arena's rivals
// are beaten now and then all the same.
TEST(Progression, TheFirstArenaCanBeWonByALearner) {
    constexpr int kRaces = 100;
    ManualClock clock;
    TestServer server(clock);
    server.SeedNextPlayer(players::Newcomer().Driving(CarPrefabID::VwGolfGT6));
    WireClient(server).SignUp();
    const Catalogue& catalogue = server.world().catalogue();
    const Player& player = server.player();
    const Racer learner{player.id, LoadoutOf(catalogue, player, player.garage.activeCar)};
    for (const int rating : {0, 20, 40, 60, 80}) {
        server.Edit([rating](World&, Player& each) { each.rating = rating; });
        int wins = 0;
        for (int race = 0; race < kRaces; ++race) {
            const Match match{.racers = {learner, DrawRival(server.world(), learner)},
                              .rules = {MatchRule{MatchComponentId::Handicap_NoNitro}}};
            RaceSetup setup = SetupOf(match, server.world().random().Next());
            setup.entrants.front().skill = 0;
            wins += SimulateRace(catalogue.cards, catalogue.cars, setup).racers[0].result.winner;
        }
        EXPECT_GE(wins, kRaces / 8) << "at a rating of " << rating;
    }
}

// A computer rival stands for a player: met again, it drives the same car, its own, and its rating goes
// with that car, in the career as in rated races.
TEST(Progression, ARivalDrivesItsOwnCarWithTheRatingThatGoesWithIt) {
    ManualClock clock;
    TestServer server(clock);
    server.SeedNextPlayer(players::Newcomer().Driving(CarPrefabID::VwGolfGT6));
    WireClient(server).SignUp();
    World& world = server.world();
    const Catalogue& catalogue = world.catalogue();
    const auto expectOwnCar = [&](const Racer& rival, std::string_view where) {
        const Player& driver = world.players().at(rival.id);
        EXPECT_TRUE(driver.isComputer) << where;
        EXPECT_EQ(rival.loadout.car, driver.garage.activeCar) << where << ", " << driver.name;
        return driver.rating;
    };
    Random random(7);
    for (const int rating : {0, 100, 600, 1500}) {
        server.Edit([rating](World&, Player& each) { each.rating = rating; });
        const Player& player = server.player();
        for (int race = 0; race < 12; ++race) {
            const float strength = StrengthAt(catalogue, rating);
            const Racer own{player.id, DrawLoadout(catalogue, random, strength)};
            // Drawing a rival is no event for the operator's log.
            testing::internal::CaptureStderr();
            const Racer rival = DrawRival(world, own);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            expectOwnCar(rival, fmt::format("a rated race at {}", rating));
        }
    }
    // The first chapter's rivals drive their own cars too, and the first of them is a beginner, as slow as
    // the first stage makes them.
    for (int stage = 1; stage <= 10; ++stage) {
        const Match match = StageMatch(world, {server.player().id}, 1, stage);
        if (match.racers.size() > 1) {
            const int rating = expectOwnCar(match.racers[1], fmt::format("stage {}", stage));
            if (stage == 1) {
                EXPECT_LT(rating, catalogue.arenas.GetLobyByRating(0).maxRating);
            }
        }
    }
}

}  // namespace
}  // namespace Tavro::Server
