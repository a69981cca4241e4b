/*
 * Shows an emblem on its plate with a change button that slightly overlaps it. The emblem's number
 * and its picture are changed together, and the sprite's name is derived from the number in one
 * place.
 */
#include "screens/clans/clan_emblem_button.h"

#include <string>

#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {
namespace {

/// The blue button's face inside a clear margin as wide as the button's overlap with the preview, so that the
/// button ends beside the preview and lines up with the selectors below it.
constexpr ButtonStyles::Sliced kChangeButton{"button.blue.emblem", 49, 0.042f, 0.4f, 0.12f};

// Only the inactive sprite is replaced, so that the greyed button also uses the emblem form's own
// picture.
RectedButtonStyle ChangeButtonStyle() {
    RectedButtonStyle style = kChangeButton();
    style.inactiveSprite = Atlas::Get("buttons")["button.inactive.emblem"];
    return style;
}

// Number 1 gives "clan.emblem.1".
std::string EmblemSprite(int emblemID) {
    return "clan.emblem." + std::to_string(emblemID);
}

}  // namespace

ClanEmblemButton::ClanEmblemButton() {
    const Atlas& main = Atlas::Get("main");
    SetName("ClanEmblemButton");
    Style("w:0.47sh;h:0.15sh;");
    // The button is 0.401 wide at the right of a 0.47 field, so it starts at 0.069, while the
    // plate reaches 0.076: they overlap by 0.007, with the button on top.
    button_ = Add<LabelButton>({"clanEmblemChange", "w:0.401sh;h:0.114sh;r:0sh;t:0sh;z-index:10;"},
                               ChangeButtonStyle(), 0.04f, "clan.create.emblem.button", true);
    emblemBack_ = Add<Panel>({"emblemBack", "left:0sh;top:0.015sh;color:#fff0;width:0.076sh;height:0.087sh;"},
                             ScreenHeight(0.00833f), main["clan.emblem.back"], Unit(9));
    emblem_ = emblemBack_->Add<TexturedRect>({"emblem", "center:0sh;middle:0sh;color:#fff0;"},
                                             main[EmblemSprite(value_)]);
}

void ClanEmblemButton::SetActive(bool active) {
    button_->SetActive(active, false);
}

void ClanEmblemButton::changeClanEmblem(int emblemID) {
    const Atlas& main = Atlas::Get("main");
    // Tested before anything is changed, so an unknown number leaves both `value_` and the picture
    // as they were.
    if (!main.ContainsSprite(EmblemSprite(emblemID))) {
        return;
    }
    value_ = emblemID;
    emblem_->SetSprite(main[EmblemSprite(emblemID)]);
}

// The plate and the emblem each start with a transparent colour of their own, so each is tinted
// separately.
void ClanEmblemButton::Appear() {
    TintIn(*this);
    TintIn(*emblemBack_);
    TintIn(*emblem_);
    button_->Appear();
}

void ClanEmblemButton::Desappear() {
    TintOut(*this);
    TintOut(*emblemBack_);
    TintOut(*emblem_);
    button_->Desappear();
}

}  // namespace Tavro::UI
