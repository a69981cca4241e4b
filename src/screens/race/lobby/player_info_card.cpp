#include "screens/race/lobby/player_info_card.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include "commands/clans/clan_data.h"
#include "framework/localization.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/widgets/iconed_label.h"
#include "race/match/match_data.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Race::Lobby {
namespace {

constexpr float kAppearTime = 0.15f;
/// Of the screen's height: where a name has to end.
constexpr float kNameRoom = 0.25f;

constexpr Rgba kBorder(0.5608f, 0.7647f, 1, 1);
constexpr Rgba kBack(0, 0, 0, 0.6f);
constexpr Rgba kClanColor(1, 0, 1, 1);
constexpr Rgba kNoClanColor(0.7333f, 0.7333f, 0.7333f, 1);

}  // namespace

PlayerInfoCard::PlayerInfoCard(const PlayerInfo& playerInfo, const std::optional<ClanTitleInfo>& clan)
    : SimpleItemCanvas(0.5f, 0.1333f, kBorder, kBack) {
    SetName("PlayerInfoCard");
    CreateComponents();
    SetData(playerInfo, clan);
}

void PlayerInfoCard::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    helmet_ =
        Add<TexturedRect>({"helmet", "left:0.022sh;middle:0sh;z-index:3;color:#fff0;"}, main["helmet.1"]);
    playerName_ = Add<Label>({"playerName", "top:0.02sh;left:0.103sh;width:0.5sh;z-index:3;color:#fff0;"},
                             ScreenHeight(0.043f), TextAlign::left, TextVAlign::top);
    playerName_->EnablePositionMap()
        .SetMultyline(false)
        .SetAutosize(false, false)
        .SetTextAreaSize(GUI::screenWidth());
    clanName_ = Add<Label>({"clanName", "top:0.07sh;left:0.103sh;width:0.5sh;z-index:3;color:#fff0;"},
                           ScreenHeight(0.034f), TextAlign::left, TextVAlign::top);
    playerRating_ = Add<IconedLabel>(
        {"playerRating", "top:0.025sh;right:0.017sh;width:100%;z-index:3;color:#fff0;"},
        main["rating.icon.large"], -0.002f, ScreenHeight(0.05f), TextAlign::right, TextVAlign::top);
    playerRating_->SetColorFilling({0.8275f, 0.902f, 0.9255f, 1}, {0.2534f, 0.6703f, 0.8019f, 1});
    playerRating_->SDF_SetThreshold(0.1f, 0.52f);
}

void PlayerInfoCard::SetData(const PlayerInfo& playerInfo, const std::optional<ClanTitleInfo>& clan) {
    ShowName(LiteralText(playerInfo.name));
    playerRating_->SetIconedText(fmt::format("<icon>{}", playerInfo.rating));
    if (clan && !clan->isEmpty()) {
        clanName_->SetText("[" + LiteralText(clan->name) + "]");
        clanName_->SetColorFilling(kClanColor);
    } else {
        clanName_->SetTextByID("clan.noClan");
        clanName_->SetColorFilling(kNoClanColor);
    }
}

void PlayerInfoCard::ShowName(const std::string& name) {
    playerName_->SetText(name, true);
    const std::string fitting =
        FitName(name, playerName_->fontParams().charPosition, GUI::screenHeight() * kNameRoom);
    if (fitting != name) {
        playerName_->SetText(fitting, true);
    }
}

std::string PlayerInfoCard::FitName(std::string_view literalName, const std::vector<Vector2>& unitEnds,
                                    float limit) {
    std::size_t unit = 0;
    std::size_t characters = 0;
    const char* end = literalName.data() + literalName.size();
    // Where each character starts, so that the name can be cut before the one that came before it.
    std::vector<const char*> starts;
    for (const char* next = literalName.data(); next < end;) {
        const float left = unit == 0 ? 0 : unitEnds.at(unit - 1).x;
        if (left >= limit) {
            const std::size_t kept = characters - 1;
            return std::string(literalName.substr(0, starts.at(kept) - literalName.data())) + "..";
        }
        starts.push_back(next);
        const char32_t character = utf8::next(next, end);
        unit += character > 0xFFFF ? 2 : 1;
        ++characters;
    }
    return std::string(literalName);
}

void PlayerInfoCard::Appear() {
    SimpleItemCanvas::Appear();
    for (Element* part : {static_cast<Element*>(playerName_.get()), static_cast<Element*>(clanName_.get()),
                          static_cast<Element*>(helmet_.get())}) {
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
