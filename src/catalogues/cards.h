#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/cards/card_catalogue.h"

namespace Tavro {

struct CarPrefab;
struct Specifications;

/// The game's card catalogue. Entries stay where they are from `AppStarted` to `Shutdown`; their numbers
/// arrive with the first full state. Faults in that data go to analytics.
class Cards {
public:
    /// Registers every kind of card. The first use of the catalogue does so too.
    static void AppStarted();
    static void Shutdown();

    static void SetUpgradeTables(const Json& list);
    static void ParsePrefabData(const Json& list);

    static const CardCatalogue& catalogue();
    /// Null for an id that names no card.
    static const CardPrefab* GetPrefab(CardID id) { return catalogue().GetPrefab(id); }
    static std::vector<CardID> GetArenaCards(int arena) { return catalogue().GetArenaCards(arena); }
    static const UpgradeTable& GetUpgradeTable(CardTier tier);

    /// The short title on the card's face.
    static std::string GetName(CardID id);

    /// The card's default configuration; nothing, and a report, for a card that has none.
    static std::optional<CardConfig> CreateConfig(CardID id);
    /// The configuration of the card under "id", with the stored settings.
    static std::optional<CardConfig> ParseConfig(const Json& stored);

    static Specifications GetSpecifications(const CarPrefab& car, const DeckSnapshot& deck);

    /// The `IssueSink` of the game.
    static void ReportIssue(const ContentIssue& issue);
};

}  // namespace Tavro
