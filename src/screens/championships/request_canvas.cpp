/*
 * Lets a player enter a championship by picking a car and paying tickets. A choice in the settings
 * canvas arrives at CarSelected, which stores the car and may enable the button; a tap on it runs
 * Ready, which registers a ParticipateDrag command. The command answers through Participated,
 * which may open a CardsFiltredWindow and then locks the canvas, or through Refused, which lets
 * the player tap again. selectedCar_ and sending_ carry the state between these steps.
 */
#include "screens/championships/request_canvas.h"

#include <fmt/core.h>

#include "commands/championship_commands.h"
#include "commands/meta/championship.h"
#include "framework/localization.h"
#include "game/player/cars_collection.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "rules/cars/car_prefab.h"
#include "ui/anim/key_frames.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {
namespace {

constexpr Rgba kAttention{0.8863f, 0.5647f, 0.4784f, 1};
constexpr Rgba kReady{0.3569f, 0.898f, 0.4157f, 1};

// Gives null when the championship has no participant for the player, and the canvas then starts
// in its choosing state.
PlayerCarData* EnteredCar(const Championship& championship) {
    return championship.playerParticipant()
               ? Player().Cars->GetCar(championship.playerParticipant()->selectedCar)
               : nullptr;
}

}  // namespace

ReadyButton::ReadyButton(const Championship& championship)
    : LabelButton(ButtonStyles::GreenButton(), 0.035f, "events.champs.button.ready", true),
      price_(championship.ticketsCost) {
    Style("w:0.43sh;h:0.15sh;");
    SetName("readyButton");
    label().Bottom(ScreenHeight(0.051f));
    label().SetFontSize(ScreenHeight(0.04f));
    priceLabel_ = Add<IconedLabel>({"priceLabel", "t:0.022sh;c:-0.002sh;w:100%;color:#FDEBDA00;z-index:10;"},
                                   Atlas::Get("main")["icon.ticket"], -0.003f, 0.003f, ScreenHeight(0.05f),
                                   TextAlign::center, TextVAlign::top);
    // A cost of 5 gives the text "5<icon>", where the tag marks the place of the ticket sprite.
    priceLabel_->SetIconedText(fmt::format("{}<icon>", price_));
}

void ReadyButton::Appear() {
    LabelButton::Appear();
    priceLabel_->Appear();
}

void ReadyButton::Desappear() {
    LabelButton::Desappear();
    priceLabel_->Desappear();
}

// selectedCar_ is set in the initializer list because the settings canvas below is built with it.
RequestCanvas::RequestCanvas(Championship& championship)
    : ChampionshipTabCanvas(championship), selectedCar_(EnteredCar(championship)) {
    SetName("ChampionshipRequestCanvas");
    settingsCanvas_ = Add<CarSettingsCanvas>({"", "c:0sh;m:-0.08sh;w:0.75sh;h:0.35sh;"},
                                             championship.carClass, selectedCar_.get());
    settingsCanvas_->onCarSelected.Subscribe(this, &RequestCanvas::CarSelected);
    attentionsLabel_ = Add<Label>({"attentionsLabel", "m:0.125sh;c:0sh;w:0.85sh;color:#fff0;"},
                                  Font::Get("Roboto"), ScreenHeight(0.027f), TextAlign::center);
    attentionsLabel_->SetLineHeight(1.2f);
    readyButton_ = Add<ReadyButton>({"readyButton", "m:0.3sh;c:0sh;"}, championship);
    readyButton_->SetActive(false, false);
    readyButton_->SetAction({this, &RequestCanvas::Ready});
    // SetReady touches the settings canvas, the label and the button, so this branch has to come
    // after all three are created.
    if (selectedCar_) {
        SetReady();
    } else {
        attentionsLabel_->SetTextByID("events.champs.custom.attentions");
        attentionsLabel_->SetColorFilling(kAttention);
    }
}

void RequestCanvas::CarSelected(PlayerCarData& car) {
    selectedCar_ = car;
    // A balance equal to the cost is enough: with a cost of 3, 3 tickets enable the button and 2
    // leave it as it was.
    if (Player().Consumables->Tickets.value() >= championship().ticketsCost) {
        readyButton_->SetActive(true, false);
    }
}

void RequestCanvas::Ready() {
    if (sending_ || !selectedCar_) {
        return;
    }
    // Set before Register, so that a refusal arriving during that call would still end with the
    // flag cleared. Success leaves it set, and later taps then return at the guard above.
    sending_ = true;
    command_ = Make<ParticipateDrag>(championship(), selectedCar_->carPrefab.prefabID);
    command_->onFailed = {this, &RequestCanvas::Refused};
    command_->onSuccess = {this, &RequestCanvas::Participated};
    command_->Register();
}

void RequestCanvas::Refused() {
    sending_ = false;
}

void RequestCanvas::Participated(const DragParticipant& /*participant*/, int tFiltredCards,
                                 int lFiltredCards) {
    if (tFiltredCards != 0 || lFiltredCards != 0) {
        OpenWindow<CardsFiltredWindow>(tFiltredCards, lFiltredCards, championship().levelConstraint);
    }
    SetReady();
}

void RequestCanvas::SetReady() {
    settingsCanvas_->SetReady();
    attentionsLabel_->SetTextByID("events.champs.ready.attentions");
    attentionsLabel_->SetColorFilling(kReady);
    readyButton_->Hide();
}

void RequestCanvas::Appear() {
    attentionsLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    readyButton_->Appear();
    settingsCanvas_->Appear();
}

void RequestCanvas::Desappear() {
    attentionsLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    readyButton_->Desappear();
    settingsCanvas_->Desappear();
}

void RequestCanvas::Remove() {
    ChampionshipTabCanvas::Remove();
    // command_ stays null until Ready has sent something. Clearing the handler keeps a late
    // success from running Participated, which would open a window and change labels for a removed
    // canvas.
    if (command_) {
        command_->onSuccess = {};
    }
}

CardsFiltredWindow::CardsFiltredWindow(int tFiltredCards, int lFiltredCards, int level)
    : LargeTitledWindow("CardsFiltredWindow", Localization::GetString("warningWindow.title"), 1.1f, 0.4f) {
    windowCanvas().SetName("CardsFiltredWindow");
    label_ = Add<Label>({"label", "w:100%;h:100%;c:0sh;m:0sh;color:#E2907A00;z-index:3;"},
                        Font::Get("Roboto"), ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle);
    label_->SetText(Text(tFiltredCards, lFiltredCards, level));
}

std::string CardsFiltredWindow::Text(int tFiltredCards, int lFiltredCards, int level) {
    // This newline and the one that opens the next sentence together leave a blank line under the
    // heading. Counts of 2 and 0 give the heading, a blank line and the sentence for 2; level is
    // used just with the second count.
    std::string text = Localization::GetString("events.champs.cardsFiltred1") + "\n";
    if (tFiltredCards != 0) {
        text += "\n" + Localization::GetFormatetString("events.champs.cardsFiltred2", tFiltredCards);
    }
    if (lFiltredCards != 0) {
        text += "\n" + Localization::GetFormatetString("events.champs.cardsFiltred3", lFiltredCards, level);
    }
    return text;
}

}  // namespace Tavro::UI::Events
