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
    : Canvas(ScreenHeight(1.72f), Percent(100), CanvasStyle::GradientCanvas) {
    const Atlas& main = Atlas::Get("main");
    titleGradientBack_ =
        Add<StretchHorizontal>({"titleGradientBack", "width:100%;top:0.002sh;center:0sh;color:#fff0;"},
                               ScreenHeight(0.0065f), main["window.block.title.gradient.back"], Unit(7));
    titleBackUnderline_ = titleGradientBack_->Add<TexturedRect>(
        {"title back underline",
         "width:100%;height:0.003sh;bottom:0sh;center:0sh;pixel-correction:0,0.003,0,0.003#sh;z-index:3;"
         "color:#fff0;"},
        main["window.block.title.underline"]);
    titleBackUnderline_->SetOuter();
    loupeButton_ = Add<Buttons::SpriteButton>({"loupeButton", "top:0.003sh;left:0.2sh;z-index:3;"},
                                              ButtonStyles::ClanLoupeButton(), HoveringType::sizeAndColor, 1);
    loupeButton_->Add<Rect>({"action rect", "size:100%;z-index:10;"});
    loupeButton_->SetAction({this, &ClanChatCanvas::OpenClanInfo});
    titleLabel_ = Add<Label>({"title label", "top:0.005sh;left:0.033sh;width:0.7sh;z-index:5;color:#fff0;"},
                             ScreenHeight(0.048f), TextAlign::left, TextVAlign::top);
    titleLabel_->SDF_SetThreshold(0.1f, 0.52f);
    titleLabel_->SetText(title);
}

void ClanChatCanvas::OpenClanInfo() {
    // The loupe lies under the window's dimmer, but a second tap may land before the window has come.
    if (const Ref<ClanInfoWindow> open = clanInfoWindow_.get(); open && !open->closed()) {
        return;
    }
    clanInfoWindow_ = Make<ClanInfoWindow>(Player().ClanInfo->current.value().clanID, false);
}

void ClanChatCanvas::Appear() {
    Canvas::Appear();
    TintIn(*titleGradientBack_);
    TintIn(*titleBackUnderline_);
    TintIn(*titleLabel_);
    loupeButton_->Appear();
}

void ClanChatCanvas::Desappear() {
    Canvas::Desappear();
    TintOut(*titleGradientBack_);
    TintOut(*titleBackUnderline_);
    TintOut(*titleLabel_);
    loupeButton_->Desappear();
}

ClanScreen::ClanScreen() : CanvasScreen("ClanScreen", {.showBottomGradient = true, .topOffset = true}) {
    current_ = this;
    container().SetName("ClanScreen");
    clanChatCanvas_ = fades.Add(backCanvas().Add<ClanChatCanvas>(
        {"ClanChatBlock", "center:0sh;top:0.012sh;pixel-correction:0,0,0.075,0#sh;"},
        Localization::GetString("clan.title")));
    // Both place themselves; the list starts loading the clan as it is made.
    clanChat_ = fades.Add(clanChatCanvas_->Add<Clans::ClanChat>({}));
    clanMemberList_ = fades.Add(clanChatCanvas_->Add<Clans::ClanMemberList>({}));
}

void ClanScreen::Remove() {
    CanvasScreen::Remove();
    if (current_.get() == this) {
        current_ = {};
    }
}

}  // namespace Tavro::UI
