#pragma once

#include "game_ui/fade_group.h"
#include "ui/rect.h"

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Settings {
class LinkLabel;
}

namespace Tavro::UI::Settings::Rects {

/// The settings' second tab: the legal pages, the questions page and the store's rating. It stands one
/// screen width to the right of the first.
class InfoScreenRect final : public Rect {
public:
    InfoScreenRect();

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

private:
    void Rate();

    FadeGroup fades_;
    Ref<LinkLabel> privatePolicyLink_;
    Ref<LinkLabel> termsOfUseLink_;
    Ref<LabelButton> buttonFAQ_;
    Ref<LabelButton> buttonRate_;
};

}  // namespace Tavro::UI::Settings::Rects
