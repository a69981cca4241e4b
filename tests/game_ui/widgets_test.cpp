/*
 * Exercises the smaller widgets and effects one by one: progress and time calculations, sliders,
 * menus, text boxes, older buttons, the balances block, light sweeps, glitches and particles. Pure
 * calculations are checked against tables of inputs and results. The rest are added to the test
 * screen, driven by taps, typed text or direct calls, and read back after enough frames for their
 * animations. Where a test compares moments in time, the length of each run is part of what it
 * checks.
 */
#include <cmath>

#include <glm/vector_relational.hpp>

#include "engine/input/text_entry.h"
#include "engine/input/virtual_input.h"
#include "engine/particles/particle_system.h"
#include "engine/time.h"
#include "framework/localization.h"
#include "game/player/consumables.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/effects/glitch_effect.h"
#include "game_ui/effects/light_sweep_effect.h"
#include "game_ui/effects/ui_particles.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/legacy/rect_button.h"
#include "game_ui/top_bar/consumables_block.h"
#include "game_ui/widgets/pop_up_menu.h"
#include "game_ui/widgets/scroll_bars.h"
#include "game_ui/widgets/slider_box.h"
#include "game_ui/widgets/text_inputs.h"
#include "tests/engine/support/pictures.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

using Engine::TextEntry;

/// The widgets draw sprites that are still to come; these tests look at what they do.
class Widgets : public GameUiTest {
protected:
    // Reports are taken before the base tears down, because the fixture fails on a report that
    // nobody expected.
    void TearDown() override {
        TakeReports();
        GameUiTest::TearDown();
    }
};

// A plain TEST, without the fixture: the calculation is static and needs no running game.
TEST(StageProgress, FindsTheStageBeingEarnedAndHowFarAlong) {
    struct Row {
        std::vector<int> thresholds;
        int score;
        int stage;
        float percent;
    };
    // The stage is the first whose threshold lies above the score, or the last if none does, and
    // the percentage runs from the threshold before it. So 29 is 9 of the 10 points between 20 and
    // 30, giving 90, and 45 is 25 of those 10, giving 250 with no cap. Two equal thresholds make a
    // stage of no length: {10, 10} at 10 gives 100 instead of dividing by zero, and {10, 10, 20}
    // at 10 passes over it to stage 3.
    const Row rows[] = {
        {{10, 20, 30}, 0, 1, 0},
        {{10, 20, 30}, 9, 1, 90},
        {{10, 20, 30}, 10, 2, 0},
        {{10, 20, 30}, 29, 3, 90},
        {{10, 20, 30}, 30, 3, 100},
        {{10, 20, 30}, 45, 3, 250},
        // Lists that the catalogue should never give, and which must still show something sane.
        {{}, 5, 1, 0},
        {{10}, 5, 1, 50},
        {{10}, 12, 1, 120},
        {{10, 10}, 5, 1, 50},
        {{10, 10}, 10, 2, 100},
        {{10, 10, 20}, 10, 3, 0},
    };
    for (const Row& row : rows) {
        const StageProgress progress = StageProgress::Of(row.thresholds, row.score);
        EXPECT_EQ(progress.number, row.stage) << row.score << " of " << row.thresholds.size();
        EXPECT_FLOAT_EQ(progress.percent, row.percent) << row.score << " of " << row.thresholds.size();
    }
}

TEST_F(Widgets, TimeSpansDropWhatIsTooSmallToMatter) {
    Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
    struct Row {
        int seconds;
        bool stopped;
        const char* shown;
    };
    // At most the two largest units are shown: 90061 is 1 day, 1 hour, 1 minute and 1 second, and
    // reads "1d 1h". A second unit of zero is left out, as in 7230, which is 2 hours and 30
    // seconds. Seconds are the exception: a running timer keeps "30m 0s", and a stopped one drops
    // the zero.
    const Row rows[] = {
        {259200, false, "3d"},  {259199, false, "2d 23h"}, {90061, false, "1d 1h"}, {7230, false, "2h"},
        {7260, false, "2h 1m"}, {1800, false, "30m 0s"},   {1800, true, "30m"},     {1801, true, "30m 1s"},
        {59, false, "59s"},     {0, false, "0s"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ExpireTimer::GetOpenTime(row.seconds, row.stopped), row.shown) << row.seconds;
    }
}

TEST_F(Widgets, ABarFillsItsShareAndCountsAGainUpToItsEnd) {
    const Ref<CommonProgressBar> bar = Add<CommonProgressBar>({"", ""}, 0.3f, 3, 10);
    const auto shows = [&](float percent, std::string_view text, bool filled) {
        EXPECT_FLOAT_EQ(bar->barRect().width().value, percent) << text;
        EXPECT_EQ(bar->valueLabel().text(), text);
        EXPECT_EQ(bar->bar().bVisible(), filled) << text;
    };
    shows(30, "3/10", true);
    // The fill stops at 100 percent while the text keeps the true value, so 12 of 10 stays
    // readable as such.
    bar->SetProgress(12, false);
    shows(100, "12/10", true);
    bar->SetProgress(0, false);
    shows(0, "0/10", false);
    // A negative value with a maximum of zero must neither divide by zero nor spoil the text,
    // which stays at 0/10.
    bar->SetProgress(-1, 0, false);
    shows(0, "0/10", false);

    const Ref<CardPercentProgressBar> card = Add<CardPercentProgressBar>({"", ""}, 40);
    // Adds 20 to the 40 the card was made with, so the count ends at 60.
    card->AnimatedAccrual(20, 0.7f);
    EXPECT_EQ(card->valueLabel().text(), "60%") << "the end is written at once";
    std::vector<std::string> counted;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        if (counted.empty() || counted.back() != card->valueLabel().text()) {
            counted.push_back(card->valueLabel().text());
        }
    }
    // Guards the index below, and shows that the count passes through values between its start and
    // its end.
    ASSERT_GE(counted.size(), 3u);
    EXPECT_EQ(counted[1], "45%") << "then it starts again near the old value";
    EXPECT_EQ(counted.back(), "60%");
    EXPECT_FLOAT_EQ(card->barRect().width().value, 60);
}

TEST_F(Widgets, ASliderWrapsRoundAndShowsNothingForAValueNotListed) {
    const Ref<SliderBox<int>> slider = Add<SliderBox<int>>({"slider", "c:0sh;m:0sh;"}, 0.4f);
    EXPECT_FALSE(slider->value()) << "no entries";
    // The list holds 200 twice, to see which one a search picks, and 0, which must be told apart
    // from having no value.
    for (const int rating : {0, 200, 400, 200}) {
        slider->AddLabel(rating, Make<Label>(ScreenHeight(0.03f)));
    }
    slider->Appear();
    Step();
    const auto arrow = [&](const char* name) -> Element& { return *slider->GetChild(name); };
    Tap(arrow("buttonLeft"));
    // Indices count from 1, so 4 is the last of the four entries and 0 is left to mean that
    // nothing is shown.
    EXPECT_EQ(slider->index(), 4) << "left from the first shows the last";
    Tap(arrow("buttonRight"));
    EXPECT_EQ(slider->value(), 0) << "right from the last shows the first";

    slider->SetByValue(200);
    EXPECT_EQ(slider->index(), 2) << "the first of two equal values";
    slider->SetByValue(999);
    // An unlisted value does not keep the old choice: the index drops to 0 and the value is empty.
    EXPECT_EQ(slider->index(), 0);
    EXPECT_FALSE(slider->value()) << "nothing is shown, and nothing is read outside the list";
    EXPECT_FLOAT_EQ(slider->Labels[0]->center().value, 0.4f);

    slider->SetIndex(1);
    // With input off the arrow is still tapped, but the index set just above must stay.
    slider->SetInputActive(false);
    Tap(arrow("buttonRight"));
    EXPECT_EQ(slider->index(), 1);
}

TEST_F(Widgets, AScrollThumbShrinksWithItsContentWithinItsBounds) {
    const float screen = GUI::screenHeight();
    struct Row {
        float track;
        float content;
        float thumb;
    };
    // On a track of 1 the lengths fit 0.5 divided by the content in screens, held between 0.3 and
    // 0.75: 0.5 / 1.6 = 0.3125, while four screens would give 0.125 and are raised to 0.3. Empty
    // content gets the upper bound and no division by zero. That bound shrinks with the track:
    // 0.75 of 0.5 is 0.375.
    const Row rows[] = {
        {1, screen, 0.5f}, {1, 1.6f * screen, 0.3125f}, {1, 4 * screen, 0.3f},
        {1, 0, 0.75f},     {0.5f, screen, 0.375f},
    };
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(ScrollBar::ThumbLength(row.track, row.content), row.thumb) << row.content / screen;
    }
}

TEST_F(Widgets, TheQuestArrowPulsesFromFullAndStopsClearAndWhite) {
    const Ref<OpenQuestPanelButton> button = Add<OpenQuestPanelButton>({"quests", "c:0sh;m:0sh;"});
    const auto glow = [&] { return button->blinkCanvas().color().a; };
    button->SetBlinking(true);
    Step();
    EXPECT_GT(glow(), 0.99f) << "it starts from full";
    // Half a period, worked out from the button's own rate, so the check still fits if the rate
    // changes.
    RunFor(0.5 / OpenQuestPanelButton::blinkPerSecond);
    EXPECT_LT(glow(), 0.02f) << "dark half a pulse later";
    // Had this call restarted the pulse, the glow would be back near 1 on the next frame.
    button->SetBlinking(true);
    Step();
    EXPECT_LT(glow(), 0.02f) << "a second switch-on keeps the phase";

    button->SetColor({0.5f, 0.5f, 0.5f, 1});
    RunFor(0.3);
    // Switching off resets the tint as well: the grey set above is replaced by white, not kept.
    button->SetBlinking(false);
    Step();
    EXPECT_EQ(glow(), 0);
    EXPECT_EQ(button->color(), kWhite);

    // The picture turns over and the element keeps its size, so that the clip test still sees it.
    const Unit height = button->icon().height();
    button->FlipIcon();
    EXPECT_TRUE(button->iconFlipped());
    EXPECT_EQ(button->icon().height(), height);
    button->FlipIcon();
    EXPECT_FALSE(button->iconFlipped());
    EXPECT_EQ(button->icon().height(), height);
}

TEST_F(Widgets, APopUpMenuChoosesAmongItsRadioItemsAndTakesItsListsAlong) {
    const Ref<PopUpMenu> menu =
        Add<PopUpMenu>({"menu", "l:0.1sh;t:0.1sh;"}, ButtonStyles::BlueButton(), "Member");
    const Ref<PopUpSubmenu> roles = Make<PopUpSubmenu>(ButtonStyles::BlueButton(), 0.034f, "Role");
    const Ref<PopUpRadioButton> officer = Make<PopUpRadioButton>(0.034f, "Officer", true);
    const Ref<PopUpRadioButton> member = Make<PopUpRadioButton>(0.034f, "Member", false);
    // The plain button comes before the radio items, so that a position in the whole list differs
    // from a position among the radio items. The two calls also show that the numbering runs on
    // from one AddItem to the next.
    roles->AddItem({Make<PopUpButton>(ButtonStyles::BlueButton(), 0.034f, "Kick"), officer});
    roles->AddItem({member});
    menu->AddItem({roles});
    std::vector<int> chosen;
    roles->OnRadioCheched({owner, [&](int index) { chosen.push_back(index); }});
    Step();

    // A tap before Appear must do nothing, even after time enough for a menu to open.
    Tap(*menu);
    RunFor(0.8);
    EXPECT_FALSE(menu->menuBlock().showMenu()) << "not before it has appeared";
    menu->Appear();
    RunFor(0.3);
    Tap(*menu);
    RunFor(0.3);
    ASSERT_TRUE(menu->menuBlock().showMenu());
    EXPECT_FLOAT_EQ(menu->menuBlock().menuOpenHeight(), 0.14f);
    Tap(*roles);
    RunFor(0.5);
    ASSERT_TRUE(roles->subMenuBlock().showMenu());

    // Officer is selected from the start, so tapping it reports nothing. Member then reports 1,
    // being the second radio item though the third item in the list, and tapping it again reports
    // nothing.
    for (PopUpRadioButton* radio : {officer.get(), member.get(), member.get()}) {
        Tap(*radio);
        RunFor(0.8);
    }
    EXPECT_EQ(chosen, std::vector<int>{1}) << "counted among the radio items only, and once";
    EXPECT_EQ(roles->subMenuBlock().selectedRadioButton(), member.get());

    menu->CloseMenu();
    EXPECT_FALSE(roles->subMenuBlock().showMenu()) << "closing the list closes the one beneath";

    // These references keep both lists alive after the menu is gone, so that their removed state
    // can still be read.
    const Ref<PopUpBlock> list = menu->menuBlock();
    const Ref<PopUpBlock> nested = roles->subMenuBlock();
    menu->Remove();
    EXPECT_TRUE(list->removed());
    EXPECT_TRUE(nested->removed()) << "the lists hang under the root, and go with their menu";
}

TEST_F(Widgets, AMultiLineBoxBreaksLinesAtItsWidthAndNoSooner) {
    const Ref<InputTextBlock> box = Add<InputTextBlock>({"box", "c:0sh;m:0sh;"}, 0.49f, 0.195f, true);
    box->SetValue("We meet at the port every evening and race until the lamps go out");
    Step();
    Step();
    // An estimate of the line count, taking 0.036 of the screen height for a line. The limits are
    // loose for that reason: above 1.5 there must be a second line, and below 6 the fourteen words
    // cannot stand one to a line.
    const float lines = box->label().calculatedSize().y / (0.036f * GUI::screenHeight());
    EXPECT_LE(box->label().calculatedSize().x, box->v2Size().x);
    EXPECT_GT(lines, 1.5f);
    EXPECT_LT(lines, 6) << "not a word to a line";
}

TEST_F(Widgets, ATextBoxTakesWhatTheKeyboardConfirmsAndATapReplacesAKeyboardThatLostFocus) {
    const Ref<InputTextBlock> box = Add<InputTextBlock>({"box", "c:0sh;m:0sh;"}, 0.5f, 0.08f, false);
    int changes = 0;
    // Subscribed before the first SetValue, so the final count of 1 also shows that neither
    // setting the value by code nor cancelling the keyboard counts as a change.
    box->OnChangeText.Subscribe(owner, [&] { ++changes; });
    box->SetValue("<* c:FF0000;>Old");
    EXPECT_EQ(box->label().text().find("<*"), std::string::npos) << "what a player wrote is never markup";
    Step();

    Tap(*box);
    Ref<TextEntry> keyboard = box->currentKeyBoard();
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(keyboard->text(), "") << "the keyboard always starts empty";
    keyboard->Cancel();
    Step();
    // Cancelling keeps the old value, and value() returns the text as it was written, markup and
    // all. It is the label that must not contain the markup.
    EXPECT_EQ(box->value(), "<* c:FF0000;>Old");
    EXPECT_FALSE(box->currentKeyBoard());

    Tap(*box);
    keyboard = box->currentKeyBoard();
    // Losing the focus ends the entry in a state of its own, neither confirmed nor cancelled, and
    // the box has to recover from that on the next tap.
    Engine::VirtualInput::SetFocus(false);
    Step();
    ASSERT_EQ(keyboard->status(), TextEntry::Status::lostFocus);
    // The window has no focus, so the tap is made up.
    box->Emulate(EventType::tap);
    const Ref<TextEntry> second = box->currentKeyBoard();
    ASSERT_TRUE(second);
    EXPECT_NE(second, keyboard) << "the tap opens a new keyboard in place of the lost one";
    // The focus has to be back before typing, so that the text reaches the second keyboard.
    Engine::VirtualInput::SetFocus(true);
    Engine::VirtualInput::Type("Night Runners");
    Step();
    second->Confirm();
    Step();
    EXPECT_EQ(box->value(), "Night Runners");
    EXPECT_EQ(changes, 1);

    box->SetInputActive(false);
    Tap(*box);
    EXPECT_FALSE(box->currentKeyBoard());
}

TEST_F(Widgets, ASearchBoxSearchesEvenForNothingAndShowsItsHintWhenEmpty) {
    std::vector<std::string> searches;
    const Ref<SearchInputBlock> box = Add<SearchInputBlock>(
        {"search", "c:0sh;m:0sh;"}, 0.5f,
        Handler<const std::string&>{owner, [&](const std::string& text) { searches.push_back(text); }});
    Step();
    // The second round confirms an empty text after "Nitro". It must still run a search, so that a
    // player can clear the last one, and it brings the hint back.
    for (const char* typed : {"Nitro", ""}) {
        Tap(*box);
        Engine::VirtualInput::Type(typed);
        Step();
        box->currentKeyBoard()->Confirm();
        Step();
        EXPECT_EQ(box->showTooltip(), std::string(typed).empty()) << typed;
    }
    // Setting the text by code runs no search, so the list still holds just the two confirmed
    // ones.
    box->SetValue("typed by code");
    EXPECT_EQ(searches, (std::vector<std::string>{"Nitro", ""}));
    EXPECT_TRUE(box->showTooltip());
}

TEST_F(Widgets, AnOlderButtonTurnsGreyWhenInactiveAndGetsItsOwnLookBack) {
    const Ref<RectButton> gray = Add<RectButton>({"gray", "l:0.1sh;m:0sh;"}, 0.3f, 0.1f, buttonStyle::gray);
    gray->SetButtonActive(false);
    // Being inactive sets the grey at once, while the alpha of 0 stays until Appear has run.
    EXPECT_EQ(gray->back()->color(), Rgba(0.5f, 0.5f, 0.5f, 0)) << "hidden until it appears";
    gray->Appear();
    RunFor(0.3);
    EXPECT_EQ(gray->back()->color(), Rgba(0.5f, 0.5f, 0.5f, 1));
    gray->SetButtonActive(true);
    EXPECT_EQ(gray->back()->color(), Rgba(0.3f, 0.3f, 0.3f, 1));

    const Ref<RectButton> brown =
        Add<RectButton>({"brown", "r:0.1sh;m:0sh;"}, 0.3f, 0.1f, buttonStyle::brown);
    EXPECT_FALSE(brown->commonStyle());
    brown->SetButtonActive(false);
    EXPECT_TRUE(brown->commonStyle()) << "every look turns into the grey two-panel one";
    // The style changes while the button is inactive, so the grey has to stay. Brown is put back
    // before the button is made active, and it is brown's own look, with no back panel, that
    // returns.
    brown->SetButtonStyle(buttonStyle::green);
    EXPECT_EQ(brown->backColor(), Rgba(0.5f, 0.5f, 0.5f, 1))
        << "a new style waits for the button to be active";
    brown->SetButtonStyle(buttonStyle::brown);
    brown->SetButtonActive(true);
    EXPECT_FALSE(brown->commonStyle());
    EXPECT_FALSE(brown->back());
}

TEST_F(Widgets, CollapsingTheBalancesDuringAFlyInStopsTheirTimer) {
    const Ref<Top::ConsumablesBlock> block =
        Add<Top::ConsumablesBlock>({"ConsumablesBlock", "r:0sh;"}, Action{owner, [] {}});
    RunFor(0.3);
    const float collapsed = block->width().value;
    block->Spawn(Currency::keys, 3, {100, 500});
    RunFor(0.5);
    EXPECT_GT(block->width().value, collapsed) << "the keys come out to meet their coins";
    // Expanding and collapsing with no frame in between interrupts the fly-in, which had opened
    // the block by itself and would have closed it later.
    block->Expand(true);
    block->Expand(false);
    RunFor(0.5);
    const float after = block->width().value;
    // Long enough for the timer of the fly-in to have run out, had it survived: 4 s have passed
    // since the spawn.
    RunFor(3);
    EXPECT_FLOAT_EQ(block->width().value, after) << "no timer is left to shrink it";
    EXPECT_FLOAT_EQ(after, collapsed);
}

TEST_F(Widgets, ALightSweepCrossesOnceAndHidesOrLoopsUntilStopped) {
    // Angles beyond a full turn are brought back while keeping their sign: 405 - 360 = 45, and
    // -405 becomes -45.
    const Ref<LightSweepEffect> turned = Add<LightSweepEffect>({"", ""}, 0.2f, 0.2f, 405, 0.4f, 1);
    EXPECT_FLOAT_EQ(turned->flareAngle(), 45);
    EXPECT_FLOAT_EQ(Add<LightSweepEffect>({"", ""}, 0.2f, 0.2f, -405, 0.4f, 1)->flareAngle(), -45);

    const Ref<LightSweepEffect> sweep = Add<LightSweepEffect>({"", ""}, 0.5f, 0.1f, -45, 0.4f, 3);
    sweep->StartAnimation(false);
    EXPECT_FALSE(sweep->initialised()) << "it measures itself at the end of its first frame";
    Step();
    ASSERT_TRUE(sweep->initialised());
    sweep->StartAnimation(true);
    EXPECT_FALSE(sweep->looping()) << "a second start changes nothing";
    RunFor(0.2);
    // Progress runs down from 1, so a value below a half means that the sweep began at once and
    // did not wait out its delay of 3 s.
    EXPECT_LT(sweep->progress(), 0.5f) << "a single sweep ignores the delay";
    RunFor(0.3);
    EXPECT_FALSE(sweep->running());
    EXPECT_FALSE(sweep->bVisible()) << "a single sweep hides the effect when it ends";

    // The single sweep has hidden the effect, so it is shown again before the loop starts.
    sweep->Show();
    sweep->StartAnimation(true);
    // The wait lasts 3 s, so at 2.9 s the progress is still at its starting value. At 3.5 s the
    // first sweep of 0.4 s is over, and the loop must still be running.
    RunFor(2.9);
    EXPECT_FLOAT_EQ(sweep->progress(), 1) << "a loop waits before each sweep";
    RunFor(0.6);
    EXPECT_TRUE(sweep->running());
    sweep->StopAnimation();
    EXPECT_FALSE(sweep->running());
}

TEST_F(Widgets, AGlitchLeavesItsSpriteAsItIsBetweenTearsAndTearsItEarlyInEachBeat) {
    const AtlasSprite& coin = Atlas::Get("main")["icon.coin.gold.large"];
    const Ref<TexturedRect> plain = Add<TexturedRect>({"plain", "l:0.1sh;t:0.1sh;"}, coin);
    const Ref<GlitchEffect> glitch = Add<GlitchEffect>({"glitch", "l:0.5sh;t:0.1sh;"}, coin);
    const auto runToBeat = [&](double phase) {
        // Runs up to the next moment with this phase in the half-second beat. Adding 1 keeps the
        // first argument of fmod positive: at 10.4 s, phase 0.05 gives 0.05 - 0.4 + 1 = 0.65,
        // which leaves 0.15 and ends at 10.55 s.
        RunFor(std::fmod(phase - std::fmod(Engine::Time::time(), 0.5) + 1, 0.5));
    };
    // The pixels of the glitch that differ from those of the plain sprite beside it.
    const auto torn = [&] {
        const Engine::Image picture = Picture();
        const glm::ivec2 from = plain->v2Position();
        const glm::ivec2 size = plain->v2Size();
        // Both sprites have the same top and size, so this horizontal distance is all that is
        // needed to pair their pixels.
        const int apart = static_cast<int>(glitch->v2Position().x) - from.x;
        int differing = 0;
        for (int y = from.y; y < from.y + size.y; ++y) {
            for (int x = from.x; x < from.x + size.x; ++x) {
                const Rgba change =
                    Engine::PixelFromTop(picture, x + apart, y) - Engine::PixelFromTop(picture, x, y);
                // One channel off by more than 0.02 is enough to count the pixel, and smaller
                // differences are ignored as rounding.
                differing += glm::any(glm::greaterThan(glm::abs(change), Rgba(0.02f)));
            }
        }
        return differing;
    };

    Step();
    runToBeat(0.3);
    EXPECT_EQ(torn(), 0);
    runToBeat(0.05);
    EXPECT_GT(torn(), 100);
    Engine::SavePicture(Picture(), "glitch");
    runToBeat(0.2);
    EXPECT_EQ(torn(), 0) << "the tear is over";
}

TEST_F(Widgets, SmokeAndSparklesPlayAndFadeOut) {
    const Ref<EpicCardSmoke> smoke = Add<EpicCardSmoke>({"", "c:0sh;m:0sh;size:0.3sh;"});
    const Ref<ChestPS> sparkles = Add<ChestPS>({"", ""}, 2);
    smoke->Play();
    sparkles->Play();
    RunFor(1);
    EXPECT_FALSE(sparkles->particles().particles().empty());
    EXPECT_FLOAT_EQ(sparkles->top().value, 0.09f);

    sparkles->Desappear();
    smoke->Desappear();
    // The fade is caught on both sides: still going after 0.1 s and over after 0.2 s, with the
    // alpha at exactly 0.
    RunFor(0.1);
    EXPECT_TRUE(sparkles->fading());
    RunFor(0.1);
    EXPECT_FALSE(sparkles->fading());
    EXPECT_EQ(sparkles->color().a, 0);
}

}  // namespace
}  // namespace Tavro::UI
