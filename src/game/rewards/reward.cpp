/*
 * Reads promised rewards and makes the instruction that claims each one. JSON and race stream
 * rewards meet in From, which holds the single mapping from type to variant alternative. Nothing
 * is granted here: GetInstruction only builds the instruction for the stored alternative.
 */
#include "game/rewards/reward.h"

#include <array>

#include "catalogues/numbered_members.h"
#include "core/json.h"
#include "game/game.h"
#include "game/instructions.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "rules/race/reward_stream.h"

namespace Tavro {
namespace {

// The shared return type matters, because std::visit needs the same one from every overload. A
// car's compensation and a chest's details are not passed on.
struct InstructionMaker {
    using Made = Ref<ApiInstruction>;

    Made operator()(const RewardKeys& keys) const { return KeysGet(keys.count); }
    Made operator()(const RewardGold& gold) const { return GoldGet(gold.count); }
    Made operator()(const RewardSilver& silver) const { return SilverGet(silver.count); }
    Made operator()(const RewardCard& card) const { return Make<CardGet>(card.CardID, card.Count, "aCnt"); }
    Made operator()(const RewardCar& car) const { return Make<OpenCar>(car.carID); }
    Made operator()(const RewardChest&) const { return Make<OpenChest>(); }
};

}  // namespace

// The keys depend on the type: a chest's ID is under "chest" and a car's count under "comp". A car
// with "cid" 5 and "comp" 300 becomes carID 5 with a compensation of 300.
std::optional<Reward> Reward::Parse(const Json& source) {
    const auto type = source.GetEnum<RewardType>("_t");
    return From({.type = type,
                 .id = source.GetInt(type == RewardType::Chest ? "chest" : "cid"),
                 .count = source.GetInt(type == RewardType::Car ? "comp" : "count"),
                 .arena = source.GetInt("arena")});
}

std::optional<Reward> Reward::From(const StreamReward& source) {
    switch (source.type) {
        case RewardType::Key: return Reward{RewardKeys{source.count}};
        case RewardType::Gold: return Reward{RewardGold{source.count}};
        case RewardType::Silver: return Reward{RewardSilver{source.count}};
        case RewardType::Card: return Reward{RewardCard{static_cast<CardID>(source.id), source.count}};
        case RewardType::Chest:
            return Reward{RewardChest{static_cast<ChestType>(source.id), source.arena, source.count}};
        case RewardType::Car: {
            const auto carID = static_cast<CarPrefabID>(source.id);
            // Ownership is looked up once, now, and not updated later. The hasPlayer test comes
            // first so that Player() is not called without a player; the flag is then false.
            return Reward{RewardCar{carID, source.count, Game::hasPlayer() && Player().Cars->Owns(carID)}};
        }
        default: return std::nullopt;
    }
}

std::vector<Reward> Reward::ParseNumbered(const Json& source) {
    std::vector<Reward> rewards;
    for (const Json* item : NumberedMembers(source, "reward")) {
        if (const std::optional<Reward> reward = Parse(*item)) {
            rewards.push_back(*reward);
        }
    }
    return rewards;
}

RewardType Reward::type() const {
    using enum RewardType;
    // The list must follow the order of the alternatives in `kind`: index 4 is RewardCar, hence
    // Car.
    return std::array{Key, Gold, Silver, Card, Car, Chest}[kind.index()];
}

Ref<ApiInstruction> Reward::GetInstruction() const {
    return std::visit(InstructionMaker{}, kind);
}

}  // namespace Tavro
