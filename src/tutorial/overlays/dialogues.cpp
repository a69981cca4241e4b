/*
 * Builds the guide's dialogue windows and the animated finger that demonstrates a gesture. A
 * dialogue is built transparent, Appear fades it in, and its next button runs Continue, which asks
 * the onContinue handlers before it closes. The finger icons need no calls once created: their
 * Update advances a timer and changes the sprite or its place. Action_Drag does so as a cycle of
 * four phases, each started through SetRoutine.
 */
#include "tutorial/overlays/dialogues.h"

#include <fmt/core.h>

#include "core/numbers.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/time.h"
#include "framework/localization.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "ui/anim/key_frames.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI::Tutorial {
namespace {

constexpr float kFadeTime = 0.15f;
constexpr float kTapPeriod = 0.75f;
constexpr float kIconFadeTime = 0.1f;
constexpr float kIdleTime = 0.3f;
// A share of PRESS_TIME, as is kLiftAt: the pressed sprite comes after 0.7 * 0.5 = 0.35 s and the
// lifted one after 0.5 * 0.5 = 0.25 s.
constexpr float kPressAt = 0.7f;
constexpr float kLiftAt = 0.5f;

AtlasSprite TutorialSprite(std::string_view name) {
    return Atlas::Get("tutorial")[name];
}

}  // namespace

TutorialDialogue::TutorialDialogue(std::string_view text) {
    // The element is taller than its window, which sits at the bottom: 0.5694 - 0.4082 leaves
    // 0.1612 of the screen's height free above it.
    Style("width:0.96sh;height:0.5694sh;");
    window_ = Add<Panel>({"tutorialDialogue.window", "w:100%;h:0.4082sh;l:0sh;b:0sh;z-index:10;opacity:0;"},
                         ScreenHeight(0.04f), Atlas::Get("main")["popupmenu.canvas"], Unit(59));
    label_ = window_->Add<Label>({"text", "size:100%;color:#d1d8db;opacity:0;"}, Font::Get("Roboto"),
                                 ScreenHeight(0.031f), TextAlign::center, TextVAlign::middle);
    label_->SetText(text);
    continueButton_ = window_->Add<LabelButton>({"dialogueNext", "w:0.35sh;h:0.1sh;b:0.02sh;c:0sh;"},
                                                ButtonStyles::BlueButton(), 0.038f, "button.next", true);
    continueButton_->SetAction({this, &TutorialDialogue::Continue}, true);
}

void TutorialDialogue::Appear() {
    window_->Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
    label_->Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
    // RemoveNextButton may have released the button, so both fades test it first.
    if (continueButton_.inPlay()) {
        continueButton_->Appear();
    }
}

// Only fades: the dialogue stays in the tree until something removes it.
void TutorialDialogue::Desappear() {
    window_->Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Opacity(0));
    label_->Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Opacity(0));
    if (continueButton_.inPlay()) {
        continueButton_->Desappear();
    }
}

void TutorialDialogue::RemoveNextButton() {
    Release(continueButton_);
}

// The handlers run first, and the event comes back with their decision. One of them may already
// have removed the dialogue, for example by leaving the screen, hence the test of removed().
void TutorialDialogue::Continue() {
    DialogueContinue event;
    EvensManager::Execute(onContinue, event, "dialogueContinue");
    if (!event.actionDisabled() && !removed()) {
        Remove();
    }
}

TutorialCharacterDialogue::TutorialCharacterDialogue(CharacterID character, std::string_view text,
                                                     CharacterPosition position)
    : TutorialDialogue(text) {
    // The character's number is part of the resource path, so redHairGirl (1) loads
    // "textures/gui/characters/1/variant.1". Changing the enum's values changes the picture.
    const Ref<Engine::Texture> texture = Engine::Resources::Load<Engine::Texture>(
        fmt::format("textures/gui/characters/{}/variant.1", static_cast<int>(character)));
    characterSprite_ = Add<TexturedRect>({"character", "left:0.02sh;b:0.012sh;z-index:11;opacity:0;"});
    characterSprite_->SetTexture(texture);
    // The picture is drawn for a screen 1080 pixels high: a texture 540 pixels high takes half of
    // the screen's height at any resolution.
    characterSprite_->Width(ScreenHeight(static_cast<float>(texture->width()) / 1080))
        .Height(ScreenHeight(static_cast<float>(texture->height()) / 1080));
    characterSprite_->IgnoreEvents();
    const bool onRight = position == CharacterPosition::right;
    if (onRight) {
        characterSprite_->Right(ScreenHeight(0.02f));
    }
    label().Top(ScreenHeight(-0.025f));
    // The wide inset of 0.36 goes on the character's side, so the text runs beside the picture;
    // the next button is moved to the opposite side.
    label().SetPixelSizeCorrect(onRight ? StyleRect(0.02f, 0.07f, 0.36f, 0.13f, SUnit::screenHeight)
                                        : StyleRect(0.36f, 0.07f, 0.02f, 0.13f, SUnit::screenHeight));
    if (LabelButton* next = continueButton()) {
        onRight ? next->Left(ScreenHeight(0.05f)) : next->Right(ScreenHeight(0.05f));
    }
}

void TutorialCharacterDialogue::Appear() {
    TutorialDialogue::Appear();
    characterSprite_->Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
}

void TutorialCharacterDialogue::Desappear() {
    TutorialDialogue::Desappear();
    characterSprite_->Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Opacity(0));
}

ActionIcon::ActionIcon() {
    // The element has no size, so its position marks a single point and the sprite hangs around
    // it. The sprite's offsets equal BASE_LEFT and BASE_TOP, to which Action_Drag returns it;
    // change them together.
    Style("width:0px;height:0px;z-index:50;");
    IgnoreEvents();
    icon_ = Add<TexturedRect>({"finger", "left:-0.0638sh;top:-0.0703sh;"},
                              TutorialSprite("tutorial.action.hold"));
    icon_->IgnoreEvents();
    icon_->SetOuter();
}

Action_Tap::Action_Tap() {
    SetName("actionTap");
}

void Action_Tap::Update() {
    ActionIcon::Update();
    stateTime_ += Engine::Time::deltaTime();
    if (stateTime_ > kTapPeriod) {
        stateTime_ = 0;
        // `taped_` still holds the old state here, so the sprite for the opposite state is chosen.
        // A whole tap, down and up, takes two periods, about 1.5 s.
        icon().SetSprite(TutorialSprite(taped_ ? "tutorial.action.hold" : "tutorial.action.press"));
        taped_ = !taped_;
    }
}

Action_Drag::Action_Drag(DragDirection direction) : direction_(direction) {
    SetName("actionDrag");
    SetRoutine(Routine::fingerDown);
}

// Restarts the phase clock but leaves the sprite, the finger's place and `pressed_` as they are;
// the phases change those.
void Action_Drag::SetRoutine(Routine routine) {
    routine_ = routine;
    routineProgress_ = 0;
}

// The finger moves against the name for the sideways directions: at full progress `left` puts it
// at 0.3 - 0.0638 = 0.2362 and `right` at -0.3 - 0.0638 = -0.3638. `bottom` moves it down. The
// other axis is not touched.
void Action_Drag::PlaceFinger(float progress) {
    const float a = Clamp01(CurvePrefab::inertial.Evaluate(progress));
    switch (direction_) {
        case DragDirection::left: icon().Left(ScreenHeight(a * DRAG_LANGTH + BASE_LEFT)); break;
        case DragDirection::right: icon().Left(ScreenHeight(-a * DRAG_LANGTH + BASE_LEFT)); break;
        case DragDirection::bottom: icon().Top(ScreenHeight(a * DRAG_LANGTH + BASE_TOP)); break;
    }
}

// One cycle lasts about 2 s: 0.5 down, 0.7 drag, 0.5 up and 0.3 idle.
void Action_Drag::Update() {
    ActionIcon::Update();
    if (removed()) {
        return;
    }
    routineProgress_ += Engine::Time::deltaTime();
    switch (routine_) {
        case Routine::fingerDown: {
            const float x = routineProgress_ / PRESS_TIME;
            // `pressed_` makes the sprite change once in the phase and not on each later frame.
            if (x > kPressAt && !pressed_) {
                pressed_ = true;
                icon().SetSprite(TutorialSprite("tutorial.action.press"));
            }
            if (x > 1) {
                SetRoutine(Routine::drag);
            }
            break;
        }
        case Routine::drag: {
            // Capped at 1 so that the last frame puts the finger at the very end of the path
            // before the phase changes.
            const float t = std::min(routineProgress_ / DRAG_TIME, 1.0f);
            PlaceFinger(t);
            if (t >= 1) {
                SetRoutine(Routine::fingerUp);
            }
            break;
        }
        case Routine::fingerUp: {
            const float x = routineProgress_ / PRESS_TIME;
            if (x > kLiftAt && pressed_) {
                pressed_ = false;
                icon().SetSprite(TutorialSprite("tutorial.action.hold"));
            }
            if (x > 1) {
                SetRoutine(Routine::idle);
                // The fade runs during the idle phase and is shorter than it (0.1 s against 0.3
                // s), so the finger is already invisible when it goes back to the start.
                icon().Animate(kIconFadeTime, Anim::Opacity(0));
            }
            break;
        }
        case Routine::idle:
            if (routineProgress_ > kIdleTime) {
                SetRoutine(Routine::fingerDown);
                icon().Animate(kIconFadeTime, Anim::Opacity(1));
                // The jump back to the start comes in the same frame that begins the fade in, so
                // the finger reappears at its starting point.
                icon().Left(ScreenHeight(BASE_LEFT)).Top(ScreenHeight(BASE_TOP));
            }
            break;
    }
}

}  // namespace Tavro::UI::Tutorial
