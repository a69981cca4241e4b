#pragma once

#include <functional>

#include "server/world/clan.h"

namespace Tavro::Server {
class World;
}

/// Players to start a test with: `players::Veteran().WithSilver(500)`.
namespace Tavro::players {

/// What to make of a new player. The changes are made in the order given.
class Seed {
public:
    using Change = std::function<void(Server::World&, Server::Player&)>;

    Seed With(Change change) const;
    Seed Named(std::string name) const;
    Seed WithSilver(int silver) const;
    Seed WithGold(int gold) const;
    Seed WithKeys(int keys) const;
    Seed WithTickets(int tickets) const;
    /// And the arena that goes with it.
    Seed WithRating(int rating) const;
    Seed WithStatistic(StatisticMetric metric, int value) const;
    Seed Knowing(std::initializer_list<PlayerFlagFeature> features) const;
    Seed NotKnowing(std::initializer_list<PlayerFlagFeature> features) const;

    Seed WithCard(CardID card, int level, int count = 0) const;
    /// In the first deck, at level 1 unless the player has it.
    Seed WithInstalled(DeckSlot slot, CardID card) const;
    Seed WithCar(CarPrefabID car) const;
    Seed Driving(CarPrefabID car) const;
    /// Every card, car, kit, paint and disc.
    Seed WithEverything() const;

    /// In the first free slot.
    Seed WithChest(ChestType type, BoxSlotState state = BoxSlotState::idle) const;
    Seed WithPathScore(int score) const;
    Seed WithSeriesProgress(int series, int stagesPassed) const;
    Seed WithSeasonProgress(int progress) const;
    Seed WithSeasonPass() const;
    /// `slot` counts from 1.
    Seed WithTask(int slot, Server::QuestTask task) const;
    Seed WithQuestBoxProgress(int progress) const;
    Seed WithSpecialOffer(SpecialOfferID offer) const;
    /// One of the computer drivers' clans. A head that it had becomes vice head if the player is to be head.
    Seed InClan(ClanRole role = ClanRole::newbie, Server::ClanID clan = kOpenClan) const;

    void Apply(Server::World& world, Server::Player& player) const;

    static constexpr Server::ClanID kOpenClan = 1;
    static constexpr Server::ClanID kFullClan = 3;
    static constexpr Server::ClanID kClosedClan = 6;

private:
    std::vector<Change> changes_;
};

/// Before the first race of the tutorial.
Seed Newcomer();
/// Just past the tutorial: a stock car, no cards, and what a newcomer is given.
Seed Rookie();
/// In the third arena, with three cars, money, a full deck, and every card so far ready to be upgraded.
Seed Veteran();

}  // namespace Tavro::players
