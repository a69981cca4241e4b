#pragma once

#include <string_view>

#include "game_ui/buttons/button_controller.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI::Home {

/// One button of the hub's bottom menu: an icon of the "main" atlas over its caption, which follows the
/// language. A kind says what a tap opens; a tap does nothing while the screen stack may not change. Icon and
/// caption are transparent until `Appear`.
class MainMenuButton : public Rect, public IInteractable {
public:
    virtual void Appear();
    virtual void Desappear();
    void Hover() override;
    void Out() override;

    ButtonController& controller() const { return *controller_; }
    /// Where its icon and caption's words are drawn, in pixels: a long caption reaches past the button's
    /// sides.
    StyleRect drawnRect() const;
    /// Null unless the kind has a badge.
    TexturedRect* attention() const { return attention_.get(); }
    Label* attentionText() const { return attentionText_.get(); }

protected:
    /// `name` names the element, which journeys and lessons look for.
    MainMenuButton(std::string_view name, std::string_view iconID, std::string_view labelID);

    virtual void TapAction() = 0;

    /// Adds the numbered badge, hidden. The kind sets its number and shows it.
    void CreateAttention();
    /// Shows the badge with the count, or hides it for 0.
    void ShowCount(int count);

    TexturedRect& icon() const { return *icon_; }
    Label& label() const { return *label_; }

private:
    Ref<TexturedRect> icon_;
    Ref<Label> label_;
    Ref<ButtonController> controller_;
    Ref<TexturedRect> attention_;
    Ref<Label> attentionText_;
};

}  // namespace Tavro::UI::Home
