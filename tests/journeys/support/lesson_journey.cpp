/*
 * Plays the training race and the hub's quests lesson by reading what is on screen and answering
 * with touches. In the race one closure runs before each frame of a wait: it looks up the hint by
 * its localized text, then presses, lifts or taps. The held fingers are remembered in
 * throttleDown_ and nitroDown_, so a touch is sent only on a change, and LetGo lifts whatever is
 * still down. On the hub the lesson's dimmer is checked as well, by walking the element tree and
 * by comparing drawn frames.
 */
#include "tests/journeys/support/lesson_journey.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <fmt/core.h>

#include "framework/localization.h"
#include "game/game.h"
#include "game/player/player_state.h"
#include "game_ui/stack/screen_manager.h"
#include "race/client/race_client.h"
#include "race/client/race_state.h"
#include "screens/home/home_screen.h"
#include "screens/rewards/quests/quest_panel.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "tutorial/overlays/element_highliter.h"
#include "ui/element.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

// Strict comparisons, so elements that only share an edge are apart: spans 0 to 100 and 100 to 200
// do not overlap.
bool Overlap(const UI::Element& a, const UI::Element& b) {
    const Vector2 a0 = a.v2Position();
    const Vector2 a1 = a0 + a.v2Size();
    const Vector2 b0 = b.v2Position();
    const Vector2 b1 = b0 + b.v2Size();
    return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
}

// Passes when either element is not on screen, so it proves nothing about whether they are shown.
void ExpectApart(std::string_view first, std::string_view second) {
    const UI::Element* a = Journey::Find(first);
    const UI::Element* b = Journey::Find(second);
    EXPECT_FALSE(a && b && Overlap(*a, *b)) << first << " lies on " << second;
}

}  // namespace

// False while there is no client or state, so a wait on it goes on until a race state says that it
// ended.
bool LessonJourney::Ended() {
    const RaceState* state = Client() ? Client()->currentState() : nullptr;
    return state && IsEnded(state->id);
}

bool LessonJourney::Knows(PlayerFlagFeature flag) {
    return Game::hasPlayer() && Player().Flags->GetFlag(flag);
}

bool LessonJourney::Uncovered() {
    return !Find("LoadingScreen");
}

// Compares with the text in the current language, so the lessons can be followed in any look. No
// hint on screen gives false.
bool LessonJourney::Shows(std::string_view key) {
    const auto* text = dynamic_cast<const UI::Label*>(Find("hintText"));
    return text && text->text() == Localization::GetString(key);
}

bool LessonJourney::AtTheHub() {
    return AtHome() && UI::ScreenManager::AllowChange() && UI::ScreenManager::Current<UI::HomeScreen>() &&
           UI::ScreenManager::instance().currentScreen().activated();
}

UI::Rewards::GetRewardScreen* LessonJourney::Reveal() {
    return UI::ScreenManager::Current<UI::Rewards::GetRewardScreen>();
}

void LessonJourney::WaitForTheHub() {
    WaitUntil(AtTheHub, "the hub");
}

void LessonJourney::PictureOnce(std::string_view step) {
    // The lessons ask again in each frame that a hint stays up; only the first insert of a step
    // succeeds and takes the picture.
    if (pictured_.insert(std::string(step)).second) {
        Picture(step);
    }
}

bool LessonJourney::InTheGreen() {
    // Needs a race client, so callers check Driving() first.
    return greenZone_.Reached(*Client());
}

void LessonJourney::SetThrottle(const UI::Element& throttle, bool down) {
    // The exchange stores the new state and gives the old one, so asking for the state that
    // already holds sends no touch.
    if (std::exchange(throttleDown_, down) != down) {
        down ? Press(MiddleOf(throttle), kThrottleFinger) : Lift(MiddleOf(throttle), kThrottleFinger);
    }
}

void LessonJourney::LetGo() {
    if (std::exchange(throttleDown_, false)) {
        // Lifted at the corner rather than over the button, because the race's controls may be
        // gone by now.
        Lift({0, 0}, kThrottleFinger);
    }
    if (std::exchange(nitroDown_, false)) {
        Lift({0, 0}, kNitroFinger);
    }
}

void LessonJourney::WaitForTheGuide(std::string_view hintKey, float delay) {
    WaitFor("tutorHighlight");
    Pass(delay + 0.5);
    // An empty key skips only the check of the hint's text; the dimming is checked either way.
    if (!hintKey.empty()) {
        EXPECT_TRUE(Shows(hintKey)) << hintKey;
    }
    EXPECT_EQ(AboveTheDimming(), std::vector<std::string>{}) << hintKey;
}

// The element's brightness under the dimmer as a share of its brightness without it: pixels that
// sum to 200 lit and 60 dimmed give 0.3. Without a dimmer it is 1.
float LessonJourney::LitShare(const UI::Element& element) {
    auto* dimming = dynamic_cast<UI::Tutorial::ElementHighliter*>(Find("tutorHighlight"));
    if (!dimming) {
        return 1;
    }
    const int left = std::max(0, static_cast<int>(element.v2Position().x));
    const int top = std::max(0, static_cast<int>(element.v2Position().y));
    const int right = left + static_cast<int>(element.v2Size().x);
    const int bottom = top + static_cast<int>(element.v2Size().y);
    const auto brightness = [](const Engine::Image& image, int x, int y) {
        // Row 0 of the screen is its bottom row.
        const Rgba pixel = image.Pixel(x, image.height - 1 - y);
        return 0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b;
    };
    const Engine::Image dimmed = Drawn();
    // Each Drawn() also runs a frame of the game, so an element that is animating would differ
    // between the two pictures for that reason too.
    dimming->Hide();
    const Engine::Image lit = Drawn();
    dimming->Show();
    Drawn();
    // Over the element's brighter half of pixels, which are its text and its lines rather than its ground.
    double brightest = 0;
    for (int y = top; y < std::min(bottom, lit.height); ++y) {
        for (int x = left; x < std::min(right, lit.width); ++x) {
            brightest = std::max(brightest, brightness(lit, x, y));
        }
    }
    double litSum = 0;
    double dimmedSum = 0;
    for (int y = top; y < std::min(bottom, lit.height); ++y) {
        for (int x = left; x < std::min(right, lit.width); ++x) {
            // The lit picture picks the pixels for both sums, so the same ones are compared. With
            // a brightest of 240, those from 120 up count.
            if (const double shown = brightness(lit, x, y); shown >= brightest / 2) {
                litSum += shown;
                dimmedSum += brightness(dimmed, x, y);
            }
        }
    }
    // An element that is off screen or wholly black leaves no light to compare, and counts as
    // fully lit.
    return litSum > 0 ? static_cast<float>(dimmedSum / litSum) : 1;
}

std::vector<std::string> LessonJourney::AboveTheDimming() {
    const auto* dimming = dynamic_cast<const UI::Tutorial::ElementHighliter*>(Find("tutorHighlight"));
    std::vector<std::string> above;
    if (!dimming || dimming->overlayType() != UI::Tutorial::HighlighterOverlay::visible) {
        return above;
    }
    const UI::Element* target = dimming->target();
    const UI::Element* settings = Find("SettingsButton");
    const std::function<void(const UI::Element&)> visit = [&](const UI::Element& element) {
        // Returning here skips the children too, so whatever belongs to the target or the settings
        // button may lie above the dimmer.
        if (!element.realVisible() || &element == dimming || &element == target || &element == settings) {
            return;
        }
        if (element.curentZIndex() > dimming->curentZIndex() && element.color().a > 0.05f &&
            element.v2Size().x > 0 && element.v2Size().y > 0) {
            above.push_back(fmt::format("{} ({})", element.name(), element.curentZIndex()));
        }
        for (const UI::Element* child = element.firstChild(); child; child = child->nextElement()) {
            visit(*child);
        }
    };
    visit(dimming->root());
    return above;
}

void LessonJourney::FollowTheLessons(bool keepShifting) {
    throttleDown_ = false;
    const auto follow = [&] {
        if (Ended()) {
            return true;
        }
        UI::Element* throttle = Find("Throttke");
        if (Shows("tutorial.race.1st.start.throtle.tap") && throttle) {
            PictureOnce("lesson-throttle");
            ExpectApart("hintBack", "lessonPanel");
            SetThrottle(*throttle, true);
        } else if (Shows("tutorial.race.1st.start.throtle.rel") && throttle) {
            PictureOnce("lesson-let-go");
            // Outside the two throttle hints the throttle is held whenever the cars run, which
            // also presses it again after the lesson had it let go.
            SetThrottle(*throttle, false);
        } else if (Driving() && throttle && !throttleDown_) {
            SetThrottle(*throttle, true);
        }
        if (Shows("tutorial.race.1st.process.shift_1.tap") ||
            Shows("tutorial.race.1st.process.shift_2.tap")) {
            PictureOnce(Shows("tutorial.race.1st.process.shift_1.tap") ? "lesson-shift"
                                                                       : "lesson-shift-again");
            Hands::Tap(*Find("Shifter"));
        }
        if (Shows("tutorial.race.1st.process.nitro.hold") && !nitroDown_) {
            PictureOnce("lesson-nitro");
            Press(MiddleOf(*Find("Nitro")), kNitroFinger);
            nitroDown_ = true;
        }
        // Free shifts wait until no hint is up, so that they do not get ahead of a lesson.
        // InTheGreen() stands last because it relies on the client that Driving() has found.
        if (keepShifting && nitroDown_ && !Find("hintText") && Driving() && InTheGreen()) {
            if (UI::Element* shifter = Find("Shifter")) {
                Hands::Tap(*shifter);
            }
        }
        return false;
    };
    // The start waits for the lessons, so the start and the run are waited for apart.
    WaitUntil([&] { return follow() || Driving(); }, "the start of the training race");
    // This wait has a kPatience of its own. If the race ended during the first wait, it returns at
    // once.
    WaitUntil(follow, "the end of the training race");
    // A wait that runs out of time records a failure and returns, so the fingers are lifted then
    // too.
    LetGo();
}

void LessonJourney::OpenTheQuests() {
    using enum PlayerFlagFeature;
    WaitForTheHub();
    WaitForTheGuide("tutorial.quests.hint.1");
    PictureOnce("hub-quests-hint");
    // The season's shield in the top bar, just above the panel, is dimmed too.
    EXPECT_GT(LitShare(UI::HomeScreen::current().questPanel()), kLit);
    EXPECT_LT(LitShare(WaitFor("freeIcon")), kDimmed);
    WaitFor("tutorialDialogue");
    ExpectApart("hintBack", "tutorialDialogue");
    const Vector2 panel = MiddleOf(UI::HomeScreen::current().questPanel());
    // With a screenHeight() of 720 the finger travels 216 from the panel's middle.
    Drag(panel, {panel.x, panel.y + UI::GUI::screenHeight() * 0.3f});
    WaitFor("dialogueNext");
    Pass(0.5);
    PictureOnce("quests-explained");
    Tap("dialogueNext");
    // Both are needed: the flag says that the lesson is recorded, the missing highlight that its
    // dimmer has left the screen.
    WaitUntil([] { return Knows(gamePersonalQuests) && !Find("tutorHighlight"); },
              "the quests lesson to end");
    WaitUntil([] { return !UI::HomeScreen::current().questPanel().opened(); }, "the panel to close");
}

}  // namespace Tavro
