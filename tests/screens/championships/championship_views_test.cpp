/*
 * Builds the championship views on a test stage and compares their texts, sizes and visibility
 * with values worked out by hand. Listed describes a championship in the server's JSON, timed
 * against the server's clock; Champ creates it and holds it for the length of the test; the test
 * then adds a view and reads its parts. Changes come through the clock, the player's tickets and
 * cars, or the championship's own update event. Tickets, cars and the language lie outside the
 * views, so a test sets what it needs before it builds one.
 */
#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "commands/meta/championship.h"
#include "core/enum_names.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/player/cars_collection.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/championships/active_canvas.h"
#include "screens/championships/car_selection.h"
#include "screens/championships/pool_section.h"
#include "screens/championships/rating_screen.h"
#include "screens/championships/reglament_canvases.h"
#include "screens/championships/request_canvas.h"
#include "screens/championships/rewards_canvas.h"
#include "screens/championships/select_car_window.h"
#include "screens/championships/timer_tile.h"
#include "screens/garage/cars/car_skin_item.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Events {
namespace {

/// A drag of class A as the server lists it, starting `startsIn` seconds from now and lasting half an hour.
Json Listed(int startsIn, const std::vector<std::vector<int>>& goldByPlace = {{100}}, int tier = 0,
            int level = 0) {
    // Places are numbered from 1 and the rewards within them from 0: {{100}, {50}} becomes place1
    // with a reward0 of 100 and place2 with a reward0 of 50.
    Json rewards = Json::Map{};
    for (std::size_t place = 0; place < goldByPlace.size(); ++place) {
        Json prizes = Json::Map{};
        for (std::size_t i = 0; i < goldByPlace[place].size(); ++i) {
            prizes[fmt::format("reward{}", i)] = Json::Map{{"_t", 11}, {"count", goldByPlace[place][i]}};
        }
        rewards[fmt::format("place{}", place + 1)] = prizes;
    }
    // A negative startsIn means that it has begun already. With 1800 seconds to run, -60 is under
    // way, -1770 has 30 seconds left and -1900 ended 100 seconds ago.
    const int start = Application::serverTime() + startsIn;
    return Json::Map{
        {"_id", 7},
        {"_ctp", 1},
        {"_st", start},
        {"_et", start + 1800},
        {"_tcost", 2},
        {"handler", Json::Map{{"raceType", 1}, {"mapLength", 1}, {"map", 1}}},
        {"cnst",
         Json::Map{{"cls", 1}, {"tConstraint", tier}, {"lConstraint", level}, {"allowedRacesCount", 3}}},
        {"rewards", rewards},
        {"pCount", 9},
        {"preregistred", 0},
    };
}

class ChampionshipViews : public GameUiTest {
protected:
    Ref<Championship> Champ(const Json& source) {
        Ref<Championship> championship = Championship::Create(source, 0);
        // Tests often write *Champ(...) and pass the reference to a view. The Ref returned is gone
        // at the end of that statement, and this copy is what keeps the championship alive for the
        // view.
        made_.push_back(championship);
        return championship;
    }

    // Runs before the destructor of GameUiTest, so the championships are removed while the base of
    // the fixture still stands.
    ~ChampionshipViews() override {
        for (const Ref<Championship>& championship : made_) {
            championship->Remove();
        }
    }

private:
    std::vector<Ref<Championship>> made_;
};

std::string TextOf(const Label& label) {
    return label.text();
}

TEST_F(ChampionshipViews, PlacesThatWinTheSameCoinsShareARow) {
    // Prizes of 100, 50, 50 and 20 make three rows, for place 1, places 2 to 3 and place 4. The
    // last row therefore has index 2 but place 4, and it is the place that decides about the
    // medal.
    const Ref<RewardsCanvas> canvas =
        Add<RewardsCanvas>({"", "size:100%;"}, *Champ(Listed(60, {{100}, {50}, {50}, {20}})));
    const auto& rows = canvas->placeItems();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextOf(rows[1]->placeLabel()), Localization::GetFormatetString("events.champs.places", 2, 3));
    EXPECT_EQ(TextOf(rows[1]->placeLabel()).find("МЕСТО"), std::string::npos) << "the word is English's own";
    EXPECT_EQ(rows[2]->place(), 4);
    EXPECT_FALSE(rows[2]->placeLabel().Icon->bVisible()) << "a medal only for the first three";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(rows[i]->top().value, 0.04f + 0.17f * static_cast<float>(i));
    }
    EXPECT_FLOAT_EQ(canvas->placesContainer().scrollingZoneSize(),
                    (0.13f + 0.155f * 3) * GUI::screenHeight());
}

TEST_F(ChampionshipViews, AMergedRowNamesItsPlacesInThePlayersLanguage) {
    // The language has to change before the canvas is built, for the row's text is put together
    // from the strings loaded at that time.
    Localization::ReloadLocalization("ru", "local/ru/strings/");
    const Ref<RewardsCanvas> canvas =
        Add<RewardsCanvas>({"", "size:100%;"}, *Champ(Listed(60, {{30}, {20}, {20}, {20}})));
    EXPECT_EQ(TextOf(canvas->placeItems().at(1)->placeLabel()), "2-4 МЕСТО");
    // The strings are shared by the whole program, so English is put back for the tests that
    // follow. The check above is an EXPECT, which does not leave the test before this line.
    Localization::ReloadLocalization("en", Localization::kFallbackFolder);
}

TEST_F(ChampionshipViews, TheLastOfManyRowsCanBeScrolledIntoView) {
    for (const int rows : {0, 1, 7, 8, 12}) {
        // Rows are 0.155 high and begin 0.17 apart, so their end moves faster than the formula
        // below, which grows by 0.155 a row. At seven rows both give 1.215; at eight the last row
        // ends at 1.385 and the formula gives 1.37, so from there the height has to follow the
        // row.
        const float lastRowEnds = 0.04f + 0.17f * static_cast<float>(rows - 1) + 0.155f;
        const float formula = 0.13f + 0.155f * static_cast<float>(rows);
        EXPECT_GE(RewardsCanvas::ContentHeight(rows), lastRowEnds) << rows;
        EXPECT_FLOAT_EQ(RewardsCanvas::ContentHeight(rows), rows < 8 ? formula : lastRowEnds) << rows;
    }
}

TEST_F(ChampionshipViews, OnlyEqualCoinsAreTheSamePrize) {
    const auto reward = [](std::string_view text) { return *Reward::Parse(Json::Parse(text)); };
    // Types 10, 11 and 12 are the same prize when both type and count agree. Chests and cards stay
    // apart even when their texts are identical, so places that win them do not merge into one
    // row.
    const struct {
        const char* first;
        const char* second;
        bool same;
    } cases[] = {
        {R"({"_t": 11, "count": 5})", R"({"_t": 11, "count": 5})", true},
        {R"({"_t": 12, "count": 5})", R"({"_t": 12, "count": 5})", true},
        {R"({"_t": 10, "count": 2})", R"({"_t": 10, "count": 2})", true},
        {R"({"_t": 11, "count": 5})", R"({"_t": 11, "count": 6})", false},
        {R"({"_t": 11, "count": 5})", R"({"_t": 12, "count": 5})", false},
        {R"({"_t": 16, "chest": 1, "count": 1})", R"({"_t": 16, "chest": 1, "count": 1})", false},
        {R"({"_t": 13, "cid": 1, "count": 5})", R"({"_t": 13, "cid": 1, "count": 5})", false},
    };
    for (const auto& [first, second, same] : cases) {
        EXPECT_EQ(RewardsCanvas::CompareChampRewards(reward(first), reward(second)), same) << first << second;
    }
}

TEST_F(ChampionshipViews, TheLimitsReadAsTierCardsAndLevel) {
    // The spaces on both sides belong to the expected text: with a tier alone it ends in a space,
    // and with a level alone it begins with one. Tier 3 reads like no limit at all.
    const std::string cards = " " + Localization::GetString("events.champs.cards") + " ";
    const struct {
        int tier;
        int level;
        std::string text;
    } cases[] = {
        {0, 0, Localization::GetString("events.champs.noConstr")},
        {3, 0, Localization::GetString("events.champs.noConstr")},
        {2, 0, Localization::GetString("events.champs.cardsTier.2") + cards},
        {0, 5, cards + Localization::GetFormatetString("events.champs.cardsLevel", 5)},
    };
    for (const auto& [tier, level, text] : cases) {
        EXPECT_EQ(ReglamentCanvas::ConstraintText(*Champ(Listed(60, {{100}}, tier, level))), text)
            << tier << level;
    }
}

TEST_F(ChampionshipViews, TheFilteredCardsWindowNamesOnlyWhatWasFiltered) {
    // This line carries a break of its own and the parts are joined with another, so an empty line
    // follows it.
    const std::string first = Localization::GetString("events.champs.cardsFiltred1") + "\n";
    const std::string tier = Localization::GetFormatetString("events.champs.cardsFiltred2", 3);
    const std::string level = Localization::GetFormatetString("events.champs.cardsFiltred3", 2, 5);
    // The arguments are the number of cards filtered by tier, the number filtered by level, and
    // the level allowed. A count of zero drops its sentence, and the level appears only in the
    // sentence about levels.
    EXPECT_EQ(CardsFiltredWindow::Text(3, 0, 5), first + "\n" + tier);
    EXPECT_EQ(CardsFiltredWindow::Text(0, 2, 5), first + "\n" + level);
    EXPECT_EQ(CardsFiltredWindow::Text(3, 2, 5), first + "\n" + tier + "\n" + level);
}

TEST_F(ChampionshipViews, ATileCountsToTheStartThenToTheEndThenShowsTheEnd) {
    // It starts at second 1 and ends at second 1801. Advancing by 2 and then by 1800 puts the
    // clock at 2 and at 1802, just past either border.
    const Ref<Championship> championship = Champ(Listed(1));
    const Ref<ChampItemButton> tile = Add<ChampItemButton>({"", "c:0sh;m:0sh;"}, *championship);
    tile->Appear();
    StepFrames(2);
    EXPECT_EQ(tile->statusLabel().text(), Localization::GetString("events.champs.status.startsin"));
    clock().Advance(2);
    // The tile looks at the clock as frames pass, so moving the clock alone would leave the old
    // status in place.
    StepFrames(2);
    EXPECT_EQ(tile->statusLabel().text(), Localization::GetString("events.champs.status.finishedin"));
    // The count reaches the label through the championship itself; no frame is stepped before the
    // text is read.
    championship->SetParticipantsCount(12);
    EXPECT_NE(tile->participantsLabel()->text().find("12"), std::string::npos);
    clock().Advance(1800);
    StepFrames(2);
    EXPECT_EQ(tile->statusLabel().text(), Localization::GetString("events.champs.status.ended"));
    EXPECT_FALSE(tile->participantsLabel()->bVisible());
    EXPECT_FALSE(tile->timerLabel()->bVisible());
}

TEST_F(ChampionshipViews, TheTimerPlateComesInWholeAndNamesEachState) {
    const Ref<ChampionshipTimerTile> plate = Add<ChampionshipTimerTile>({"", "l:0sh;t:0.045sh;"});
    const IconedLabel& countdown = plate->timer().visualTimer();
    EXPECT_FLOAT_EQ(countdown.color().a, 0) << "nothing of it shows before it comes in";
    EXPECT_FLOAT_EQ(plate->statusLabel().color().a, 0);
    // The state is set while the plate is still hidden, so that it has a text and a time to show
    // once it comes in.
    plate->UpdateStatus(ChampinshipState::prepreparation, Application::serverTime() + 600);
    plate->Appear();
    RunFor(0.3);
    EXPECT_FLOAT_EQ(countdown.color().a, 1);
    EXPECT_FLOAT_EQ(plate->statusLabel().color().a, 1);

    // The order matters. A removed championship leaves the status text as it was, so it has to
    // follow the active one for the text expected here.
    const std::pair<ChampinshipState, const char*> states[] = {
        {ChampinshipState::prepreparation, "events.champs.status.startsin"},
        {ChampinshipState::active, "events.champs.status.finishedin"},
        {ChampinshipState::removed, "events.champs.status.finishedin"},  // no text of its own
        {ChampinshipState::ended, "events.champs.status.ended"},
    };
    for (const auto& [state, key] : states) {
        plate->UpdateStatus(state, Application::serverTime() + 600);
        EXPECT_EQ(plate->statusLabel().text(), Localization::GetString(key)) << key;
        // A plate for an ended championship has nothing to count down to, so the timer goes and
        // the status text stays.
        EXPECT_EQ(plate->timer().bVisible(), state != ChampinshipState::ended) << key;
    }
}

TEST_F(ChampionshipViews, ASectionHasAColumnForEachTwoTilesAndScrollsFromTheSeventh) {
    for (const int count : {0, 6, 7}) {
        std::vector<Ref<Championship>> listed;
        listed.reserve(count);
        for (int i = 0; i < count; ++i) {
            listed.push_back(Champ(Listed(60)));
        }
        const Ref<ChampionshipPoolSection> section =
            Add<ChampionshipPoolSection>({"", "c:0sh;m:0sh;"}, listed);
        // Two tiles stand in a column and an odd one opens a new column: 6 tiles need 5 / 2 + 1 =
        // 3 and 7 need 6 / 2 + 1 = 4. An empty section still has the width of one.
        const int columns = count == 0 ? 1 : (count - 1) / 2 + 1;
        EXPECT_FLOAT_EQ(section->scrollingZone().scrollingZoneSize(),
                        (static_cast<float>(columns) * 0.28f + 0.011f) * GUI::screenHeight());
        EXPECT_EQ(section->scrollBar() != nullptr, count > 6) << count;
        section->Remove();
    }
}

TEST_F(ChampionshipViews, ThePickerCentresItsRowOfOwnedCarsAndHandsBackTheChosenOne) {
    std::vector<PlayerCarData*> classA;
    for (const Ref<PlayerCarData>& car : Player().Cars->carsData()) {
        if (car->carPrefab.carClass == CarClass::A) {
            // All cars of the class are opened first, so the number offered does not depend on
            // what the player owned before.
            car->opened.value() ? void() : car->OpenCar();
            classA.push_back(car.get());
        }
    }
    ASSERT_EQ(classA.size(), 3u);
    PlayerCarData* chosen = nullptr;
    const Ref<Object> owner = Make<Object>();
    const SelectCarWindow::CarAction choose{owner, [&](PlayerCarData& car) { chosen = &car; }};
    // The tiles are 0.299 apart and the row is centred on 0, so three lie at -0.299, 0 and 0.299
    // and two at half a step to either side. Three comes first because the second round closes a
    // car and does not open it again.
    const struct {
        std::size_t owned;
        std::vector<float> centres;
    } cases[] = {{3, {-0.299f, 0, 0.299f}}, {2, {-0.1495f, 0.1495f}}};
    for (const auto& [owned, centres] : cases) {
        if (classA.size() > owned) {
            classA.back()->CloseCar();
        }
        const Ref<SelectCarWindow> window = OpenWindow<SelectCarWindow>(CarClass::A, choose);
        const auto& tiles = window->carList();
        ASSERT_EQ(tiles.size(), owned) << "a car that is not owned is not offered";
        for (std::size_t i = 0; i < owned; ++i) {
            EXPECT_NEAR(tiles[i]->center().value, centres[i], 1e-5f) << i;
        }
        EXPECT_EQ(window->scrollbar(), nullptr);
        EXPECT_TRUE(tiles[0]->selected());
        // The first tile is selected from the start. Choosing another moves the selection, and the
        // action runs when the choice is accepted.
        window->CarSelected(1);
        EXPECT_FALSE(tiles[0]->selected());
        window->AcceptAction();
        EXPECT_EQ(chosen, &tiles[1]->playerCarData());
        // Gives the accepted window time to go before the next round opens another.
        RunFor(0.5);
    }
    TakeReports();  // the cars' pictures need the garage's renderer, which this stage has not
}

TEST_F(ChampionshipViews, WithoutAnOwnedCarOfTheClassThePickerOnlyCloses) {
    std::optional<CarClass> unowned;
    // Looks for a class of which no car is opened, whatever the player owns at the start. A class
    // without any cars counts as well, since none_of holds for an empty range.
    for (const CarClass carClass : EnumValues<CarClass>()) {
        const auto& cars = Player().Cars->carsData();
        if (std::none_of(cars.begin(), cars.end(), [carClass](const Ref<PlayerCarData>& car) {
                return car->carPrefab.carClass == carClass && car->opened.value();
            })) {
            unowned = carClass;
            break;
        }
    }
    // Ends the test when no such class is found, since reading the empty optional below would be
    // undefined.
    ASSERT_TRUE(unowned) << "the player owns a car of every class";
    bool chosen = false;
    const Ref<Object> owner = Make<Object>();
    const Ref<SelectCarWindow> window = OpenWindow<SelectCarWindow>(
        *unowned, SelectCarWindow::CarAction{owner, [&](PlayerCarData&) { chosen = true; }});
    EXPECT_TRUE(window->carList().empty());
    // The cast gives null both when no part has this name and when the part is not a Label, and
    // the next check stops the test in either case.
    const auto* text = dynamic_cast<Label*>(window->windowCanvas().GetChild(
        [](const Element& part) { return part.name() == "selectCarText"; }, true));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), Localization::GetString("events.champs.window.selectcar.nocar.text"));
    // With no car to hand over, accepting closes the window and leaves the action uncalled.
    window->AcceptAction();
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(window->closed());
    RunFor(0.5);

    // 0 is not a car class: the icon falls back to A and reports the fault, and the test has to
    // expect that report.
    EXPECT_EQ(Make<CarClassIcon>(CarClass{0}, 1.0f)->carClass(), CarClass::A);
    ExpectReport("Error car class 0");
}

void SetTickets(int tickets) {
    Consumables& consumables = *Player().Consumables;
    // Add takes a difference, so the number held is subtracted first: going from 5 to 2 adds -3.
    consumables.Add(Currency::tickets, tickets - consumables.Tickets.value());
}

TEST_F(ChampionshipViews, TheLobbyOffersTheRequestExactlyWhileTheTicketsSuffice) {
    // Listed asks for 2 tickets, so 2 is just enough and 1 is not. The lobby follows each change
    // at once, with no frame between, and shows either the button or the warning. Going back up to
    // 3 checks that the button returns.
    SetTickets(2);
    const Ref<LobbyReglamentCanvas> lobby = Add<LobbyReglamentCanvas>({"", "size:100%;"}, *Champ(Listed(60)));
    EXPECT_NE(lobby->requestBtn(), nullptr);
    EXPECT_EQ(lobby->warningLabel(), nullptr);
    SetTickets(1);
    EXPECT_EQ(lobby->requestBtn(), nullptr);
    EXPECT_NE(lobby->warningLabel(), nullptr);
    SetTickets(3);
    EXPECT_NE(lobby->requestBtn(), nullptr);
    EXPECT_EQ(lobby->warningLabel(), nullptr);
}

TEST_F(ChampionshipViews, ACarMakesReadyOnlyWhenTheTicketsCoverThePrice) {
    PlayerCarData& car = *Player().Cars->activeCar.value();
    for (const int tickets : {2, 1}) {
        SetTickets(tickets);
        const Ref<RequestCanvas> request = Add<RequestCanvas>({"", "size:100%;"}, *Champ(Listed(60)));
        // Without a car the button is off even when the tickets suffice, so both conditions have
        // to be met.
        EXPECT_FALSE(request->readyButton().controller().active);
        EXPECT_EQ(request->attentionsLabel().text(),
                  Localization::GetString("events.champs.custom.attentions"));
        // Hands the car over directly, the way a picker's action would, so that no window needs to
        // be opened.
        request->settingsCanvas().champCarSlot().SelectCarAction(car);
        EXPECT_EQ(request->selectedCar(), &car);
        EXPECT_EQ(request->readyButton().controller().active, tickets == 2) << tickets;
        // The next round builds its own canvas, and this one would otherwise stay on the stage and
        // react to the tickets too.
        request->Remove();
    }
    TakeReports();  // the car's picture needs the garage's renderer, which this stage has not
}

TEST_F(ChampionshipViews, TheEndedRulesShowThePlaceAndSpreadItsCoins) {
    // The championship ended 100 seconds ago. The 0 only makes room for a second reward in place1,
    // which the next line replaces with 1000 of type 12.
    Json source = Listed(-1900, {{100, 0}, {50}});
    source["rewards"]["place1"]["reward1"] = Json::Map{{"_t", 12}, {"count", 1000}};
    source["_prt"] =
        Json::Map{{"playerId", 1},       {"playerName", "me"}, {"playerClanName", ""}, {"car", 1},
                  {"deck", Json::Map{}}, {"place", 1},         {"bestTime", 12.5},     {"cnt", 3}};
    const Ref<EndedReglamentCanvas> ended = Add<EndedReglamentCanvas>({"", "size:100%;"}, *Champ(source));
    const std::string over = Localization::GetString("events.champs.ended");
    EXPECT_EQ(ended->placeLabel().text(),
              over + Localization::GetFormatetString("events.champs.yourPlaceReward", 1));
    ASSERT_EQ(ended->iconLabels().size(), 2u);
    // Two icons divide a width of 1.45 into three parts, and each stands on a dividing line less
    // 0.075: 0.4083 for the first and 0.8917 for the second.
    EXPECT_NEAR(ended->iconLabels()[0]->left().value, 1.45f / 3 - 0.075f, 1e-5f);
    EXPECT_NEAR(ended->iconLabels()[1]->left().value, 2 * 1.45f / 3 - 0.075f, 1e-5f);

    // Prizes go down to place 2, so place 4 is named without a reward and has no icons. The views
    // before and after come from the same source, changed between them.
    source["_prt"]["place"] = 4;
    const Ref<EndedReglamentCanvas> outside = Add<EndedReglamentCanvas>({"", "size:100%;"}, *Champ(source));
    EXPECT_EQ(outside->placeLabel().text(),
              over + Localization::GetFormatetString("events.champs.yourPlace", 4));
    EXPECT_TRUE(outside->iconLabels().empty());
    // Place 0 means that the player took no place, and a text for that stands where the place
    // would be.
    source["_prt"]["place"] = 0;
    const Ref<EndedReglamentCanvas> none = Add<EndedReglamentCanvas>({"", "size:100%;"}, *Champ(source));
    EXPECT_EQ(none->placeLabel().text(), over + Localization::GetString("events.champs.notActive"));
}

TEST_F(ChampionshipViews, TheOwnRowOfAStandingKeepsItsMedalAndNamesAreShownAsTheyStand) {
    using Leaderboard::BoardEntryType;
    const Ref<Rect> table = Add<Rect>({"table", "w:1sh;h:0.5sh;c:0sh;m:0sh;"});
    // The numbers are races driven, races allowed and the place, so this row reads 2/3 and is
    // third. The name holds markup on purpose, to show that a player's own text cannot colour the
    // row.
    const Ref<ChampionshipEntry> own = table->Add<ChampionshipEntry>(
        {"", "w:75%;h:0.042sh;"}, 2, 3, 3, "<* c:f00;>me</>", Player().Uid(), "", BoardEntryType::player);
    own->Create();
    ASSERT_NE(own->medalIcon(), nullptr);
    EXPECT_EQ(own->clanLabel(), nullptr) << "no clan, no brackets";
    // The alpha is set to 1 on the label's side, so the comparison is about the colour and not
    // about how far the row has faded in.
    EXPECT_EQ(WithAlpha(own->champTrysLabel()->color(), 1), (Rgba{1, 0.9804f, 0.749f, 1}));
    EXPECT_EQ(own->champTrysLabel()->text(), Localization::GetString("events.champs.races") + ": 2/3");
    // LiteralText gives the form in which the tags are shown as typed; finding it in the label
    // means that the name was not taken for markup.
    EXPECT_NE(own->rankingLabel()->text().find(LiteralText("<* c:f00;>me</>")), std::string::npos);

    const Ref<ChampionshipEntry> other = table->Add<ChampionshipEntry>(
        {"", "w:75%;h:0.042sh;t:0.05sh;"}, 1, 3, 4, "Fox", 42, "<* c:f00;>Den</>", BoardEntryType::common);
    other->Create();
    EXPECT_EQ(other->medalIcon(), nullptr);
    EXPECT_EQ(other->clanLabel()->text(), "[" + LiteralText("<* c:f00;>Den</>") + "]");
}

TEST_F(ChampionshipViews, RacingClosesAtOnceInTheLastMinute) {
    // 30 seconds are left, and one race of three has been driven. So it is the time and not the
    // number of races that takes the button away, and the text has to say so.
    Json source = Listed(-1770);
    source["_prt"] =
        Json::Map{{"playerId", 1},       {"playerName", "me"}, {"playerClanName", ""}, {"car", 1},
                  {"deck", Json::Map{}}, {"place", 3},         {"bestTime", 12.5},     {"cnt", 1}};
    const Ref<ActiveCanvas> canvas = Add<ActiveCanvas>({"", "size:100%;"}, *Champ(source));
    StepFrames(2);
    EXPECT_EQ(canvas->raceButton(), nullptr);
    ASSERT_NE(canvas->explanationLabel(), nullptr);
    EXPECT_EQ(canvas->explanationLabel()->text(), Localization::GetString("events.champs.races.time"));
    EXPECT_FALSE(canvas->attemptsCountLabel().bVisible());
}

TEST_F(ChampionshipViews, RacesUsedUpLeaveOneRedNoticeAndNoButton) {
    // The opposite case: 1740 seconds are left, but cnt has reached the three races allowed.
    Json source = Listed(-60);
    source["_prt"] =
        Json::Map{{"playerId", 1},       {"playerName", "me"}, {"playerClanName", ""}, {"car", 1},
                  {"deck", Json::Map{}}, {"place", 3},         {"bestTime", 12.5},     {"cnt", 3}};
    Championship& championship = *Champ(source);
    const Ref<ActiveCanvas> canvas = Add<ActiveCanvas>({"", "size:100%;"}, championship);
    EXPECT_EQ(canvas->raceButton(), nullptr);
    ASSERT_NE(canvas->explanationLabel(), nullptr);
    EXPECT_EQ(canvas->explanationLabel()->text(), Localization::GetString("events.champs.races.limited"));
    // The notice's red ends light enough to be read on the plate.
    EXPECT_EQ(canvas->attemptsCountLabel().fontParams().textColor2, (Rgba{1, 0.35f, 0.35f, 1}));

    // A copy with a new place is raised as an update, as if the standing had changed while the
    // canvas was open.
    DragParticipant later = *championship.playerParticipant();
    later.place = 2;
    championship.dataUpdated.Raise(later);
    EXPECT_EQ(canvas->rankingLabel().text(),
              Localization::GetFormatetString("events.champs.ready.ranking", 2));
    // The update goes through the canvas again, and a notice added anew rather than kept would
    // make two. Each child with the name adds 1.
    int notices = 0;
    canvas->EachChildren([&](Element& child) { notices += child.name() == "explanationLabel"; }, false);
    EXPECT_EQ(notices, 1);
    TakeReports();  // the car's picture needs the garage's renderer, which this stage has not
}

TEST_F(ChampionshipViews, TheRulesForOutsidersSayWhetherTheChampionshipRunsOrHasEnded) {
    // The numbers are passed to Listed as startsIn, hence the minus: 60 seconds ago is still
    // running and 1900 is over. Neither source has an entry for the player, which makes him an
    // outsider.
    const std::pair<int, const char*> cases[] = {
        {-60, "events.champs.active.notparticipant"},
        {-1900, "events.champs.ended.notparticipant"},
    };
    for (const auto& [startedAgo, key] : cases) {
        const Ref<BlockedReglamentCanvas> blocked =
            Add<BlockedReglamentCanvas>({"", "size:100%;"}, *Champ(Listed(startedAgo)));
        EXPECT_EQ(blocked->blockLabel().text(), Localization::GetString(key)) << key;
    }
    // Only the level is limited here, to 5, with the tier left at 0, so the place checked below is
    // that of a single restriction.
    const Ref<BlockedReglamentCanvas> levelled =
        Add<BlockedReglamentCanvas>({"", "size:100%;"}, *Champ(Listed(-60, {{100}}, 0, 5)));
    EXPECT_EQ(levelled->restrictionValue().center(), ScreenHeight(0.775f));
}

}  // namespace
}  // namespace Tavro::UI::Events
