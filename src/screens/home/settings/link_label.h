#pragma once

#include "ui/text/label.h"

namespace YarroSDK::UI {
class StretchHorizontal;
}

namespace Tavro::UI::Settings {

/// An underlined text in the colour of links, which runs its action on every tap. Transparent until
/// `Appear`.
class LinkLabel final : public Label {
public:
    LinkLabel(Unit size, TextAlign align, TextVAlign valign, Ref<Font> font = {});

    LinkLabel& SetAction(Action action);
    void Appear();
    void Desappear();

private:
    Ref<StretchHorizontal> stLine_;
};

}  // namespace Tavro::UI::Settings
