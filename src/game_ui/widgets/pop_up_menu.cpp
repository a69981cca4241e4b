/*
 * Runs pop-up lists and the buttons that open them. `PopUpMenu` and `PopUpSubmenu` each own a
 * `PopUpBlock` under the GUI's root, place it from their own position on each toggle and remove it
 * with themselves. The block stacks its items, shows or hides them as it opens or closes, and
 * passes the selection from one radio item to the next. Closing a block hides its items, and a
 * hidden submenu closes its own list, so nested lists close with their parent.
 */
#include "game_ui/widgets/pop_up_menu.h"

#include "game_ui/fades.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// In screen heights: items overlap a little, as their sprites have a soft edge.
constexpr float kItemStep = 0.09f;
constexpr float kItemTop = 0.025f;
constexpr float kClosedHeight = 0.13f;
constexpr float kListWidth = 0.347f;
constexpr float kListSeconds = 0.15f;

}  // namespace

PopUpItem::PopUpItem(const RectedButtonStyle& style, float textSHSize, std::string_view labelText)
    : LabelButton(style, textSHSize, labelText, false) {
    Width(ScreenHeight(0.303f)).Height(ScreenHeight(0.095f));
    label().Style("pc:0,0.025,0,0.025#sh;");
}

void PopUpItem::ShowItem() {
    Show();
    // `PopUpSubmenu` reads this before it answers a tap, so an item hidden with its list opens
    // nothing.
    showed_ = true;
}

void PopUpItem::HideItem() {
    Hide();
    showed_ = false;
}

PopUpRadioButton::PopUpRadioButton(float textSHSize, std::string_view labelText, bool selected)
    : PopUpItem(ButtonStyles::BlueButton(), textSHSize, labelText), selected_(selected) {}

void PopUpRadioButton::SetAsSelected() {
    selected_ = true;
    SetNewButtonStyle(ButtonStyles::GreenButton());
}

void PopUpRadioButton::SetAsUnselected() {
    selected_ = false;
    SetNewButtonStyle(ButtonStyles::BlueButton());
}

PopUpBlock::PopUpBlock()
    : Panel(ScreenHeight(59 / 1080.0f)), menuOpenHeight_(kClosedHeight), menuCloseHeight_(kClosedHeight) {
    SetSprite(Atlas::Get("main")["popupmenu.canvas"], Unit(59));
    Width(ScreenHeight(kListWidth)).Height(ScreenHeight(menuCloseHeight_));
    SetOpacity(0).SetName("PopUpMenuBlock");
}

void PopUpBlock::AddItem(const std::vector<Ref<PopUpItem>>& items) {
    for (const Ref<PopUpItem>& item : items) {
        Append(*item);
        if (auto* radio = item->As<PopUpRadioButton>()) {
            AddRadio(*radio);
        }
    }
    popUpItems_.insert(popUpItems_.end(), items.begin(), items.end());
    // Goes over old items as well as new, so repeated calls continue one column. The third item
    // has its top at 2 * 0.09 + 0.025 = 0.205 screen heights.
    for (std::size_t i = 0; i < popUpItems_.size(); ++i) {
        PopUpItem& item = *popUpItems_[i];
        item.Center(ScreenHeight(0)).Top(ScreenHeight(static_cast<float>(i) * kItemStep + kItemTop));
        item.HideItem();
        // The item is left appeared but hidden, so opening the list needs only `ShowItem`.
        item.Appear();
    }
    // Three items give 3 * 0.09 + 0.05 = 0.32. A list that is open now keeps its height until
    // `Open` runs again.
    menuOpenHeight_ = static_cast<float>(popUpItems_.size()) * kItemStep + 0.05f;
}

void PopUpBlock::AddRadio(PopUpRadioButton& radio) {
    radioButtons_.emplace_back(radio);
    // If several items arrive marked as selected, the last one wins and the earlier ones turn
    // blue. `onRadioCheched` is not raised for this.
    if (radio.selected()) {
        if (selectedRadioButton_.inPlay()) {
            selectedRadioButton_->SetAsUnselected();
        }
        selectedRadioButton_ = radio;
        radio.SetAsSelected();
    }
    // The captured reference stays valid because `radioButtons_` holds the item as long as the
    // list lives.
    radio.SetAction({this, [this, &radio] { ChechRadioButton(radio); }});
}

void PopUpBlock::ChechRadioButton(PopUpRadioButton& chechedRadioButton) {
    if (selectedRadioButton_.get() == &chechedRadioButton) {
        return;
    }
    if (selectedRadioButton_.inPlay()) {
        selectedRadioButton_->SetAsUnselected();
    }
    selectedRadioButton_ = chechedRadioButton;
    chechedRadioButton.SetAsSelected();
    // The item must have been added to this list. The index counts radio items only: in a list of
    // a button, radio A and radio B, choosing B raises 1. The selection is updated first, so
    // handlers already read the new one.
    const auto found = std::find(radioButtons_.begin(), radioButtons_.end(), &chechedRadioButton);
    onRadioCheched.Raise(static_cast<int>(found - radioButtons_.begin()));
}

void PopUpBlock::Open() {
    Animate(kListSeconds, Anim::Height(menuOpenHeight_), Anim::Opacity(1));
    for (const Ref<PopUpItem>& item : popUpItems_) {
        item->ShowItem();
    }
    showMenu_ = true;
}

void PopUpBlock::Close() {
    Animate(kListSeconds, Anim::Height(menuCloseHeight_), Anim::Opacity(0));
    // Items go at once, while the panel takes its 0.15 seconds to shrink and fade. `HideItem` is
    // virtual, which is how an open submenu gets closed too.
    for (const Ref<PopUpItem>& item : popUpItems_) {
        item->HideItem();
    }
    showMenu_ = false;
}

bool PopUpBlock::SwitchMenu() {
    showMenu_ ? Close() : Open();
    return showMenu_;
}

void PopUpBlock::PlaceAt(Vector2 pixels, Vector2 offset, int zIndex) {
    // Both axes are divided by the screen's height, as `Left` and `Top` are given in that unit. On
    // a screen 1080 pixels high, (540, 216) with an offset of (0, 0.089) becomes (0.5, 0.289).
    const Vector2 at = pixels / GUI::screenHeight() + offset;
    SetZIndex(zIndex).Left(ScreenHeight(at.x)).Top(ScreenHeight(at.y));
}

PopUpSubmenu::PopUpSubmenu(const RectedButtonStyle& style, float textSHSize, std::string_view labelText)
    : PopUpItem(style, textSHSize, labelText) {
    SetAction({this, &PopUpSubmenu::SubMenuAction});
    rightArrow_ =
        Add<TexturedRect>({"rightArrow", "m:0sh;r:0.03sh;"}, Atlas::Get("main")["popupmenu.arrow.right"]);
    subMenuBlock_ = Make<PopUpBlock>();
    subMenuBlock_->AppendToRoot();
}

PopUpSubmenu& PopUpSubmenu::AddItem(const std::vector<Ref<PopUpItem>>& items) {
    subMenuBlock_->AddItem(items);
    return *this;
}

void PopUpSubmenu::HideItem() {
    PopUpItem::HideItem();
    if (subMenuBlock_->showMenu()) {
        subMenuBlock_->Close();
    }
}

void PopUpSubmenu::SubMenuAction() {
    if (showed()) {
        // The list is no child of this item and does not move with it, so it is placed afresh
        // before each toggle.
        subMenuBlock_->PlaceAt(v2Position(), {0.306f, -0.023f}, curentZIndex());
        subMenuBlock_->SwitchMenu();
    }
}

void PopUpSubmenu::Remove() {
    PopUpItem::Remove();
    // The list may already have been removed on its own from under the root.
    if (subMenuBlock_.inPlay()) {
        subMenuBlock_->Remove();
    }
}

PopUpMenu::PopUpMenu(const RectedButtonStyle& style, std::string_view labelText)
    : LabelButton(style, 0.04f, labelText, false) {
    Width(ScreenHeight(kListWidth)).Height(ScreenHeight(0.107f));
    SetName("PopUpMainButton").SetZIndex(50);
    SetAction({this, &PopUpMenu::MenuAction});
    downArrow_ = Add<TexturedRect>({"downArrow", "m:0sh;r:0.03sh;opacity:0;"},
                                   Atlas::Get("main")["popupmenu.arrow.down"]);
    menuBlock_ = Make<PopUpBlock>();
    menuBlock_->AppendToRoot();
}

PopUpMenu& PopUpMenu::AddItem(const std::vector<Ref<PopUpItem>>& items) {
    menuBlock_->AddItem(items);
    return *this;
}

void PopUpMenu::CloseMenu() {
    menuBlock_->Close();
    onMenuClose.Raise();
}

void PopUpMenu::MenuAction() {
    // Taps do nothing before `Appear` or once `Desappear` has run.
    if (!appeared_) {
        return;
    }
    menuBlock_->PlaceAt(v2Position(), {0, 0.089f}, curentZIndex());
    // `SwitchMenu` returns the new state, so the signal matches what the list has just become.
    menuBlock_->SwitchMenu() ? onMenuOpen.Raise() : onMenuClose.Raise();
}

void PopUpMenu::Appear() {
    LabelButton::Appear();
    FadeToOpaque(*downArrow_);
    appeared_ = true;
}

void PopUpMenu::Desappear() {
    LabelButton::Desappear();
    FadeToClear(*downArrow_);
    // Raises `onMenuClose` even if the list was not open. Handlers still see `appeared()` as true,
    // since the flag is cleared afterwards.
    CloseMenu();
    appeared_ = false;
}

void PopUpMenu::Remove() {
    LabelButton::Remove();
    // The lists hang under the root, where nothing else would remove them.
    if (menuBlock_.inPlay()) {
        menuBlock_->Remove();
    }
}

}  // namespace Tavro::UI
