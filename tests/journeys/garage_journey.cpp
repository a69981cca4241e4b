#include <gtest/gtest.h>

#include "commands/meta/car_collection.h"
#include "framework/net/command_manager.h"
#include "game/game.h"
#include "game/player/consumables.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/common/deck/car_state_block.h"
#include "screens/common/deck/deck_selector.h"
#include "screens/common/deck/player_tuning_sections.h"
#include "screens/common/deck/tuning_menu.h"
#include "screens/garage/collection/collection_cards.h"
#include "screens/garage/collection/open_car_collection.h"
#include "screens/garage/tuning/config/config_screens.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "server/world/garage.h"
#include "tests/journeys/support/journey.h"
#include "ui/element.h"
#include "ui/gui.h"

namespace Tavro {
namespace {

using UI::Element;

class GarageJourney : public Journey {
protected:
    void OpenTuning() {
        Tap("buttonTuning");
        WaitUntil([] { return UI::ScreenManager::Current<UI::TuningScreen>() && Find("SparesBlock"); },
                  "the tuning screen");
        Pass(0.5);
    }

    /// A tap on an element that shares its name, given the time that a button takes.
    void TapOn(Element& element) {
        Pass(0.3);
        Hands::Tap(element);
        Pass(0.5);
    }

    static bool Settled() {
        const Ref<CommandManager>& commands = CommandManager::instance();
        return commands && commands->commands().empty();
    }

    void WaitForRefusal() {
        WaitUntil([] { return Settled(); }, "the refusal");
    }

    static UI::TuningScreen& Tuning() { return *UI::ScreenManager::Current<UI::TuningScreen>(); }

    static Element& Spare(CardID card) {
        for (const Ref<UI::TuningOwnedDetailCard>& spare : Tuning().sparesBlock().inventary()) {
            if (spare->cardID == card) {
                return *spare;
            }
        }
        throw std::runtime_error("No spare " + EnumName(card));
    }

    Element& Slot(DeckSlot slot) { return WaitFor("slot." + EnumName(slot)); }

    /// Holds the card until it comes off, carries it over and lets go.
    void DragCard(Element& card, Element& target) {
        const Vector2 from = MiddleOf(card);
        const Vector2 to = MiddleOf(target);
        Press(from);
        Pass(0.8);
        for (int step = 1; step <= 8; ++step) {
            MoveTo(from + (to - from) * (static_cast<float>(step) / 8));
        }
        Lift(to);
        Pass(0.5);
    }

    CardID ServerSlot(DeckSlot slot) {
        const Server::Player& player = server().player();
        return Server::ValueAt(player.garage.decks.at(static_cast<std::size_t>(player.garage.activeDeck)),
                               slot);
    }

    CardID ShownSlot(DeckSlot slot) const {
        const CardPrefab* card = Player().Cards->activeDeck().GetCard(slot);
        return card ? card->Id : CardID::none;
    }

    void ExpectSlot(DeckSlot slot, CardID card) {
        WaitUntil([&] { return ServerSlot(slot) == card && Settled(); }, EnumName(slot));
        EXPECT_EQ(ShownSlot(slot), card);
    }

    /// From a slot of the deck, through the card's window, to its settings.
    UI::CardConfigScreen& OpenConfig(DeckSlot slot) {
        Tap(Slot(slot));
        Tap("settingsButton");
        WaitUntil([] { return UI::ScreenManager::Current<UI::CardConfigScreen>() && Find("button.accept"); },
                  "the settings");
        Pass(0.5);
        return *UI::ScreenManager::Current<UI::CardConfigScreen>();
    }

    const CardConfig& ServerConfig(CardID card) {
        serverConfig_ = Server::ConfigOf(server().world().catalogue(), server().player(), card);
        return *serverConfig_;
    }

    void AcceptAndCompare(CardID card) {
        Tap("button.accept");
        WaitUntil([&] { return Settled() && Find("SparesBlock"); }, "the accepted settings");
        EXPECT_EQ(ServerConfig(card).CompareTo(*Player().Cards->configs.Get(card)), 0);
    }

    void Plus(int times) {
        for (int i = 0; i < times; ++i) {
            Hands::Tap(*Find("buttonPlus"));
            Pass(0.8);
        }
    }

    float QuarterTime() {
        Tap(*FindAll("StartTestRace").front());
        WaitUntil([] { return !AtHome() && !Find("LoadingScreen"); }, "the race to start");
        Picture("test-race");
        WaitForHome();
        return static_cast<float>(server().player().statistics.at(StatisticMetric::bestTime_Quarter));
    }

    static std::vector<Element*> FindAll(std::string_view name) {
        std::vector<Element*> found;
        std::function<void(Element&)> walk = [&](Element& element) {
            if (element.removed() || !element.realVisible()) {
                return;
            }
            if (element.name() == name) {
                found.push_back(&element);
            }
            for (Element* child = element.firstChild(); child; child = child->nextElement()) {
                walk(*child);
            }
        };
        walk(UI::GUI::active()->rootNode());
        return found;
    }

    std::optional<CardConfig> serverConfig_;
};

players::Seed Tuner() {
    return players::Veteran()
        .WithCard(CardID::filter_high_flow, 2, 10)
        .WithCard(CardID::flywheel_light, 2, 10)
        .WithCard(CardID::ecu_standart, 2, 10)
        .WithCard(CardID::boost_controller, 2, 10)
        .WithCard(CardID::engine_l6, 2, 10);
}

TEST_F(GarageJourney, CardsGoInReplaceComeOutConflictAndSwap) {
    StartAs(Tuner());
    Picture("hub");
    OpenTuning();
    Picture("tuning");

    // Replacing the turbo.
    DragCard(Spare(CardID::turbo_normal_t3), Slot(DeckSlot::compressor));
    ExpectSlot(DeckSlot::compressor, CardID::turbo_normal_t3);
    Picture("turbo-replaced");

    // An engine that the intake and headers do not fit.
    DragCard(Spare(CardID::engine_l6), Slot(DeckSlot::engine));
    WaitFor("okButton");
    Picture("engine-conflict");
    Tap("okButton");
    ExpectSlot(DeckSlot::engine, CardID::engine_l4);

    TapOn(Tuning().playerTuningSections().menu().button(1));
    WaitUntil([] { return Find("slot.equipment_2") != nullptr; }, "the equipment");
    Pass(0.5);
    Picture("equipment");
    // A second filter offers to take the first one's place.
    DragCard(Spare(CardID::filter_high_flow), Slot(DeckSlot::equipment_2));
    WaitFor("acceptButton");
    Picture("filter-swap");
    Tap("acceptButton");
    ExpectSlot(DeckSlot::equipment_1, CardID::filter_high_flow);
    EXPECT_EQ(ShownSlot(DeckSlot::equipment_2), CardID::none);

    DragCard(Spare(CardID::flywheel_light), Slot(DeckSlot::equipment_2));
    ExpectSlot(DeckSlot::equipment_2, CardID::flywheel_light);

    DragCard(*Slot(DeckSlot::equipment_2).GetChild<UI::TuningOwnedDetailCard>(true), Tuning().sparesBlock());
    ExpectSlot(DeckSlot::equipment_2, CardID::none);
    EXPECT_NO_THROW(Spare(CardID::flywheel_light));
    Picture("flywheel-out");

    TapOn(Tuning().playerTuningSections().presetMenu().button(1));
    WaitUntil([&] { return server().player().garage.activeDeck == 1 && Settled(); }, "preset 2");
    Pass(0.5);
    EXPECT_NO_THROW(Spare(CardID::filter_standart));
    Picture("second-preset");
}

TEST_F(GarageJourney, UpgradeChangesTheStats) {
    StartAs(Tuner());
    OpenTuning();
    UI::CarStateBlock& stats = Tuning().playerTuningSections().stateBlock().stateBlock();
    const int twr = stats.labelTwr().value();
    Tap(Slot(DeckSlot::engine));
    Tap("UpgradeButton");
    WaitUntil([&] { return Settled() && server().player().garage.cards.at(CardID::engine_l4).level == 3; },
              "the upgrade");
    Picture("upgraded");
    Back();
    WaitUntil([&] { return stats.labelTwr().value() != twr && !stats.labelTwr().counting(); },
              "the new figures");
    Picture("upgraded-stats");
}

TEST_F(GarageJourney, GearboxNitroTyreAndSuspensionSettingsReachTheServer) {
    StartAs(Tuner().WithInstalled(DeckSlot::equipment_2, CardID::ecu_standart));
    OpenTuning();

    OpenConfig(DeckSlot::transmission);
    Picture("transmission");
    Plus(3);
    Picture("transmission-moved");
    AcceptAndCompare(CardID::transmission_manual);

    OpenConfig(DeckSlot::nitro);
    Picture("nitro");
    Plus(2);
    AcceptAndCompare(CardID::nitroSystem_dry);

    OpenConfig(DeckSlot::tires);
    Plus(4);
    Picture("tires");
    AcceptAndCompare(CardID::tires_standart);

    OpenConfig(DeckSlot::suspention);
    Plus(4);
    Picture("suspension");
    AcceptAndCompare(CardID::suspention_standart);
}

// Still waits in vain for the load screen to go: the race does not reach its countdown here yet.
TEST_F(GarageJourney, DISABLED_SettingsChangeTheTestRaceTime) {
    StartAs(Tuner());
    OpenTuning();
    const float before = QuarterTime();
    OpenTuning();
    OpenConfig(DeckSlot::transmission);
    Plus(3);
    AcceptAndCompare(CardID::transmission_manual);
    EXPECT_NE(QuarterTime(), before);
}

TEST_F(GarageJourney, CollectionOpensForKeysAndForAVideo) {
    // The catalogue has no free collection: the game is told that the second one costs nothing.
    server().AlterNext("game.loadFullState",
                       [](Json& state) { state["carsCol"]["grg"].EditItems().at(1)["cost"] = Json(0); });
    StartAs(players::Veteran());
    const int keys = server().player().keys;
    UI::ScreenManager::TryPush<UI::OpenCarCollection>(*GarageCollections::All().at(0));
    Tap("OpenButton");
    Pass(1.5);
    Picture("collection-spinning");
    WaitFor("Get Reward Button");
    Pass(1);
    Picture("collection-won");
    Tap("Get Reward Button");
    EXPECT_EQ(server().player().keys, keys - 3);
    EXPECT_EQ(Player().Consumables->Keys.value(), keys - 3);

    Pass(1);
    UI::ScreenManager::TryPush<UI::OpenCarCollection>(*GarageCollections::All().at(1));
    Tap("openForAds");
    Pass(6);
    WaitFor("Get Reward Button");
    Picture("collection-video");
}

TEST_F(GarageJourney, RefusalsGiveBackWhatTheServerHas) {
    StartAs(Tuner());
    OpenTuning();
    server().RefuseNext("deck.placeCard");
    DragCard(Spare(CardID::turbo_normal_t3), Slot(DeckSlot::compressor));
    WaitForRefusal();
    ExpectReport("BackFail/deck.placeCard");
    ExpectReport("execute failed deck.placeCard");
    EXPECT_EQ(ShownSlot(DeckSlot::compressor), CardID::turbo_small_t25);
    Picture("placement-refused");

    const int silver = Player().Consumables->Silver.value();
    server().RefuseNext("card.upgrade");
    Tap(Slot(DeckSlot::engine));
    Tap("UpgradeButton");
    WaitForRefusal();
    ExpectReport("BackFail/card.upgrade");
    ExpectReport("execute failed card.upgrade");
    EXPECT_EQ(Player().Cards->storage.GetCard(CardID::engine_l4)->level.value(), 2);
    EXPECT_EQ(Player().Consumables->Silver.value(), silver);
    Picture("upgrade-refused");
    Back();
    Back();

    const int keys = Player().Consumables->Keys.value();
    server().RefuseNext("cars.openGarageCollection");
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    UI::ScreenManager::TryPush<UI::OpenCarCollection>(*GarageCollections::All().at(0));
    Tap("OpenButton");
    WaitForRefusal();
    ExpectReport("BackFail/cars.openGarageCollection");
    ExpectReport("execute failed cars.openGarageCollection");
    EXPECT_EQ(Player().Consumables->Keys.value(), keys);
    EXPECT_EQ(server().player().keys, keys);
    Pass(3);
    const auto* screen = UI::ScreenManager::Current<UI::OpenCarCollection>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Find("Get Reward Button"));
    EXPECT_FALSE(screen->openButton()->isButtonActive());
    Picture("collection-refused");
    Back();
    WaitForHome();
}

}  // namespace
}  // namespace Tavro
