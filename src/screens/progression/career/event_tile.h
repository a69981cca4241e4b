#pragma once

#include <string_view>

#include "game_ui/buttons/button_controller.h"
#include "game_ui/widgets/item_canvas.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {

namespace Helpers {
class WaitingIcon;
}

namespace Events {

/// The large picture tiles of the events hub and of the career: a framed picture with a name strip on top,
/// which a tap opens. A drag across it scrolls its row instead.
class EventTile : public CustomItemCanvas, public IInteractable {
public:
    /// The tap's action, kept for every tap.
    void SetAction(Action action);

    void Appear() override;
    void Desappear() override;

    ButtonController& buttonController() const { return *buttonController_; }
    Panel& nameLabelBack() const { return *nameLabelBack_; }
    Label& nameLabel() const { return *nameLabel_; }

protected:
    /// `labelName` names the name label's element.
    explicit EventTile(std::string_view labelName);

    void Created() override;

private:
    Ref<ButtonController> buttonController_;
    Ref<Panel> nameLabelBack_;
    Ref<Label> nameLabel_;
};

/// The atlas of the events' pictures is loaded only when it is first needed. Until then a spinner turns on
/// `parent`; once the atlas is in, a short pause and the spinner's fade follow, and then `ready` runs, unless
/// `owner` has been removed meanwhile. Null when the atlas is there already, and `ready` is then not run.
Ref<Helpers::WaitingIcon> WaitForEventsAtlas(Element& parent, std::string_view iconStyle, Object& owner,
                                             Action ready);

/// The vertical colour fillings of the titles.
void PaintBlue(Label& label);
void PaintGold(Label& label);

}  // namespace Events
}  // namespace Tavro::UI
