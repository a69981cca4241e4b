/*
 * Lays out the opponent's claim on a screen layer and ties the lifetimes of window and layer
 * together. The constructor builds the parts, and Created fades them in and takes the back key.
 * The cross and the back key both lead to Close, which fades the parts out and removes the layer
 * after a short timer; the layer's onRemoved then removes the window. Remove works the other way
 * round and takes the layer with it.
 */
#include "screens/race/result/opponent_info_window.h"

#include "framework/timer.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/racer_name.h"
#include "game_ui/windows/window.h"
#include "race/match/match_data.h"
#include "screens/common/deck/car_state_block.h"
#include "screens/common/deck/snapshot_sections.h"
#include "screens/common/deck/tuning_menu.h"
#include "ui/environment.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Race::Result {
namespace {

/// A little over the fade, so that its last frame is drawn.
constexpr float kCloseSeconds = 0.1515f;
// Used on the way out. The way in starts from the same 0.01sh, written in the canvas's style, so a
// change here needs one there.
constexpr float kSlideOffset = 0.01f;
// The #3C587A00 that the line starts with, made opaque (0.2353 x 255 = 60 = 0x3C), so that only
// its alpha changes as it fades.
constexpr Rgba kLineColor(0.2353f, 0.3451f, 0.4784f, 1);

}  // namespace

OpponentInfoWindow::OpponentInfoWindow(const Claim& claim)
    : claim_(std::make_unique<Claim>(claim)), environment_(Environment::current()) {
    CreateComponents();
}

// Defined here, where Claim is a complete type: the header only declares it, and unique_ptr needs
// the whole type to delete it.
OpponentInfoWindow::~OpponentInfoWindow() = default;

void OpponentInfoWindow::Created() {
    Appear();
    if (environment_) {
        environment_->PushEscapeAction({this, &OpponentInfoWindow::EscapeAction});
    }
}

void OpponentInfoWindow::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    screenShader_ = Make<ScreenShader>(ShaderMode::blueOpaque);
    screenShader_->SetName("OpponentInfoWindow");
    // The layer holds the window until it goes, with the race's GUI if not before.
    screenShader_->onRemoved = {this, [this] {
                                    if (!removed()) {
                                        Remove();
                                    }
                                }};
    backButtomGradient_ = screenShader_->Add<TexturedRect>(
        {"bottomGradient", "bottom:0sh;left:0sh;width:100%;height:35%;color:#fff0;"});
    backButtomGradient_->VertexPaint(Rgba(1, 1, 1, 0), Rgba(1, 1, 1, 0), Rgba(1, 1, 1, 0.1f),
                                     Rgba(1, 1, 1, 0.1f));
    windowCanvasRect_ =
        screenShader_->Add<Rect>({"OverlayWindow Block", "middle:0.01sh;center:0sh;size:100%;"});

    // The cross is a child of this corner rectangle and is bound to it as its event adapter, so
    // the area for touches is set here, at 0.15 by 0.135sh.
    rect_eventAdapter_ = windowCanvasRect_->Add<Rect>(
        {"rect.eventAdapter.close", "size:0.15sh,0.135sh;t:0sh;r:0sh;z-index:10;color:#ffff;"});
    rect_eventAdapter_->SetOuter(*screenShader_);
    buttonClose_ = rect_eventAdapter_->Add<Buttons::SpriteButton>({"buttonClose", "c:0sh;m:0sh;opacity:0;"},
                                                                  ButtonStyles::RedCrossButton(),
                                                                  HoveringType::sizeAndColor, 1);
    buttonClose_->SetAction({this, &OpponentInfoWindow::Close}, true);
    buttonClose_->BindEventAdapter(*rect_eventAdapter_);

    helmet_ = windowCanvasRect_->Add<TexturedRect>(
        {"helmet", "left:0.04sh;top:0.025sh;color:#fff0;z-index:16;"}, main["helmet.1"]);
    playerName_ = windowCanvasRect_->Add<Label>(
        {"playerName", "top:0.02sh;left:0.125sh;width:0.5sh;color:#fff0;z-index:3;"}, ScreenHeight(0.046f),
        TextAlign::left, TextVAlign::top);
    // Shortened first and made literal after, so that the limit counts the units of the name
    // itself, and a name that holds markup is shown as typed.
    playerName_->SetText(LiteralText(ShortenName(claim_->playerInfo.name, kLongestName)));
    clanName_ = windowCanvasRect_->Add<Label>(
        {"clanName", "top:0.071sh;left:0.125sh;width:0.5sh;color:#c5c5c500;z-index:3;"}, ScreenHeight(0.035f),
        TextAlign::left, TextVAlign::top);
    ShowClan(*clanName_, claim_->clan);
    carStateBlock_ = windowCanvasRect_->Add<CarStateBlock>({"carStateBlock", "c:0sh;t:0.038sh;"});
    line_ = windowCanvasRect_->Add<TexturedRect>(
        {"line",
         "t:0.134sh;c:0sh;w:100%;h:0.003sh;pixel-correction:0,0.03,0,0.03#sh;color:#3C587A00;z-index:5;"});
    // A claim without a car prefab gives a deck view with no slots instead of a null access.
    const int slotsCount = claim_->car.carPrefab ? claim_->car.carPrefab->slotsCount : 0;
    opponentTuningSections_ = Make<OpponentTuningSections>(claim_->deck, slotsCount, *windowCanvasRect_);
    opponentTuningSections_->menu().Style("t:0.155sh;");
    opponentTuningSections_->slotBlock().Style("m:0.065sh;c:0sh;w:0.973sh;h:0.641sh;");
}

void OpponentInfoWindow::SetStates(const SimpleCarSpecks& simpleStats) {
    carStateBlock_->SetStates(simpleStats);
}

void OpponentInfoWindow::Appear() {
    screenShader_->Appear();
    carStateBlock_->Appear();
    opponentTuningSections_->Appear();
    backButtomGradient_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    windowCanvasRect_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Middle(0));
    buttonClose_->Appear();
    // The casts give the list one element type; the parts are of different classes, which the
    // braces could not deduce together.
    for (Element* part : {static_cast<Element*>(helmet_.get()), static_cast<Element*>(playerName_.get()),
                          static_cast<Element*>(clanName_.get())}) {
        part->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
    line_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kLineColor));
}

void OpponentInfoWindow::Desappear() {
    screenShader_->Desappear();
    carStateBlock_->Desappear();
    opponentTuningSections_->Desappear();
    backButtomGradient_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    windowCanvasRect_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Middle(-kSlideOffset));
    buttonClose_->Desappear();
    for (Element* part : {static_cast<Element*>(helmet_.get()), static_cast<Element*>(playerName_.get()),
                          static_cast<Element*>(clanName_.get())}) {
        part->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
    line_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(WithAlpha(kLineColor, 0)));
}

void OpponentInfoWindow::Close() {
    // exchange returns the old value, so a second press during the fade starts nothing. Remove
    // sets the flag too, and a later Close then does nothing.
    if (std::exchange(closed_, true)) {
        return;
    }
    Desappear();
    // A section that is still changing would be built into a window on its way out.
    SlotsGrid& slots = opponentTuningSections_->slotBlock();
    if (slots.section() != opponentTuningSections_->menu().selectedIndex()) {
        slots.Remove();
    }
    // Removes the layer and not the window itself: the window follows through the layer's
    // onRemoved, the same path as when the layer goes first.
    Timer::Once(kCloseSeconds, {this, &OpponentInfoWindow::RemoveLayer}, "OpponentInfoWindow.Close TIMER");
}

void OpponentInfoWindow::Remove() {
    // Comes first so that the window already counts as removed when RemoveLayer sets off the
    // layer's onRemoved. That callback would otherwise call Remove again from inside this call.
    Object::Remove();
    closed_ = true;
    if (environment_) {
        environment_->RemoveEscapeActions(this);
    }
    RemoveLayer();
}

void OpponentInfoWindow::RemoveLayer() {
    if (screenShader_.inPlay()) {
        screenShader_->Remove();
    }
}

bool OpponentInfoWindow::EscapeAction() {
    Close();
    return false;
}

}  // namespace Tavro::UI::Race::Result
