#pragma once

#include <string_view>

#include "game_ui/buttons/button_controller.h"
#include "rules/cars/car_prefab.h"
#include "ui/rect.h"

namespace YarroSDK {
class Environment;
}
namespace YarroSDK::UI {
class Label;
class Panel;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class PlayerCarData;
}

namespace Tavro::UI {

class LabelButton;
class RubricatorMenu;
struct RubricatorPoolChangeEvent;

/// One full-screen layer of the styling screen: a title strip, a list of choices, an Apply button and, for
/// paints and discs, a Default button and pool tabs. It previews through `onVisualAttributeChange` and
/// commits through commands. It shows itself once made, and takes the back key until it closes; it is hidden,
/// not removed, when it closes, and goes with its screen.
class StylingSection : public Rect {
public:
    virtual void Appear();
    virtual void Desappear();
    /// Only the first call counts: a second back press while the section fades does nothing.
    virtual void Close();
    /// The Apply button's action.
    virtual void ApplyVisualStyling(const CarVisual& newVisual) = 0;
    virtual void UpdateApplyButtonActive(const CarVisual& visual) = 0;
    virtual void UpdateOwnedVisual(const CarVisual& visual) { currentVisual_ = visual; }
    /// Takes its back-key handler with it.
    void Remove() override;

    const CarVisual& currentVisual() const { return currentVisual_; }
    /// The look holds a choice that the player cannot apply.
    bool haveWarning() const { return haveWarning_; }
    bool closing() const { return closing_; }
    PlayerCarData& carData() const { return *carData_; }
    LabelButton& applyButton() const { return *applyButton_; }
    /// Null where the section has none.
    LabelButton* defaultButton() const { return defaultButton_.get(); }
    RubricatorMenu* poolMenu() const { return poolMenu_.get(); }

    /// With every look that the section previews.
    Signal<const CarVisual&> onVisualAttributeChange;

protected:
    /// `closeAction` follows a back press, after `Close`.
    StylingSection(Handler<> closeAction, const CarVisual& currentCarVisual, std::string_view titleKey);
    /// Shows the section, once the subclass has built it.
    void Created() override;

    void CreatePoolMenu(Ref<RubricatorMenu> menu, Handler<const RubricatorPoolChangeEvent&> handler);
    /// `resetAction` runs once the player has confirmed.
    void CreateDefaultButton(Action resetAction);
    void ShowResetWarnWindow(const Action& resetAction);
    void SetWarning(bool warning) { haveWarning_ = warning; }

    CarVisual currentVisual_;

private:
    bool EscapeAction();

    Handler<> closeAction_;
    Ref<PlayerCarData> carData_;
    Ref<TexturedRect> titleBack_;
    Ref<TexturedRect> titleGround_;
    Ref<Label> titleLabel_;
    Ref<LabelButton> applyButton_;
    Ref<LabelButton> defaultButton_;
    Ref<RubricatorMenu> poolMenu_;
    Weak<Environment> environment_;
    bool haveWarning_ = false;
    bool closing_ = false;
};

/// A square tile of a section's list, with its selection, lock and default marks. A drag that starts on it
/// scrolls the list and taps nothing.
class StylingItem : public Rect, public IInteractable {
public:
    /// Both give the item, and do nothing for the value it has.
    StylingItem& SetSelected(bool selected);
    StylingItem& SetBlocked(bool blocked);
    void SetAction(Action action);

    virtual void Appear();
    virtual void Desappear();

    bool selected() const { return selected_; }
    bool blocked() const { return blocked_; }
    bool isDefault() const { return isDefault_; }
    ButtonController& controller() const { return *controller_; }

protected:
    StylingItem(bool selected, bool def);

private:
    void MarkAsDefault();

    Ref<Panel> backSelect_;
    Ref<Panel> back_;
    Ref<Panel> border_;
    Ref<TexturedRect> lockIcon_;
    Ref<TexturedRect> defaultMark_;
    Ref<ButtonController> controller_;
    bool isDefault_;
    bool selected_ = false;
    bool blocked_ = false;
};

}  // namespace Tavro::UI
