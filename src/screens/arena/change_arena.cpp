/*
 * Plays the celebration of a newly reached arena as a chain of timed steps. The constructor builds
 * the elements transparent or hidden and starts three timers, which in turn land the new emblem,
 * lift the emblem strip and bring in the cards. Appear and Desappear fade what the screen itself
 * shows, while the new emblem and the cards wait for their timers. The last step also sets the
 * flag that lets a tap on the picture close the screen.
 */
#include "screens/arena/change_arena.h"

#include <fmt/core.h>

#include "framework/timer.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/fades.h"
#include "game_ui/stack/home_gui.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/arena/arena_cards_block.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Arena {
namespace {

// The old emblem is drawn at three quarters of its sprite's size, the new one at full size.
constexpr float kOldIconScale = 0.75f;
// The new emblem starts 1.4 times too large and shrinks to its own size over the landing.
constexpr float kLandingScale = 1.4f;
constexpr float kLandingSeconds = 0.5f;
// Shorter than the landing: with the start at 0.8 s the emblem is opaque at 1.2 s and at rest at
// 1.3 s.
constexpr float kIconFadeSeconds = 0.4f;
/// The shake starts a little after the landing begins, when the emblem touches down.
constexpr float kShakeDelay = 0.35f;
// The shake runs from 0.8 + 0.35 = 1.15 s to 1.65 s, so it is over before the rise at 2.2 s.
constexpr float kShakeSeconds = 0.5f;
// The rise takes from 2.2 s to 2.5 s, which is just when the cards come in.
constexpr float kRiseSeconds = 0.3f;
constexpr float kRiseTo = -0.2f;
constexpr Rgba kTitleBottom{0.7725f, 0.8667f, 0.9961f, 1};

AtlasSprite ArenaIcon(int index) {
    return Atlas::Get("arena")[fmt::format("arena.icon.{}", index)];
}

}  // namespace

// The order matters: the emblems and the cards are children of shakableRect_ and the close button
// is a child of backCanvas_, so CreateBackground has to come first.
ChangeArena::ChangeArena(int newArenaIndex)
    : FadingScreen("ChangeArena"), oldArenaIndex(newArenaIndex - 1), newArenaIndex(newArenaIndex) {
    SetTopBarMode(TopBarMode::hidden);
    transitionTime = kFadeSeconds;
    CreateBackground();
    CreateArenaBlock();
    rewardsBlock_ = shakableRect_->Add<ArenaCardsBlock>({{}, "top:0.55sh;center:0sh;"}, newArenaIndex);
    rewardsBlock_->Hide();
    CreateCloseButton();
    Animation();
}

void ChangeArena::CreateBackground() {
    backCanvas_ =
        container().Add<TexturedRect>({"backCanvas", "width:100%;height:100%;center:0sh;middle:0sh;"},
                                      Atlas::Get("arena")["arena.change.background"]);
    shakableRect_ = container().Add<Rect>({"shakableRect", "width:100%;height:100%;center:0sh;middle:0sh;"});
    shakableRect_->OnTap({this, &ChangeArena::TapClose});
}

void ChangeArena::CreateArenaBlock() {
    arenaIconRect_ =
        shakableRect_->Add<Rect>({"arenaIconRect", "width:100%;height:0.5sh;center:0sh;middle:0sh;"});
    oldArenaIcon_ =
        arenaIconRect_->Add<TexturedRect>({"oldArenaIcon", "middle:-0.065sh;center:0sh;color:#fff0;"},
                                          ArenaIcon(oldArenaIndex) * kOldIconScale);
    // The landing scales this holder while the fade runs on the icon inside it, so each element
    // carries one animation.
    newArenaIconHolder_ = arenaIconRect_->Add<Rect>(
        {"newArenaIcon Holder", "width:1px;height:1px;middle:-0.065sh;center:0sh;"});
    newArenaIcon_ = newArenaIconHolder_->Add<TexturedRect>(
        {"newArenaIcon", "middle:0sh;center:0sh;color:#fff0;"}, ArenaIcon(newArenaIndex));
    newArenaIcon_->SetOuter();
    // The strip and its title are each transparent on their own, so Appear has to fade in both.
    labelBack_ = arenaIconRect_->Add<StretchHorizontal>(
        {"labelBack", "width:0.77sh;height:0.086sh;bottom:0.035sh;center:0sh;opacity:0;"},
        ScreenHeight(0.25f));
    labelBack_->GradientVertexPaint(Rgba{0, 0, 0, 0.75f}, Rgba{0, 0, 0, 0});
    changeArenaLabel_ =
        labelBack_->Add<Label>({"paintingTypeLabel", "top:0.005sh;center:0sh;width:100%;color:#fff0;"},
                               ScreenHeight(0.064f), TextAlign::center);
    changeArenaLabel_->SetTextByID("arena.transition");
    changeArenaLabel_->SetColorFilling(kWhite, kTitleBottom);
}

// The button hangs on the background and not on shakableRect_, so it stays still during the shake.
// The larger adapter under it, 0.25 by 0.2 screen heights in the corner, is bound to it to widen
// the area that takes the press.
void ChangeArena::CreateCloseButton() {
    const Ref<Rect> adapter = backCanvas_->Add<Rect>(
        {"buttonClose_eventAdapter", "width:0.25sh;height:0.2sh;top:0sh;right:0sh;z-index:10;"});
    adapter->SetOuter();
    buttonClose_ = backCanvas_->Add<Buttons::SpriteButton>(
        {"buttonClose", "top:0.055sh;right:0.065sh;z-index:11;"}, ButtonStyles::RedCrossButton(),
        HoveringType::sizeAndColor, 1.0f);
    buttonClose_->SetAction({this, &ChangeArena::Close}, true);
    buttonClose_->BindEventAdapter(*adapter);
}

// Each step is timed from the start; once the screen has gone, what is left animates removed elements, which
// take no animation.
void ChangeArena::Animation() {
    Timer::Once(kLandingAt, {this, &ChangeArena::Land}, "ChangeArena.land");
    Timer::Once(kRiseAt, {this, &ChangeArena::Rise}, "ChangeArena.rise");
    Timer::Once(kCardsAt, {this, &ChangeArena::ShowCards}, "ChangeArena.cards");
}

void ChangeArena::Land() {
    newArenaIconHolder_->Animate(kLandingSeconds, Anim::Scale(Vector2(kLandingScale), Vector2(1)));
    oldArenaIcon_->Animate(kIconFadeSeconds, Anim::Opacity(1));
    newArenaIcon_->Animate(kIconFadeSeconds, Anim::Opacity(1));
    if (oldArenaIndex < newArenaIndex) {
        ShakeEffect();
    }
}

void ChangeArena::ShakeEffect() {
    Timer::Once(
        kShakeDelay,
        {this, [this] { shakableRect_->Animate(kShakeSeconds, Anim::MiddleCustom(HomeGUI::shakeCurve())); }},
        "ChangeArena.shake");
}

void ChangeArena::Rise() {
    arenaIconRect_->Animate(kRiseSeconds, Anim::Middle(kRiseTo));
}

void ChangeArena::ShowCards() {
    rewardsBlock_->Show();
    rewardsBlock_->Appear();
    allowClose_ = true;
}

// The new emblem is left out here, as Land fades it in.
void ChangeArena::Appear() {
    FadingScreen::Appear();
    FadeToOpaque(*backCanvas_);
    FadeToOpaque(*oldArenaIcon_);
    FadeToOpaque(*labelBack_);
    FadeToOpaque(*changeArenaLabel_);
    buttonClose_->Appear();
}

void ChangeArena::Desappear() {
    FadingScreen::Desappear();
    FadeToClear(*backCanvas_);
    FadeToClear(*oldArenaIcon_);
    FadeToClear(*labelBack_);
    FadeToClear(*changeArenaLabel_);
    buttonClose_->Desappear();
    FadeToClear(*newArenaIcon_);
    rewardsBlock_->Desappear();
}

// Does nothing while the screen manager allows no change, so a press at such a moment is dropped
// and not queued.
void ChangeArena::Close() {
    if (ScreenManager::AllowChange()) {
        ScreenManager::instance().PopScreen();
    }
}

void ChangeArena::TapClose() {
    if (allowClose_) {
        Close();
    }
}

}  // namespace Tavro::UI::Arena
