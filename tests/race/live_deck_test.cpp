/*
 * Checks how a player's active deck turns into a DeckSnapshot, and how a card is tested against
 * the cards installed in that deck. The fixture parses one state of owned cards, decks and
 * settings, which both tests read.
 */
#include "race/cards/live_deck.h"

#include "catalogues/cards.h"
#include "game/player/player_cards.h"
#include "tests/framework/support/framework_test.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro {
namespace {

using enum CardID;

class LiveDeck : public FrameworkTest {
protected:
    LiveDeck() {
        Json state = Testing::CatalogueJson("cards");
        state["owned"] =
            Json::Parse(R"({"list": [{"id": 23, "level": 3}, {"id": 60}, {"id": 167, "level": 5}]})");
        state["decks"] = Json::Parse(R"({"list": [{"receiver": 23, "eq_2": 167}, {}, {}]})");
        // Cards 61 and 167 both have settings, but only 167 is in the deck, so the snapshot must
        // carry a single entry, the one with 40.
        state["config"] = Json::Parse(R"({"list": [{"id": 61, "prs": 9}, {"id": 167, "f": 40}]})");
        cards_->Parse(state);
    }

    ~LiveDeck() override { Cards::Shutdown(); }

    const Ref<PlayerCards> cards_ = Make<PlayerCards>();
};

TEST_F(LiveDeck, ItsSnapshotHasStockPartsOwnedLevelsAndOnlyItsOwnSettings) {
    const DeckSnapshot snapshot = TakeSnapshot(cards_->activeDeck(), *cards_);
    EXPECT_EQ(snapshot.receiver, (CardInfo{receiver_v8, 3}));
    EXPECT_EQ(snapshot.equpment_2, (CardInfo{boost_controller, 5}));
    // The deck names no tires, and the default ones fill in at level 1; the collector, also
    // unnamed, stays empty.
    EXPECT_EQ(snapshot.tires, (CardInfo{tires_default, 1}));
    EXPECT_EQ(snapshot.collector, CardInfo{});
    ASSERT_EQ(snapshot.cardsConfig.size(), 1u);
    EXPECT_EQ(snapshot.GetConfig<BoostConfig>()->first, 40);
}

TEST_F(LiveDeck, OnlyInstalledCardsConflict) {
    EXPECT_TRUE(CheckCompatibility(*Cards::GetPrefab(engine_l4), cards_->activeDeck()));
    EXPECT_FALSE(CheckCompatibility(*Cards::GetPrefab(collector_v8), cards_->activeDeck()));
}

}  // namespace
}  // namespace Tavro
