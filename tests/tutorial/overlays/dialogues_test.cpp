/*
 * Drives the tutorial's dialogue and its two animated fingers frame by frame and checks what
 * becomes of them. The fixture first loads English strings, a font, three atlases and a scripted
 * game, because the widgets under test draw on them. The dialogue test taps the button inside the
 * dialogue's window and watches the event that it raises. The finger tests advance time in chosen
 * steps, then read the picture and the offsets of the child named finger.
 */
#include "tutorial/overlays/dialogues.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "framework/localization.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/font.h"

namespace Tavro::UI::Tutorial {
namespace {

class DialoguesTest : public YarroSDK::UI::UiTest, public ScriptedGame {
protected:
    // UiTest stands before ScriptedGame in the list of bases, so it is already built when
    // ScriptedGame takes the reference to this object.
    DialoguesTest() : ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        Font::AddFont("Roboto", Font::CreateDistanceFeildFont({"Roboto"}));
        for (const char* atlas : {"main", "buttons", "tutorial"}) {
            Atlas::LockTemporary(std::string("textures/gui/atlas/") + atlas + "/", atlas);
        }
        Load();
        press_ = Add<TexturedRect>({"press", "opacity:0;"}, Atlas::Get("tutorial")["tutorial.action.press"]);
        Step(0);
    }

    /// Which of the finger's two pictures is shown.
    bool Pressed(const TexturedRect& finger) const {
        // Compares texture coordinates, not names: the finger counts as pressed when its mesh
        // shows the same part of the atlas as the unseen press_.
        return finger.mesh().Edit().uvs == press_->mesh().Edit().uvs;
    }

    static const TexturedRect& Finger(const Element& icon) {
        return dynamic_cast<const TexturedRect&>(*icon.GetChild("finger"));
    }

    Ref<TexturedRect> press_;
};

TEST_F(DialoguesTest, TheNextButtonClosesTheDialogueOnceUnlessAHandlerKeepsOrClosesIt) {
    enum class Handler { none, keeps, closes };
    for (const Handler handler : {Handler::none, Handler::keeps, Handler::closes}) {
        const Ref<TutorialDialogue> dialogue =
            Add<TutorialDialogue>({"dialogue", "c:0sh;m:0sh;"}, "Drive on");
        int raised = 0;
        // The handler holds the loop's locals by reference, so the dialogue must be gone before
        // its round of the loop ends; the last branch below sees to that for the one that was
        // kept.
        dialogue->onContinue.Subscribe(dialogue, [&](DialogueContinue& event) {
            ++raised;
            if (handler == Handler::keeps) {
                event.DisableAction();
            } else if (handler == Handler::closes) {
                dialogue->Remove();
            }
        });
        dialogue->Appear();
        StepFrames(20);
        const Element& next = *dialogue->window().GetChild("dialogueNext");
        Tap(next);
        StepFrames(20);
        EXPECT_EQ(dialogue->removed(), handler != Handler::keeps) << static_cast<int>(handler);
        // A kept dialogue stays on screen with its button, so a second tap is possible; raised
        // must still be 1 after it.
        if (handler == Handler::keeps) {
            Tap(next);
            StepFrames(20);
            EXPECT_FALSE(dialogue->removed());
            dialogue->Remove();
        }
        EXPECT_EQ(raised, 1) << static_cast<int>(handler);
    }
}

TEST_F(DialoguesTest, TheTappingFingerSwitchesOnTheFrameThatPassesItsPeriodAndDropsTheExcess) {
    const Ref<Action_Tap> tap = Add<Action_Tap>({"tap", "l:0.5sh;t:0.5sh;"});
    const TexturedRect& finger = Finger(*tap);
    // The count starts from zero at the third step, so 0.3 + 0.3 + 0.1 = 0.7 s still shows the
    // press and the next 0.1 ends it. With 0.15 s carried over, that 0.7 would be 0.85 and the
    // finger would lift one step too early.
    const struct {
        double seconds;
        bool pressed;
    } frames[] = {{0.3, false}, {0.3, false}, {0.3, true},  {0.3, true},
                  {0.3, true},  {0.1, true},  {0.1, false}, {0.3, false}};
    // A frame lasts a third of a second at most, so that 0.9 s come in three and the first press drops 0.15
    // s.
    for (const auto& [seconds, pressed] : frames) {
        Step(seconds);
        EXPECT_EQ(Pressed(finger), pressed) << seconds;
    }
}

TEST_F(DialoguesTest, ADragFingerPressesMovesItsWayLiftsAndStartsAgain) {
    // Each case shifts one coordinate by 0.3 and leaves the other at rest, as the first takes the
    // left offset from -0.0638 to 0.2362.
    const struct {
        Action_Drag::DragDirection direction;
        float endLeft;
        float endTop;
    } cases[] = {
        {Action_Drag::DragDirection::left, 0.3f - 0.0638f, -0.0703f},
        {Action_Drag::DragDirection::right, -0.3f - 0.0638f, -0.0703f},
        {Action_Drag::DragDirection::bottom, -0.0638f, 0.3f - 0.0703f},
    };
    for (const auto& [direction, endLeft, endTop] : cases) {
        const Ref<Action_Drag> drag = Add<Action_Drag>({"drag", "l:0.5sh;t:0.5sh;"}, direction);
        const TexturedRect& finger = Finger(*drag);
        const auto run = [&](double seconds) {
            // Rounds to whole frames, so that a binary error in the product neither adds nor loses
            // a step: 0.85 s is 85 steps.
            for (long frame = 0; frame < std::lround(seconds * 100); ++frame) {
                Step(0.01);
            }
        };
        // The looks below fall at 0.3, 0.4, 1.25, 1.55 and 2.15 s in all, each between two changes
        // rather than on one.
        run(0.3);
        EXPECT_FALSE(Pressed(finger));
        run(0.1);
        EXPECT_TRUE(Pressed(finger)) << "down after 0.35 s";
        run(0.85);
        EXPECT_NEAR(finger.left().value, endLeft, 1e-4f) << static_cast<int>(direction);
        EXPECT_NEAR(finger.top().value, endTop, 1e-4f) << static_cast<int>(direction);
        EXPECT_TRUE(Pressed(finger));
        run(0.3);
        EXPECT_FALSE(Pressed(finger)) << "up 0.25 s after the drag";
        run(0.6);
        EXPECT_NEAR(finger.left().value, -0.0638f, 1e-4f) << "back for the next press";
        EXPECT_NEAR(finger.top().value, -0.0703f, 1e-4f);
        drag->Remove();
        Step(0);
    }
}

}  // namespace
}  // namespace Tavro::UI::Tutorial
