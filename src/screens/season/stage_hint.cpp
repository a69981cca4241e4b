#include "screens/season/stage_hint.h"

#include <algorithm>

#include "engine/time.h"
#include "screens/season/rewards_container.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI::SeasonPass {
namespace {

// In on the first fifth, out on the last.
constexpr std::string_view kAlphaCurve = "0:0:0:0;0.2:1:0:0;0.8:1:0:0;1:0:0:0";
// Rises from below the card's middle, rests near it, and leaves upwards; in units of 0.6 sh.
constexpr std::string_view kMiddleCurve =
    "0:0.11:-1.228779:-1.228779;0.196648:0.005663366:-0.05027501:-0.05027501;"
    "0.8044693:-0.01029703:-0.04737456:-0.04737456;1:-0.15:-1.451494:-1.451494";
constexpr float kRiseScale = 0.6f;

}  // namespace

StageHint::StageHint(std::string_view text)
    : TexturedRect(Atlas::Get("season")["battlepass.hint.back"]),
      alphaCurve_(Common::CurveDeserealize(kAlphaCurve)),
      middleCurve_(Common::CurveDeserealize(kMiddleCurve)) {
    Style("width:0.45sh;height:0.08sh;z-index:50;center:0px;middle:0.1sh;color:#fff0;").SetName("StageHint");
    SetCropMode(CropMode::none);
    text_ = Add<Label>({"text", "w:95%;h:100%;c:0px;m:-0.004sh;color:#fff0;"}, Font::Get("Roboto"),
                       ScreenHeight(0.027f), TextAlign::center, TextVAlign::middle);
    text_->SDF_SetThreshold(0.17f, 0.5f);
    text_->SDF_Effect_Stroke(kBlack, 0.2f, 0.8f);
    text_->SetCropMode(CropMode::none);
    text_->SetText(text);
}

void StageHint::Update() {
    TexturedRect::Update();
    if (removed()) {
        return;
    }
    progress_ += Engine::Time::deltaTime();
    const float t = progress_ / kLifeSeconds;
    if (t > 1) {
        Remove();
        return;
    }
    const Rgba color = WithAlpha(kWhite, alphaCurve_.Evaluate(t));
    SetColor(color);
    text_->SetColor(color);
    Middle(ScreenHeight(middleCurve_.Evaluate(t) * kRiseScale));
    KeepWithinTrack();
}

// The track's view begins where its first stage stands before any scrolling: the season's left block covers
// what lies before. The bubble's own box is last frame's layout.
void StageHint::KeepWithinTrack() {
    const Element* card = parentNode();
    const Element* track = card ? card->parentNode() : nullptr;
    while (track && !dynamic_cast<const RewardsContainer*>(track)) {
        track = track->parentNode();
    }
    if (!track || v2Size().x <= 0) {
        return;
    }
    const float left = track->v2Position().x + ScreenHeight(StageBlock::GetLeft(0)).ToPixels().value_or(0);
    const float right = track->v2Position().x + track->v2Size().x;
    const float half = v2Size().x / 2;
    const float cardMiddle = card->v2Position().x + card->v2Size().x / 2;
    const float middle =
        right - left < 2 * half ? (left + right) / 2 : std::clamp(cardMiddle, left + half, right - half);
    Center(Unit(middle - cardMiddle));
}

}  // namespace Tavro::UI::SeasonPass
