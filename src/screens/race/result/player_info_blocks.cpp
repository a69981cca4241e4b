/*
 * Builds the two racers' plates of the result screen and times how their parts come in. A derived
 * constructor calls CreateBaseComponents with its side, which makes the parts with placeholder
 * texts. SetClaimData and SetRaceData then fill them, and ShowAnimation starts the picture and
 * sets timers for the title, the info strip and the race time. The result has to be set before
 * ShowAnimation, which reads winner_ to decide on the title. The opponent's block also keeps a
 * copy of the claim, from which its button opens an OpponentInfoWindow.
 */
#include "screens/race/result/player_info_blocks.h"

#include <algorithm>

#include <fmt/core.h>

#include "catalogues/cards.h"
#include "engine/render/texture.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/widgets/racer_name.h"
#include "race/match/match_data.h"
#include "rules/race/race_result.h"
#include "screens/race/result/car_image.h"
#include "screens/race/result/opponent_info_window.h"
#include "screens/race/result/result_figures.h"
#include "ui/color_filling_style.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Race::Result {
namespace {

/// The older "i" button: its side in screen heights, and its letter's grey.
constexpr float kInfoButtonSide = 0.09f;
constexpr Rgba kInfoLetter{0.8588f, 0.8588f, 0.8588f, 1};

/// Of the screen's height, from the name's left edge: where a name has to end, unless the rating leaves less
/// room than that.
constexpr float kNameRoom = 0.26f;
// This and the next two repeat numbers from the styles in CreateBaseComponents: the name's
// left:0.1sh, the rating's right:0.017sh and the strip's width:0.525sh. Change them together, or
// the name is fitted to the wrong room.
constexpr float kNameLeft = 0.1f;
constexpr float kRatingRight = 0.017f;
constexpr float kInfoWidth = 0.525f;
/// A glyph may start just before the limit: about one glyph and a gap.
constexpr float kNameToRating = 0.045f;
/// The winner's title, and its room between the plate's edges, clear of the opponent's info button.
constexpr float kWinnerSize = 0.075f;
constexpr float kWinnerRoom = 0.36f;
constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.15f;

// Seconds from ShowAnimation. The race time comes last and is in place at 0.75 + 0.2 = 0.95 s,
// after the strip's line at 0.55 + 0.3 = 0.85 s.
constexpr float kWinnerDelay = 0.2f;
constexpr float kInfoDelay = 0.55f;
constexpr float kRaceTimeDelay = 0.75f;

// The line's starting #485E7700 made opaque (0.2824 x 255 = 72 = 0x48), so that only its alpha
// changes as it fades in.
constexpr Rgba kLineColor(0.2824f, 0.3686f, 0.4667f, 1);
constexpr Rgba kInfoLabelColor(0.8588f, 0.8588f, 0.8588f, 1);

void OpacityIn(Element& element) {
    element.Animate(kFadeInSeconds, Anim::Opacity(1));
}

// Takes null, for the winner's title and glow do not exist on a loser's plate.
void OpacityOut(Element* element) {
    if (element) {
        element->Animate(kFadeOutSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
}

}  // namespace

PlayerInfoBlock_base::PlayerInfoBlock_base(Ref<Engine::Texture> carTexture)
    : carTexture_(std::move(carTexture)) {
    BaseInits();
}

void PlayerInfoBlock_base::BaseInits() {
    SetName("PlayerInfoBlock Rect").Style("width:0.56574sh;height:0.50648sh;");
    // The plate's scale is animated on this one-pixel holder at the block's middle, so the plate
    // grows about its centre and the block's other children keep their size.
    canvas_holder_ = Add<Rect>({"canvas_holder", "width:1px;height:1px;middle:0sh;center:0sh;"});
    canvas_ = canvas_holder_->Add<Panel>(
        {"canvas", "width:0.56574sh;height:0.50648sh;middle:0sh;center:0sh;color:#fff0;"},
        ScreenHeight(1 / 270.0f), Atlas::Get("race")["resultwindow.canvas"], 4);
    canvas_->SetOuter();
}

void PlayerInfoBlock_base::CreateBaseComponents(bool onTheRight) {
    onTheRight_ = onTheRight;
    const Atlas& main = Atlas::Get("main");
    carImage_ = Add<CarImage>({"CarImage Holder", "middle:-0.08sh;center:0sh;"}, carTexture_);
    line_ = Add<TexturedRect>(
        {"line", "bottom:0.123sh;center:0sh;width:90%;height:0.003sh;color:#485E7700;z-index:5;"});
    plInfoHolder_ = Add<Rect>({"plInfoHolder", "width:0.525sh;height:0.12sh;bottom:-0.08sh;center:0sh;"});
    helmet_ = plInfoHolder_->Add<TexturedRect>({"helmet", "c:-0.215sh;m:0.008sh;z-index:3;color:#fff0;"},
                                               main["helmet.1"]);
    playerName_ =
        plInfoHolder_->Add<Label>({"playerName", "top:0.02sh;left:0.1sh;width:0.5sh;color:#fff0;z-index:3;"},
                                  ScreenHeight(0.046f), TextAlign::left, TextVAlign::top);
    playerName_->EnablePositionMap().SetMultyline(false).SetAutosize(false).SetTextAreaSize(
        GUI::screenWidth());
    playerName_->SetText("-");
    clanName_ = plInfoHolder_->Add<Label>(
        {"clanName", "top:0.071sh;left:0.1sh;width:0.5sh;color:#c4c4c400;z-index:3;"}, ScreenHeight(0.035f),
        TextAlign::left, TextVAlign::top);
    clanName_->SetText("-");
    playerRating_ = plInfoHolder_->Add<IconedLabel>(
        {"playerRating", "top:0.019sh;right:0.017sh;width:100%;color:#fff0;z-index:3;"},
        main["rating.icon.large"], -0.002f, ScreenHeight(0.05f), TextAlign::right, TextVAlign::top);
    playerRating_->SetColorFilling(ColorFillingStyles::LightSilver);
    playerRating_->SDF_SetThreshold(0.1f, 0.52f);
    playerRating_->SetIconedText("<icon>0");

    // A label's text hangs below its anchor, so the time reaches into the foot of the car picture, where the
    // car's wheels and ground shadow are: it is drawn over the picture (whose holder is at 10, the picture at
    // 11), never under it.
    raceTime_ = Add<Label>(
        {"raceTime", onTheRight ? "bottom:0.22sh;left:0.09sh;width:0.4sh;color:#fff0;z-index:12;"
                                : "bottom:0.22sh;right:0.09sh;width:0.4sh;color:#fff0;z-index:12;"},
        ScreenHeight(0.082f), onTheRight ? TextAlign::left : TextAlign::right, TextVAlign::top);
}

PlayerInfoBlock_base& PlayerInfoBlock_base::SetClaimData(const Claim& claim) {
    // A claim without a car prefab leaves simpleStats_ as it was; the rating, name and clan are
    // still shown.
    if (claim.car.carPrefab) {
        simpleStats_ = Cards::GetSpecifications(*claim.car.carPrefab, claim.deck).GetSimpleState();
    }
    // The rating has to be set before the lines below measure it, since its width decides the room
    // for the name.
    playerRating_->SetIconedText(fmt::format("<icon>{}", claim.playerInfo.rating));
    // The measure of the text leaves out the icon before it.
    const float ratingStart = (kInfoWidth - kRatingRight) * GUI::screenHeight() -
                              playerRating_->calculatedSize().x -
                              playerRating_->Icon->width().ToPixels().value_or(0);
    // On a screen 1000 px high, with a rating text of 100 px and an icon of 50 px, the rating
    // starts at 508 - 150 = 358 and leaves 358 - 145 = 213, which is under the usual 260 and
    // becomes the limit. A text of 30 px would leave 283, and 260 would hold.
    const float room = ratingStart - (kNameLeft + kNameToRating) * GUI::screenHeight();
    ShowFittedName(*playerName_, claim.playerInfo.name, std::min(kNameRoom * GUI::screenHeight(), room));
    ShowClan(*clanName_, claim.clan);
    return *this;
}

void PlayerInfoBlock_base::SetRaceData(const RaceResult& result) {
    winner_ = result.winner;
    raceTime_->SetText(RaceTimeText(result.finishTime));
    if (!winner_) {
        raceTime_->SetColorFilling(FillOf(FigureState::lose));
        return;
    }
    // Each call with a winning result adds a new title and glow, so a block should be given its
    // result once.
    winnerLabel_holder_ =
        Add<Rect>({"winnerLabel_holder", "width:1px;height:1px;top:0.046sh;center:0sh;z-index:5;"});
    winnerLabel_ = winnerLabel_holder_->Add<Label>(
        {"winnerLabel", "middle:0sh;center:0sh;width:0.4sh;height:0.09sh;color:#fff0;"},
        ScreenHeight(kWinnerSize), TextAlign::center, TextVAlign::top);
    winnerLabel_->SetTextByID("race.ending.winner");
    // "ПОБЕДИТЕЛЬ" is set smaller rather than run off the plate.
    FitOnOneLine(*winnerLabel_, kWinnerSize, kWinnerRoom);
    winnerLabel_->SetColorFilling(FillOf(FigureState::win));
    winnerLabel_->SetOuter();
    winnerGlow_holder_ =
        Add<Rect>({"winnerGlow_holder", "width:1px;height:1px;middle:-0.064sh;center:0sh;z-index:5;"});
    winnerGlow_ = winnerGlow_holder_->Add<TexturedRect>({"winnerGlow", "middle:0sh;center:0sh;color:#fff0;"},
                                                        Atlas::Get("race")["resultwindow.winner.glow"]);
    winnerGlow_->SetOuter();
    raceTime_->SetColorFilling(FillOf(FigureState::win));
}

void PlayerInfoBlock_base::ShowAnimation() {
    canvas_holder_->SetScale(Vector2(0.9f)).Animate(0.6f, Anim::Scale(Vector2(1)));
    canvas_->Animate(0.6f, Anim::Color(kWhite));
    carImage_->ShowAnimation();
    // ShowWinner uses the title and glow without a check, and SetRaceData makes them for a winner
    // alone.
    if (winner_) {
        Timer::Once(kWinnerDelay, {this, &PlayerInfoBlock_base::ShowWinner}, "winnerLabel timer");
    }
    Timer::Once(kInfoDelay, {this, &PlayerInfoBlock_base::ShowInfo}, "info timer");
    Timer::Once(kRaceTimeDelay, {this, &PlayerInfoBlock_base::ShowRaceTime}, "raceTime timer");
}

void PlayerInfoBlock_base::ShowWinner() {
    // Title and glow move against each other in the same 0.3 s: the title shrinks from 1.7 to 1
    // while the glow grows from 1 to 2.8.
    winnerLabel_holder_->SetScale(Vector2(1.7f)).Animate(0.3f, Anim::Scale(Vector2(1)));
    winnerLabel_->Animate(0.3f, Anim::Color(kWhite));
    winnerGlow_holder_->SetScale(Vector2(1)).Animate(0.3f, Anim::Scale(Vector2(2.8f)));
    winnerGlow_->Animate(0.3f, Anim::Color(kWhite));
}

void PlayerInfoBlock_base::ShowInfo() {
    line_->Animate(0.3f, Anim::Color(kLineColor));
    // Starts from -0.08sh in the style, so the strip rises by 0.09sh while its parts fade in.
    plInfoHolder_->Animate(0.25f, Anim::Bottom(0.01f));
    OpacityIn(*helmet_);
    OpacityIn(*playerName_);
    OpacityIn(*clanName_);
    playerRating_->Show(kFadeInSeconds);
}

void PlayerInfoBlock_base::ShowRaceTime() {
    // Slides 0.06sh outwards, from 0.09 to 0.03, against the edge it was anchored to: the left one
    // when onTheRight_ is set, otherwise the right.
    raceTime_->Animate(0.2f, onTheRight_ ? Anim::Left(0.03f) : Anim::Right(0.03f), Anim::Color(kWhite));
}

void PlayerInfoBlock_base::Desappear() {
    for (Element* part :
         {static_cast<Element*>(canvas_.get()), static_cast<Element*>(line_.get()),
          static_cast<Element*>(helmet_.get()), static_cast<Element*>(playerName_.get()),
          static_cast<Element*>(clanName_.get()), static_cast<Element*>(raceTime_.get()),
          static_cast<Element*>(winnerLabel_.get()), static_cast<Element*>(winnerGlow_.get())}) {
        OpacityOut(part);
    }
    playerRating_->Desappear();
    // Let go at once, while the parts above take 0.15 s to fade.
    Element::Release(carImage_);
}

PlayerInfoBlock::PlayerInfoBlock(Ref<Engine::Texture> carTexture)
    : PlayerInfoBlock_base(std::move(carTexture)) {
    CreateBaseComponents(false);
}

OpponentInfoBlock::OpponentInfoBlock(Ref<Engine::Texture> carTexture)
    : PlayerInfoBlock_base(std::move(carTexture)) {
    CreateBaseComponents(true);
    buttonInfo_ = Add<LabelButton>({"buttonInfo", "size:0.09sh;t:-0.007sh;r:-0.007sh;z-index:10;"},
                                   ButtonStyles::BlueButton(), 0.05f, "i", false);
    // Replaces the 10 from the style: the button has to lie over the car picture at 11 and the
    // race time at 12.
    buttonInfo_->SetZIndex(15);
    buttonInfo_->SetLabelColor(kInfoLabelColor);
    // The colour comes opaque; the letter waits clear for its button to come in with it.
    buttonInfo_->label().SetOpacity(0);
    buttonInfo_->SetAction({this, &OpponentInfoBlock::OpenInfo});
    carImage()->Mirror();
}

OpponentInfoBlock::~OpponentInfoBlock() = default;

PlayerInfoBlock_base& OpponentInfoBlock::SetClaimData(const Claim& claim) {
    // A copy, since the window is opened later, on a press, when the caller's claim may be gone.
    // Until it is set, OpenInfo does nothing.
    claim_ = std::make_unique<Claim>(claim);
    return PlayerInfoBlock_base::SetClaimData(claim);
}

void OpponentInfoBlock::ShowAnimation() {
    PlayerInfoBlock_base::ShowAnimation();
    // The same delay as for ShowInfo, so the button comes in with the name and the rating.
    Timer::Once(kInfoDelay, {this, [this] { buttonInfo_->Appear(); }}, "buttonInfo timer");
}

void OpponentInfoBlock::Desappear() {
    PlayerInfoBlock_base::Desappear();
    buttonInfo_->Desappear();
}

void OpponentInfoBlock::OpenInfo() {
    if (claim_) {
        const Ref<OpponentInfoWindow> window = Make<OpponentInfoWindow>(*claim_);
        // Worked out in SetClaimData, which also sets claim_, so the check above covers both.
        window->SetStates(simpleStats());
        infoWindow_ = window;
    }
}

OpponentButtonInfo::OpponentButtonInfo()
    : RectButton(kInfoButtonSide, kInfoButtonSide, buttonStyle::infoButton_2) {
    SetName("OpponentButtonInfo");
    label_ = Add<Label>({"label", "center:0sh;middle:0sh;size:100%;z-index:3;color:#DBDBDB00;"},
                        ScreenHeight(0.05f), TextAlign::center, TextVAlign::middle);
    label_->SetText("i");
}

void OpponentButtonInfo::Appear() {
    RectButton::Appear();
    // The letter is a child with a colour of its own, so it is tinted beside the button's Appear,
    // and again in Desappear.
    TintIn(*label_, kInfoLetter);
}

void OpponentButtonInfo::Desappear() {
    RectButton::Desappear();
    TintOut(*label_, WithAlpha(kInfoLetter, 0));
}

}  // namespace Tavro::UI::Race::Result
