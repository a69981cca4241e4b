/*
 * Assembles the clan screen from a wide canvas with a title and a loupe, and puts the chat and the
 * member list inside that canvas. The screen's `fades` group takes in the canvas and both
 * children, while the canvas passes each fade on to its title and loupe. A tap on the loupe opens
 * `ClanInfoWindow` for the player's own clan.
 */
#include "screens/clans/clan_screen.h"

#include "framework/localization.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/fades.h"
#include "screens/clans/chat/clan_chat_view.h"
#include "screens/clans/clan_info_window.h"
#include "screens/clans/members/clan_member_list.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {

ClanChatCanvas::ClanChatCanvas(std::string_view title)
    : Canvas(ScreenHeight(1.72f), Percent(100), CanvasStyle::GradientCanvas), title_(*this, title) {
    loupeButton_ = Add<Buttons::SpriteButton>({"loupeButton", "top:0.003sh;left:0.2sh;z-index:3;"},
                                              ButtonStyles::ClanLoupeButton(), HoveringType::sizeAndColor, 1);
    loupeButton_->Add<Rect>({"action rect", "size:100%;z-index:10;"});
    loupeButton_->SetAction({this, &ClanChatCanvas::OpenClanInfo});
}

void ClanChatCanvas::OpenClanInfo() {
    // The loupe lies under the window's dimmer, but a second tap may land before the window has come.
    if (const Ref<ClanInfoWindow> open = clanInfoWindow_.get(); open && !open->closed()) {
        return;
    }
    // Passing false lists all members at first, not just those online.
    clanInfoWindow_ = Make<ClanInfoWindow>(Player().ClanInfo->current.value().clanID, false);
}

void ClanChatCanvas::Appear() {
    Canvas::Appear();
    title_.Appear();
    loupeButton_->Appear();
}

void ClanChatCanvas::Desappear() {
    Canvas::Desappear();
    title_.Desappear();
    loupeButton_->Desappear();
}

ClanScreen::ClanScreen() : CanvasScreen("ClanScreen", {.showBottomGradient = true, .topOffset = true}) {
    clanChatCanvas_ = fades.Add(backCanvas().Add<ClanChatCanvas>(
        {"ClanChatBlock", "center:0sh;top:0.012sh;pixel-correction:0,0,0.075,0#sh;"},
        Localization::GetString("clan.title")));
    // Both place themselves; the list starts loading the clan as it is made.
    clanChat_ = fades.Add(clanChatCanvas_->Add<Clans::ClanChat>({}));
    clanMemberList_ = fades.Add(clanChatCanvas_->Add<Clans::ClanMemberList>({}));
}

}  // namespace Tavro::UI
