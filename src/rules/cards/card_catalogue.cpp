/*
 * Holds the card catalogue and answers questions about it by card id. The constructor registers
 * the kinds from a fixed table, and Load then fills in the upgrade tables and the cards' data.
 * Lookups are binary searches, so the prefabs must stay sorted by id. The compatibility check
 * looks up the cards of a deck here and names the first one that stands in the way.
 */
#include "rules/cards/card_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "core/json.h"
#include "rules/cards/deck_snapshot.h"

namespace Tavro {
namespace {

struct CardKind {
    CardID id;
    CardType type;
    // Stays unknown for families whose fit does not depend on the engine.
    EngineType engineType = EngineType::unknown;
};

// A new card goes in at the place its id gives it, not at the end of its family.
constexpr CardKind kKinds[] = {
    {CardID::engine_default, CardType::engine, EngineType::L4},
    {CardID::engine_l4, CardType::engine, EngineType::L4},
    {CardID::engine_l6, CardType::engine, EngineType::L6},
    {CardID::engine_v6, CardType::engine, EngineType::V6},
    {CardID::engine_v8, CardType::engine, EngineType::V8},
    {CardID::engine_v12, CardType::engine, EngineType::V12},
    {CardID::receiver_l4, CardType::receiver, EngineType::L4},
    {CardID::receiver_l6, CardType::receiver, EngineType::L6},
    {CardID::receiver_v6, CardType::receiver, EngineType::V6},
    {CardID::receiver_v8, CardType::receiver, EngineType::V8},
    {CardID::receiver_v12, CardType::receiver, EngineType::V12},
    {CardID::collector_l4, CardType::collector, EngineType::L4},
    {CardID::collector_l6, CardType::collector, EngineType::L6},
    {CardID::collector_v6, CardType::collector, EngineType::V6},
    {CardID::collector_v8, CardType::collector, EngineType::V8},
    {CardID::collector_v12, CardType::collector, EngineType::V12},
    {CardID::turbo_small_t25, CardType::compressor},
    {CardID::turbo_normal_t3, CardType::compressor},
    {CardID::turbo_large_t4, CardType::compressor},
    {CardID::turbo_huge_t45, CardType::compressor},
    {CardID::turbo_twin_t3, CardType::compressor},
    {CardID::nitroSystem_default, CardType::nitro},
    {CardID::nitroSystem_dry, CardType::nitro},
    {CardID::nitroSystem_wet, CardType::nitro},
    {CardID::nitroSystem_direct, CardType::nitro},
    {CardID::tires_default, CardType::tires},
    {CardID::tires_standart, CardType::tires},
    {CardID::tires_semi_slick, CardType::tires},
    {CardID::tires_slick, CardType::tires},
    {CardID::suspention_default, CardType::suspension},
    {CardID::suspention_standart, CardType::suspension},
    {CardID::suspention_coilovers, CardType::suspension},
    {CardID::transmission_default, CardType::transmission},
    {CardID::transmission_sequental, CardType::transmission},
    {CardID::transmission_manual, CardType::transmission},
    {CardID::transmission_sport, CardType::transmission},
    {CardID::filter_standart, CardType::filter},
    {CardID::filter_high_flow, CardType::filter},
    {CardID::filter_v12, CardType::filter},
    {CardID::coller_air, CardType::intercooler},
    {CardID::coller_liquid, CardType::intercooler},
    {CardID::coller_nitro, CardType::intercooler},
    {CardID::cardiff_standart, CardType::cardiff},
    {CardID::cardiff_limited_slip, CardType::cardiff},
    {CardID::flywheel_light, CardType::flywheel},
    {CardID::flywheel_dual, CardType::flywheel},
    {CardID::nitroTank_small, CardType::tank},
    {CardID::massReduce_crabonShaft, CardType::massRedution},
    {CardID::aps_standart, CardType::electronics},
    {CardID::ecu_standart, CardType::electronics},
    {CardID::boost_controller, CardType::electronics},
};

// Looks for a neighbour pair whose first id is greater than or equal to the second, which catches
// both a repeated id and one out of order. Find relies on this order.
static_assert(std::ranges::adjacent_find(kKinds, std::greater_equal{}, &CardKind::id) == std::end(kKinds),
              "Cards are registered once each, in the order of their ids");

// A template so that one search serves both the const and the mutable list; the pointer it returns
// is const or not to match.
template <class Prefabs>
auto* Find(Prefabs& prefabs, CardID id) {
    const auto found = std::ranges::lower_bound(prefabs, id, {}, &CardPrefab::Id);
    // The search gives the first card whose id is not below the wanted one, which may be a
    // different card or the end, so the id is compared again.
    return found != prefabs.end() && found->Id == id ? &*found : nullptr;
}

// Families of which a deck's equipment slots may hold one card. Equipment of other families, such
// as electronics, is not limited by this check.
bool OnePerCar(CardType family) {
    return family == CardType::cardiff || family == CardType::filter || family == CardType::flywheel ||
           family == CardType::intercooler;
}

}  // namespace

CardCatalogue::CardCatalogue() {
    // Copied in table order, which keeps the list sorted. Nothing here adds to it afterwards, so
    // pointers to its cards stay valid for as long as the list does.
    for (const CardKind& kind : kKinds) {
        prefabs_.push_back({.Id = kind.id, .Type = kind.type, .engineType = kind.engineType});
    }
}

CardCatalogue CardCatalogue::Load(const Json& cards) {
    // Makes every report fatal. An unknown card 999 ends the load with "Bad card catalogue:
    // unknownPrefab 999".
    const IssueSink refuse = [](const ContentIssue& issue) {
        throw std::runtime_error("Bad card catalogue: " + (issue.child.empty() ? "" : issue.child + " ") +
                                 issue.text);
    };
    CardCatalogue catalogue;
    // The tables go first, because ParsePrefabData looks up each card's table by its tier.
    catalogue.SetUpgradeTables(cards.GetArray("upgradeTable"), refuse);
    catalogue.ParsePrefabData(cards.GetArray("prefabs"), refuse);
    return catalogue;
}

void CardCatalogue::SetUpgradeTables(const Json& list, const IssueSink& report) {
    int tier = 0;
    for (UpgradeTable& table : upgradeTables_) {
        // The position in the list is the tier: the first entry belongs to tier 0. Entries beyond
        // the last table are ignored.
        const Json& data = list.GetObject(tier++);
        if (!data.IsMap()) {
            report(
                {"cards", "Card tier upgrade description is null", "Cards", "SetUpgradeTables\nCardPrefab"});
            // Thrown even when the sink returns, so that no tier is left without a table.
            throw std::runtime_error("Cards tier upgrade description is null");
        }
        // Assigns the whole table, which also empties the old costs, so that reading a second list
        // does not append to the first.
        table = {data.GetInt("maxLevel")};
        for (const Json& cost : data.GetArray("table")) {
            table.upgradeData.push_back({cost.GetInt("cards"), cost.GetInt("silver")});
        }
    }
}

void CardCatalogue::ParsePrefabData(const Json& list, const IssueSink& report) {
    for (const Json& data : list) {
        // Data only fills cards that are already registered; it cannot add one.
        if (CardPrefab* card = Find(prefabs_, data.GetEnum<CardID>("_id"))) {
            card->SetData(data, report);
        } else {
            report(
                {.parameter = "card", .text = std::to_string(data.GetInt("_id")), .child = "unknownPrefab"});
        }
    }
    // A separate pass over every card, so that those the list does not mention get a table too, by
    // the tier they already have.
    for (CardPrefab& card : prefabs_) {
        card.upgradeTable = GetUpgradeTable(card.Tier, report);
    }
}

const CardPrefab* CardCatalogue::GetPrefab(CardID id) const {
    return Find(prefabs_, id);
}

const UpgradeTable& CardCatalogue::GetUpgradeTable(CardTier tier, const IssueSink& report) const {
    // A negative tier becomes a huge unsigned number, so the one comparison below refuses both
    // ends: 3 is the last tier accepted, while 4 and -1 are not.
    const auto index = static_cast<std::size_t>(tier);
    if (index >= upgradeTables_.size()) {
        report({"cards", "Unknown card tier:" + EnumName(tier), "Cards",
                "UpgradeTable\nSetUpgradeTables\nCardPrefab"});
        // There is no table to return a reference to, so this must throw even if the sink did not.
        throw std::invalid_argument("Unknown card tier " + EnumName(tier));
    }
    return upgradeTables_[index];
}

std::vector<CardID> CardCatalogue::GetArenaCards(int arena) const {
    std::vector<CardID> cards;
    for (const CardPrefab& card : prefabs_) {
        if (card.UnlockArena == arena) {
            cards.push_back(card.Id);
        }
    }
    return cards;
}

std::optional<CompatibilityConflict> CardCatalogue::CheckCompatibility(const CardPrefab& card,
                                                                       const DeckSnapshot& deck) const {
    // An engine is checked against both parts that have to match it, the receiver first; if both
    // clash, only the receiver is named. With an L4 engine and receiver_v6 installed, the answer
    // is receiver_v6.
    if (card.Type == CardType::engine) {
        const auto conflict = FindEngineMismatch(card, deck.receiver.id);
        return conflict ? conflict : FindEngineMismatch(card, deck.collector.id);
    }
    if (card.Type == CardType::receiver || card.Type == CardType::collector) {
        return FindEngineMismatch(card, deck.engine.id);
    }
    if (OnePerCar(card.Type)) {
        // The first slot with a card of the same family is returned along with that card, so the
        // caller knows which one to swap. The very same card counts as well, since only the
        // families are compared.
        for (const DeckSlot slot : kEquipmentSlots) {
            const CardPrefab* installed = GetPrefab(deck[slot].id);
            if (installed && installed->Type == card.Type) {
                return ActiveCardSwapOrConflict{installed, slot};
            }
        }
    }
    return std::nullopt;
}

std::optional<CompatibilityConflict> CardCatalogue::FindEngineMismatch(const CardPrefab& card,
                                                                       CardID installed) const {
    const CardPrefab* other = GetPrefab(installed);
    // An empty slot or an installed card with no engine type never conflicts. The new card's own
    // type is not tested for unknown, so call this only for engines, receivers and collectors.
    if (other && other->engineType != EngineType::unknown && other->engineType != card.engineType) {
        return ActiveCardConflict{other};
    }
    return std::nullopt;
}

std::optional<CardConfig> CardCatalogue::CreateConfig(CardID id, const IssueSink& report) const {
    const CardPrefab* card = GetPrefab(id);
    std::optional<CardConfig> config = card ? CreateDefaultConfiguration(*card) : std::nullopt;
    // An unknown id leaves the config empty, so the first test also keeps the null card from being
    // read. A card that is not configurable is reported, but if it has a default configuration and
    // the sink returns, the caller still gets it.
    if (!config || !card->configuratable()) {
        report({"cards", "Card " + EnumName(id) + " create config error. Default config is null.", "Cards",
                "Create\nCardConfig"});
    }
    return config;
}

}  // namespace Tavro
