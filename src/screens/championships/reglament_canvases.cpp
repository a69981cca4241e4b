/*
 * Builds the rules plate of a championship and its three variants: one for requesting entry, one
 * for players who are left out, and one for the final result. The base class runs the virtual
 * CreateComponents from Created, and each variant calls the base version first, then adds its own
 * labels to the shared main canvas. Appear and Desappear follow the same layering, with the base
 * fading the rules and the variant its additions. The lobby variant also follows the ticket
 * balance from Created until Remove and swaps its button and warning as the balance changes.
 */
#include "screens/championships/reglament_canvases.h"

#include <fmt/core.h>

#include "commands/championship_commands.h"
#include "commands/meta/championship.h"
#include "core/enum_names.h"
#include "engine/log.h"
#include "framework/localization.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/championships/car_selection.h"
#include "screens/championships/prize_row.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {
namespace {

constexpr Rgba kMainBorder{0.302f, 0.4706f, 0.6196f, 1};
constexpr Rgba kMapBorder{0.5608f, 0.7647f, 1, 1};
constexpr float kMainWidth = 1.45f;
// The style starts the coin labels at zero opacity, so they stay unseen until the canvas's Appear
// reaches them.
constexpr PrizeLook kPrize{.goldIcon = "icon.coin.gold.large",
                           .silverIcon = "icon.coin.silver.large",
                           .iconScale = 0.65f,
                           .style = "m:-0.005sh;w:0.1sh;z-index:3;opacity:0;",
                           .textSize = 0.06f,
                           .align = TextAlign::center,
                           .valign = TextVAlign::middle};
/// The line that names the player's place: its size, and its room beside the map or across the plate.
constexpr float kPlaceSize = 0.035f;
constexpr float kPlaceRoomBesideMap = 0.88f;
constexpr float kPlaceRoomAcross = 1.3f;

// The same number picks both the picture and the name: 3 leads to "map.image.3" and
// "track.name.3".
int MapNumber(const Championship& championship) {
    return static_cast<int>(championship.raceInfo.map);
}

}  // namespace

ReglamentCanvas::ReglamentCanvas(Championship& championship) : ChampionshipTabCanvas(championship) {
    SetName("ChampionshipReglamentCanvas");
}

void ReglamentCanvas::Created() {
    ChampionshipTabCanvas::Created();
    // Called here and not in the constructor, because a virtual call from a base constructor would
    // not reach the subclass's override.
    CreateComponents();
}

void ReglamentCanvas::CreateComponents() {
    const Atlas& events = Atlas::Get("events");
    // This canvas has to come first: the thumbnail, the icon and every label from AddHeading and
    // AddValue are added to it.
    mainCanvas_ = Add<CustomItemCanvas>({"mainCanvas", "m:0.05sh;c:0sh;"}, kMainWidth, 0.585f, kMainBorder,
                                        events["championship.reglament.back"]);
    mapThumbnail_ = mainCanvas_->Add<CustomItemCanvas>(
        {"mapThumbnail", "l:0.06sh;t:0.05sh;z-index:2;"}, 0.38f, 0.38f, kMapBorder,
        events[fmt::format("map.image.{}", MapNumber(championship()))]);
    const std::string length = "track.distance." + EnumName(championship().raceInfo.length);
    AddHeading("trackLabel", "l:0.5sh;t:0.04sh;", "events.career.stage.window.track");
    AddValue("trackValue", "c:0.9sh;t:0.04sh;",
             Localization::GetString(fmt::format("track.name.{}", MapNumber(championship()))));
    AddHeading("typeLabel", "l:0.5sh;t:0.1sh;", "events.career.stage.window.racetype");
    AddValue("typeValue", "c:0.9sh;t:0.1sh;", Localization::GetString("events.champs.type.drag"));
    AddHeading("lengthLabel", "l:0.5sh;t:0.16sh;", "events.career.stage.window.distance");
    AddValue("lengthValue", "c:0.9sh;t:0.16sh;", Localization::GetString(length));
    AddHeading("carClassLabel", "l:0.5sh;t:0.22sh;", "events.champs.label.carClass");
    carClassIcon_ = mainCanvas_->Add<CarClassIcon>({"", "w:0.11sh;h:0.077sh;c:0.215sh;t:0.205sh;z-index:3;"},
                                                   championship().carClass, 0.65f);
    AddHeading("restrictionLabel", "l:0.5sh;t:0.28sh;", "events.champs.label.constraints");
    restrictionValue_ = AddValue("restrictionValue", "c:0.9sh;t:0.28sh;", ConstraintText(championship()));
    // A level limit lengthens the text, so its centre moves left from 0.9 to 0.775 screen heights.
    if (championship().levelConstraint != 0) {
        restrictionValue_->Center(ScreenHeight(0.775f));
    }
}

// Joins up to three pieces: a tier, the word for cards and a level. The tiers none and epic both
// count as no limit and add nothing. If the level is 0 as well, the text equals the bare cards
// piece, and the "no constraints" string is returned instead.
std::string ReglamentCanvas::ConstraintText(const Championship& championship) {
    std::string text;
    if (championship.tierConstraint != CardTier::none && championship.tierConstraint != CardTier::epic) {
        text = Localization::GetString(
            fmt::format("events.champs.cardsTier.{}", static_cast<int>(championship.tierConstraint)));
    }
    const std::string cards = " " + Localization::GetString("events.champs.cards") + " ";
    text += cards;
    if (championship.levelConstraint != 0) {
        text += Localization::GetFormatetString("events.champs.cardsLevel", championship.levelConstraint);
    }
    return text == cards ? Localization::GetString("events.champs.noConstr") : text;
}

// The style is pasted directly before "z-index:3", so it must end with a semicolon. The label
// starts transparent and joins labels_, the list that Appear and Desappear fade; one left out of
// it would never show.
Ref<Label> ReglamentCanvas::AddHeading(std::string_view name, std::string_view style, std::string_view key) {
    const Ref<Label> label = mainCanvas_->Add<Label>(
        {name, fmt::format("w:0.4sh;{}z-index:3;opacity:0;", style)}, ScreenHeight(0.04f));
    label->SetColorFilling(ColorFillingStyles::DeepLightBlue).SetTextByID(key);
    labels_.push_back(label);
    return label;
}

// Takes text that is ready to show, where AddHeading takes a localization key. The label joins the
// same fading list.
Ref<Label> ReglamentCanvas::AddValue(std::string_view name, std::string_view style, std::string_view text) {
    const Ref<Label> label = mainCanvas_->Add<Label>(
        {name, fmt::format("w:100%;{}z-index:3;opacity:0;", style)}, ScreenHeight(0.04f));
    label->SetText(text);
    labels_.push_back(label);
    return label;
}

void ReglamentCanvas::Appear() {
    mainCanvas_->Appear();
    mapThumbnail_->Appear();
    for (const Ref<Label>& label : labels_) {
        label->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
    carClassIcon_->Appear();
}

void ReglamentCanvas::Desappear() {
    mainCanvas_->Desappear();
    mapThumbnail_->Desappear();
    for (const Ref<Label>& label : labels_) {
        label->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
    carClassIcon_->Desappear();
}

LobbyReglamentCanvas::LobbyReglamentCanvas(Championship& championship) : ReglamentCanvas(championship) {}

void LobbyReglamentCanvas::CreateComponents() {
    ReglamentCanvas::CreateComponents();
    explanationLabel_ =
        mainCanvas().Add<Label>({"explanationLabel", "w:0.9sh;color:#E2907A;l:0.5sh;m:0.05sh;z-index:3;"},
                                Font::Get("Roboto"), ScreenHeight(0.03f));
    explanationLabel_->SetMultyline(true).SetTextByID("events.champs.drag.restriction.explanation");
}

// The base call builds the main canvas that TicketsChanged adds to, so binding comes after it. The
// consumables are kept so that Remove unbinds from the very object bound here.
void LobbyReglamentCanvas::Created() {
    ReglamentCanvas::Created();
    consumables_ = Player().Consumables;
    consumables_->Tickets.BindObserver(this, &LobbyReglamentCanvas::TicketsChanged);
}

// Drops both the warning and the button, then builds the one that fits, so the two never stand
// together. A balance equal to the cost is enough: at a cost of 3, a balance of 3 gives the button
// and 2 gives the warning.
void LobbyReglamentCanvas::TicketsChanged(const int& balance) {
    Engine::Log::Debug(fmt::format("{}/{}", balance, championship().ticketsCost));
    Release(warningLabel_);
    Release(requestBtn_);
    if (balance < championship().ticketsCost) {
        warningLabel_ = mainCanvas().Add<Label>(
            {"warningLabel", "w:100%;color:#E2907A;c:0sh;b:0.09sh;z-index:3;"}, Font::Get("Roboto"),
            ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle);
        warningLabel_->SetTextByID("events.champs.notEnougth.tickets");
        return;
    }
    requestBtn_ = mainCanvas().Add<LabelButton>(
        {"requestBtn", "w:0.4sh;h:0.125sh;b:0.03sh;c:0sh;z-index:10;"}, ButtonStyles::GreenButton(), 0.05f,
        "events.champs.button.request", true);
    requestBtn_->SetAction({this, &LobbyReglamentCanvas::SendRequest});
    // A button made while the canvas is already showing has missed the canvas's Appear and needs
    // its own. One made earlier is shown by that later call.
    if (appeared_) {
        requestBtn_->Appear();
    }
}

void LobbyReglamentCanvas::SendRequest() {
    // Kept in a member so that Remove can clear the callback if the reply is still pending. Only
    // success is handled here.
    command_ = Make<PreregistratePlayer>(championship());
    command_->onSuccess = {this, &LobbyReglamentCanvas::RequestSucceeded};
    command_->Register();
}

void LobbyReglamentCanvas::RequestSucceeded() {
    onSuccessPreregistration.Raise();
}

void LobbyReglamentCanvas::Appear() {
    appeared_ = true;
    ReglamentCanvas::Appear();
    // At least one of the button and the warning is null here, since TicketsChanged builds only
    // one of them.
    AppearAll(requestBtn_, warningLabel_, explanationLabel_);
}

void LobbyReglamentCanvas::Desappear() {
    appeared_ = false;
    ReglamentCanvas::Desappear();
    DesappearAll(requestBtn_, warningLabel_, explanationLabel_);
}

// Undoes what Created and SendRequest tied to this object, so that neither a ticket change nor a
// late reply calls into a removed canvas. command_ is null if no request was sent.
void LobbyReglamentCanvas::Remove() {
    ReglamentCanvas::Remove();
    consumables_->Tickets.RemoveObserver(this, &LobbyReglamentCanvas::TicketsChanged);
    if (command_) {
        command_->onSuccess = {};
    }
}

void BlockedReglamentCanvas::CreateComponents() {
    ReglamentCanvas::CreateComponents();
    blockLabel_ =
        mainCanvas().Add<Label>({"blockLabel", "w:100%;color:#E2907A;l:0sh;b:0.125sh;z-index:3;opacity:0;"},
                                Font::Get("Roboto"), ScreenHeight(0.03f), TextAlign::center);
    // The state is read once, when the canvas is built. Any state other than active gets the ended
    // text.
    blockLabel_->SetTextByID(championship().state.value() == ChampinshipState::active
                                 ? "events.champs.active.notparticipant"
                                 : "events.champs.ended.notparticipant");
}

void BlockedReglamentCanvas::Appear() {
    ReglamentCanvas::Appear();
    blockLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
}

void BlockedReglamentCanvas::Desappear() {
    ReglamentCanvas::Desappear();
    blockLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
}

void EndedReglamentCanvas::CreateComponents() {
    ReglamentCanvas::CreateComponents();
    placeLabel_ = mainCanvas().Add<Label>(
        {"placeLabel", "w:0.9sh;color:#CBF193;l:0.5sh;b:0.225sh;z-index:3;opacity:0;"}, Font::Get("Roboto"),
        ScreenHeight(kPlaceSize), TextAlign::center);
    // Zero stands for having no place, including the case where there is no participant record at
    // all.
    const int place = championship().playerParticipant() ? championship().playerParticipant()->place : 0;
    const std::vector<std::vector<Reward>>& rewards = championship().rewardsList;
    const std::string ended = Localization::GetString("events.champs.ended");
    // Places count from 1 and reward lists from 0. With 3 lists, place 3 reads rewards[2], while
    // place 4 skips this branch and gets the text without a prize.
    if (place != 0 && place <= static_cast<int>(rewards.size())) {
        placeLabel_->SetText(ended + Localization::GetFormatetString("events.champs.yourPlaceReward", place));
        // Fitting depends on the text, so it has to follow SetText.
        FitOnOneLine(*placeLabel_, kPlaceSize, kPlaceRoomBesideMap);
        rewardsContainer_ = mainCanvas().Add<TexturedRect>(
            {"rewardsContainer", "w:97%;h:0.1sh;b:0.03sh;c:0sh;color:#013645;z-index:4;opacity:0;"});
        // Each coin reward adds a label and spreads the row again; other kinds leave iconLabels_
        // as it was, so it can be shorter than the reward list.
        for (const Reward& reward : rewards[static_cast<std::size_t>(place - 1)]) {
            AddCoinPrize(*rewardsContainer_, iconLabels_, reward, kPrize, kMainWidth);
        }
        return;
    }
    placeLabel_->SetText(place != 0
                             ? ended + Localization::GetFormatetString("events.champs.yourPlace", place)
                             : ended + Localization::GetString("events.champs.notActive"));
    // Without prizes, the line moves from beside the map to the full width of the plate, hence the
    // larger room of 1.3 given to the fitting below.
    placeLabel_->Style("w:100%;l:0sh;b:0.125sh;color:#E2907A;opacity:0;");
    FitOnOneLine(*placeLabel_, kPlaceSize, kPlaceRoomAcross);
}

void EndedReglamentCanvas::Appear() {
    ReglamentCanvas::Appear();
    // The container exists only for a place that won a prize. In the other cases it is null and
    // iconLabels_ is empty, so only the place line fades in.
    if (rewardsContainer_) {
        rewardsContainer_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
    placeLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    for (const Ref<IconedLabel>& label : iconLabels_) {
        label->Appear();
    }
}

void EndedReglamentCanvas::Desappear() {
    ReglamentCanvas::Desappear();
    if (rewardsContainer_) {
        rewardsContainer_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
    placeLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    for (const Ref<IconedLabel>& label : iconLabels_) {
        label->Desappear();
    }
}

}  // namespace Tavro::UI::Events
