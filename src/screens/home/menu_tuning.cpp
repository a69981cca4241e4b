/*
 * Draws a self-contained tuning button with its own press tint, fades and badge of new cards. It
 * derives straight from `Rect`, unlike the class of the same name in `Tavro::UI::Home`, so changes
 * to the shared button bases do not reach it. `Created` subscribes to card openings and takes the
 * first count, and each opening leads to a recount. The count decides whether the badge is
 * visible, while `Appear` and `Desappear` set its opacity, so it is seen only when both agree.
 */
#include "screens/home/menu_tuning.h"

#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr float kFadeTime = 0.15f;
constexpr Rgba kPressed{0.8f, 0.8f, 0.8f, 0.6f};

}  // namespace

MenuTuning::MenuTuning() {
    Style("w:0.192sh;h:0.141sh;b:0.038sh;z-index:8;").SetName("buttonTuning");
    const Atlas& main = Atlas::Get("main");
    icon_ = Add<TexturedRect>({"icon", "center:0sh;middle:-0.017sh;color:#fff0;"},
                              main["main.menu.button.icon.tuning"]);
    label_ = Add<Label>({"label", "bottom:0.048sh;center:0sh;width:100%;color:#fff0;"}, ScreenHeight(0.031f),
                        TextAlign::center);
    label_->SetTextByID("main.menu.button.tuning");
    // Made clear but not hidden; the count taken in `Created` settles its visibility.
    attention_ = Add<TexturedRect>({"attention", "size:0.032sh;c:0.04sh;t:-0.01sh;z-index:10;opacity:0;"},
                                   main["attention"]);
    attention_->SetOuter();
    attentionText_ = attention_->Add<Label>({"count", "size:100%;t:0.0012sh;opacity:0;"},
                                            ScreenHeight(0.025f), TextAlign::center);
    attentionText_->SDF_SetThreshold(0.5f, 0.4f);
    controller_ = Make<ButtonController>(*this, HoveringType::custom, true);
    controller_->SetAction({this, &MenuTuning::TapAction});
    controller_->SetClickSound(ButtonStyles::defaultClickSound());
    Own(*controller_);
}

void MenuTuning::Created() {
    Rect::Created();
    PlayerOwnedCard::onAnyCardOpened.Subscribe(this, &MenuTuning::CardOpened);
    // Needed for the cards already held, which raise no event until one is opened.
    CountNewCards();
}

void MenuTuning::TapAction() {
    ScreenManager::TryPush<TuningScreen>();
}

void MenuTuning::CountNewCards() {
    // Starts from zero on each call, so the result depends only on the flags as they stand and not
    // on how many events arrived.
    newCards_ = 0;
    for (const Ref<PlayerOwnedCard>& card : Player().Cards->storage.cards()) {
        if ((static_cast<int>(card->flags.value()) & static_cast<int>(CardDataFlags::newCard)) != 0) {
            ++newCards_;
        }
    }
    // With 2 new cards the badge shows "2". With none the text still becomes "0", but the badge
    // around it is hidden.
    attention_->SetVisible(newCards_ > 0);
    attentionText_->SetText(std::to_string(newCards_));
}

void MenuTuning::Hover() {
    // A quick tap can bring `Out` within the 0.15 seconds of this fade, so each handler stops the
    // previous animation before starting its own.
    icon_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kPressed));
    label_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kPressed));
}

void MenuTuning::Out() {
    icon_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kWhite));
    label_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kWhite));
}

void MenuTuning::Appear() {
    icon_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kWhite));
    label_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kWhite));
    // The badge and its number fade by opacity, which leaves their colours alone; the icon and
    // caption fade through the alpha of their tint.
    attention_->StopAnimation().Animate(kFadeTime, Anim::Opacity(1));
    attentionText_->StopAnimation().Animate(kFadeTime, Anim::Opacity(1));
}

void MenuTuning::Desappear() {
    // White with zero alpha, not transparent black, so that only the alpha changes. Midway the
    // tint is (1, 1, 1, 0.5), where black would turn the icon grey as it fades.
    constexpr Rgba kClear{1, 1, 1, 0};
    icon_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Color(kClear));
    label_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Color(kClear));
    attention_->StopAnimation().Animate(kFadeTime, Anim::Opacity(0));
    attentionText_->StopAnimation().Animate(kFadeTime, Anim::Opacity(0));
}

}  // namespace Tavro::UI
