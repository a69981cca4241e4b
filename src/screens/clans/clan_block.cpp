/*
 * Builds the framed, titled canvases of the clan screens. The title puts its elements straight
 * into the canvas it is given and keeps references to them, so it can fade them later. They start
 * fully transparent, and each class passes `Appear` and `Desappear` to its base before handling
 * its own parts.
 */
#include "screens/clans/clan_block.h"

#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/legacy/sprite_button.h"
#include "screens/clans/clan_info_window.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {

ClanTitle::ClanTitle(Canvas& canvas, std::string_view title) {
    const Atlas& main = Atlas::Get("main");
    titleGradientBack_ = canvas.Add<StretchHorizontal>(
        {"titleGradientBack", "width:100%;top:0.002sh;center:0sh;color:#fff0;"}, ScreenHeight(0.0065f),
        main["window.block.title.gradient.back"], Unit(7));
    // A child of the strip, so its full width and its bottom edge are those of the strip, not of
    // the canvas.
    titleBackUnderline_ = titleGradientBack_->Add<TexturedRect>(
        {"title back underline",
         "width:100%;height:0.003sh;bottom:0sh;center:0sh;pixel-correction:0,0.003,0,0.003#sh;z-index:3;"
         "color:#fff0;"},
        main["window.block.title.underline"]);
    titleBackUnderline_->SetOuter();
    titleLabel_ =
        canvas.Add<Label>({"title label", "top:0.005sh;left:0.033sh;width:0.7sh;z-index:5;color:#fff0;"},
                          ScreenHeight(0.048f), TextAlign::left, TextVAlign::top);
    titleLabel_->SDF_SetThreshold(0.1f, 0.52f);
    titleLabel_->SetText(title);
}

// The underline has a transparent colour of its own, so it is tinted as well as the strip that it
// hangs from.
void ClanTitle::Appear() const {
    TintIn(*titleGradientBack_);
    TintIn(*titleBackUnderline_);
    TintIn(*titleLabel_);
}

void ClanTitle::Desappear() const {
    TintOut(*titleGradientBack_);
    TintOut(*titleBackUnderline_);
    TintOut(*titleLabel_);
}

// The `Canvas` base is complete before `title_` is built, so the title can already add elements to
// it.
ClanBlock::ClanBlock(std::string_view title)
    : Canvas(kWidth, kHeight, CanvasStyle::GradientCanvas), title_(*this, title) {}

void ClanBlock::Appear() {
    Canvas::Appear();
    title_.Appear();
}

void ClanBlock::Desappear() {
    Canvas::Desappear();
    title_.Desappear();
}

ClanChatBlock::ClanChatBlock(std::string_view title) : ClanBlock(title) {
    const Atlas& buttons = Atlas::Get("buttons");
    // The loupe stands at a fixed distance from the left edge and does not follow the title's
    // length.
    loupeButton_ = Add<SpriteButton>({"loupeButton", "top:0.003sh;left:0.2sh;z-index:3;"},
                                     buttons["clan.button.loupe"], buttons["clan.button.loupe.hover"]);
    loupeButton_->SetAction({this, &ClanChatBlock::OpenClanInfo});
}

// The clan's id is read at the click, not when the block is made, so the window opens for the clan
// that is current then.
void ClanChatBlock::OpenClanInfo() {
    Make<ClanInfoWindow>(Player().ClanInfo->current.value().clanID, false);
}

void ClanChatBlock::Appear() {
    ClanBlock::Appear();
    loupeButton_->Appear();
}

void ClanChatBlock::Desappear() {
    ClanBlock::Desappear();
    loupeButton_->Desappear();
}

}  // namespace Tavro::UI
