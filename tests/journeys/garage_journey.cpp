#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "commands/meta/car_collection.h"
#include "core/files.h"
#include "core/numbers.h"
#include "engine/input/virtual_input.h"
#include "engine/particles/particle_system.h"
#include "framework/localization.h"
#include "framework/net/command_manager.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/consumables.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/stack/screen_manager.h"
#include "race/client/race_client.h"
#include "race/race_env.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/common/deck/car_state_block.h"
#include "screens/common/deck/deck_selector.h"
#include "screens/common/deck/player_tuning_sections.h"
#include "screens/common/deck/tuning_menu.h"
#include "screens/garage/cars/car_selector.h"
#include "screens/garage/cars/car_skin_item.h"
#include "screens/garage/cars/cars_list.h"
#include "screens/garage/collection/collection_cards.h"
#include "screens/garage/collection/open_car_collection.h"
#include "screens/garage/tuning/config/config_screens.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "server/world/garage.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/journeys/support/journey.h"
#include "ui/element.h"
#include "ui/gui.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro {
namespace {

using UI::Element;

/// Finds the text in the file and puts the other in its place.
void Change(const std::string& file, std::string_view from, std::string_view to) {
    std::string text = ReadFile(file).value();
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        throw std::runtime_error(fmt::format("{} no longer holds {}", file, from));
    }
    text.replace(at, from.size(), to);
    WriteFile(file, text);
}

/// The game's catalogue, as the server hands it to the game, but with its second collection for no keys, so
/// that it opens for a video, and with an eighth gear in the sport gearbox.
std::string TestCatalogue() {
    static const TemporaryFolder folder;
    static const std::string catalogue = [] {
        const std::string path = folder / "catalogue";
        std::filesystem::copy(AssetsFolder() + "/catalogue", path, std::filesystem::copy_options::recursive);
        Change(path + "/collections.json", R"("_i": 2, "carClass": 2, "minArena": 2, "cost": 5,)",
               R"("_i": 2, "carClass": 2, "minArena": 2, "cost": 0,)");
        Change(path + "/cards.json", R"("g": [3.6, 2.7, 1.98, 1.54, 1.25, 1.04, 0.88, 0.75])",
               R"("g": [3.6, 2.7, 1.98, 1.54, 1.25, 1.04, 0.88, 0.75, 0.66])");
        return path;
    }();
    return catalogue;
}

class GarageJourney : public Journey {
protected:
    GarageJourney() : Journey({.catalogueFolder = TestCatalogue()}) {}

    void OpenTuning() {
        Tap("buttonTuning");
        WaitUntil([] { return UI::ScreenManager::Current<UI::TuningScreen>() && Find("SparesBlock"); },
                  "the tuning screen");
        Pass(0.5);
    }

    /// A closing window keeps its dimmed layer, which takes every touch, until it has faded: the player
    /// waits for it to go before touching what lies beneath.
    void WaitForUncovered() {
        WaitUntil([] { return !Find("window shader"); }, "the window to go");
    }

    /// A tap on an element that shares its name, given the time that a button takes.
    void TapOn(Element& element) {
        WaitForUncovered();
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

    /// The views are looked up once the screen is clear, since a refill replaces every spare card.
    void DragIn(CardID card, DeckSlot slot) {
        WaitForUncovered();
        DragCard(Spare(card), Slot(slot));
    }

    void DragOut(DeckSlot slot) {
        WaitForUncovered();
        DragCard(*Slot(slot).GetChild<UI::TuningOwnedDetailCard>(true), Tuning().sparesBlock());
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

    /// Back on the tuning screen, with the card's window closed again.
    void AcceptAndCompare(CardID card) {
        Tap("button.accept");
        WaitUntil([&] { return Settled() && Find("SparesBlock") && UI::CardWindow::cardWindowOpened(); },
                  "the accepted settings");
        EXPECT_EQ(ServerConfig(card).CompareTo(*Player().Cards->configs.Get(card)), 0);
        Back();
        WaitForUncovered();
    }

    /// On the last row.
    void Plus(int times) { TapRepeatedly("buttonPlus", times); }
    void Minus(int times) { TapRepeatedly("buttonMinus", times); }

    void TapRepeatedly(std::string_view button, int times) {
        for (int i = 0; i < times; ++i) {
            Hands::Tap(*Find(button));
            Pass(0.8);
        }
    }

    static RaceClient* Race() {
        auto* race = dynamic_cast<RaceEnv*>(Environment::current());
        return race ? race->raceClient() : nullptr;
    }

    /// Holds the throttle from the countdown on, and shifts up with the space key whenever the dashboard's
    /// lamp says that the moment has come, as a steady player would.
    static void Drive(RaceClient& race) {
        if (race.IsIn(RaceStateID::starting)) {
            Engine::VirtualInput::KeyDown(Engine::Key::w);
        }
        const CarPhysicView& car = *race.player().physicView;
        if (race.currentState() && race.currentState()->isDriving() && car.started() &&
            car.gearIndex() == race.playerControll.targetGear() &&
            car.shiftingPhase() >= ShiftingPhase::good) {
            Engine::VirtualInput::PressKey(Engine::Key::space);
        }
    }

    /// Drives a quarter mile and comes back to the garage. Gives the time that the race showed.
    float QuarterTime(std::string_view picture) {
        Tap(*FindAll("StartTestRace").front());
        WaitUntil([] { return Race() && Race()->IsIn(RaceStateID::starting) && !Find("LoadingScreen"); },
                  "the countdown");
        Picture(std::string(picture) + "-start");
        WaitUntil(
            [] {
                if (RaceClient* race = Race()) {
                    Drive(*race);
                }
                return Race() && Race()->IsIn(RaceStateID::ended_testing);
            },
            "the finish");
        Engine::VirtualInput::KeyUp(Engine::Key::w);
        const float time = Race()->currentState()->As<State_Ending>()->playerResult().finishTime;
        WaitFor("buttonNEXT");
        Pass(1);
        Picture(std::string(picture) + "-result");
        Tap("buttonNEXT");
        WaitForHome();
        return time;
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
    DragIn(CardID::turbo_normal_t3, DeckSlot::compressor);
    ExpectSlot(DeckSlot::compressor, CardID::turbo_normal_t3);
    Picture("turbo-replaced");

    // An engine that the intake and headers do not fit.
    DragIn(CardID::engine_l6, DeckSlot::engine);
    WaitFor("okButton");
    Picture("engine-conflict");
    Tap("okButton");
    ExpectSlot(DeckSlot::engine, CardID::engine_l4);

    TapOn(Tuning().playerTuningSections().menu().button(1));
    WaitUntil([] { return Find("slot.equipment_2") != nullptr; }, "the equipment");
    Pass(0.5);
    Picture("equipment");
    // A second filter offers to take the first one's place.
    DragIn(CardID::filter_high_flow, DeckSlot::equipment_2);
    WaitFor("acceptButton");
    Picture("filter-swap");
    Tap("acceptButton");
    ExpectSlot(DeckSlot::equipment_1, CardID::filter_high_flow);
    EXPECT_EQ(ShownSlot(DeckSlot::equipment_2), CardID::none);

    DragIn(CardID::flywheel_light, DeckSlot::equipment_2);
    ExpectSlot(DeckSlot::equipment_2, CardID::flywheel_light);

    DragOut(DeckSlot::equipment_2);
    ExpectSlot(DeckSlot::equipment_2, CardID::none);
    EXPECT_NO_THROW(Spare(CardID::flywheel_light));
    Picture("flywheel-out");

    TapOn(Tuning().playerTuningSections().presetMenu().button(1));
    WaitUntil([&] { return server().player().garage.activeDeck == 1 && Settled(); }, "preset 2");
    Pass(0.5);
    EXPECT_NO_THROW(Spare(CardID::filter_standart));
    Picture("second-preset");
}

TEST_F(GarageJourney, TheNewBadgesWordStaysOnItsRibbonInEveryLanguage) {
    // In the badge's own pixels, of 1080 to the screen's height: where its ribbon begins, and its notch.
    constexpr float kRibbonLeft = 4;
    constexpr float kNotch = 62;
    // Each with a name among the longest in some language.
    const CardID longNames[] = {CardID::flywheel_light, CardID::aps_standart, CardID::nitroSystem_wet,
                                CardID::suspention_coilovers};
    StartAs(Tuner()
                .WithCard(CardID::nitroSystem_wet, 1, 1)
                .WithCard(CardID::suspention_coilovers, 1, 1)
                .WithCard(CardID::aps_standart, 1, 1)
                .With([&](Server::World&, Server::Player& player) {
                    player.garage.cards.at(CardID::flywheel_light).isNew = true;
                    for (CardID id : longNames) {
                        player.garage.cards.at(id).isNew = true;
                    }
                }));
    for (const char* language : {"ru", "es-es", "de"}) {
        SCOPED_TRACE(language);
        ChangeLanguage(language);
        OpenTuning();
        TapOn(Tuning().playerTuningSections().menu().button(1));
        const auto& card = dynamic_cast<const UI::TuningOwnedDetailCard&>(Spare(CardID::flywheel_light));
        ASSERT_TRUE(card.iconNew().realVisible());
        Pass(0.3);
        const UI::StyleRect badge = card.iconNew().clientRect();
        const UI::StyleRect area = card.newLabel().clientRect();
        const float pixel = UI::GUI::screenHeight() / 1080;
        const float middle = (area.left + area.right) / 2;
        const float half = card.newLabel().calculatedSize().x / 2;
        EXPECT_GE(middle - half, badge.left + kRibbonLeft * pixel) << card.newLabel().text();
        EXPECT_LE(middle + half, badge.left + kNotch * pixel) << card.newLabel().text();
        Picture(fmt::format("new-badge-{}", language));
        for (CardID id : longNames) {
            TapOn(Tuning().playerTuningSections().menu().button(static_cast<int>(id) >= 100 ? 1 : 0));
            const auto& named = dynamic_cast<const UI::TuningOwnedDetailCard&>(Spare(id));
            ASSERT_TRUE(named.iconNew().realVisible());
            Pass(0.3);
            const UI::Label& name = named.detailName();
            EXPECT_LE(name.clientRect().left + name.calculatedSize().x, named.iconNew().clientRect().left)
                << name.text();
        }
        Picture(fmt::format("new-badge-names-{}", language));
        Back();
        WaitForHome();
    }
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

TEST_F(GarageJourney, ACardWindowOpenWhenTheGameEndsOpensAgainAfterARestart) {
    StartAs(Tuner());
    OpenTuning();
    Tap(Slot(DeckSlot::engine));
    WaitFor("UpgradeButton");
    Restart();
    OpenTuning();
    Tap(Slot(DeckSlot::engine));
    WaitFor("UpgradeButton");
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

TEST_F(GarageJourney, BoostAndEcuSettingsReachTheServerAndAFullEquipmentMakesWay) {
    StartAs(Tuner()
                .WithInstalled(DeckSlot::equipment_1, CardID::boost_controller)
                .WithInstalled(DeckSlot::equipment_2, CardID::ecu_standart));
    OpenTuning();
    TapOn(Tuning().playerTuningSections().menu().button(1));
    WaitFor("slot.equipment_2");

    OpenConfig(DeckSlot::equipment_1);
    Picture("boost");
    Minus(3);
    Picture("boost-moved");
    AcceptAndCompare(CardID::boost_controller);

    OpenConfig(DeckSlot::equipment_2);
    Minus(5);
    Picture("ecu");
    AcceptAndCompare(CardID::ecu_standart);

    // Both slots are taken: the spare card's window offers the first one.
    TapOn(Spare(CardID::flywheel_light));
    WaitFor("SetCardButton");
    Picture("card-window");
    Tap("SetCardButton");
    WaitFor("okButton");
    Picture("no-free-slot");
    Tap("okButton");
    ExpectSlot(DeckSlot::equipment_1, CardID::flywheel_light);
    EXPECT_EQ(ShownSlot(DeckSlot::equipment_2), CardID::ecu_standart);
}

TEST_F(GarageJourney, AnEighthGearHasItsOwnRow) {
    StartAs(Tuner()
                .WithCard(CardID::transmission_sport, 2, 10)
                .WithInstalled(DeckSlot::transmission, CardID::transmission_sport));
    OpenTuning();
    auto& gearbox = dynamic_cast<UI::TransmissonConfigScreen&>(OpenConfig(DeckSlot::transmission));
    ASSERT_EQ(gearbox.sliders().size(), 9u);
    EXPECT_EQ(gearbox.sliders()[6]->sliderLabel().text(), Localization::GetString("transmission.gear.7"));
    EXPECT_EQ(gearbox.sliders()[7]->sliderLabel().text(),
              Localization::GetFormatetString("transmission.gear.n", 8));
    EXPECT_EQ(gearbox.sliders()[8]->sliderLabel().text(), Localization::GetString("transmission.final"));
    Hands::Tap(*gearbox.sliders()[7]->GetChild("buttonMinus"));
    Pass(0.3);
    Picture("transmission-eighth-gear");
    AcceptAndCompare(CardID::transmission_sport);
}

TEST_F(GarageJourney, ATallerFirstGearChangesTheTestRaceTime) {
    StartAs(Tuner());
    const int silver = server().player().silver;
    const int best = server().player().statistics.at(StatisticMetric::bestTime_Quarter);
    OpenTuning();
    const float before = QuarterTime("test-race");
    EXPECT_EQ(server().player().silver, silver - UI::StartTrainingRaceHolder::testRaceCost);
    EXPECT_EQ(server().player().statistics.at(StatisticMetric::bestTime_Quarter),
              std::min(best, YarroSDK::AddHalfAndTruncate(before * 1000)));

    OpenConfig(DeckSlot::transmission);
    Plus(6);
    AcceptAndCompare(CardID::transmission_manual);
    const float after = QuarterTime("test-race-geared");
    EXPECT_NE(after, before);
    EXPECT_EQ(server().player().statistics.at(StatisticMetric::bestTime_Quarter),
              std::min(best, YarroSDK::AddHalfAndTruncate(std::min(before, after) * 1000)));
}

/// The won card lies face up and presented, every other face down and darkened, and the smoke drifts on
/// slowly behind them. Gives the won car.
CarPrefabID ExpectSpinEnded(const UI::OpenCarCollection& screen) {
    std::vector<CarPrefabID> won;
    for (const Ref<UI::CarCollectionCard>& card : screen.cardsBlock().cards()) {
        EXPECT_FALSE(card->turning());
        if (card->face()) {
            EXPECT_TRUE(card->exposed());
            won.push_back(card->carID);
        } else {
            EXPECT_TRUE(card->shaded());
        }
    }
    EXPECT_EQ(won.size(), 1u);
    const Engine::ParticleSystem& smoke = screen.smoke().particles();
    EXPECT_TRUE(smoke.emitting());
    EXPECT_FALSE(smoke.particles().empty());
    EXPECT_EQ(smoke.settings.lifetime.min, 2.7f);
    EXPECT_FALSE(screen.smoke().fading());
    return won.empty() ? CarPrefabID{} : won.front();
}

TEST_F(GarageJourney, CollectionOpensForKeysAndForAVideo) {
    StartAs(players::Veteran());
    const int keys = server().player().keys;
    GarageCollection& priced = *GarageCollections::All().at(0);
    ASSERT_GT(priced.KeysCount, 0);
    // From the hub, through the car selection's class list and the class's collection banner.
    Tap("buttonGarage");
    WaitUntil([] { return UI::ScreenManager::Current<UI::CarSelector>(); }, "the car selection");
    Tap(UI::ScreenManager::Current<UI::CarSelector>()->carClassMenu().button(
        static_cast<int>(priced.CarClass)));
    WaitFor("GarageCollectionBanner");
    Pass(0.5);
    Picture("car-selection-class");
    Tap("GarageCollectionBanner");
    WaitFor("OpenButton");
    Pass(0.5);
    Picture("collection");
    Tap("OpenButton");
    Pass(1.5);
    Picture("collection-spinning");
    WaitFor("Get Reward Button");
    Pass(1);
    const CarPrefabID first = ExpectSpinEnded(*UI::ScreenManager::Current<UI::OpenCarCollection>());
    Picture("collection-won");
    EXPECT_TRUE(Server::HasCar(server().player(), first));
    EXPECT_EQ(server().player().keys, keys - priced.KeysCount);
    EXPECT_EQ(Player().Consumables->Keys.value(), keys - priced.KeysCount);
    Tap("Get Reward Button");
    WaitUntil([] { return !UI::ScreenManager::Current<UI::OpenCarCollection>(); }, "the collection to close");

    // Back in the class's list, the tile that was built while the car was locked now offers it.
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the car selection");
    UI::CarSkinItem* wonTile = nullptr;
    for (const Ref<UI::CarSkinItem>& tile :
         UI::ScreenManager::Current<UI::CarSelector>()->carsList().carList()) {
        if (tile->prefabID() == first) {
            wonTile = tile.get();
        }
    }
    ASSERT_TRUE(wonTile);
    EXPECT_FALSE(wonTile->shadow());
    Tap(*wonTile);
    WaitFor("okButton");
    Pass(0.3);
    Picture("won-car-offered");
    Tap("cancelButton");
    WaitForUncovered();

    // The server's catalogue has a collection that costs no keys: it opens for a video.
    GarageCollection& free = *GarageCollections::All().at(1);
    ASSERT_EQ(free.KeysCount, 0);
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    UI::ScreenManager::TryPush<UI::OpenCarCollection>(free);
    WaitFor("openForAds");
    EXPECT_FALSE(Find("OpenButton"));
    Pass(0.5);
    Picture("collection-for-video");
    Tap("openForAds");
    WaitFor("Get Reward Button");
    Pass(1);
    const CarPrefabID second = ExpectSpinEnded(*UI::ScreenManager::Current<UI::OpenCarCollection>());
    Picture("collection-video");
    EXPECT_TRUE(Server::HasCar(server().player(), second));
    EXPECT_EQ(server().player().keys, keys - priced.KeysCount);
    EXPECT_EQ(Player().Consumables->Keys.value(), keys - priced.KeysCount);
}

TEST_F(GarageJourney, RefusalsGiveBackWhatTheServerHas) {
    StartAs(Tuner());
    OpenTuning();
    server().RefuseNext("deck.placeCard");
    DragIn(CardID::turbo_normal_t3, DeckSlot::compressor);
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

std::vector<CarPrefabID> Shown(const UI::CarsList& list, bool selectedOnly = false) {
    std::vector<CarPrefabID> ids;
    for (const Ref<UI::CarSkinItem>& tile : list.carList()) {
        if (!selectedOnly || tile->selected()) {
            ids.push_back(tile->prefabID());
        }
    }
    return ids;
}

TEST_F(GarageJourney, ClassesListLockedCarsUnframedAndMyCarsFrameTheActiveOne) {
    StartAs(players::Veteran());
    Tap("buttonGarage");
    WaitForScreen("CarSelector");
    UI::CarSelector& selector = *UI::ScreenManager::Current<UI::CarSelector>();
    UI::CarsList& list = selector.carsList();
    const PlayerCarData& active = *Player().Cars->activeCar.value();
    std::vector<CarPrefabID> opened;
    const PlayerCarData* locked = nullptr;
    for (const Ref<PlayerCarData>& car : Player().Cars->carsData()) {
        if (car->opened.value()) {
            opened.push_back(car->id());
        } else if (!locked) {
            locked = car.get();
        }
    }
    ASSERT_TRUE(locked);
    EXPECT_EQ(Shown(list), opened);
    EXPECT_EQ(Shown(list, true), std::vector{active.id()});

    // The class of the active car: every car of it, locked ones shaded, and no frame at all.
    const int activeClass = active.carPrefab.slotsCount - 1;
    Tap(selector.carClassMenu().button(activeClass));
    Pass(0.5);
    std::vector<CarPrefabID> ofClass;
    for (const Ref<PlayerCarData>& car : Player().Cars->carsData()) {
        if (car->carPrefab.slotsCount == activeClass + 1) {
            ofClass.push_back(car->id());
        }
    }
    EXPECT_FALSE(list.myCarsMode());
    EXPECT_EQ(Shown(list), ofClass);
    EXPECT_TRUE(Shown(list, true).empty());
    EXPECT_EQ(list.banner() != nullptr,
              GarageCollections::GetByCarClass(static_cast<CarClass>(activeClass)) != nullptr);

    // A locked car's class lists it with its lock, and a tap on it asks nothing.
    const int lockedClass = locked->carPrefab.slotsCount - 1;
    if (lockedClass != activeClass) {
        Tap(selector.carClassMenu().button(lockedClass));
        Pass(0.5);
    }
    EXPECT_TRUE(selector.carClassMenu().button(lockedClass).lit());
    UI::CarSkinItem* lockedTile = nullptr;
    for (const Ref<UI::CarSkinItem>& tile : list.carList()) {
        if (tile->prefabID() == locked->id()) {
            lockedTile = tile.get();
        }
    }
    ASSERT_TRUE(lockedTile);
    EXPECT_TRUE(lockedTile->shadow());
    Tap(*lockedTile);
    Pass(0.5);
    EXPECT_FALSE(Find("okButton"));

    // Back at the player's cars: no class lit, no banner, the four columns and the active car framed.
    Tap("myCarsButton");
    Pass(0.5);
    EXPECT_TRUE(list.myCarsMode());
    EXPECT_EQ(selector.carClassMenu().currentActiveClass(), 0);
    EXPECT_FALSE(list.banner());
    EXPECT_FLOAT_EQ(list.scrollZoneWidth(), UI::CarsList::kFourColumnsWidth);
    EXPECT_FLOAT_EQ(list.centerPosition(), 0);
    EXPECT_EQ(Shown(list, true), std::vector{active.id()});
    EXPECT_FALSE(list.scrollbar().bVisible());
}

TEST_F(GarageJourney, ManyCarsShowTheThumbWhichFollowsTheScroll) {
    StartAs(players::Veteran().WithEverything());
    Tap("buttonGarage");
    WaitForScreen("CarSelector");
    UI::CarsList& list = UI::ScreenManager::Current<UI::CarSelector>()->carsList();
    const std::size_t count = list.carList().size();
    ASSERT_GE(count, 13u);
    const float width =
        static_cast<float>((count - 1) / 3 + 1) * UI::CarsList::kColumnWidth + UI::CarsList::kListMargin;
    EXPECT_NEAR(list.scrollingZone().scrollingZoneSize(), width * UI::GUI::screenHeight(), 0.5f);
    ASSERT_TRUE(list.scrollbar().bVisible());
    EXPECT_NEAR(list.scrollbar().color().a, 0.5f, 1e-3f);

    const float travel = UI::CarsList::kFourColumnsWidth - 0.04f;
    const float thumb = UI::CarsList::kFourColumnsWidth * travel / width;
    EXPECT_NEAR(list.scrollbar().width().value, thumb, 1e-4f);
    EXPECT_NEAR(list.scrollbar().center().value, (thumb - travel) * 0.5f, 1e-4f);
    list.scrollingZone().ScrollintTo(1);
    EXPECT_NEAR(list.scrollbar().center().value, (travel - thumb) * 0.5f, 1e-4f);
    Pass(0.5);
    Picture("car-selection-scrolled");
}

}  // namespace
}  // namespace Tavro
