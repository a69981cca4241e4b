#pragma once

// The keys of the commands' arguments, by subject, as both ends spell them: the game writes a command's
// arguments under these keys, and the server reads each with its own getter, which refuses a command whose
// argument is missing or out of range. The keys are the wire's and keep its spelling ("topLenght"); each is
// written here once, so that a misspelt one at either end does not compile.
namespace Tavro::Protocol {

/// Opening and taking a chest, and buying one.
struct ChestArguments {
    /// The slot, from 0.
    static constexpr char kSlot[] = "slot";
    /// 1 when a video doubles what is taken.
    static constexpr char kByAds[] = "byAds";
    /// The `ChestType` bought.
    static constexpr char kChest[] = "chestID";
};

/// Choosing a car, its variant and its look, and opening a garage collection.
struct CarArguments {
    static constexpr char kCar[] = "carID";
    static constexpr char kVariant[] = "varID";
    static constexpr char kFrontDisc[] = "fDiscID";
    static constexpr char kRearDisc[] = "rDiscID";
    static constexpr char kBodyPaint[] = "bPaintID";
    static constexpr char kWheelsPaint[] = "wPaintID";
    /// One paint, for the wheels when `kWheels` is 1 and else for the body.
    static constexpr char kPaint[] = "paintID";
    static constexpr char kWheels[] = "whl";
    static constexpr char kCollection[] = "cid";
};

/// Decks and cards.
struct CardArguments {
    static constexpr char kDeck[] = "deckId";
    /// The `DeckSlot` that a card is placed in.
    static constexpr char kSlot[] = "slot";
    static constexpr char kCard[] = "card";
};

/// Entering a championship and reading its standings.
struct ChampionshipArguments {
    static constexpr char kChampionship[] = "cid";
    /// The game sends the championship's pool too; the server finds a championship by its id alone.
    static constexpr char kPool[] = "pool";
    /// The entry's configuration, a map that holds the car under `kCar`.
    static constexpr char kConfig[] = "cfg";
    static constexpr char kCar[] = "car";
    static constexpr char kTopLength[] = "topLenght";
};

/// Claiming a race of each kind.
struct ClaimArguments {
    /// The `ScriptedRaceID` of a lesson's race.
    static constexpr char kScript[] = "scp";
    /// A test drive's `RaceType` and `RaceLength`.
    static constexpr char kType[] = "type";
    static constexpr char kLength[] = "length";
    static constexpr char kSeries[] = "sid";
    static constexpr char kStage[] = "stg";
    static constexpr char kChampionship[] = "cid";
    /// Sent with `kChampionship`, and not read, as in `ChampionshipArguments`.
    static constexpr char kPool[] = "pool";
};

/// Taking the rewards of a career stage, a season stage or an achievement.
struct RewardArguments {
    /// The stage of the path of champions or of the rating ladder.
    static constexpr char kTrackStage[] = "sid";
    static constexpr char kSeasonStage[] = "stage";
    /// 1 for the season pass's reward of the stage.
    static constexpr char kIsPass[] = "isPass";
    static constexpr char kAchievement[] = "aid";
    /// The season that the player has finished.
    static constexpr char kSeason[] = "sid";
};

/// The commands on a quest slot.
struct QuestArguments {
    /// The slot, from 1.
    static constexpr char kSlot[] = "slot";
};

/// Founding, editing, finding and running a clan.
struct ClanArguments {
    /// The clan's name, description, privacy and rating threshold, as a map under `kConfig`.
    static constexpr char kConfig[] = "config";
    static constexpr char kName[] = "name";
    static constexpr char kInfo[] = "info";
    static constexpr char kPrivacy[] = "privacy";
    static constexpr char kRatingThreshold[] = "rt";
    static constexpr char kClan[] = "cid";
    static constexpr char kFilter[] = "filter";
    static constexpr char kMember[] = "uid";
    static constexpr char kRole[] = "role";
    /// The member to whom the head hands the clan.
    static constexpr char kHeir[] = "targetUid";
};

/// The clan's chat. Every command names the last message that the game holds, and is answered with those
/// after it.
struct ChatArguments {
    static constexpr char kLastRead[] = "lastReaded";
    static constexpr char kText[] = "text";
    /// The card asked for.
    static constexpr char kCard[] = "card";
    /// A gift to a request: the request's message, and how many cards.
    static constexpr char kRequest[] = "rid";
    static constexpr char kCount[] = "cnt";
};

/// The player's lessons and name.
struct PlayerArguments {
    /// The `PlayerFlagFeature` that the player has been shown.
    static constexpr char kFeature[] = "feature";
    /// The first car, chosen in the showroom.
    static constexpr char kCar[] = "car";
    static constexpr char kNewName[] = "newName";
};

/// The shop's daily offers and its silver.
struct ShopArguments {
    static constexpr char kCycle[] = "cycleIndex";
    /// The offer, from 1.
    static constexpr char kOffer[] = "offerIndex";
    /// 1 when a video doubles a free offer.
    static constexpr char kByAds[] = "byAds";
    static constexpr char kLot[] = "lotID";
};

/// A product of the store, bought within a special offer.
struct StoreArguments {
    static constexpr char kProduct[] = "product";
    /// The `SpecialOfferID`.
    static constexpr char kOffer[] = "offer";
    static constexpr char kBinding[] = "binding";
};

/// The requests outside the commands.
struct RequestArguments {
    /// `system.eventProcessed`: the highest event that the game has handled.
    static constexpr char kProcessedEvent[] = "processedID";
    /// `player.GetFullInfo`: whose profile.
    static constexpr char kPlayer[] = "uid";
    /// `champs.GetList`: the pool listed.
    static constexpr char kPool[] = "pool";
};

}  // namespace Tavro::Protocol
