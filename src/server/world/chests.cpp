/*
 * Fills, places and opens chests. PlaceChest puts a chest into a free slot, FinishChestsDue later
 * turns waiting slots ready, and OpenChest draws the content through a ChestDraw that lives for
 * one call. ChestDraw rolls each amount, grants what it drew to the player at once and gathers the
 * results for the reply. All chance comes from the world's random source, so the order of the
 * rolls is part of the outcome.
 */
#include "server/world/chests.h"

#include "rules/protocol/progress_events.h"
#include "server/world/draw.h"
#include "server/world/garage.h"
#include "server/world/grants.h"
#include "server/world/progress.h"
#include "server/world/quests.h"

namespace Tavro::Server {
namespace {

// Basic is whatever is not equipment, while grip goes by the card's type alone. A category without
// a case of its own admits every card.
bool IsInCategory(const CardPrefab& card, CardCategory category) {
    switch (category) {
        case CardCategory::equipment: return card.isEquipment();
        case CardCategory::basic: return !card.isEquipment();
        case CardCategory::grip:
            return card.Type == CardType::tires || card.Type == CardType::suspension ||
                   card.Type == CardType::cardiff || card.Type == CardType::massRedution;
        default: return true;
    }
}

/// Fills one chest for one player. It favours what they can still use.
class ChestDraw {
public:
    ChestDraw(World& world, Player& player, Chest chest)
        : world_(world),
          catalogue_(world.catalogue()),
          player_(player),
          kind_(catalogue_.chests.at(chest.type)),
          arena_(ArenaOf(chest, player)) {}

    Json::List Run() {
        const int silver = Roll(kind_.Silver);
        // The quest advances by the silver rolled, even when that is 0 and AddCurrency grants
        // nothing.
        AdvanceQuest(world_, player_, QuestTaskID::misc_earn_silver_chest, silver);
        AddCurrency(RewardType::Silver, silver);
        AddCurrency(RewardType::Gold, Roll(kind_.Gold));
        AddCurrency(RewardType::Key, Roll(kind_.Keys));
        AddCurrency(RewardType::Tickets, kind_.tickets);
        // Until the player has this flag, a newbie chest yields its currencies and one card, and
        // none of the draws below. The flag is only read here, not set.
        if (kind_.type == ChestType::newbie && !player_.Knows(PlayerFlagFeature::gameFirstPersChest)) {
            AddFirstCard();
            return granted_;
        }
        AddCardsOf(CardTier::common, Roll(kind_.cardsNormal), 4);
        AddCardsOf(CardTier::rare, Roll(kind_.cardsRare), 2);
        AddCardsOf(CardTier::epic, Roll(kind_.cardsUnique), 1);
        AddEach(kind_.Paints, &ChestDraw::DrawPaint);
        AddEach(kind_.Discs, &ChestDraw::DrawDisc);
        AddEach(kind_.Skin, &ChestDraw::DrawKit);
        AddEach(kind_.Car, &ChestDraw::DrawCar);
        return granted_;
    }

private:
    // An absent amount counts as 0. One with a probability for the arena gives a single item or
    // none, and only one without it is rolled from its range.
    int Roll(const std::optional<ChestContentAmount>& amount) {
        if (!amount) {
            return 0;
        }
        if (const std::optional<float> probability = amount->GetProbability(arena_)) {
            return world_.random().Chance(*probability) ? 1 : 0;
        }
        const Range<int> range = amount->GetRange(arena_);
        return world_.random().Range(range.min, range.max + 1);
    }

    void AddCurrency(RewardType currency, int count) {
        if (count > 0) {
            granted_.push_back(GrantCurrency(player_, currency, count));
        }
    }

    /// The tutorial has the player install the first spare card, so there is just one, and it fits any car.
    /// Its copies are as many as the chest's window promises in common parts.
    void AddFirstCard() {
        const Json& card = catalogue_.files.newcomer["firstCard"];
        const int copies = std::max(1, Roll(kind_.cardsNormal));
        granted_.push_back(GrantCards(world_, player_, card.GetEnum<CardID>("cid"), copies));
    }

    /// In a few stacks, so that the reveal stays short.
    void AddCardsOf(CardTier tier, int count, int maxStacks) {
        auto pool = Preferring(catalogue_.CardsOf(tier, arena_), [&](const CardPrefab* card) {
            return IsInCategory(*card, kind_.CategoryFilter);
        });
        // Works on what the category has left, so the category comes before the question whether
        // the card can still be upgraded.
        pool = Preferring(pool, [&](const CardPrefab* card) {
            return ValueAt(player_.garage.cards, card->Id).level < card->upgradeTable.maxLevel;
        });
        // At most one stack for every three cards begun, so 10 cards with a cap of 4 and a large
        // enough pool make (10 + 2) / 3 = 4 stacks. Each share divides what is left by the stacks
        // left, which gives 2, 2, 3 and 3. A count of 0 or an empty pool makes no stack.
        for (int stacks = std::min({maxStacks, (count + 2) / 3, static_cast<int>(pool.size())}); stacks > 0;
             --stacks) {
            // A card unlocked at arena 5 weighs 6 against 1 for one from arena 0; the added 1
            // keeps the latter drawable.
            const CardPrefab* card = DrawByWeight(
                world_.random(), pool, [](const CardPrefab* each) { return 1 + each->UnlockArena; });
            // Erased so that two stacks of one call never hold the same card.
            std::erase(pool, card);
            const int share = count / stacks;
            granted_.push_back(GrantCards(world_, player_, card->Id, share));
            count -= share;
        }
    }

    // Each draw is granted before the next one builds its pool, so the next sees the garage as the
    // last grant left it.
    void AddEach(const std::optional<ChestContentAmount>& amount, Json (ChestDraw::*draw)()) {
        for (int left = Roll(amount); left > 0; --left) {
            granted_.push_back((this->*draw)());
        }
    }

    template <class Item, class IsMissing>
    Item DrawMissing(const std::vector<Item>& items, IsMissing isMissing) {
        const std::vector<Item> pool = Preferring(items, isMissing);
        return world_.random().Pick(pool);
    }

    Json DrawPaint() {
        return GrantPaint(player_, DrawMissing(AllPaints(), [&](PaintID id) {
                              return !player_.garage.paints.contains(id);
                          }));
    }

    Json DrawDisc() {
        const std::vector discs(catalogue_.cars.discs().begin(), catalogue_.cars.discs().end());
        const auto isMissing = [&](const DiscPrefab& disc) {
            return !player_.garage.discs.contains(disc.Id);
        };
        return GrantDisc(player_, DrawMissing(discs, isMissing).Id);
    }

    Json DrawKit() {
        using Kit = std::pair<CarPrefabID, int>;
        std::vector<Kit> kits;
        for (const CarPrefab& car : catalogue_.cars.prefabs()) {
            for (const CarSkinVariant& body : car.skinVariants) {
                if (body.variantIndex != 0) {
                    kits.emplace_back(car.prefabID, body.variantIndex);
                }
            }
        }
        // Owning the car comes before lacking the kit: the choice below is made only among the
        // kits that this one leaves.
        kits = Preferring(kits, [&](Kit kit) { return HasCar(player_, kit.first); });
        const auto [car, variant] =
            DrawMissing(kits, [&](Kit kit) { return !HasKit(player_, kit.first, kit.second); });
        return GrantKit(world_, player_, car, variant);
    }

    Json DrawCar() {
        const auto isMissing = [&](CarPrefabID car) { return !HasCar(player_, car); };
        return GrantCar(world_, player_, DrawMissing(catalogue_.CarsOf(arena_), isMissing));
    }

    World& world_;
    // Members are initialised in the order of their declaration, and kind_ is looked up in
    // catalogue_, so catalogue_ has to stay above it.
    const Catalogue& catalogue_;
    Player& player_;
    const ChestKind& kind_;
    int arena_;
    Json::List granted_;
};

}  // namespace

Json DescribeChest(Chest chest) {
    return Json::Map{{"type", chest.type}, {"arena", chest.arena}};
}

// A chest stored with arena 0 takes the owner's highest arena at the moment of asking. For an
// owner at 7, a stored 3 gives 3 and a stored 0 gives 7.
int ArenaOf(Chest chest, const Player& owner) {
    return chest.arena > 0 ? chest.arena : owner.maxArena;
}

bool IsCoveredByPass(const Player& player, Chest chest) {
    return player.season.hasPass && chest.type == ChestType::random_regular;
}

// Neither checks nor frees a slot; that is left to the caller.
Json OpenChest(World& world, Player& player, Chest chest) {
    CountStatistic(world, player, StatisticMetric::chestOpened);
    AdvanceQuest(world, player, QuestTaskID::misc_open_chests, 1);
    return Json::Map{{"list", ChestDraw(world, player, chest).Run()}};
}

Chest DrawRaceChest(World& world, int arena) {
    if (arena == 1) {
        return {ChestType::newbie, arena};
    }
    const auto weightOf = [](const auto& entry) { return entry.second.dropWeight; };
    return {DrawByWeight(world.random(), world.catalogue().chests, weightOf).first, arena};
}

bool PlaceChest(World& world, Player& player, Chest chest) {
    const auto slot = std::ranges::find(player.chests, BoxSlotState::empty, &ChestSlot::state);
    if (slot == player.chests.end()) {
        return false;
    }
    *slot = {IsCoveredByPass(player, chest) ? BoxSlotState::ready : BoxSlotState::idle, chest};
    world.Push(player.id, Protocol::ChestPlaced{.slot = static_cast<int>(slot - player.chests.begin()),
                                                .type = chest.type,
                                                .arena = chest.arena});
    return true;
}

void FinishChestsDue(Player& player, int time) {
    for (ChestSlot& slot : player.chests) {
        // Only a slot that is being opened ripens, and it does so from the very second of readyAt.
        // The whole slot is replaced, so the old readyAt is not kept.
        if (slot.state == BoxSlotState::opening && slot.readyAt <= time) {
            slot = {BoxSlotState::ready, slot.chest};
        }
    }
}

}  // namespace Tavro::Server
