#include <random>

#include "framework/net/command_manager.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/consumables.h"
#include "game/player/deck.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game/prefs/game_prefs.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "race/client/race_client.h"
#include "race/race_env.h"
#include "screens/home/chests/chests_block.h"
#include "screens/home/home_screen.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "screens/shop/chests_section.h"
#include "screens/shop/shop_screen.h"
#include "server/store/records.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/journeys/support/journey.h"
#include "ui/element.h"

namespace Tavro {
namespace {

using Rewards = UI::Rewards::GetRewardScreen;

/// The journey has been killed at the moment that was drawn for it.
struct Killed {};

/// The server's folder must exist before the journey's server is made.
struct ServerFolder {
    TemporaryFolder serverFolder;
};

/// The finger that holds the throttle; taps come from the first.
constexpr int kThrottleFinger = 1;
/// The longest that a kill waits, in frames of play.
constexpr int kLongestLife = 2400;
constexpr int kKills = 6;
constexpr unsigned kSeed = 5;

/// A player who races, upgrades, buys chests and opens them, and whose game is killed, with its server, at a
/// moment drawn from a seeded sequence of frames. The kill is thrown from before a frame, wherever the
/// journey is waiting then, and each play step begins and ends on the hub, so play goes on after the next
/// start.
class RestartJourney : private ServerFolder, public Journey {
protected:
    RestartJourney() : Journey({.dataFolder = serverFolder / "server"}) {}

    void BeforeFrame() override {
        if (framesToLive_ > 0 && --framesToLive_ == 0) {
            throw Killed();
        }
    }

    static bool AtHub() {
        return AtHome() && UI::ScreenManager::AllowChange() && UI::ScreenManager::Current<UI::HomeScreen>() &&
               !UI::Window::windowOpenned;
    }

    /// Back out of whatever is open, as a player who wants the garage does.
    void ToHub() {
        WaitForHome();
        for (int press = 0; press < 6 && !AtHub(); ++press) {
            Pass(0.5);
            if (!AtHub()) {
                Back();
                Pass(0.5);
            }
        }
        WaitUntil(AtHub, "the hub");
    }

    void Upgrade() {
        Tap("buttonTuning");
        Tap("slot." + EnumName(DeckSlot::engine));
        Pass(0.5);
        // Without the cards or the silver for the next level there is nothing to tap.
        if (Find("UpgradeButton")) {
            Tap("UpgradeButton");
            Pass(1);
        }
        ToHub();
    }

    static Rewards* Reveal() { return UI::ScreenManager::Current<Rewards>(); }

    /// Taps through a chest's reveal, and those of the chests inside it.
    void TakeTheReveal() {
        WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the first reward");
        while (Reveal()) {
            if (Reveal()->acceptButton().isButtonActive()) {
                Tap("button_accept");
            } else {
                Hands::Tap(Vector2(200, 360));
            }
            Pass(1.6);
        }
    }

    void BuyAChest() {
        Tap("buttonShop");
        WaitUntil(
            [] { return UI::ScreenManager::Current<UI::ShopScreen>() && UI::ScreenManager::AllowChange(); },
            "the shop");
        UI::ShopScreen& shop = *UI::ScreenManager::Current<UI::ShopScreen>();
        shop.ScrollToSection(UI::ShopSectionID::chests);
        Pass(1);
        for (const auto& section : shop.sections()) {
            if (section->sectionID == UI::ShopSectionID::chests) {
                Hands::Tap(*static_cast<UI::Shop::Chests&>(*section).chests().front());
            }
        }
        Tap("BuyButton");
        TakeTheReveal();
        ToHub();
    }

    /// Takes the first chest in a slot, for gold unless it is ready.
    void OpenAChest() {
        const auto& slots = Player().Chests->slots;
        for (std::size_t index = 0; index < slots.size(); ++index) {
            if (slots[index]->State.value() != BoxSlotState::empty) {
                Pass(1);
                Hands::Tap(UI::HomeScreen::current().chests().slot(index));
                Pass(0.5);
                Tap(Find("TakeRewardButton") ? "TakeRewardButton" : "ForcedOpenButton");
                TakeTheReveal();
                ToHub();
                return;
            }
        }
    }

    /// With the throttle held from the countdown to the end, and never a shift.
    void Race() {
        Tap("RaceButton");
        WaitUntil([] { return Client() && Client()->IsIn(RaceStateID::starting) && Find("StartRaceTimer"); },
                  "the countdown");
        throttle_ = MiddleOf(WaitFor("Throttke"));
        Press(throttle_, kThrottleFinger);
        WaitFor("buttonNEXT");
        Lift(throttle_, kThrottleFinger);
        Pass(0.3);
        Back();
        ToHub();
    }

    void PlayUntilKilled(std::mt19937& chances) {
        framesToLive_ = std::uniform_int_distribution(1, kLongestLife)(chances);
        try {
            ToHub();
            for (;;) {
                switch (std::uniform_int_distribution(0, 3)(chances)) {
                    case 0: Race(); break;
                    case 1: Upgrade(); break;
                    case 2: BuyAChest(); break;
                    default: OpenAChest(); break;
                }
            }
        } catch (const Killed&) {
        }
        framesToLive_ = 0;
    }

    /// What the server has confirmed: every change it made is in its record before it answers. The figures
    /// are read without the store's own codec, so that a field that it forgets shows as well.
    std::string Confirmed() {
        const Server::Player& player = server().player(player_);
        Json figures = Json::Map{{"silver", player.silver},
                                 {"gold", player.gold},
                                 {"keys", player.keys},
                                 {"tickets", player.tickets},
                                 {"experience", player.experience},
                                 {"rating", player.rating},
                                 {"arena", player.arena},
                                 {"activeDeck", player.garage.activeDeck},
                                 {"activeCar", player.garage.activeCar}};
        for (const auto& [id, card] : player.garage.cards) {
            figures["cards"].Append(Json::List{id, card.level, card.count});
        }
        for (const Server::DeckCards& deck : player.garage.decks) {
            Json& cards = figures["decks"].Append(Json::List{});
            for (const auto& [slot, card] : deck) {
                cards.Append(Json::List{slot, card});
            }
        }
        for (const auto& [id, car] : player.garage.cars) {
            figures["cars"].Append(Json::List{id, car.isOpen, car.activeVariant});
        }
        for (const Server::ChestSlot& slot : player.chests) {
            figures["chests"].Append(Json::List{slot.state, slot.chest.type, slot.readyAt});
        }
        return figures.Encode() + "\n" + Server::ToRecord(player).Encode();
    }

    /// The game shows the server's balances, cards, deck and cars.
    void ExpectTheGameAsTheServer() {
        WaitUntil([] { return CommandManager::instance()->commands().empty(); }, "the queue to empty");
        const Server::Player& onServer = server().player(player_);
        EXPECT_EQ(Player().Consumables->Silver.value(), onServer.silver);
        EXPECT_EQ(Player().Consumables->Gold.value(), onServer.gold);
        EXPECT_EQ(Player().Consumables->Keys.value(), onServer.keys);
        EXPECT_EQ(Player().Consumables->Tickets.value(), onServer.tickets);
        for (const auto& [id, card] : onServer.garage.cards) {
            const PlayerOwnedCard* shown = Player().Cards->storage.GetCard(id);
            ASSERT_TRUE(shown) << EnumName(id);
            EXPECT_EQ(shown->level.value(), card.level) << EnumName(id);
            EXPECT_EQ(shown->cardsCount.value(), card.count) << EnumName(id);
        }
        const Server::DeckCards& deck = onServer.garage.decks.at(onServer.garage.activeDeck);
        for (const DeckBinding& binding : Player().Cards->activeDeck().cards()) {
            EXPECT_EQ(binding.card->Id, Server::ValueAt(deck, binding.slot)) << EnumName(binding.slot);
        }
        EXPECT_EQ(Player().Cards->activeDeck().cards().size(), deck.size());
        for (const auto& [id, car] : onServer.garage.cars) {
            const PlayerCarData* shown = Player().Cars->GetCar(id);
            ASSERT_TRUE(shown) << EnumName(id);
            EXPECT_EQ(shown->opened.value(), car.isOpen) << EnumName(id);
        }
    }

    Server::PlayerID player_ = 0;
    Vector2 throttle_;

private:
    int framesToLive_ = 0;
};

TEST_F(RestartJourney, KilledAtRandomMomentsTheGameComesBackAsTheSameAccountWithAllThatWasConfirmed) {
    std::mt19937 chances(kSeed);
    StartAs(players::Veteran()
                .WithSilver(200000)
                .WithGold(20000)
                .WithChest(ChestType::random_rare, BoxSlotState::ready)
                .WithChest(ChestType::random_mechanic)
                .WithChest(ChestType::random_rare));
    player_ = Player().Uid();

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        PlayUntilKilled(chances);
        const std::string confirmed = Confirmed();
        Crash();
        EXPECT_EQ(Confirmed(), confirmed);

        Launch();
        WaitForHome();
        EXPECT_EQ(Player().Uid(), player_);
        EXPECT_EQ(Game::prefs().connectionData.clientID(), player_);
        ExpectTheGameAsTheServer();
    }
    EXPECT_EQ(server().TimesAnswered("system.StartNewSession"), 1);
    Picture("after-the-kills");
}

}  // namespace
}  // namespace Tavro
