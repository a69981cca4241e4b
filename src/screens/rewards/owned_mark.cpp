/*
 * Adds a mark to a card inside a small holder and animates its opacity, leaving the placement to
 * the caller's style.
 */
#include "screens/rewards/owned_mark.h"

#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Rewards {

OwnedMark::OwnedMark(Element& card, std::string_view holderStyle) {
    mark_holder_ = card.Add<Rect>({"holder.mark", holderStyle});
    haveMark_ =
        mark_holder_->Add<TexturedRect>({"mark", "c:0sh;m:0sh;opacity:0;"}, Atlas::Get("cards")["ownedMark"]);
    haveMark_->SetOuter(card);
}

void OwnedMark::FadeIn() {
    FadeToOpaque(*haveMark_);
}

void OwnedMark::FadeOut() {
    FadeToClear(*haveMark_);
}

// Raises the opacity as well as the scale, so it needs no FadeIn before it.
void OwnedMark::Pop() {
    haveMark_->Animate(0.35f, Anim::Opacity(1), Anim::PerspectiveScale(1.2f, 1));
}

}  // namespace Tavro::UI::Rewards
