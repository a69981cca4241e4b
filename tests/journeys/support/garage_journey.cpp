/*
 * Plays the garage from tuning to test runs by touch and keys, on an altered copy of the
 * catalogue, and compares what the server holds with what the game shows. Changes travel as
 * commands, so checks first wait until the command queue is empty and then compare both sides.
 * Element references are fetched just before use, because the views behind them can be replaced. A
 * test run goes from the garage into a race and back, and the race is driven from inside the wait
 * for its finish.
 */
#include "tests/journeys/support/garage_journey.h"

#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/files.h"
#include "engine/input/virtual_input.h"
#include "framework/net/command_manager.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/stack/screen_manager.h"
#include "race/client/race_client.h"
#include "race/race_env.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/garage/tuning/config/config_screens.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "server/world/garage.h"
#include "tests/core/support/temporary_folder.h"
#include "ui/gui.h"

namespace Tavro {
namespace {

using UI::Element;

/// Finds the text in the file and puts the other in its place.
void Change(const std::string& file, std::string_view from, std::string_view to) {
    std::string text = ReadFile(file).value();
    // Only the first occurrence is replaced. A missing text throws, so that a change in the assets
    // stops the tests instead of letting them run on an unaltered catalogue.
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
    // Both statics are set up once per process, so every journey shares one copy and none may edit
    // it. The folder is static as well because the path must stay usable after this call returns.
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

}  // namespace

using UI::Element;

GarageJourney::GarageJourney() : Journey({.catalogueFolder = TestCatalogue()}) {}

void GarageJourney::OpenTuning() {
    Tap("buttonTuning");
    WaitUntil([] { return UI::ScreenManager::Current<UI::TuningScreen>() && Find("SparesBlock"); },
              "the tuning screen");
    Pass(0.5);
}

void GarageJourney::WaitForUncovered() {
    WaitUntil([] { return !Find("window shader"); }, "the window to go");
}

void GarageJourney::TapOn(Element& element) {
    WaitForUncovered();
    Pass(0.3);
    Hands::Tap(element);
    Pass(0.5);
}

// True once no command is left in the queue, and false while there is no command manager. It does
// not tell whether the server accepted or refused anything, so callers compare the state
// afterwards.
bool GarageJourney::Settled() {
    const Ref<CommandManager>& commands = CommandManager::instance();
    return commands && commands->commands().empty();
}

// An empty queue is all this waits for. Call it after the action that sends the command, then
// check that nothing changed.
void GarageJourney::WaitForRefusal() {
    WaitUntil([] { return Settled(); }, "the refusal");
}

UI::TuningScreen& GarageJourney::Tuning() {
    return *UI::ScreenManager::Current<UI::TuningScreen>();
}

Element& GarageJourney::Spare(CardID card) {
    for (const Ref<UI::TuningOwnedDetailCard>& spare : Tuning().sparesBlock().inventary()) {
        if (spare->cardID == card) {
            return *spare;
        }
    }
    throw std::runtime_error("No spare " + EnumName(card));
}

Element& GarageJourney::Slot(DeckSlot slot) {
    return WaitFor("slot." + EnumName(slot));
}

void GarageJourney::DragCard(Element& card, Element& target) {
    // Both middles are taken before the press, since the card leaves its place once it is held.
    const Vector2 from = MiddleOf(card);
    const Vector2 to = MiddleOf(target);
    Press(from);
    Pass(0.8);
    for (int step = 1; step <= 8; ++step) {
        // Eight even steps give the drag a path instead of one jump: from x 100 to x 500 the
        // finger passes 150, 200 and so on, and the last step lands exactly on the target.
        MoveTo(from + (to - from) * (static_cast<float>(step) / 8));
    }
    Lift(to);
    Pass(0.5);
}

void GarageJourney::DragIn(CardID card, DeckSlot slot) {
    WaitForUncovered();
    DragCard(Spare(card), Slot(slot));
}

void GarageJourney::DragOut(DeckSlot slot) {
    WaitForUncovered();
    // The slot must be filled, because the card to pick up is the view found inside it.
    DragCard(*Slot(slot).GetChild<UI::TuningOwnedDetailCard>(true), Tuning().sparesBlock());
}

CardID GarageJourney::ServerSlot(DeckSlot slot) {
    const Server::Player& player = server().player();
    return Server::ValueAt(player.garage.decks.at(static_cast<std::size_t>(player.garage.activeDeck)), slot);
}

CardID GarageJourney::ShownSlot(DeckSlot slot) const {
    const CardPrefab* card = Player().Cards->activeDeck().GetCard(slot);
    // An empty slot gives CardID::none, so it can be compared with the server's value like any
    // card.
    return card ? card->Id : CardID::none;
}

void GarageJourney::ExpectSlot(DeckSlot slot, CardID card) {
    // The server's value and the empty queue are awaited together, and the game's own deck is
    // compared once after that. If the server never gets the card, the wait fails rather than the
    // comparison.
    WaitUntil([&] { return ServerSlot(slot) == card && Settled(); }, EnumName(slot));
    EXPECT_EQ(ShownSlot(slot), card);
}

UI::CardConfigScreen& GarageJourney::OpenConfig(DeckSlot slot) {
    Tap(Slot(slot));
    Tap("settingsButton");
    WaitUntil([] { return UI::ScreenManager::Current<UI::CardConfigScreen>() && Find("button.accept"); },
              "the settings");
    Pass(0.5);
    return *UI::ScreenManager::Current<UI::CardConfigScreen>();
}

const CardConfig& GarageJourney::ServerConfig(CardID card) {
    // The result is kept in a member so that a reference can be returned. The next call overwrites
    // it, so finish with one card's settings before asking for another's.
    serverConfig_ = Server::ConfigOf(server().world().catalogue(), server().player(), card);
    return *serverConfig_;
}

void GarageJourney::AcceptAndCompare(CardID card) {
    Tap("button.accept");
    // The card's window must be open again before going back, as Back is meant to close that
    // window and not the tuning screen.
    WaitUntil([&] { return Settled() && Find("SparesBlock") && UI::CardWindow::cardWindowOpened(); },
              "the accepted settings");
    EXPECT_EQ(ServerConfig(card).CompareTo(*Player().Cards->configs.Get(card)), 0);
    Back();
    WaitForUncovered();
}

void GarageJourney::Plus(int times) {
    TapRepeatedly("buttonPlus", times);
}

void GarageJourney::Minus(int times) {
    TapRepeatedly("buttonMinus", times);
}

void GarageJourney::TapRepeatedly(std::string_view button, int times) {
    for (int i = 0; i < times; ++i) {
        // The button is looked up anew for each tap, so a rebuilt row does not leave a stale
        // pointer.
        Hands::Tap(*Find(button));
        Pass(0.8);
    }
}

RaceClient* GarageJourney::Race() {
    // Gives null whenever the current environment is not a race, which lets the waits poll it
    // while the game is still changing over.
    auto* race = dynamic_cast<RaceEnv*>(Environment::current());
    return race ? race->raceClient() : nullptr;
}

// Does one poll's worth of driving and must be called again and again. The throttle key goes down
// during the countdown and stays down; QuarterTime releases it.
void GarageJourney::Drive(RaceClient& race) {
    if (race.IsIn(RaceStateID::starting)) {
        Engine::VirtualInput::KeyDown(Engine::Key::w);
    }
    const CarPhysicView& car = *race.player().physicView;
    // The gear must have reached its target before another shift is asked for. While the car is in
    // second with third as its target, space is left alone even if the phase is already good.
    if (race.currentState() && race.currentState()->isDriving() && car.started() &&
        car.gearIndex() == race.playerControll.targetGear() && car.shiftingPhase() >= ShiftingPhase::good) {
        Engine::VirtualInput::PressKey(Engine::Key::space);
    }
}

float GarageJourney::QuarterTime(std::string_view picture) {
    Tap(*FindAll("StartTestRace").front());
    WaitUntil([] { return Race() && Race()->IsIn(RaceStateID::starting) && !Find("LoadingScreen"); },
              "the countdown");
    Picture(std::string(picture) + "-start");
    // The condition also drives: each poll gives Drive a turn before it looks for the finish, so
    // the car is steered for exactly as long as the wait lasts.
    WaitUntil(
        [] {
            if (RaceClient* race = Race()) {
                Drive(*race);
            }
            return Race() && Race()->IsIn(RaceStateID::ended_testing);
        },
        "the finish");
    Engine::VirtualInput::KeyUp(Engine::Key::w);
    // The time is read while the race still exists, since the button below leaves it.
    const float time = Race()->currentState()->As<State_Ending>()->playerResult().finishTime;
    WaitFor("buttonNEXT");
    Pass(1);
    Picture(std::string(picture) + "-result");
    Tap("buttonNEXT");
    WaitForHome();
    return time;
}

// Walks the tree depth first, parents before children, so the front of the result is the first
// match in tree order. A removed or hidden element is skipped with everything below it, and the
// result is empty if nothing matches.
std::vector<Element*> GarageJourney::FindAll(std::string_view name) {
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

players::Seed Tuner() {
    return players::Veteran()
        .WithCard(CardID::filter_high_flow, 2, 10)
        .WithCard(CardID::flywheel_light, 2, 10)
        .WithCard(CardID::ecu_standart, 2, 10)
        .WithCard(CardID::boost_controller, 2, 10)
        .WithCard(CardID::engine_l6, 2, 10);
}

}  // namespace Tavro
