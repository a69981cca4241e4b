/*
 * Builds a green text button with a silver price label laid near its bottom edge, and fades the
 * two in and out together.
 */
#include "screens/clans/create_clan_button.h"

#include <string>

#include "framework/localization.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/clans/clan_form.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {

CreateClanButton::CreateClanButton(float width, float height)
    : TextRectButton(width, height, 0.039f, Localization::GetString("clan.create.label.create"),
                     buttonStyle::green, -0.02f) {
    SetName("CreateClanButton");
    // The label's own colour has zero alpha (#fff0), so it stays unseen until the override of
    // Appear reaches it.
    priceLabel_ =
        Add<IconedLabel>({"priceLabel", "bottom:0.015sh;center:0sh;width:100%;z-index:3;color:#fff0;"},
                         Atlas::Get("main")["icon.coin.silver"] * 0.96f, ScreenHeight(0.04f),
                         TextAlign::center, TextVAlign::bottom);
    priceLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    // The figure is read from ClanForm::kFoundingCost, so a change of that constant changes the
    // price shown here.
    priceLabel_->SetIconedText("<icon>" + std::to_string(ClanForm::kFoundingCost));
}

void CreateClanButton::Appear() {
    TextRectButton::Appear();
    priceLabel_->Appear();
}

void CreateClanButton::Desappear() {
    TextRectButton::Desappear();
    priceLabel_->Desappear();
}

}  // namespace Tavro::UI
