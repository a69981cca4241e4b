/*
 * Builds the versus screen with its parts still clear, and fades them in once the element is
 * created. From then on the match drives it: when OnMatched fires, the search stops, the cancel
 * button goes and a card for the opponent, if there is one, is added. The flag search_ ties this
 * together, as it decides whether Update turns the icon and whether StopSearch still has anything
 * to fade.
 */
#include "screens/race/lobby/lobby_holder.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "engine/time.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/widgets/label_edge.h"
#include "race/match/match_data.h"
#include "screens/race/lobby/player_info_card.h"
#include "ui/audio/sound_manager.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Lobby {
namespace {

constexpr float kFadeTime = 0.15f;
// The band fades between this and black without alpha, so only its alpha moves and the scene
// behind it darkens evenly.
constexpr Rgba kBandColor(0, 0, 0, 0.6f);
constexpr Rgba kClear = WithAlpha(kWhite, 0);

}  // namespace

LobbyHolder::LobbyHolder(MatchData& match, Action cancel)
    : match_(match),
      opponentFoundSound_(Engine::Resources::Load<Engine::AudioClip>("sound/gui/rase_opponent_found")) {
    SetName("ClaimHolder").Style("width:100%;height:100%;z-index:10;");
    AppendToRoot();
    CreateBaseComponents(std::move(cancel));
}

void LobbyHolder::CreateBaseComponents(Action cancel) {
    const Atlas& main = Atlas::Get("main");
    VS_holder_ = Add<TexturedRect>({"VS_holder", "center:0sh;top:0.2sh;width:100%;height:0.1815sh;"});
    VS_holder_->SetColor(WithAlpha(kBlack, 0));
    VS_ = VS_holder_->Add<TexturedRect>({"VS", "center:0sh;middle:0sh;color:#fff0;"}, main["lobby.vs"]);
    // The claim is read here, during construction, so it has to be filled in before the lobby is
    // made. The lobby does not pass later changes on to the card.
    const Claim& player = match_->PlayerClaim;
    playerCard_ = VS_holder_->Add<PlayerInfoCard>({"PlayerInfoCard", "center:-0.48sh;middle:0sh;"},
                                                  player.playerInfo, player.clan);

    // The holder is what Update turns, while the icon inside it takes the fades. The label is not
    // a child of the holder, so it stays upright.
    searchIcon_holder_ = Add<Rect>({"searchIcon_holder", "center:0.42sh;middle:0.05sh;"});
    searchIcon_ = searchIcon_holder_->Add<TexturedRect>({"searchIcon", "center:0sh;middle:0sh;color:#fff0;"},
                                                        main["lobby.search.icon"]);
    searchIcon_->SetOuter();
    searchLabel_ = Add<Label>({"searchLabel", "center:0.42sh;middle:0.111sh;width:0.5sh;color:#fff0;"},
                              ScreenHeight(0.034f), TextAlign::center, TextVAlign::top);
    searchLabel_->SetColorFilling(kWhite, {0.5255f, 0.8824f, 0.9725f, 1}).SetTextByID("lobby.search.label");
    // It stands over the rival's side of the scene, where a pale car or lit ground may lie beneath it.
    EdgeOnArt(*searchLabel_);

    cancelButton_ = Add<LabelButton>({"button cancel", "w:0.445sh;h:0.154sh;c:0sh;b:0.045sh;z-index:10;"},
                                     ButtonStyles::BlueButton(), 0.039f, "button.cancel", true);
    cancelButton_->SetAction(std::move(cancel), true);
}

void LobbyHolder::Created() {
    Rect::Created();
    match_->OnMatched.Subscribe(this, &LobbyHolder::Claim_onMatched);
    Appear();
}

void LobbyHolder::Remove() {
    Rect::Remove();
    // The match can go on after the lobby has gone, so the handler has to come off it here.
    match_->OnMatched.Unsubscribe(this);
}

void LobbyHolder::Update() {
    Rect::Update();
    // Once the search has stopped the angle stays as it is, and the icon fades out standing still.
    if (search_) {
        // A frame of 1/60 second adds 2 degrees, so a full turn takes 3 seconds. The remainder
        // keeps the angle below 360, as 359 + 2 becomes 1, and a long wait can't wear down the
        // float's precision.
        searchIcon_angle_ =
            std::fmod(searchIcon_angle_ + Engine::Time::deltaTime() * kSearchTurnSpeed, 360.0f);
        searchIcon_holder_->SetRotation(searchIcon_angle_);
    }
}

void LobbyHolder::Appear() {
    const auto& curve = CurvePrefab::smoothStop;
    VS_holder_->Animate(kFadeTime, curve, Anim::Color(kBandColor));
    VS_->Animate(kFadeTime, curve, Anim::Color(kWhite));
    playerCard_->Appear();
    if (opponentCard_) {
        opponentCard_->Appear();
    }
    searchIcon_->Animate(kFadeTime, curve, Anim::Color(kWhite));
    searchLabel_->Animate(kFadeTime, curve, Anim::Color(kWhite));
    cancelButton_->Appear();
}

// Only starts the fades. The element and its subscription remain until it is removed.
void LobbyHolder::Desappear() {
    VS_holder_->Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Color(WithAlpha(kBlack, 0)));
    VS_->Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kClear));
    playerCard_->Desappear();
    if (opponentCard_) {
        opponentCard_->Desappear();
    }
    StopSearch();
    cancelButton_->Desappear();
}

void LobbyHolder::StopSearch() {
    // Reads and clears the flag in one step, so a later call, such as Desappear after the match
    // was found, does not start the fades again.
    if (!std::exchange(search_, false)) {
        return;
    }
    searchIcon_->Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kClear));
    searchLabel_->Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kClear));
}

// A solo match is matched with nobody; the lobby then only stops searching.
void LobbyHolder::Claim_onMatched(const Claim* opponent) {
    SoundManager::PlayIntarface(opponentFoundSound_);
    if (opponent) {
        opponentCard_ = VS_holder_->Add<PlayerInfoCard>({"PlayerInfoCard", "center:0.48sh;middle:0sh;"},
                                                        opponent->playerInfo, opponent->clan);
        // The lobby's own Appear has run before there was this card, so the card has to be faded
        // in by itself.
        opponentCard_->Appear();
    }
    StopSearch();
    // Hidden outright, not through its Desappear, so that cancel can't be pressed once the match
    // is made.
    cancelButton_->Hide();
}

}  // namespace Tavro::UI::Race::Lobby
