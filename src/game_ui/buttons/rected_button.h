#pragma once

#include "game_ui/buttons/button_controller.h"
#include "game_ui/buttons/button_styles.h"
#include "ui/sprites/sliced_images.h"

namespace Tavro::UI {

/// A button on a nine-slice panel, at its style's size until it is given another. Like every button, it is
/// transparent until `Appear`.
class RectedButton : public Panel, public Pressable {
public:
    RectedButton(const RectedButtonStyle& style, HoveringType hType);

    virtual void Appear();
    virtual void Desappear();
    /// An inactive button is grey and ignores touches. It may be set before `Appear`.
    virtual void SetActive(bool active, bool animate);
    /// Whether it has appeared, active or not.
    bool isButtonActive() const { return realActive_; }

    /// Changes the sprites only: the size and the click sound stay.
    void SetNewButtonStyle(const RectedButtonStyle& style);

    void Hover() override;
    void Out() override;

protected:
    /// The prefix, and the element's number.
    void NameAs(std::string_view prefix);
    /// Goes over to the icon of the new state.
    static void SwitchIcons(Element& icon, Element& inactiveIcon, bool active, bool animate);

private:
    Ref<Panel> AddOverlay(std::string_view name, const AtlasSprite& sprite);
    void ShowActive(bool animate);
    void ShowInactive(bool animate);

    RectedButtonStyle buttonStyle_;
    Ref<Panel> pressedPanel_;
    /// Only while it is needed.
    Ref<Panel> inactivePanel_;
    bool realActive_ = false;
};

}  // namespace Tavro::UI
