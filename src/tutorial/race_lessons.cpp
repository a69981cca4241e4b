/*
 * Shows a hint over the race controls for each lesson that the race's script reaches and that has
 * one here. Attach ties a RaceLessons to the race, the race's creation event leads it to the
 * script, and each lesson change then clears the old hint and builds the next. The HUD and the
 * script are looked up again at every change, since either may be absent.
 */
#include "tutorial/race_lessons.h"

#include "framework/localization.h"
#include "race/client/race_client.h"
#include "race/client/race_script.h"
#include "race/race_env.h"
#include "screens/race/hud/controls.h"
#include "screens/race/hud/dashboard.h"
#include "screens/race/hud/race_hud.h"
#include "screens/race/race_gui.h"
#include "tutorial/overlays/dialogues.h"
#include "tutorial/overlays/tutorial_hint.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::Tutorial {
namespace {

using namespace UI::Tutorial;

// Bubble widths in screen heights, passed to TutorialHint as the text width.
constexpr float kWideText = 0.8046f;
constexpr float kNarrowText = 0.62f;
constexpr int kHintZ = 300;
// Above kHintZ, so that the dashboard is ordered over the dimmer in the lessons that raise it.
constexpr int kDashboardZ = 350;

/// The large explanation that comes with a lesson's first showing, above its bubble.
void AddExplanation(TutorialHint& hint, std::string_view key, std::string_view panelStyle,
                    std::string_view arrowStyle) {
    // The panel and its arrow are the hint's children, so releasing the hint in Clear takes them
    // along.
    const Ref<Panel> panel = hint.Add<Panel>({"lessonPanel", panelStyle}, ScreenHeight(0.0324f),
                                             Atlas::Get("tutorial")["hint.back"], Unit(35));
    const Ref<Label> label =
        panel->Add<Label>({"lessonText", "width:100%;height:100%;pixel-correction:0,0.035,0,0.035#sh;"},
                          Font::Get("Roboto"), ScreenHeight(0.031f), TextAlign::center, TextVAlign::middle);
    label->SDF_Effect_Stroke(Rgba(0, 0, 0, 1), 0.7f, 0.95f);
    // Takes a text's key, whereas the hint's own bubble is given a string already looked up.
    label->SetTextByID(key);
    hint.Add<Arrow>({"lessonArrow", arrowStyle});
}

}  // namespace

void RaceLessons::Attach(RaceEnv& race) {
    // The handler holds the lessons, and goes with the race.
    const Ref<RaceLessons> lessons = Make<RaceLessons>(race);
    race.onRaceCreated.Subscribe(Ref<RaceEnv>(race),
                                 [lessons](RaceClient& client) { lessons->RaceCreated(client); });
}

RaceLessons::RaceLessons(RaceEnv& race) : race_(race) {}

void RaceLessons::RaceCreated(RaceClient& race) {
    // A race without a script has no lessons to follow, and nothing is subscribed.
    if (RaceScript* script = race.script()) {
        script->onLessonChanged.Subscribe(this, &RaceLessons::LessonChanged);
    }
}

// Null if the race has gone, if its GUI is of another kind or if there is no HUD.
UI::Race::Hud::RaceHUD* RaceLessons::Hud() const {
    auto* gui = race_ ? dynamic_cast<UI::Race::RaceGUI*>(race_->gui()) : nullptr;
    return gui ? gui->raceHUD() : nullptr;
}

void RaceLessons::Clear() {
    Element::Release(hint_);
    // Released separately because the icon hangs on a HUD control and not on the hint; it would
    // otherwise outlive its lesson.
    Element::Release(actionIcon_);
}

void RaceLessons::LessonChanged(QuestState lesson) {
    // Comes before the checks, so the old lesson's hint goes even if the new one can't be shown.
    Clear();
    UI::Race::Hud::RaceHUD* hud = Hud();
    const RaceScript* script = race_ && race_->raceClient() ? race_->raceClient()->script() : nullptr;
    if (!hud || !script) {
        return;
    }
    const auto show = [&](Element& target, float width) {
        // The hint puts itself on the active GUI's root. Zero padding leaves the built-in 0.03, so
        // the hole's edge lies slightly inside the control.
        hint_ = Make<TutorialHint>(target, 0.0f, width);
        hint_->SetZIndex(kHintZ);
        hint_->SetHintText(Localization::GetString(script->LessonText(lesson)), HintPosition::top);
    };
    // As the control's child, the tapping finger moves with it.
    const auto finger = [&](Element& target) {
        actionIcon_ = target.Add<Action_Tap>({"actionTap", "center:0px;top:0.12sh;"});
    };
    switch (lesson) {
        case QuestState::starting_wait_throttle_on: {
            Element& throttle = hud->throttle();
            show(throttle, kWideText);
            // The explanation below takes the middle of the screen, so the short bubble leaves it room.
            hint_->FitBubbleToText();
            actionIcon_ = throttle.Add<Action_Tap>({"actionTap", "center:0px;top:0.16sh;"});
            // The flag is set on the first pass, so coming back to this lesson with the same
            // RaceLessons brings the bubble and the finger without the large explanation.
            if (!std::exchange(firstShowTrottle_, true)) {
                hud->dashBoard().SetZIndex(kDashboardZ);
                AddExplanation(*hint_, "tutorial.race.1st.start.hint",
                               "width:0.8046sh;height:0.1694sh;bottom:0.40sh;center:-0.1sh;",
                               "width:0px;height:0px;center:0.12sh;bottom:0.37sh;");
            }
            break;
        }
        case QuestState::starting_wait_throttle_off: show(hud->throttle(), kWideText); break;
        case QuestState::process_wait_shift_first:
            show(hud->shifter(), kNarrowText);
            hud->dashBoard().SetZIndex(kDashboardZ);
            finger(hud->shifter());
            // Needs hint_ from the show call above, as the explanation is attached to it.
            AddExplanation(*hint_, "tutorial.race.1st.process.shift_1.hint",
                           "width:0.8046sh;height:0.1694sh;bottom:0.41sh;center:-0.22sh;",
                           "width:0px;height:0px;center:0.08sh;bottom:0.38sh;");
            break;
        case QuestState::process_wait_shift_second:
            show(hud->shifter(), kWideText);
            finger(hud->shifter());
            break;
        case QuestState::process_wait_nitro:
            show(hud->nitro(), kWideText);
            finger(hud->nitro());
            break;
        case QuestState::process_wait_throttle: show(hud->throttle(), kNarrowText); break;
        // Other states have no hint, and Clear has already emptied the screen of the last one.
        default: break;
    }
}

}  // namespace Tavro::Tutorial
