#include "tests/journeys/support/lesson_journey.h"

#include <utility>

#include "framework/localization.h"
#include "game/game.h"
#include "game/player/player_state.h"
#include "game_ui/stack/screen_manager.h"
#include "race/client/race_client.h"
#include "race/client/race_state.h"
#include "screens/home/home_screen.h"
#include "screens/rewards/quests/quest_panel.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "ui/element.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

bool Overlap(const UI::Element& a, const UI::Element& b) {
    const Vector2 a0 = a.v2Position();
    const Vector2 a1 = a0 + a.v2Size();
    const Vector2 b0 = b.v2Position();
    const Vector2 b1 = b0 + b.v2Size();
    return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
}

void ExpectApart(std::string_view first, std::string_view second) {
    const UI::Element* a = Journey::Find(first);
    const UI::Element* b = Journey::Find(second);
    EXPECT_FALSE(a && b && Overlap(*a, *b)) << first << " lies on " << second;
}

}  // namespace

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
    if (pictured_.insert(std::string(step)).second) {
        Picture(step);
    }
}

bool LessonJourney::InTheGreen() {
    return greenZone_.Reached(*Client());
}

void LessonJourney::SetThrottle(const UI::Element& throttle, bool down) {
    if (std::exchange(throttleDown_, down) != down) {
        down ? Press(MiddleOf(throttle), kThrottleFinger) : Lift(MiddleOf(throttle), kThrottleFinger);
    }
}

void LessonJourney::LetGo() {
    if (std::exchange(throttleDown_, false)) {
        Lift({0, 0}, kThrottleFinger);
    }
    if (std::exchange(nitroDown_, false)) {
        Lift({0, 0}, kNitroFinger);
    }
}

void LessonJourney::WaitForTheGuide(std::string_view hintKey, float delay) {
    WaitFor("tutorHighlight");
    Pass(delay + 0.5);
    if (!hintKey.empty()) {
        EXPECT_TRUE(Shows(hintKey)) << hintKey;
    }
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
        if (keepShifting && nitroDown_ && !Find("hintText") && Driving() && InTheGreen()) {
            if (UI::Element* shifter = Find("Shifter")) {
                Hands::Tap(*shifter);
            }
        }
        return false;
    };
    // The start waits for the lessons, so the start and the run are waited for apart.
    WaitUntil([&] { return follow() || Driving(); }, "the start of the training race");
    WaitUntil(follow, "the end of the training race");
    LetGo();
}

void LessonJourney::OpenTheQuests() {
    using enum PlayerFlagFeature;
    WaitForTheHub();
    WaitForTheGuide("tutorial.quests.hint.1");
    PictureOnce("hub-quests-hint");
    WaitFor("tutorialDialogue");
    ExpectApart("hintBack", "tutorialDialogue");
    const Vector2 panel = MiddleOf(UI::HomeScreen::current().questPanel());
    Drag(panel, {panel.x, panel.y + UI::GUI::screenHeight() * 0.3f});
    WaitFor("dialogueNext");
    Pass(0.5);
    PictureOnce("quests-explained");
    Tap("dialogueNext");
    WaitUntil([] { return Knows(gamePersonalQuests) && !Find("tutorHighlight"); },
              "the quests lesson to end");
    WaitUntil([] { return !UI::HomeScreen::current().questPanel().opened(); }, "the panel to close");
}

}  // namespace Tavro
