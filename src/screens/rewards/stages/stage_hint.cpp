#include "screens/rewards/stages/stage_hint.h"

#include "engine/time.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// How far the middle offset runs, in screen heights, for a curve value of 1.
constexpr float kRise = 0.6f;

}  // namespace

// In over the first fifth, out over the last; the bubble rises from 0.066 sh below its place to 0.09 sh
// above.
StageHint::StageHint(std::string_view text)
    : TexturedRect(Atlas::Get("season")["battlepass.hint.back"]),
      alphaCurve_{{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {0.8f, 1, 0, 0}, {1, 0, 0, 0}},
      middleCurve_{{0, 0.11f, -1.228779f, -1.228779f},
                   {0.196648f, 0.005663366f, -0.05027501f, -0.05027501f},
                   {0.8044693f, -0.01029703f, -0.04737456f, -0.04737456f},
                   {1, -0.15f, -1.451494f, -1.451494f}} {
    SetName("StageHint").Style("width:0.45sh;height:0.08sh;z-index:50;center:0px;middle:0.1sh;");
    SetCropMode(CropMode::none);
    text_ = Add<Label>({"text", "w:95%;h:100%;c:0px;m:-0.004sh;"}, Font::Get("Roboto"), ScreenHeight(0.027f),
                       TextAlign::center, TextVAlign::middle);
    text_->SDF_SetThreshold(0.17f, 0.5f);
    text_->SDF_Effect_Stroke(kBlack, 0.2f, 0.8f);
    text_->SetCropMode(CropMode::none);
    text_->SetText(text);
    SetColor(kClearWhite);
    text_->SetColor(kClearWhite);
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
    Middle(ScreenHeight(middleCurve_.Evaluate(t) * kRise));
    Place();
}

}  // namespace Tavro::UI
