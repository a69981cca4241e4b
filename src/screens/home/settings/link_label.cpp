#include "screens/home/settings/link_label.h"

#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"

namespace Tavro::UI::Settings {

LinkLabel::LinkLabel(Unit size, TextAlign align, TextVAlign valign, Ref<Font> font)
    : Label(std::move(font), size, align, valign) {
    // A blue light enough to read on the window's glass, its underline the same.
    Style("color:#4AA8E0;opacity:0;");
    Height(ScreenHeight(0.06f));
    stLine_ = Add<StretchHorizontal>({"underline", "w:91%;h:0.0024sh;b:0sh;c:0sh;color:#4AA8E0;opacity:0;"},
                                     ScreenHeight(0.0024f), Atlas::Get("main")["link.underline"], Unit(1));
}

LinkLabel& LinkLabel::SetAction(Action action) {
    OnTap({this, [action = std::move(action)] { action(); }});
    return *this;
}

void LinkLabel::Appear() {
    FadeToOpaque(*this);
    FadeToOpaque(*stLine_);
}

// A link goes on the curve that brought it, not on that of going.
void LinkLabel::Desappear() {
    Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    stLine_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
}

}  // namespace Tavro::UI::Settings
