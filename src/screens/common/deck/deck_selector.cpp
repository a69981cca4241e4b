/*
 * Lets the player pick one of three decks from a column of numbered buttons. A tap runs from the
 * button's controller through its select action to SelectorAction, which moves the light and then
 * calls the owner's handler. The selector does not change the active deck itself but observes it,
 * and both paths meet in Light, the one method that writes currentPreset_.
 */
#include "screens/common/deck/deck_selector.h"

#include <fmt/core.h>

#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// From one button's top to the next.
constexpr float kButtonStep = 0.085f;
constexpr Rgba kHoverColor{0.7f, 0.7f, 1, 1};

}  // namespace

DeckSelectButton::DeckSelectButton(int index, Handler<int> selectAction)
    : TexturedRect(Atlas::Get("tuning")["tuning.button.preset.deactive"]),
      index(index),
      selectAction_(std::move(selectAction)) {
    SetName("buttonPreset").Style("left:0sh;color:#fff0;");
    // Indices 0, 1 and 2 give tops of 0, 0.085 and 0.17 sh.
    Top(ScreenHeight(static_cast<float>(index) * kButtonStep));
    number_ = Add<Label>({"labelPreset", "top:0.009sh;center:0sh;width:0.1sh;color:#fff0;"},
                         ScreenHeight(0.053f), TextAlign::center, TextVAlign::top);
    number_->SetText(fmt::format("{}", index + 1));
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    controller_->SetAction({this, [this] {
                                if (selectAction_) {
                                    // The member has to be named through this: a plain index would
                                    // mean the constructor's parameter, which the lambda does not
                                    // capture.
                                    selectAction_(this->index);
                                }
                            }});
}

void DeckSelectButton::Select() {
    selected_ = true;
    SetSprite(Atlas::Get("tuning")["tuning.button.preset.active"]);
}

void DeckSelectButton::Deselect() {
    selected_ = false;
    SetSprite(Atlas::Get("tuning")["tuning.button.preset.deactive"]);
}

void DeckSelectButton::Hover() {
    // The running animation is stopped first, so that two colour fades do not work on the button
    // at once when the pointer comes and goes quickly.
    StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kHoverColor));
}

void DeckSelectButton::Out() {
    StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kWhite));
}

void DeckSelectButton::Appear() {
    StopAnimation();
    TintIn(*this);
    TintIn(*number_);
}

// Only colours fade here. The sprite and selected_ stay, so the same button is lit at the next
// Appear.
void DeckSelectButton::Desappear() {
    StopAnimation();
    Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kClearWhite));
    number_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kClearWhite));
}

DeckSelector::DeckSelector(Handler<int> changePreset) : changePreset_(std::move(changePreset)) {
    SetName("PresetMenu").Style("top:0.4sh;left:0.012sh;width:0.054sh;height:0.3sh;z-index:4;");
    for (int index = 0; index < static_cast<int>(buttons_.size()); ++index) {
        Ref<DeckSelectButton> button =
            Make<DeckSelectButton>(index, Handler<int>(this, &DeckSelector::SelectorAction));
        Append(*button);
        buttons_[static_cast<std::size_t>(index)] = button;
    }
}

void DeckSelector::Created() {
    Player().Cards->deckManager.activeDeck.BindObserver(this, &DeckSelector::ActiveDeckChanged);
}

void DeckSelector::SelectorAction(int id) {
    if (id == currentPreset_) {
        return;
    }
    // The light moves before the handler runs, so that a change of deck reported during the
    // handler has the last word. Lighting afterwards would overwrite it.
    Light(id);
    changePreset_(id);
}

void DeckSelector::ActiveDeckChanged(const Ref<Deck>& deck) {
    // An undone change comes back here too, and the light must go where the deck is.
    Light(deck->index);
}

// Every button is set, so the one lit before needs no separate step: with id 1, buttons 0 and 2
// are put out. An id outside 0 to 2 lights none.
void DeckSelector::Light(int id) {
    currentPreset_ = id;
    for (const Ref<DeckSelectButton>& button : buttons_) {
        if (button->index == id) {
            button->Select();
        } else {
            button->Deselect();
        }
    }
}

void DeckSelector::Appear() {
    for (const Ref<DeckSelectButton>& button : buttons_) {
        button->Appear();
    }
}

void DeckSelector::Desappear() {
    for (const Ref<DeckSelectButton>& button : buttons_) {
        button->Desappear();
    }
}

}  // namespace Tavro::UI
