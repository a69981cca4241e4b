/*
 * Lays out a racer's card on a bordered canvas and fills it from the player's data. The parts are
 * created clear, so nothing of them shows until Appear is called. Appear and Desappear run the
 * canvas's own transition, fade helmet, name and clan together, and leave the rating to its own
 * methods.
 */
#include "screens/race/lobby/player_info_card.h"

#include <fmt/core.h>

#include "framework/localization.h"
#include "game/clans/clan_data.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/widgets/racer_name.h"
#include "race/match/match_data.h"
#include "ui/color_filling_style.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Lobby {
namespace {

constexpr float kAppearTime = 0.15f;
/// Of the screen's height: where a name has to end.
constexpr float kNameRoom = 0.25f;

constexpr Rgba kBorder(0.5608f, 0.7647f, 1, 1);
constexpr Rgba kBack(0, 0, 0, 0.6f);

}  // namespace

PlayerInfoCard::PlayerInfoCard(const PlayerInfo& playerInfo, const std::optional<ClanTitleInfo>& clan)
    : SimpleItemCanvas(0.5f, 0.1333f, kBorder, kBack) {
    SetName("PlayerInfoCard");
    // The parts have to exist before SetData, which writes straight into them.
    CreateComponents();
    SetData(playerInfo, clan);
}

void PlayerInfoCard::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    helmet_ =
        Add<TexturedRect>({"helmet", "left:0.022sh;middle:0sh;z-index:3;color:#fff0;"}, main["helmet.1"]);
    playerName_ = Add<Label>({"playerName", "top:0.02sh;left:0.103sh;width:0.5sh;z-index:3;color:#fff0;"},
                             ScreenHeight(0.043f), TextAlign::left, TextVAlign::top);
    // The name keeps to one line in an area as wide as the screen, so the area itself never wraps
    // it; its real limit is given in SetData.
    playerName_->EnablePositionMap()
        .SetMultyline(false)
        .SetAutosize(false, false)
        .SetTextAreaSize(GUI::screenWidth());
    clanName_ = Add<Label>({"clanName", "top:0.07sh;left:0.103sh;width:0.5sh;z-index:3;color:#fff0;"},
                           ScreenHeight(0.034f), TextAlign::left, TextVAlign::top);
    // Aligned to the right, so a longer rating grows to the left, towards the name at nearly the
    // same height.
    playerRating_ = Add<IconedLabel>(
        {"playerRating", "top:0.025sh;right:0.017sh;width:100%;z-index:3;color:#fff0;"},
        main["rating.icon.large"], -0.002f, ScreenHeight(0.05f), TextAlign::right, TextVAlign::top);
    playerRating_->SetColorFilling(ColorFillingStyles::LightSilver);
    playerRating_->SDF_SetThreshold(0.1f, 0.52f);
}

void PlayerInfoCard::SetData(const PlayerInfo& playerInfo, const std::optional<ClanTitleInfo>& clan) {
    // On a screen 1080 high the name gets 270. Only the contents of existing labels are set here,
    // which is why a second call adds no parts.
    ShowFittedName(*playerName_, playerInfo.name, GUI::screenHeight() * kNameRoom);
    // The icon is a tag within the text, so this string, unlike the name, is read as markup.
    playerRating_->SetIconedText(fmt::format("<icon>{}", playerInfo.rating));
    ShowClan(*clanName_, clan);
}

void PlayerInfoCard::Appear() {
    SimpleItemCanvas::Appear();
    // The casts give the list one element type, as labels and sprite are different classes.
    for (Element* part : {static_cast<Element*>(playerName_.get()), static_cast<Element*>(clanName_.get()),
                          static_cast<Element*>(helmet_.get())}) {
        // A fade still running from Desappear is stopped first, or the two would pull the opacity
        // in opposite directions.
        part->StopAnimation().Animate(kAppearTime, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
    playerRating_->Appear();
}

void PlayerInfoCard::Desappear() {
    SimpleItemCanvas::Desappear();
    for (Element* part : {static_cast<Element*>(playerName_.get()), static_cast<Element*>(clanName_.get()),
                          static_cast<Element*>(helmet_.get())}) {
        part->StopAnimation().Animate(kAppearTime, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
    playerRating_->Desappear();
}

}  // namespace Tavro::UI::Race::Lobby
