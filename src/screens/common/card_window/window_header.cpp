/*
 * Builds the top of a card's window from one CardPrefab. The constructor makes the backdrop and
 * the picture, then the description panel and the title strip, and both of these show the same
 * name key. The parts are registered with one fade group as they are made, so that showing or
 * hiding the header moves them together. The cross sits inside a larger touch area, which is not
 * part of that group.
 */
#include "screens/common/card_window/window_header.h"

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "framework/localization.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/color_utils.h"
#include "game_ui/widgets/iconed_label.h"
#include "rules/cards/card_prefab.h"
#include "screens/common/cards/detail_card.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kTitleStripColor{0.098f, 0.1569f, 0.2314f, 1};
constexpr float kTitleStripOpacity = 0.7f;
constexpr float kDescHolderOpacity = 0.43f;
constexpr float kDetailImageScale = 1.3f;
constexpr float kDescTextSize = 0.028f;

// The epic tier uses the sprite called legendary. A tier without a case of its own gets the common
// icon, so the result is never null.
const char* GradeIcon(CardTier tier) {
    switch (tier) {
        case CardTier::rare: return "icon.cards.small.rare";
        case CardTier::epic: return "icon.cards.small.legendary";
        default: return "icon.cards.small.common";
    }
}

}  // namespace

WindowHeader::WindowHeader(const CardPrefab& card) {
    SetName("BackImage").Style("t:0.004sh;c:0sh;w:1.093sh;h:0.305sh;");
    SetTexture(Engine::Resources::Load<Engine::Texture>("textures/gui/others/window.card.back.image"));
    fades_.AddOpacity(*this);
    fades_.AddOpacity(*Add<TexturedRect>({"detailImage", "middle:0.03sh;left:0.08sh;z-index:2;"},
                                         CardImage(card.Id) * kDetailImageScale));
    const std::string nameKey = fmt::format("card.name.{}", static_cast<int>(card.Id));
    CreateDescription(card, nameKey);
    CreateTitle(nameKey);
}

void WindowHeader::CreateDescription(const CardPrefab& card, const std::string& nameKey) {
    const Ref<Panel> holder =
        Add<Panel>({"descHolder", "width:0.68sh;height:0.178sh;right:0.032sh;top:0.096sh;"},
                   ScreenHeight(0.0065f), Atlas::Get("main")["canvas.simple"], 7);
    holder->SetColor(kBlack);
    fades_.AddOpacity(*holder, kDescHolderOpacity);
    // The fade group's Add gives back the element it was given, which is why the text can be set
    // in the same chain.
    fades_.Add(holder->Add<Label>({"descFullName", "t:0.027sh;l:0.03sh;width:100%;"}, ScreenHeight(0.032f)))
        ->SetTextByID(nameKey);

    // The text key contains the enumerator's name, so renaming a card type also changes the key
    // that is looked up.
    fades_
        .Add(holder->Add<IconedLabel>({"descType", "t:0.074sh;l:0.021sh;width:100%;"},
                                      CardTypeIcon(card.Type), -0.003f, 0, ScreenHeight(kDescTextSize)))
        ->SetIconedText("<icon> " +
                        Localization::GetString(fmt::format("card.type.{}", EnumName(card.Type))));

    // The icon, the filling colour and the wording are each picked from the tier, so a new tier
    // has to be handled in all three places.
    const Ref<IconedLabel> grade = holder->Add<IconedLabel>({"descGrade", "t:0.112sh;l:0.021sh;width:100%;"},
                                                            Atlas::Get("main")[GradeIcon(card.Tier)], -0.004f,
                                                            0, ScreenHeight(kDescTextSize));
    grade->SetColorFilling(ColorUtils::GetCardTierColor(card.Tier));
    grade->SetIconedText("<icon> " + BasicDetailCard::GetGradeName(card.Tier));
    fades_.Add(grade);
}

void WindowHeader::CreateTitle(const std::string& nameKey) {
    const Ref<TexturedRect> strip =
        Add<TexturedRect>({"BackImage", "top:0sh;center:0sh;width:100%;height:0.067sh;z-index:3;"});
    strip->SetColor(kTitleStripColor);
    fades_.AddOpacity(*strip, kTitleStripOpacity);
    fades_
        .Add(strip->Add<Label>({"title label", "top:0.006sh;center:0sh;width:100%;"}, ScreenHeight(0.045f),
                               TextAlign::center))
        ->SetTextByID(nameKey);

    // A finger a little off the cross still closes the window.
    closeArea_ = Add<Rect>({"rect.eventAdapter.close", "size:0.1sh;t:-0.015sh;r:-0.015sh;z-index:10;"});
    // The area hangs 0.015 screen heights over the top and right edges of the header.
    closeArea_->SetOuter(closeArea_->root());
    buttonClose_ = closeArea_->Add<Buttons::SpriteButton>(
        {"button.close", "m:0sh;c:0sh;"}, ButtonStyles::RedCrossButton(), HoveringType::sizeAndColor);
    // The button takes its touches from the whole area, 0.1 screen heights across, and not just
    // from its own sprite.
    buttonClose_->BindEventAdapter(*closeArea_);
    fades_.Add(buttonClose_);
}

void WindowHeader::HideCloseButton() {
    // The area is hidden rather than the button. The fade group knows the button and may show it
    // again, but it does not hold the area, so the hidden parent keeps the cross off the window.
    closeArea_->Hide();
}

}  // namespace Tavro::UI
