#pragma once

#include <string_view>
#include <vector>

#include "game_ui/buttons/label_button.h"

namespace Tavro::UI {

class PopUpBlock;

/// One line of a pop-up list. Sizes are in screen heights; the text is shown as given.
class PopUpItem : public LabelButton {
public:
    PopUpItem(const RectedButtonStyle& style, float textSHSize, std::string_view labelText);

    bool showed() const { return showed_; }
    virtual void ShowItem();
    virtual void HideItem();

private:
    bool showed_ = false;
};

/// An item whose owner gives it an action.
class PopUpButton final : public PopUpItem {
public:
    using PopUpItem::PopUpItem;
};

/// One of the exclusive choices of a list: green while it is the chosen one.
class PopUpRadioButton final : public PopUpItem {
public:
    /// It takes its colour once it is added to a list.
    PopUpRadioButton(float textSHSize, std::string_view labelText, bool selected);

    bool selected() const { return selected_; }
    void SetAsSelected();
    void SetAsUnselected();

private:
    bool selected_;
};

/// A list that hangs under the GUI's root, above the screen and unclipped by whoever opened it. It is removed
/// with its owner.
class PopUpBlock final : public Panel {
public:
    PopUpBlock();

    /// Hides every item, old and new, until the list opens again.
    void AddItem(const std::vector<Ref<PopUpItem>>& items);
    void Open();
    void Close();
    /// Gives whether it is open afterwards.
    bool SwitchMenu();
    /// Selects it, and tells its place among the radio items; nothing if it is selected already.
    void ChechRadioButton(PopUpRadioButton& chechedRadioButton);
    /// Under the root, at this point of the screen: in pixels, and in screen heights added.
    void PlaceAt(Vector2 pixels, Vector2 offset, int zIndex);

    bool showMenu() const { return showMenu_; }
    float menuOpenHeight() const { return menuOpenHeight_; }
    const std::vector<Ref<PopUpItem>>& popUpItems() const { return popUpItems_; }
    PopUpRadioButton* selectedRadioButton() const { return selectedRadioButton_.get(); }

    Signal<int> onRadioCheched;

private:
    void AddRadio(PopUpRadioButton& radio);

    std::vector<Ref<PopUpItem>> popUpItems_;
    std::vector<Ref<PopUpRadioButton>> radioButtons_;
    float menuOpenHeight_;
    float menuCloseHeight_;
    bool showMenu_ = false;
    Weak<PopUpRadioButton> selectedRadioButton_;
};

/// An item that opens a list of its own to its right.
class PopUpSubmenu final : public PopUpItem {
public:
    PopUpSubmenu(const RectedButtonStyle& style, float textSHSize, std::string_view labelText);

    PopUpSubmenu& AddItem(const std::vector<Ref<PopUpItem>>& items);
    void OnRadioCheched(Handler<int> action) { subMenuBlock_->onRadioCheched.Subscribe(std::move(action)); }
    PopUpBlock& subMenuBlock() const { return *subMenuBlock_; }

    /// Also closes its list.
    void HideItem() override;
    void Remove() override;

private:
    void SubMenuAction();

    Ref<TexturedRect> rightArrow_;
    Ref<PopUpBlock> subMenuBlock_;
};

/// A button that drops a list below itself, such as the settings of a clan member.
///
///     menu_ = Add<PopUpMenu>({"settings", "r:0.02sh;t:0.02sh;"}, ButtonStyles::BlueButton(), title);
///     menu_->AddItem({kick, promote});
class PopUpMenu : public LabelButton {
public:
    PopUpMenu(const RectedButtonStyle& style, std::string_view labelText);

    PopUpMenu& AddItem(const std::vector<Ref<PopUpItem>>& items);
    /// Whatever its state; it raises `onMenuClose` all the same.
    void CloseMenu();
    void OnRadioCheched(Handler<int> action) { menuBlock_->onRadioCheched.Subscribe(std::move(action)); }
    PopUpBlock& menuBlock() const { return *menuBlock_; }
    bool appeared() const { return appeared_; }

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    Signal<> onMenuOpen;
    Signal<> onMenuClose;

private:
    void MenuAction();

    Ref<TexturedRect> downArrow_;
    Ref<PopUpBlock> menuBlock_;
    bool appeared_ = false;
};

}  // namespace Tavro::UI
