/*
 * Plays the championship feature end to end against a simulated server: listing pools, entering,
 * racing, reading the standings and collecting prizes. Taps go through the interface, while
 * expectations compare the client's state with the server's world, so a test can catch the two
 * drifting apart. Time is driven by the test: Pass lets the game run on, clock().Advance jumps to
 * a start or an end, and WaitUntil bridges the gap until the client has noticed. Order matters
 * throughout, since screens are looked up as whatever is on top of the stack at that moment.
 */
#include <algorithm>
#include <stdexcept>

#include "commands/meta/championship.h"
#include "engine/log.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/player/cars_collection.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/indicators/waiting_icon.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "race/client/race_client.h"
#include "race/race_env.h"
#include "rules/cards/card_prefab.h"
#include "rules/race/state_frame.h"
#include "screens/championships/active_canvas.h"
#include "screens/championships/championship_screen.h"
#include "screens/championships/championships_screen.h"
#include "screens/championships/pool_section.h"
#include "screens/championships/rating_screen.h"
#include "screens/championships/reglament_canvases.h"
#include "screens/championships/request_canvas.h"
#include "screens/championships/rewards_canvas.h"
#include "screens/clans/profile/player_info_window.h"
#include "screens/garage/cars/car_skin_item.h"
#include "screens/shop/shop_screen.h"
#include "server/catalogue/catalogue.h"
#include "server/world/championships.h"
#include "server/world/world.h"
#include "tests/journeys/support/progression_journey.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro {
namespace {

using UI::ScreenManager;
using namespace UI::Events;

// Asks the stack again on each call instead of keeping a pointer, so a wait condition follows the
// stack as it changes. The result can be null while another screen is on top, which is why waits
// pass it through Settled before a test uses it.
ChampionshipsScreen* ListScreen() {
    return ScreenManager::Current<ChampionshipsScreen>();
}

ChampionshipRatingScreen* Rating() {
    return ScreenManager::Current<ChampionshipRatingScreen>();
}

ChampionshipScreen* OneChampionship() {
    return ScreenManager::Current<ChampionshipScreen>();
}

// Null is tested first, so this can be polled while no screen of the wanted type is current. A
// screen that is present but not yet activated doesn't count either.
bool Settled(const UI::Screen* screen) {
    return screen && screen->activated();
}

/// The first drag championship of class A in the pool that has still to start.
ChampItemButton& NextDragOfClassA(const ChampionshipPoolSection& section) {
    // Matches are gathered before one is chosen, because the order of the tiles isn't relied on to
    // be the order of their starts.
    std::vector<ChampItemButton*> open;
    for (const Ref<ChampItemButton>& tile : section.champButtons()) {
        const Championship& each = tile->championship();
        if (each.state.value() == ChampinshipState::prepreparation && each.carClass == CarClass::A &&
            each.raceInfo.raceType == RaceType::drag) {
            open.push_back(tile.get());
        }
    }
    // min_element gives the end iterator for an empty range, and the return below dereferences it
    // twice, so the empty case has to leave here.
    if (open.empty()) {
        throw std::runtime_error("The pool lists no drag of class A to enter");
    }
    // The first star turns the iterator into a tile pointer and the second turns that into the
    // tile. With starts at 900, 300 and 600 the tile at 300 is returned; of two equal starts the
    // earlier tile in the list wins.
    return **std::ranges::min_element(open, {}, [](auto* tile) { return tile->championship().startTime; });
}

/// The first tile whose championship is in that state.
ChampItemButton& FirstIn(const ChampionshipPoolSection& section, ChampinshipState state) {
    // Takes the first match in list order, not the earliest start, and accepts any race type.
    // Class A is demanded along with the state, so a tile in the right state but of another class
    // is passed over.
    for (const Ref<ChampItemButton>& tile : section.champButtons()) {
        if (tile->championship().state.value() == state && tile->championship().carClass == CarClass::A) {
            return *tile;
        }
    }
    throw std::runtime_error("The pool lists no championship of class A in that state");
}

/// The strongest common card of each kind at the level of the first pool's limit, in the active deck, one
/// piece of equipment to a slot: a deck that the first pool's limits leave whole.
players::Seed WithCommonDeck(const players::Seed& seed) {
    // Each card put in the deck is given this level, whatever the seeded player had before.
    constexpr int kLimitLevel = 4;
    return seed.With([](Server::World& world, Server::Player& player) {
        std::map<CardType, const CardPrefab*> best;
        for (const CardPrefab& card : world.catalogue().cards.prefabs()) {
            // A reference to the map's own pointer, so the assignment below updates the map.
            // Indexing also creates a null entry for a type before its first common card is found,
            // and a type that has none keeps that null, hence the check in the loop over best.
            const CardPrefab*& kept = best[card.Type];
            // Strength is judged by the arena that unlocks the card. For common cards of one type
            // with arenas 1, 3 and 3 the first of the two 3s is kept, as only a strictly higher
            // arena replaces it.
            if (card.Tier == CardTier::common && (!kept || card.UnlockArena > kept->UnlockArena)) {
                kept = &card;
            }
        }
        Server::DeckCards& deck = player.garage.decks.at(static_cast<std::size_t>(player.garage.activeDeck));
        // The old deck goes first, otherwise slots that are not refilled below would still hold
        // cards that the limits may reject.
        deck.clear();
        int equipmentSlot = static_cast<int>(DeckSlot::equipment_1);
        for (const auto& [type, card] : best) {
            if (card) {
                // The card is put in the garage as well as the deck, replacing any entry for it,
                // so that the deck refers to a card the player owns.
                player.garage.cards[card->Id] = {.level = kLimitLevel, .count = 1};
                // For ordinary cards the type's number serves as the slot's number. Equipment
                // instead takes consecutive slots from equipment_1: the first equipment type met
                // gets that slot, the second the one after it. The map is sorted by type, so the
                // assignment is the same on each run.
                deck[static_cast<DeckSlot>(card->isEquipment() ? equipmentSlot++ : static_cast<int>(type))] =
                    card->Id;
            }
        }
    });
}

// The client's count. Tests compare it with the server's own figure separately, so a charge that
// reached one side alone would show.
int Tickets() {
    return Player().Consumables->Tickets.value();
}

// Steps shared by the tests that need an entered championship. They build on each other:
// OpenFirstPool leaves the list on screen for EnterNextDrag, which leaves the championship's
// screen for LetStart. Each one waits for its own result, so the caller can go on at once.
class ChampionshipJourney : public ProgressionJourney {
protected:
    /// From wherever the player is, the championships, with the list of the first pool shown.
    void OpenFirstPool() {
        ScreenManager::TryPush<ChampionshipsScreen>();
        WaitUntil([] { return Settled(ListScreen()); }, "the championships");
        ListScreen()->RequestChampoinships(0);
        // The section pointer stays null until the answer has been turned into a section, so it is
        // tested before its visibility.
        WaitUntil([] { return ListScreen()->poolSection(0) && ListScreen()->poolSection(0)->realVisible(); },
                  "the list of the first pool");
        Pass(0.5);
    }

    /// Enters the next drag of class A in the shown pool with the first car, up to the window that names the
    /// cards which its limits leave out: the deck's rare cards are more than it allows.
    Ref<Championship> EnterNextDrag() {
        ChampItemButton& next = NextDragOfClassA(*ListScreen()->poolSection(0));
        // Taken from the tile before the tap leads away from the list. The waits below and the
        // caller follow the entry through this object, whichever screen is on top.
        const Ref<Championship> championship(next.championship());
        Hands::Tap(next);
        WaitUntil([] { return Settled(OneChampionship()); }, "the next championship");
        // The four taps depend on each other: the request opens the canvas with the car slot, the
        // slot opens the car choice, appending a car returns to the request, and only then is the
        // entry confirmed. No car is tapped in the choice, so the one offered is used.
        Tap("requestBtn");
        Tap("ChampCarSlot");
        Tap("appendButton");
        Tap("readyButton");
        // Confirming sends a command, and the participant is empty until the entry has gone
        // through. The window about dropped cards is awaited after that and is left open for the
        // caller to close.
        WaitUntil([&] { return championship->playerParticipant().has_value(); }, "the entry");
        WaitFor("CardsFiltredWindow");
        Pass(0.5);
        return championship;
    }

    /// Moves the clock to the championship's start, and waits for its screen to offer the race.
    void LetStart(const Championship& championship) {
        // The extra 1 puts the clock past the start instead of exactly on it. With a start at 1000
        // and a server time of 400 the clock advances 601 and reads 1001.
        clock().Advance(championship.startTime - Application::serverTime() + 1);
        // The championship's screen must be the current one, since its pointer is used here
        // without a check. The cast gives null for any other canvas, so the wait lasts until the
        // active one has replaced it.
        WaitUntil([] { return dynamic_cast<ActiveCanvas*>(OneChampionship()->currentTabCanvas()); },
                  "the start");
        Pass(1);
    }
};

}  // namespace

// Walks the whole path by hand instead of using the ChampionshipJourney steps, because it checks
// and pictures the stages in between. The later parts rest on the earlier ones: the races give the
// player a place, and the place decides which prize the end has to pay.
TEST_F(ProgressionJourney, AChampionshipFromItsListThroughEntryAndRaceToItsEnd) {
    // The deck has nothing above common, so the entry should drop no card, and the named car is
    // the one picked from the list further down.
    StartAs(WithCommonDeck(players::Veteran().WithCar(CarPrefabID::Zaz)));
    // Takes the finder function and not a screen, so that each poll looks at the stack again.
    // Passing a pointer would freeze the answer from before the screen opened.
    const auto waitForScreen = [&](auto find, std::string_view what) {
        WaitUntil([&] { return Settled(find()); }, what);
        Pass(0.5);
    };

    // The hub's events lead as far as the championships' screen; its list comes with the request.
    WaitForHome();
    Tap("buttonEvents");
    Tap("ChampionshipsButton");
    waitForScreen(ListScreen, "the championships");
    Picture("championships-soon");

    ListScreen()->RequestChampoinships(0);
    WaitUntil([] { return ListScreen()->poolSection(0) && ListScreen()->poolSection(0)->realVisible(); },
              "the list of the first pool");
    Pass(0.5);
    Picture("championships-list");
    ChampItemButton& tile = NextDragOfClassA(*ListScreen()->poolSection(0));
    const Ref<Championship> championship(tile.championship());
    Hands::Tap(tile);
    waitForScreen(OneChampionship, "the championship");
    EXPECT_EQ(OneChampionship()->currentTabCanvas()->name(), "ChampionshipReglamentCanvas");
    Picture("championship-lobby");

    Tap("requestBtn");
    // Registration and entry are two stages with separate marks: this flag is set by the request
    // button, while playerParticipant stays empty until a car has been confirmed.
    WaitUntil([&] { return championship->playerPreregistred.value(); }, "the registration");
    Pass(0.5);
    EXPECT_EQ(OneChampionship()->mainBtn().label().text(),
              Localization::GetString("events.champs.button.request"));
    Picture("championship-request");

    Tap("ChampCarSlot");
    WaitFor("appendButton");
    Pass(0.5);
    Picture("championship-select-car");
    // Finds the car by its prefab, so the test doesn't depend on the order of the list. The cast
    // yields null for children that are not car tiles, and those are skipped.
    for (UI::Element* child = Find("scrollingZone")->firstChild(); child; child = child->nextElement()) {
        if (auto* tile = dynamic_cast<UI::CarSkinItem*>(child);
            tile && tile->prefabID() == CarPrefabID::Zaz) {
            Hands::Tap(*tile);
        }
    }
    Pass(0.5);
    Tap("appendButton");
    Pass(0.5);
    EXPECT_EQ(OneChampionship()->currentTabCanvas()->name(), "ChampionshipRequestCanvas");
    EXPECT_EQ(dynamic_cast<RequestCanvas&>(*OneChampionship()->currentTabCanvas()).selectedCar()->id(),
              CarPrefabID::Zaz);
    Pass(0.5);

    // The answer is held back, so that a second tap comes while the first is on its way.
    const int ticketsBefore = Tickets();
    // The delay outlasts the pauses around the second tap: 0.8 and 0.5 make 1.3, which is less
    // than 2. With a shorter delay the first answer could arrive before the second tap, and the
    // double payment would go untested.
    server().DelayNext("command.Execute", 2);
    Tap("readyButton");
    Pass(0.8);
    Hands::Tap(WaitFor("readyButton"));
    Pass(0.5);
    // With 5 tickets and a cost of 1 this expects 4; a second charge would leave 3. It is checked
    // before the wait for the entry, and again after it, when the server's count must agree too.
    EXPECT_EQ(Tickets(), ticketsBefore - championship->ticketsCost) << "paid once";
    WaitUntil([&] { return championship->playerParticipant().has_value(); }, "the entry");
    Pass(1);
    EXPECT_EQ(Find("CardsFiltredWindow"), nullptr) << "a deck within the limits loses no card";
    EXPECT_EQ(Tickets(), server().player().tickets);
    EXPECT_EQ(Tickets(), ticketsBefore - championship->ticketsCost);
    Picture("championship-entered");

    // Two tabs chosen quickly, one after the other: only the last is shown.
    Hands::Tap(WaitFor("rewardsBtn"));
    // Far shorter than the 0.6 given to a tab change elsewhere, so the second choice comes while
    // the first change is still under way.
    Pass(0.05);
    Hands::Tap(WaitFor("mainBtn"));
    Pass(1);
    EXPECT_FALSE(OneChampionship()->rewardsCanvas().bVisible());
    EXPECT_TRUE(OneChampionship()->currentTabCanvas()->realVisible());
    Tap("rewardsBtn");
    Pass(0.6);
    EXPECT_TRUE(OneChampionship()->rewardsCanvas().realVisible());
    EXPECT_FALSE(OneChampionship()->currentTabCanvas()->bVisible());
    Picture("championship-rewards");
    Tap("mainBtn");
    Pass(0.6);

    // The computers have all set their times by half-time, so the place after the race is the final one.
    const int start = championship->startTime;
    // The clock passes the start by 1, as the state turns active once that moment is behind it.
    clock().Advance(start - Application::serverTime() + 1);
    WaitUntil([&] { return championship->state.value() == ChampinshipState::active; }, "the start");
    Pass(1);
    ASSERT_NE(dynamic_cast<ActiveCanvas*>(OneChampionship()->currentTabCanvas()), nullptr);
    Picture("championship-active");
    // Advance is relative, and the clock already stands just past the start. For a championship
    // from 1000 to 2000 it moves 501 on from at least 1001, so it ends beyond the middle at 1500.
    clock().Advance((championship->endTime() - start) / 2 + 1);
    Pass(1);

    const auto race = [] { return dynamic_cast<RaceEnv*>(Environment::current()); };
    // Both steps may be null while the race is loading: the environment may not be a race yet, and
    // a race may not have its client yet. The wait in raceOnce also asks for a current state, so
    // driving starts with something to drive.
    const auto client = [&] { return race() ? race()->raceClient() : nullptr; };
    // Runs one attempt from the race button to the way back. An empty picture name means that none
    // is taken, which keeps repeated attempts from storing the same picture under one name.
    const auto raceOnce = [&](std::string_view picture) {
        Tap("raceButton");
        WaitUntil([&] { return client() && client()->currentState(); }, "the championship's race");
        DriveInTheGreen();
        WaitFor("buttonNEXT");
        Pass(0.3);
        if (!picture.empty()) {
            Picture(picture);
        }
        Back();
        WaitForHome();
    };
    for (int tries = 1; tries <= championship->allowedRacesCount; ++tries) {
        raceOnce(tries == 1 ? "championship-race-result" : "");
        // The screen coming back isn't enough, because the result has to be counted as well. After
        // the second race tryCont must be exactly 2, so an attempt that was lost or counted twice
        // makes the wait fail.
        WaitUntil(
            [&] { return Settled(OneChampionship()) && championship->playerParticipant()->tryCont == tries; },
            "the championship after the race");
        Pass(1);
        if (tries == 1) {
            Picture("championship-after-race");
        }
    }
    // With the allowed attempts used up the active canvas stays, but has no race button at all.
    EXPECT_EQ(dynamic_cast<ActiveCanvas*>(OneChampionship()->currentTabCanvas())->raceButton(), nullptr);
    Picture("championship-races-used");

    // The standings, with a name that looks like markup shown as it stands.
    const Server::Championship rulesNow = Server::Championship::Find(server().world(), championship->id);
    // Takes the leader from the server's standings, so that the renamed player is the one expected
    // in the front row. The new name has to be set before the table is opened, as the rows are
    // read from then on.
    const Server::PlayerID leader = Server::StandingsOf(server().world(), rulesNow).front().player;
    const std::string markup = "<* c:f00;>Fox</>";
    server().Edit([&](Server::World&, Server::Player& player) { player.name = markup; }, leader);
    Tap("tableBtn");
    WaitUntil([] { return Settled(Rating()) && !Rating()->fillingTable().entrys().empty(); },
              "the standings");
    Pass(0.5);
    const auto& rows = Rating()->fillingTable().entrys();
    // The table shows as many rows as there are rewarded places.
    EXPECT_EQ(rows.size(), championship->rewardsList.size());
    // Two halves of one check: the raw tag must not appear in the label's text, and the name as
    // LiteralText writes it must. The first alone would also pass if the name were missing
    // altogether.
    EXPECT_EQ(rows.front()->rankingLabel()->text().find("<* c:f00;>"), std::string::npos);
    EXPECT_NE(rows.front()->rankingLabel()->text().find(UI::LiteralText(markup)), std::string::npos);
    Picture("championship-rating");
    int profiles = 0;
    // The counter is declared before the watcher, so it is destroyed after it. The handler writes
    // to the counter by reference each time a player profile opens, including one that would open
    // behind the first.
    const Ref<Object> watcher = Make<Object>();
    UI::Window::onAnyWindowOpened.Subscribe(watcher, [&](UI::Window& window) {
        profiles += dynamic_cast<UI::Clans::PlayerInfoWindow*>(&window) ? 1 : 0;
    });
    Hands::Tap(*rows.front());
    WaitFor("PlayerInfoWindow");
    // Tapped while the profile of the first row is still open, so this must not open a second.
    Hands::Tap(*rows.back());
    Pass(1);
    EXPECT_EQ(profiles, 1) << "one profile at a time";
    Picture("championship-rating-profile");
    Back();
    Pass(0.5);
    // The flag belongs to the class and not to a row, so one left set would hold for the other
    // rows too.
    EXPECT_FALSE(ChampionshipEntry::windowOpenned);
    Back();
    waitForScreen(OneChampionship, "the championship again");

    // Read after the races and before the clock reaches the end, so that the difference measured
    // later is the prize alone.
    const int goldBefore = server().player().gold;
    const int silverBefore = server().player().silver;
    clock().Advance(championship->endTime() - Application::serverTime() + 1);
    WaitUntil([&] { return championship->state.value() == ChampinshipState::ended; }, "the end");
    // The client showing the end and the server having paid are separate events, so both are
    // awaited before any balance is compared.
    WaitUntil([&] { return server().player().championships.at(championship->id).isSettled; }, "the prizes");
    Pass(1);
    Picture("championship-ended");
    Tap("tableBtn");
    waitForScreen(Rating, "the final standings");
    EXPECT_EQ(Rating()->statusLabel().text(), Localization::GetString("events.champs.status.ended"));
    EXPECT_FALSE(Rating()->timer().bVisible());
    Picture("championship-rating-ended");
    Back();

    const Server::Championship rules = Server::Championship::Find(server().world(), championship->id);
    const std::vector<Server::Standing> standings = Server::StandingsOf(server().world(), rules);
    // The projection compares each standing's player with the seeded one. The iterator is used
    // without a check for the end, which relies on the races above having put the player in the
    // standings.
    const int place = std::ranges::find(standings, server().player().id, &Server::Standing::player)->place;
    EXPECT_EQ(championship->playerParticipant()->place, place);
    int prizeGold = 0;
    int prizeSilver = 0;
    // Places count from 1 and the list from 0, so place 1 reads entry 0. With rewards for 10
    // places, place 11 expects no gain, and so does a place of 0 or below.
    if (place > 0 && place <= static_cast<int>(championship->rewardsList.size())) {
        for (const Reward& reward : championship->rewardsList.at(static_cast<std::size_t>(place - 1))) {
            // Amounts are added up because a place can hold several rewards; a reward of another
            // kind contributes 0 to this sum.
            prizeGold +=
                std::holds_alternative<RewardGold>(reward.kind) ? std::get<RewardGold>(reward.kind).count : 0;
            prizeSilver += std::holds_alternative<RewardSilver>(reward.kind)
                               ? std::get<RewardSilver>(reward.kind).count
                               : 0;
        }
    }
    // First the server's balance must have grown by exactly the prize, then the client's must
    // equal the server's.
    EXPECT_EQ(server().player().gold, goldBefore + prizeGold);
    EXPECT_EQ(server().player().silver, silverBefore + prizeSilver);
    EXPECT_EQ(Player().Consumables->Gold.value(), server().player().gold);
    EXPECT_EQ(Player().Consumables->Silver.value(), server().player().silver);
    EXPECT_EQ(Tickets(), server().player().tickets);
}

// Covers a refused request and a repeated one. Neither may leave the pool stuck: after a refusal
// its button works again, and a repeat replaces the section in place of adding to it.
TEST_F(ProgressionJourney, AFailedChampionshipListCanBeAskedForAgain) {
    StartAs(players::Veteran());
    ScreenManager::TryPush<ChampionshipsScreen>();
    WaitUntil([] { return Settled(ListScreen()); }, "the championships");
    // A pool index outside the range is rejected with an exception at the call itself, before any
    // answer is awaited.
    EXPECT_THROW(ListScreen()->RequestChampoinships(3), std::out_of_range);

    server().RefuseNext("champs.GetList");
    ListScreen()->RequestChampoinships(1);
    Pass(1);
    // The refusal is meant to be reported, so the report is claimed here as an expected one.
    ExpectReport("champManager Not loaded!!!");
    EXPECT_EQ(ListScreen()->poolSection(1), nullptr);
    EXPECT_TRUE(ListScreen()->sectionButton(1)->controller().active) << "the pool can be asked for again";
    Picture("championships-list-failed");

    Tap("poolButton1");
    WaitUntil([] { return ListScreen()->poolSection(1) && ListScreen()->poolSection(1)->realVisible(); },
              "the list of the second pool");
    // A copy of the list, not a reference to the section's own, so the old tiles can still be
    // compared and questioned after the section has been rebuilt.
    const std::vector<Ref<ChampItemButton>> first = ListScreen()->poolSection(1)->champButtons();
    ASSERT_FALSE(first.empty());
    // A section that was built is only shown again; asking again builds it anew.
    Tap("poolButton0");
    Tap("poolButton1");
    // Compares the tiles' identity, not their content: the same objects must come back when the
    // pool is merely shown again.
    EXPECT_EQ(ListScreen()->poolSection(1)->champButtons(), first);
    ListScreen()->RequestChampoinships(1);
    // The old section stays in place until the new answer arrives, so a difference in tiles is the
    // sign that it has been replaced. The check after it makes sure that the old tiles were taken
    // out and don't linger under the new ones.
    WaitUntil([&] { return ListScreen()->poolSection(1)->champButtons() != first; }, "the list again");
    EXPECT_TRUE(std::ranges::all_of(first, [](const Ref<ChampItemButton>& tile) { return tile->removed(); }));
    Pass(0.5);
    Picture("championships-second-pool");
}

TEST_F(ProgressionJourney, AListThatComesWhileTheScreenIsCoveredCanBeAskedForAgain) {
    StartAs(players::Veteran());
    ScreenManager::TryPush<ChampionshipsScreen>();
    WaitUntil([] { return Settled(ListScreen()); }, "the championships");
    // Kept as a pointer because the screen pushed over it has the same type, so ListScreen alone
    // couldn't tell the two apart. The covered screen stays in the stack, and the pointer is used
    // again once it is back on top.
    ChampionshipsScreen* const list = ListScreen();

    // The answer takes 1, while the cover is pushed after 0.2, so it falls due with the list
    // covered. The pause of 1.5 below lets it come and go before the way back.
    server().DelayNext("champs.GetList", 1);
    list->RequestChampoinships(0);
    Pass(0.2);
    ScreenManager::TryPush<ChampionshipsScreen>();
    WaitUntil([&] { return Settled(ListScreen()) && ListScreen() != list; }, "a screen over the list");
    Pass(1.5);
    Back();
    WaitUntil([&] { return ListScreen() == list && Settled(list); }, "the list's screen again");
    EXPECT_EQ(list->poolSection(0), nullptr) << "an answer to a covered screen is dropped";
    EXPECT_TRUE(list->sectionButton(0)->controller().active) << "and the pool can be asked for again";

    Tap("poolButton0");
    WaitUntil([&] { return list->poolSection(0) && list->poolSection(0)->realVisible(); }, "the first pool");
}

TEST_F(ChampionshipJourney, ARunningChampionshipIsClosedToOthersAndOneEndedEarlyGivesTheTicketBack) {
    StartAs(players::Veteran());
    OpenFirstPool();

    Hands::Tap(FirstIn(*ListScreen()->poolSection(0), ChampinshipState::active));
    WaitUntil([] { return Settled(OneChampionship()); }, "a running championship");
    Pass(0.5);
    // Asserted through the pointer cast first, so that a wrong canvas ends the test with a clear
    // failure instead of an exception from the reference cast below.
    ASSERT_NE(dynamic_cast<BlockedReglamentCanvas*>(OneChampionship()->currentTabCanvas()), nullptr);
    EXPECT_EQ(
        dynamic_cast<BlockedReglamentCanvas&>(*OneChampionship()->currentTabCanvas()).blockLabel().text(),
        Localization::GetString("events.champs.active.notparticipant"));
    Picture("championship-blocked");
    Back();
    WaitUntil([] { return Settled(ListScreen()); }, "the list again");
    Pass(0.5);

    const int ticketsBefore = Tickets();
    const Ref<Championship> championship = EnterNextDrag();
    Picture("championship-cards-filtered");
    Back();
    Pass(0.5);
    LetStart(*championship);

    // The stop is made in the server's world, inside a transaction, without any tap by the player.
    // The client has to learn of it by itself, which the wait for the window checks.
    server().world().Transaction([&] { Server::StopChampionship(server().world(), championship->id); });
    WaitFor("forcedEndedChampionshipWindow");
    Pass(0.5);
    EXPECT_TRUE(Settled(ListScreen())) << "the championship's screen has gone";
    // One ticket is handed back after the cost was paid. With 5 tickets and a cost of 1 the count
    // goes to 4 on entry and returns to 5.
    EXPECT_EQ(Tickets(), ticketsBefore - championship->ticketsCost + 1);
    EXPECT_EQ(Tickets(), server().player().tickets);
    Picture("championship-forced-end");
}

// The shop, opened over an entered championship from the top bar, is no part of it: an early end leaves it
// where it is, and the championship's screen waits beneath it with the championship ended.
TEST_F(ChampionshipJourney, AnEarlyEndLeavesAScreenOpenedOverTheChampionship) {
    StartAs(players::Veteran());
    OpenFirstPool();
    const Ref<Championship> championship = EnterNextDrag();
    Back();
    Pass(0.5);
    LetStart(*championship);

    Tap("button.addcoins");
    WaitUntil([] { return Settled(ScreenManager::Current<UI::ShopScreen>()); }, "the shop");
    server().world().Transaction([&] { Server::StopChampionship(server().world(), championship->id); });
    WaitFor("forcedEndedChampionshipWindow");
    Pass(0.5);
    EXPECT_TRUE(Settled(ScreenManager::Current<UI::ShopScreen>())) << "the shop has stayed";

    // Two steps back are needed: the first closes the window and the second the shop. The wait
    // between them keeps the second from being spent on a window that is still closing.
    Back();
    WaitUntil([] { return !Find("forcedEndedChampionshipWindow"); }, "the window to close");
    Back();
    WaitUntil([] { return Settled(OneChampionship()); }, "the championship beneath the shop");
    // The canvas must have changed while the screen was covered or on its return, with no tap on
    // the championship itself.
    WaitUntil([] { return dynamic_cast<EndedReglamentCanvas*>(OneChampionship()->currentTabCanvas()); },
              "the ended championship");
}

// A start seen from the rewards tab builds the race behind it, unseen and out of reach until the main tab is
// chosen again.
TEST_F(ChampionshipJourney, AStartBehindTheRewardsTabWaitsForTheMainTab) {
    StartAs(players::Veteran());
    OpenFirstPool();
    const Ref<Championship> championship = EnterNextDrag();
    Back();
    Pass(0.5);
    // The tab is changed before the clock moves, so the active canvas is created while the rewards
    // are in front.
    Tap("rewardsBtn");
    Pass(0.6);

    LetStart(*championship);
    const auto* active = dynamic_cast<ActiveCanvas*>(OneChampionship()->currentTabCanvas());
    ASSERT_NE(active->raceButton(), nullptr);
    // Taps the hidden button on purpose, through its pointer. The button existing but not reacting
    // is what separates this case from one where the race was never built.
    Hands::Tap(*active->raceButton());
    Pass(1);
    EXPECT_EQ(dynamic_cast<RaceEnv*>(Environment::current()), nullptr) << "no race from a hidden button";
    EXPECT_TRUE(OneChampionship()->rewardsCanvas().realVisible());

    Tap("mainBtn");
    Pass(0.6);
    EXPECT_TRUE(active->realVisible());
    EXPECT_FALSE(OneChampionship()->rewardsCanvas().bVisible());
}

TEST_F(ProgressionJourney, TheChampionshipsReadInGermanAndRussian) {
    StartAs(players::Veteran());
    // Declared as a string and not as the literal's pointer, so that the names below can be joined
    // with plus.
    for (const std::string language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        WaitForHome();
        Tap("SettingsButton");
        Tap("common.language");
        Tap("button." + language);
        WaitUntil([&] { return Localization::prefix() == language; }, "the language");
        Back();
        Pass(0.5);
        // The language list and the settings each take one step back. A stack depth of 0 means
        // that no screen is left over the hub.
        Back();
        WaitUntil([] { return ScreenManager::instance().depth() == 0; }, "the hub");
        Pass(0.5);

        Tap("buttonEvents");
        Tap("ChampionshipsButton");
        WaitUntil([] { return Settled(ListScreen()); }, "the championships");
        ListScreen()->RequestChampoinships(0);
        WaitUntil([] { return ListScreen()->poolSection(0) && ListScreen()->poolSection(0)->realVisible(); },
                  "the list of the first pool");
        Pass(0.5);
        Picture("championships-list-" + language);
        Hands::Tap(FirstIn(*ListScreen()->poolSection(0), ChampinshipState::prepreparation));
        WaitUntil([] { return Settled(OneChampionship()); }, "the championship");
        Pass(0.5);
        Picture("championship-lobby-" + language);
        Tap("rewardsBtn");
        Pass(0.6);
        Picture("championship-rewards-" + language);
        Tap("mainBtn");
        Pass(0.6);
        // The language changes but the player stays the same, so the second round may meet a
        // championship already registered for in the first. The request button is tapped only when
        // that hasn't happened; the wait for the ready button holds in both cases.
        if (!OneChampionship()->championship().playerPreregistred.value()) {
            Tap("requestBtn");
        }
        WaitUntil([] { return Find("readyButton"); }, "the request");
        Pass(0.5);
        Picture("championship-request-" + language);
        // Drops the whole stack at once, so the next language starts from the hub however deep
        // this round went.
        UI::ScreenManager::instance().ClearScreenStack();
        WaitUntil([] { return ScreenManager::instance().depth() == 0; }, "the hub again");
        Pass(0.5);
    }
}

}  // namespace Tavro
