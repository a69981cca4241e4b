/*
 * Runs the life of a full-screen styling layer and of the tiles in its list. The constructor
 * builds the title strip and the Apply button; `Created` then puts the back-key handler on the
 * current environment and fades the layer in. Closing goes through `Close`, which fades the parts
 * out and hides the layer from a timer, while `closing_` keeps the steps from running twice. Tiles
 * hold their own `selected_` and `blocked_` flags, and their fades read those flags, so the flags
 * should be set before a tile is shown.
 */
#include "screens/garage/styling/styling_section.h"

#include "framework/localization.h"
#include "framework/timer.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "screens/common/dialogs.h"
#include "screens/garage/styling/rubricator_menu.h"
#include "ui/environment.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// A little over the fade, so that its last frame is drawn before the section hides.
constexpr float kCloseDelay = 0.1515f;
constexpr Rgba kTitleShade{0, 0, 0, 0.7f};
// The far end of both the strip's shade and the darker ground, so the two run out to the same
// clear black.
constexpr Rgba kTitleShadeEnd{0, 0, 0, 0};
constexpr Rgba kTitleGround{0, 0.07f, 0.1f, 0.92f};
/// How far past the title's end its ground fades out, in screen heights.
constexpr float kTitleGroundTail = 0.12f;
constexpr Rgba kBlockedTint{0.7f, 0.7f, 0.7f, 0.7f};

}  // namespace

StylingSection::StylingSection(Handler<> closeAction, const CarVisual& currentCarVisual,
                               std::string_view titleKey)
    : currentVisual_(currentCarVisual), closeAction_(std::move(closeAction)) {
    Style("size:100%;").SetName("StylingSection");
    // The car is taken once, here: a section goes on working with the car that was active when it
    // was made.
    carData_ = Player().Cars->activeCar.value();
    ScreenManager::instance().EnableHomeButton();

    // Like the ground and the label below, the strip starts with a clear colour (`#fff0`) and is
    // not seen until `Appear` fades it in.
    titleBack_ = Add<TexturedRect>({"titleBack", "t:0.1sh;l:0sh;w:0.4sh;h:0.073sh;color:#fff0;"});
    titleBack_->VertexPaint(kTitleShade, kTitleShadeEnd, kTitleShadeEnd, kTitleShade);
    titleLabel_ =
        titleBack_->Add<Label>({"titleLabel", "t:0.003sh;l:0.025sh;w:100%;h:0.04sh;z-index:3;color:#fff0;"},
                               ScreenHeight(0.057f), TextAlign::left, TextVAlign::top);
    constexpr Rgba kTitleBlue{0.7725f, 0.8667f, 0.9961f, 1};
    titleLabel_->SetColorFilling(kWhite, kTitleBlue).SDF_Effect_Stroke(kTitleBlue, 0, 0.8f);
    titleLabel_->SetMultyline(false).SetTextByID(titleKey);
    // The garage's neon sign hangs behind the title, and the strip's shade alone leaves its letters showing
    // between the title's: a darker ground, as long as the title and fading out after it, keeps them apart.
    titleGround_ =
        titleBack_->Add<TexturedRect>({"titleGround", "t:0sh;l:0sh;h:100%;z-index:2;color:#fff0;"});
    titleGround_->VertexPaint(kTitleGround, kTitleShadeEnd, kTitleShadeEnd, kTitleGround);
    // The ground's width depends on the measured text, so it is set again after each rebuild, for
    // instance when a new text is longer. The tail is in screen heights and the measure in pixels:
    // on a screen 1000 high, a title 300 wide gets a ground of 300 + 120 = 420.
    titleLabel_->OnTextRebuild({this, [this] {
                                    titleGround_->Width(Unit(titleLabel_->calculatedSize().x +
                                                             kTitleGroundTail * GUI::screenHeight()));
                                }});
    // Sets the first width at once, without waiting for a later rebuild to call the handler above.
    titleGround_->Width(Unit(titleLabel_->calculatedSize().x + kTitleGroundTail * GUI::screenHeight()));

    applyButton_ = Add<LabelButton>({"applyButton", "w:0.4sh;h:0.13sh;r:0.006sh;b:0.225sh;z-index:15;"},
                                    ButtonStyles::BlueButton(), 0.039f, "styling.button.apply", true);
    // `currentVisual_` is read when the button is pressed, not now, so changes made through
    // `UpdateOwnedVisual` are what gets applied.
    applyButton_->SetAction({this, [this] { ApplyVisualStyling(currentVisual_); }});
}

// The fade-in starts here and not in the constructor, because `Appear` is virtual and a subclass's
// version is not reached while the base is still being built.
void StylingSection::Created() {
    Rect::Created();
    if (Environment* environment = Environment::current()) {
        // Kept so that `Close` and `Remove` take the handler from the environment that received
        // it, even if another one is current by then.
        environment_ = environment;
        environment->PushEscapeAction({this, &StylingSection::EscapeAction});
    }
    Appear();
}

bool StylingSection::EscapeAction() {
    // The handler stays on the stack until the close timer takes it out, so a second press lands here too.
    if (!closing_) {
        // `Close` comes first, so `closing_` is already set when the owner's action runs; if that
        // action calls `Close` again, it returns at once.
        Close();
        closeAction_();
    }
    return false;
}

void StylingSection::CreatePoolMenu(Ref<RubricatorMenu> menu,
                                    Handler<const RubricatorPoolChangeEvent&> handler) {
    // The section keeps the menu in `poolMenu_` as well as among its children, since the fades and
    // the `poolMenu()` accessor reach it through that reference.
    poolMenu_ = std::move(menu);
    Append(*poolMenu_);
    poolMenu_->onChange.Subscribe(std::move(handler));
}

void StylingSection::CreateDefaultButton(Action resetAction) {
    defaultButton_ = Add<LabelButton>({"defaultButton", "w:0.33sh;h:0.11sh;r:0.006sh;t:0.1sh;z-index:15;"},
                                      ButtonStyles::BrownButton(), 0.034f, "styling.button.default", true);
    // The action is captured by value, because the button may be pressed long after this call has
    // returned. Pressing it opens the confirmation first; the reset itself is handed to that
    // window.
    defaultButton_->SetAction({this, [this, resetAction] { ShowResetWarnWindow(resetAction); }});
}

void StylingSection::ShowResetWarnWindow(const Action& resetAction) {
    OpenWindow<Home::ConfirmWindow>(Localization::GetString("warningWindow.title"),
                                    Localization::GetString("styling.window.resetToDefault.messege"),
                                    resetAction, Action());
}

void StylingSection::Appear() {
    FadeToOpaque(*titleBack_);
    FadeToOpaque(*titleGround_);
    FadeToOpaque(*titleLabel_);
    // `defaultButton_` and `poolMenu_` are null in a section that never created them, so the
    // references are passed on as they are and not dereferenced here.
    AppearAll(applyButton_, defaultButton_, poolMenu_);
}

void StylingSection::Desappear() {
    FadeToClear(*titleBack_);
    FadeToClear(*titleGround_);
    FadeToClear(*titleLabel_);
    DesappearAll(applyButton_, defaultButton_, poolMenu_);
}

void StylingSection::Close() {
    // `std::exchange` sets the flag and gives back its old value: the first call reads false and
    // goes on, a later one reads true and leaves.
    if (std::exchange(closing_, true)) {
        return;
    }
    Desappear();
    ScreenManager::instance().DisableHomeButton();
    Timer::Once(kCloseDelay,
                {this,
                 [this] {
                     // Only this section's handler: a window opened meanwhile keeps its own.
                     if (Environment* environment = environment_.get()) {
                         environment->RemoveEscapeActions(this);
                     }
                     Hide();
                 }},
                "StylingSection close");
}

// Covers a section that is removed before its close timer has run, or without having been closed:
// its handler must not stay on the environment's stack.
void StylingSection::Remove() {
    Rect::Remove();
    if (Environment* environment = environment_.get()) {
        environment->RemoveEscapeActions(this);
    }
}

StylingItem::StylingItem(bool selected, bool def) : isDefault_(def) {
    Style("w:0.205sh;h:0.205sh;z-index:4;").SetName("StylingItem");
    const Atlas& styling = Atlas::Get("styling");
    backSelect_ = Add<Panel>({"backSelect", "w:100%;h:100%;c:0sh;m:0sh;opacity:0;z-index:1;"},
                             ScreenHeight(0.014814815f), styling["styling.item.selected"], 16);
    back_ = Add<Panel>({"back", "w:100%;h:100%;pixel-correction:0.008#sh;c:0sh;m:0sh;opacity:0;z-index:2;"},
                       ScreenHeight(0.0037037036f), styling["styling.item.back"], 4);
    border_ = Add<Panel>(
        {"border", "w:100%;h:100%;pixel-correction:-0.0072222222#sh;c:0sh;m:0sh;opacity:0;z-index:3;"},
        ScreenHeight(0.025f), styling["styling.item.border"], 27);
    lockIcon_ = Add<TexturedRect>({"lockIcon", "b:0.015sh;r:0.017sh;opacity:0;z-index:10;"},
                                  styling["styling.item.lock"]);
    lockIcon_->Hide();
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, false);
    controller_->SetClickSound(ButtonStyles::defaultClickSound());
    Own(*controller_);
    // Comes after the panels are made, since it changes their sprites and colour. For `false` it
    // returns at once, because `selected_` already starts as false and the plain sprites set above
    // are the right ones.
    SetSelected(selected);
    if (def) {
        MarkAsDefault();
    }
}

void StylingItem::MarkAsDefault() {
    SetBlocked(false);
    // Made only for a default item; elsewhere the reference stays null, which is why both fades
    // test it.
    defaultMark_ = Add<TexturedRect>({"defaultMark", "l:0.015sh;t:0.015sh;z-index:15;opacity:0;"},
                                     Atlas::Get("styling")["temp.icon.default"]);
}

StylingItem& StylingItem::SetSelected(bool selected) {
    if (selected == selected_) {
        return *this;
    }
    selected_ = selected;
    const Atlas& styling = Atlas::Get("styling");
    // A fade still running would go on writing its own opacity over the colour set here, so it is
    // stopped first.
    backSelect_->StopAnimation().SetColor(Rgba(1, 1, 1, selected ? 1.0f : 0.0f));
    const std::string_view suffix = selected ? ".selected" : "";
    // The suffix picks the sprite: "styling.item.back" becomes "styling.item.back.selected". The
    // slice sizes, 4 and 27, repeat those of the constructor.
    back_->SetSprite(styling[std::string("styling.item.back") + std::string(suffix)], 4);
    border_->SetSprite(styling[std::string("styling.item.border") + std::string(suffix)], 27);
    return *this;
}

StylingItem& StylingItem::SetBlocked(bool blocked) {
    if (blocked == blocked_) {
        return *this;
    }
    blocked_ = blocked;
    // The present opacity is kept, so a tile that has not appeared yet stays clear when it is
    // blocked and only takes on the tint.
    const float backAlpha = back_->color().a;
    const float borderAlpha = border_->color().a;
    const Rgba tint = blocked ? kBlockedTint : kWhite;
    back_->SetColor(WithAlpha(tint, backAlpha));
    border_->SetColor(WithAlpha(tint, borderAlpha));
    lockIcon_->SetVisible(blocked);
    lockIcon_->SetColor(Rgba(1, 1, 1, blocked ? 1.0f : 0.0f));
    return *this;
}

void StylingItem::SetAction(Action action) {
    controller_->SetAction(std::move(action));
}

void StylingItem::Appear() {
    // A blocked tile's back stops at 0.7 instead of full opacity. Stopping the old animation first
    // lets a quick hide and show end in the state asked for last.
    back_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(blocked_ ? 0.7f : 1));
    if (blocked_) {
        FadeToOpaque(*lockIcon_);
    }
    FadeToOpaque(*border_);
    if (selected_) {
        FadeToOpaque(*backSelect_);
    }
    if (defaultMark_) {
        FadeToOpaque(*defaultMark_);
    }
}

void StylingItem::Desappear() {
    FadeToClear(*back_);
    FadeToClear(*border_);
    if (blocked_) {
        FadeToClear(*lockIcon_);
    }
    if (selected_) {
        FadeToClear(*backSelect_);
    }
    if (defaultMark_) {
        FadeToClear(*defaultMark_);
    }
}

}  // namespace Tavro::UI
