/*
 * Plays the career and the events screens by taps, from the hub through chapters, stage windows
 * and real races, and compares the client's progress with the test server's. The small functions
 * at the top look up the current screen or race at each call, which lets them serve as conditions
 * to wait on. StageDriver uses them to drive a race from countdown to end. Progress and pay reach
 * the client some time after the race, so tests go back to the hub, wait for the values and only
 * then read the chapter.
 */
#include <functional>
#include <string>

#include "framework/localization.h"
#include "game/player/career.h"
#include "game/player/cars_collection.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/indicators/waiting_icon.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/scroll_bars.h"
#include "race/client/race_client.h"
#include "race/client/race_state.h"
#include "race/race_env.h"
#include "screens/championships/championships_screen.h"
#include "screens/events/events_screen.h"
#include "screens/progression/career/career_chapter.h"
#include "screens/progression/career/career_screen.h"
#include "screens/progression/career/career_stage_window.h"
#include "server/world/garage.h"
#include "server/world/player.h"
#include "tests/journeys/support/green_zone.h"
#include "tests/journeys/support/progression_journey.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro {
namespace {

using UI::Events::CareerChapter;
using UI::Events::CareerChapterButton;
using UI::Events::CareerScreen;
using UI::Events::EventsScreen;

// Series IDs count from one, as do the names of the chapter buttons, while ChapterTile counts from
// zero: series 1 is "CareerChapterButton.1" and ChapterTile(0).
constexpr int kFirstSeries = 1;
constexpr int kSecondSeries = 2;

// A plain function without arguments, so that Current<CareerScreen> can itself be handed to
// WaitUntil as the condition. It asks for an activated screen, which is more than being the
// current one.
template <class Screen>
bool Current() {
    Screen* screen = UI::ScreenManager::Current<Screen>();
    return screen && screen->activated();
}

SeriesProgress& Series(int id) {
    return *Player().Career->SeriesData->GetProgress(id);
}

CareerChapterButton& ChapterTile(int index) {
    // Works only while the career screen is current. The cast is to a reference, so a button of
    // another kind throws instead of giving null.
    CareerScreen* screen = UI::ScreenManager::Current<CareerScreen>();
    return dynamic_cast<CareerChapterButton&>(
        *screen->careerMenu()->buttons().at(static_cast<std::size_t>(index)));
}

/// Of the chapter's cards, in screen heights from the middle, in the order they were made.
std::vector<float> StageCentres() {
    std::vector<float> centres;
    for (const Ref<UI::Events::CareerStage>& stage : UI::ScreenManager::Current<CareerChapter>()->stages()) {
        centres.push_back(stage->center().value);
    }
    return centres;
}

// Null outside a race, because the current environment is then of another kind; Client() and
// Ended() pass that null on, so all three can be polled from the hub or while loading.
RaceEnv* Race() {
    return dynamic_cast<RaceEnv*>(Environment::current());
}

RaceClient* Client() {
    return Race() ? Race()->raceClient() : nullptr;
}

const State_Ending* Ended() {
    RaceState* state = Client() ? Client()->currentState() : nullptr;
    // The state is checked before it is read as an ending, so the result is null until the race is
    // over and can be used as a yes or no.
    return state && IsEnded(state->id) ? state->As<State_Ending>() : nullptr;
}

/// Drives a stage's race from its countdown to its end, as a player would: the throttle held through the
/// start and, if asked, every shift in the green.
class StageDriver {
public:
    using Wait = std::function<void(const std::function<bool()>&, std::string_view)>;

    // The hands are kept by reference and must outlive the driver; the tests pass their own
    // fixture. Waiting comes in as a function, so the driver needs to know nothing else of that
    // fixture.
    StageDriver(UI::Hands& hands, Wait waitUntil) : hands_(hands), waitUntil_(std::move(waitUntil)) {}

    void Drive(bool shiftInTheGreen) {
        waitUntil_(
            [] {
                return Client() && Client()->IsIn(RaceStateID::starting) && Journey::Find("StartRaceTimer");
            },
            "the countdown");
        waitUntil_([] { return Journey::Find("Throttke") != nullptr; }, "the pedal");
        const Vector2 pedal = UI::Hands::MiddleOf(*Journey::Find("Throttke"));
        // The throttle has a finger of its own, so a tap on the shifter does not let go of the
        // pedal.
        hands_.Press(pedal, kThrottleFinger);
        // This condition also does the driving: whenever the wait asks whether the race has ended,
        // it taps the shifter if the needle is right. The end is tested first, so nothing is
        // tapped once the race is over.
        const auto drive = [&] {
            if (Ended()) {
                return true;
            }
            if (shiftInTheGreen && InTheGreen()) {
                // The shifter may not be on the screen at that moment, in which case the shift is
                // left for a later poll.
                if (UI::Element* shifter = Journey::Find("Shifter")) {
                    hands_.Tap(*shifter);
                }
            }
            return false;
        };
        waitUntil_(drive, "the end of the race");
        hands_.Lift(pedal, kThrottleFinger);
    }

private:
    static constexpr int kThrottleFinger = 1;

    /// Once the needle has come up from below the zone in this gear.
    bool InTheGreen() {
        RaceState* state = Client()->currentState();
        if (!state || !state->isDriving()) {
            return false;
        }
        return greenZone_.Reached(*Client());
    }

    UI::Hands& hands_;
    Wait waitUntil_;
    // A member and not a local, so the same tracker serves all the polls of a race, and both races
    // when a test drives twice.
    GreenZone greenZone_;
};

/// A garage that the career's later rivals do not outrun: every card of the deck at its last level.
players::Seed Racer() {
    return players::Veteran()
        .Driving(CarPrefabID::NissanGTR)
        .With([](Server::World&, Server::Player& player) {
            for (auto& [card, owned] : player.garage.cards) {
                // Raises the level and does not lower it: a card at 7 goes to 9, and one already
                // above 9 stays as it is.
                owned.level = std::max(owned.level, 9);
            }
        });
}

}  // namespace

// Runs two races with one driver. The first is won with shifts in the green and pays; the second
// is driven without a shift, fails its condition and must leave both progress and silver as they
// were.
TEST_F(ProgressionJourney, ACareerStageWonPaysOnceAndOneFailedByItsConditionDoesNot) {
    StartAs(players::Veteran().Driving(CarPrefabID::NissanGTR));
    StageDriver driver(*this,
                       [this](const auto& condition, std::string_view what) { WaitUntil(condition, what); });
    // Taken from the client but later compared with the server's silver as well, so the two have
    // to agree at the start.
    const int silver = Player().Consumables->Silver.value();

    WaitForHome();
    Tap("buttonEvents");
    WaitUntil(Current<EventsScreen>, "the events");
    // The pictures come in after the spinner, the first time.
    WaitFor("CareerButton");
    Pass(0.5);
    Picture("events-hub");
    Tap("CareerButton");
    WaitUntil(Current<CareerScreen>, "the career");
    Pass(0.3);
    EXPECT_FALSE(ChapterTile(0).locked());
    EXPECT_TRUE(ChapterTile(1).locked());
    Picture("career-chapters");

    Tap("CareerChapterButton.1");
    WaitUntil(Current<CareerChapter>, "the first chapter");
    Pass(0.3);
    Picture("chapter-first-stage");
    Tap("startStageButton");
    WaitFor("raceButton");
    Pass(0.3);
    Picture("stage-window");
    Tap("raceButton");
    WaitUntil([] { return Race() != nullptr; }, "the stage's race");
    EXPECT_FALSE(Find("CareerStageWindow")) << "the window closes with the tap";
    Picture("stage-loading");
    driver.Drive(true);
    ASSERT_TRUE(Ended());
    EXPECT_TRUE(Ended()->playerResult().winner);
    EXPECT_FALSE(Find("LoadingScreen"));
    WaitFor("buttonNEXT");
    Pass(0.3);
    Picture("stage-won");
    Back();
    WaitForHome();

    // The server pays the stage's 60 silver, and its pushed progress moves the row on.
    WaitUntil([] { return Series(kFirstSeries).Progress.value() == 1; }, "the series' progress");
    EXPECT_EQ(Server::ValueAt(server().player().career.series, kFirstSeries), 1);
    // The wait ends at 60 or more and the next line asks for exactly 60. From 1000 silver, 1060
    // passes, while a stage paid twice would reach 1120, end the wait and fail the comparison.
    WaitUntil([&] { return server().player().silver >= silver + 60; }, "the stage's silver");
    EXPECT_EQ(server().player().silver, silver + 60);
    WaitUntil([&] { return Player().Consumables->Silver.value() == server().player().silver; }, "the silver");
    WaitUntil(Current<CareerChapter>, "the chapter again");
    Pass(0.3);
    // One stage done means that the stage at index 1, the second, is the current one.
    EXPECT_EQ(UI::ScreenManager::Current<CareerChapter>()->currentStageIndex(), 1);
    Picture("chapter-second-stage");

    // The second stage asks for a perfect shift, which a player who never shifts does not make.
    Tap("startStageButton");
    Tap("raceButton");
    WaitUntil([] { return Race() != nullptr; }, "the second stage's race");
    driver.Drive(false);
    ASSERT_TRUE(Ended());
    EXPECT_FALSE(Ended()->playerResult().winner);
    WaitFor("buttonNEXT");
    Pass(0.3);
    Picture("stage-failed");
    Back();
    WaitForHome();
    WaitUntil(Current<CareerChapter>, "the chapter after the loss");
    // Gives a late push time to arrive, since the checks below are that nothing has changed and
    // would pass too easily straight after the race.
    Pass(1);
    EXPECT_EQ(Series(kFirstSeries).Progress.value(), 1);
    EXPECT_EQ(Server::ValueAt(server().player().career.series, kFirstSeries), 1);
    EXPECT_EQ(server().player().silver, silver + 60) << "a failed stage pays nothing";
}

TEST_F(ProgressionJourney, TheLastStageOfAChapterUnlocksTheNextWhileTheCareerIsOpen) {
    // Nine stages done leaves the tenth, the chapter's last. Racer is used because the rivals here
    // are stronger than in the first stage.
    StartAs(Racer().WithSeriesProgress(kFirstSeries, 9));
    StageDriver driver(*this,
                       [this](const auto& condition, std::string_view what) { WaitUntil(condition, what); });
    WaitForHome();
    Tap("buttonEvents");
    Tap("CareerButton");
    WaitUntil(Current<CareerScreen>, "the career");
    // Stops the test if the second chapter is already open, for then the unlocking at the end
    // would prove nothing.
    ASSERT_TRUE(ChapterTile(1).locked());
    Tap("CareerChapterButton.2");
    Pass(0.5);
    EXPECT_TRUE(Current<CareerScreen>()) << "a locked chapter takes no taps";

    Tap("CareerChapterButton.1");
    WaitUntil(Current<CareerChapter>, "the first chapter");
    Pass(0.3);
    Picture("chapter-last-stage");
    // The current stage last in the row, with the marker under it.
    EXPECT_NEAR(UI::ScreenManager::Current<CareerChapter>()->arrow()->arrowCenter(), 0.532f, 1e-4f);
    EXPECT_EQ(StageCentres().front(), -0.614f);
    Tap("startStageButton");
    Tap("raceButton");
    WaitUntil([] { return Race() != nullptr; }, "the last stage's race");
    driver.Drive(true);
    ASSERT_TRUE(Ended());
    ASSERT_TRUE(Ended()->playerResult().winner) << Ended()->playerResult().finishTime;
    WaitFor("buttonNEXT");
    Back();
    WaitForHome();
    WaitUntil([] { return Series(kFirstSeries).Progress.value() == 10; }, "the chapter passed");
    EXPECT_EQ(Server::ValueAt(server().player().career.series, kFirstSeries), 10);
    // The last stage pays a car, in the garage on both sides.
    constexpr auto kPrizeCar = static_cast<CarPrefabID>(6);
    // The server is asked at once, since its progress was already seen at 10; the client's garage
    // is waited for.
    EXPECT_TRUE(Server::HasCar(server().player(), kPrizeCar));
    WaitUntil([] { return Player().Cars->Owns(kPrizeCar); }, "the prize car");
    WaitUntil(Current<CareerChapter>, "the chapter");
    Pass(0.3);
    EXPECT_FALSE(UI::ScreenManager::Current<CareerChapter>()->arrow()) << "no stage is left to race";
    // The last five stages in a row, the one before them dimmed behind it, and nothing on the right.
    const std::vector<float> centres = StageCentres();
    // The five full cards stand 0.2688 apart: -0.5432 + 0.2688 = -0.2744, and so on up to 0.532.
    // The dimmed one at -0.614 is only 0.0708 to the left of the first, which puts it mostly
    // behind that card.
    const std::vector<float> expected = {-0.614f, -0.5432f, -0.2744f, -0.0056f, 0.2632f, 0.532f};
    // The sizes must match before the loop, which reads expected by the index of centres.
    ASSERT_EQ(centres.size(), expected.size());
    for (std::size_t i = 0; i < centres.size(); ++i) {
        EXPECT_NEAR(centres[i], expected[i], 1e-4f) << i;
    }
    Picture("chapter-passed");

    Back();
    WaitUntil(Current<CareerScreen>, "the career");
    Pass(0.3);
    // This career screen lay under the chapter during the race and showed the tile locked before
    // it, so the tile has to follow the new progress.
    EXPECT_FALSE(ChapterTile(1).locked());
    Picture("career-unlocked");
    Tap("CareerChapterButton.2");
    WaitUntil(Current<CareerChapter>, "the second chapter");
    EXPECT_EQ(UI::ScreenManager::Current<CareerChapter>()->currentStageIndex(), 0);
}

// The chapter has ten stages and the seed counts twelve. Its label must stop at 100 and not read
// 120, and the surplus must not reach the third chapter, which stays locked until the second is
// done.
TEST_F(ProgressionJourney, AChapterCountedPastItsStagesStillOpensTheNext) {
    StartAs(players::Veteran().WithSeriesProgress(kFirstSeries, 12));
    WaitForHome();
    Tap("buttonEvents");
    Tap("CareerButton");
    WaitUntil(Current<CareerScreen>, "the career");
    EXPECT_FALSE(ChapterTile(1).locked());
    EXPECT_TRUE(ChapterTile(2).locked());
    EXPECT_EQ(ChapterTile(0).progressLabel().text(),
              Localization::GetFormatetString("events.career.chapter.progress", 100));
    Tap("CareerChapterButton.2");
    WaitUntil(Current<CareerChapter>, "the second chapter");
}

TEST_F(ProgressionJourney, APassedTargetAndHandicapStageKeepsItsTypeClearOfTheStamp) {
    // The second chapter's eighth stage asks for a target under a handicap; with it behind the player, its
    // card stands passed beside the current one.
    StartAs(players::Veteran().WithSeriesProgress(kFirstSeries, 10).WithSeriesProgress(kSecondSeries, 9));
    WaitForHome();
    Tap("buttonEvents");
    Tap("CareerButton");
    WaitUntil(Current<CareerScreen>, "the career");
    Tap("CareerChapterButton.2");
    WaitUntil(Current<CareerChapter>, "the second chapter");
    Pass(0.3);
    bool shown = false;
    for (const Ref<UI::Events::CareerStage>& stage : UI::ScreenManager::Current<CareerChapter>()->stages()) {
        const SeriesStage& data = stage->stageData().Stage;
        // Not every stage need have a race handler, so the pointer is tested before its type is
        // read.
        if (data.RaceHandler && data.RaceHandler->StageType == SeriesStageType::TargetWithHandicap) {
            // A card counts only when it has the backing of a passed stage; one match is enough,
            // and later cards cannot undo it.
            shown = shown || stage->complitedBack() != nullptr;
        }
    }
    EXPECT_TRUE(shown) << "a passed target-and-handicap card in the row";
    Picture("chapter-target-handicap-passed");
}

}  // namespace Tavro

namespace Tavro {

TEST_F(ProgressionJourney, TheCareerAndTheRankingsReadInGermanAndRussian) {
    StartAs(players::Veteran().WithSeriesProgress(kFirstSeries, 10).WithSeriesProgress(kSecondSeries, 3));
    // The strings are std::string and not character pointers, so that + can build the picture
    // names. A round ends at the hub, where the next one changes the language before any screen is
    // opened.
    for (const std::string language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        WaitForHome();
        ChangeLanguage(language);

        Tap("buttonEvents");
        WaitUntil(Current<EventsScreen>, "the events");
        WaitFor("CareerButton");
        Pass(0.5);
        Picture("events-hub-" + language);
        Tap("CareerButton");
        WaitUntil(Current<CareerScreen>, "the career");
        Pass(0.3);
        Picture("career-chapters-" + language);
        Tap("CareerChapterButton.2");
        WaitUntil(Current<CareerChapter>, "the second chapter");
        Pass(0.3);
        Picture("chapter-" + language);
        Tap("startStageButton");
        WaitFor("raceButton");
        Pass(0.3);
        Picture("stage-window-" + language);
        // Closes only the stage window and leaves the chapter under it, which is why the chapter
        // has to be left separately.
        Back();
        WaitUntil([] { return !Find("CareerStageWindow"); }, "the window to close");
        Pass(0.3);
        // Leaves the chapter, the career and the events in one step, instead of one back key for
        // each of them.
        UI::ScreenManager::instance().EscapeHomeScreen();
        WaitUntil([] { return UI::ScreenManager::instance().depth() == 0; }, "the hub");
        Pass(0.5);

        Tap("buttonRatings");
        WaitUntil([] { return Find("FillingTable") != nullptr; }, "the rankings");
        Pass(2);
        Picture("rankings-" + language);
        Back();
        WaitUntil([] { return UI::ScreenManager::instance().depth() == 0; }, "the hub");
    }
}

}  // namespace Tavro

namespace Tavro {

// Checks the way in and out only: the tile opens the championships, and the back key returns to
// the events and not to the hub.
TEST_F(ProgressionJourney, TheChampionshipsTileOpensTheirScreen) {
    StartAs(players::Veteran());
    WaitForHome();
    Tap("buttonEvents");
    WaitUntil(Current<EventsScreen>, "the events");
    Tap("ChampionshipsButton");
    WaitUntil(Current<UI::Events::ChampionshipsScreen>, "the championships");
    Pass(0.5);
    Picture("events-championships");
    Back();
    WaitUntil(Current<EventsScreen>, "the events again");
}

/// Whether one of the element's own children is of that kind.
template <class Kind>
bool HasChildOf(const UI::Element& parent) {
    // Goes along the direct children and does not descend, so a match deeper in the tree is not
    // found; an element without children gives false.
    for (const UI::Element* child = parent.firstChild(); child; child = child->nextElement()) {
        if (dynamic_cast<const Kind*>(child)) {
            return true;
        }
    }
    return false;
}

TEST_F(ProgressionJourney, TheEventsRowHoldsTwoTilesThatADragDoesNotOpen) {
    StartAs(players::Veteran());
    WaitForHome();
    Tap("buttonEvents");
    WaitUntil(Current<EventsScreen>, "the events");
    const Vector2 from = UI::Hands::MiddleOf(WaitFor("CareerButton"));
    const UI::Events::EventsMenu& menu = UI::ScreenManager::Current<EventsScreen>()->eventsMenu();
    EXPECT_EQ(menu.eventButtons().size(), 2U);
    // Divided by the screen height, so the same 0.781 holds in a window of any size.
    EXPECT_NEAR(menu.scrollingZone().scrollingZoneSize() / UI::GUI::screenHeight(), 0.781, 1e-4);
    EXPECT_FALSE(HasChildOf<UI::ScrollBarHorizontal>(menu));

    // A tenth of the screen height, 72 pixels in a window 720 high. It begins in the middle of the
    // career tile, so a drag mistaken for a tap would open the career.
    Drag(from, from - Vector2(0.1f * UI::GUI::screenHeight(), 0));
    Pass(0.5);
    EXPECT_TRUE(Current<EventsScreen>()) << "a drag across a tile opens nothing";

    Back();
    WaitUntil([] { return UI::ScreenManager::instance().depth() == 0; }, "the hub");
    DismissTheFirstOffer();
    Tap("buttonEvents");
    WaitUntil(Current<EventsScreen>, "the events again");
    // Taken anew, because the earlier menu belonged to the screen that the back key closed and
    // must not be read any more.
    const UI::Events::EventsMenu& again = UI::ScreenManager::Current<EventsScreen>()->eventsMenu();
    EXPECT_EQ(again.eventButtons().size(), 2U) << "the pictures are in, so the tiles come with the screen";
    // Looked at as soon as the screen is active, with no pause, so a spinner shown even briefly on
    // the second visit could be caught.
    EXPECT_FALSE(HasChildOf<UI::Helpers::WaitingIcon>(again));
}

}  // namespace Tavro
