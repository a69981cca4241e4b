/*
 * Builds the level band and the bar of copies from a card's values at construction, then changes
 * them through setters. It observes nothing, so a caller must pass in each new level and count.
 * The stripes, labels and bar are registered in one fade group as they are built, and the header's
 * fade calls act on that group.
 */
#include "screens/common/card_window/card_leveling.h"

#include <fmt/core.h>

#include "framework/localization.h"
#include "game/player/player_owned_card.h"
#include "game_ui/effects/light_sweep_effect.h"
#include "game_ui/indicators/progress_bar.h"
#include "rules/cards/card_prefab.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

// A deep blue, so that the white level reads on it.
constexpr Rgba kBandColor{0.1606f, 0.4436f, 0.5863f, 1};
constexpr Rgba kBandLineColor{0.4392f, 0.6557f, 0.7655f, 1};
constexpr Rgba kObliqueColor1{0.1351f, 0.4002f, 0.5353f, 1};
constexpr Rgba kObliqueColor2{0.1198f, 0.3875f, 0.5225f, 1};
constexpr Rgba kMaxLevelColor{1, 0.2f, 0.2f, 1};
constexpr float kObliqueDegrees = 24;
constexpr float kLevelTextSize = 0.029f;
constexpr Rgba kFlareColor{1, 1, 1, 0.9f};

}  // namespace

// Reads the prefab without a check, so the card must have one. The maximum level is kept because
// later calls to SetLavel bring nothing but a number.
CardLeveling::CardLeveling(const PlayerOwnedCard& card) : maxLevel_(card.prefab->upgradeTable.maxLevel) {
    SetName("CardLeveling").Style("size:100%;c:0sh;m:0sh;z-index:4;").IgnoreEvents();
    CreateBand();
    progressBar_ = fades_.Add(Add<CommonProgressBar>({"progressBar", "center:0sh;top:0.357sh;"}, 1.06f,
                                                     card.cardsCount.value(), card.upgradeCost().cardCount));
    // Comes after CreateBand, which makes both labels that SetLavel writes to.
    SetLavel(card.level.value());
}

void CardLeveling::CreateBand() {
    const Ref<TexturedRect> band =
        AddStripe(*this, {"HorizBlueLine", "t:0.305sh;c:0sh;w:100%;h:0.0426sh;"}, kBandColor);
    AddStripe(*band, {"subBlueLine", "t:0.003sh;c:0sh;w:100%;h:0.003sh;z-index:2;"}, kBandLineColor);
    const Ref<Rect> holder =
        band->Add<Rect>({"ObliqueBackRect", "top:0sh;center:0sh;width:100%;height:0.0415sh;"});
    AddStripe(*holder, {"levelObliqueBack 1", "w:0.24sh;h:0.25sh;c:0.061sh;m:-0.04sh;"}, kObliqueColor1)
        ->SetRotation(kObliqueDegrees);
    AddStripe(*holder, {"levelObliqueBack 2", "w:0.13sh;h:0.25sh;c:0.056sh;m:-0.015sh;z-index:2;"},
              kObliqueColor2)
        ->SetRotation(kObliqueDegrees);

    // The z-indexes stack the band: oblique stripes lowest, the light sweep at 3, the labels at 5,
    // so the sweep passes behind the text.
    levelLabel_ = fades_.Add(band->Add<Label>({"level Label", "t:0.007sh;c:0sh;w:100%;z-index:5;"},
                                              ScreenHeight(kLevelTextSize), TextAlign::center));
    maxLevelLabel_ = band->Add<Label>({"max Level Label", "t:0.007sh;c:0.099sh;w:100%;z-index:5;"},
                                      ScreenHeight(kLevelTextSize), TextAlign::center);
    maxLevelLabel_->SetTextByID("card.level.max").SetColor(kMaxLevelColor);
    fades_.AddOpacity(*maxLevelLabel_);
    // Starts hidden; SetLavel decides whether it shows.
    maxLevelLabel_->Hide();
    lightSweep_ = band->Add<LightSweepEffect>({"lightSweep", "z-index:3;"}, 1.1f, 0.0426f, -45, 0.8f, 3);
    lightSweep_->SetFlareParams(Atlas::Get("main")["lightsweep.flare"], kFlareColor, 0.1f);
    lightSweep_->Appear();
}

Ref<TexturedRect> CardLeveling::AddStripe(Element& parent, Placement placement, Rgba color) {
    const Ref<TexturedRect> stripe = parent.Add<TexturedRect>(placement);
    stripe->SetColor(color);
    fades_.AddOpacity(*stripe);
    return stripe;
}

void CardLeveling::SetLavel(int level) {
    levelLabel_->SetText(Localization::GetFormatetString("card.level.upper", level));
    // Set on each call, so the mark also goes away when the level drops back. With a maximum of
    // 10, level 10 shows it and 9 hides it.
    maxLevelLabel_->SetVisible(level == maxLevel_);
}

void CardLeveling::SetProgress(int currentValue) {
    progressBar_->SetProgress(currentValue, true);
}

void CardLeveling::SetProgress(int currentValue, int maxValue) {
    progressBar_->SetProgress(currentValue, maxValue, true);
}

void CardLeveling::DrainShowing(int currentValue, int maxValue) {
    // The bar goes to zero first and the label is overwritten after, so the real count is the last
    // text written. For 2 copies of 20 the bar is empty and reads "2/20".
    progressBar_->SetProgress(0, true);
    progressBar_->valueLabel().SetText(fmt::format("{}/{}", currentValue, maxValue));
}

void CardLeveling::PlayLightSweep() {
    lightSweep_->StartAnimation(false);
}

}  // namespace Tavro::UI
