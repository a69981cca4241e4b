/*
 * Shows the player's name, clan, helmet and level ring in one block, and opens the name window on
 * a tap. `Created` binds the two texts to the player's data and `Remove` unbinds them, so the
 * labels follow changes only between those calls. The fades run the canvas first and then the
 * parts placed on it.
 */
#include "screens/home/player_info_block.h"

#include "game/clans/clan_data.h"
#include "game/player/common_data.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/circle_progress.h"
#include "game_ui/widgets/racer_name.h"
#include "screens/home/change_name_window.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {

PlayerInfoBlock::PlayerInfoBlock() : MainMenuCanvas(CanvasStyle::smallBlack) {
    Style("width:0.462sh;height:0.135sh;");
    SetName("PlayerInfoBlock");
    helmet_ =
        Add<TexturedRect>({"helmet", "left:0.022sh;middle:0sh;color:#fff0;"}, Atlas::Get("main")["helmet.1"]);
    platerName_ =
        Add<Label>({"playerName", "top:0.02sh;left:0.103sh;width:0.5sh;color:#fff0;"}, ScreenHeight(0.043f));
    // The label neither wraps nor resizes itself; fitting the name is left to `ShowFittedName`.
    platerName_->SetMultyline(false).SetAutosize(false).SetTextAreaSize(GUI::screenWidth());
    platerName_->EnablePositionMap();
    clanName_ =
        Add<Label>({"clanName", "top:0.07sh;left:0.103sh;width:0.5sh;color:#bbb0;"}, ScreenHeight(0.034f));
    levelCircleProgressBar_ = Add<LevelCircleProgressBar>({"levelCircleProgressBar", "r:0.015sh;m:0sh;"});
}

void PlayerInfoBlock::Created() {
    MainMenuCanvas::Created();
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    controller_->SetAction({this, [] { OpenWindow<Home::ChangeNameWindow>(); }});
    Player().Common->name.BindObserver(this, &PlayerInfoBlock::NameChanged2);
    Player().ClanInfo->current.BindObserver(this, &PlayerInfoBlock::ClanChanged);
}

void PlayerInfoBlock::NameChanged2(const std::string& name) {
    // The room is a fraction of the screen's height and is passed in pixels: a fraction of 0.3 on
    // a screen 1080 high would give 324.
    ShowFittedName(*platerName_, name, kNameRoom * GUI::screenHeight());
}

void PlayerInfoBlock::NameChanged(const std::string& name) {
    platerName_->SetText(LiteralText(ShortenName(name, kNamePrunLength)));
}

void PlayerInfoBlock::ClanChanged(const ClanTitleInfo& clan) {
    ShowClan(*clanName_, clan);
}

void PlayerInfoBlock::Appear() {
    MainMenuCanvas::Appear();
    // The name, clan and helmet are created with zero alpha, so they need this fade of their own.
    // A part added to the block belongs in this list and in the one in `Desappear`.
    AppearAll(platerName_, clanName_, helmet_, levelCircleProgressBar_);
}

void PlayerInfoBlock::Desappear() {
    MainMenuCanvas::Desappear();
    DesappearAll(platerName_, clanName_, helmet_, levelCircleProgressBar_);
}

void PlayerInfoBlock::Remove() {
    MainMenuCanvas::Remove();
    // Each observer bound in `Created` has its removal here; one left behind would let a later
    // change of name or clan call into a removed block.
    Player().Common->name.RemoveObserver(this);
    Player().ClanInfo->current.RemoveObserver(this);
}

}  // namespace Tavro::UI
