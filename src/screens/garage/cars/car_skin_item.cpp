/*
 * Provides the tile of a car list and the two windows that follow a tap on it. The tile watches
 * its car's opened flag from Created to Remove and adds or drops its shadow and lock to match.
 * ChangeActiveCarWindow sends the command that changes the active car, comparing the slot counts
 * of the old and the new car around it. If the new car has fewer slots, CardsInLostSlots collects
 * the deck's cards in the missing ones, and LessSlotsWindow lists their names in one or two
 * columns.
 */
#include "screens/garage/cars/car_skin_item.h"

#include <fmt/core.h>

#include "catalogues/cars.h"
#include "commands/car_commands.h"
#include "framework/localization.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/deck.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/color_utils.h"
#include "game_ui/fades.h"
#include "game_ui/legacy/rect_button.h"
#include "rules/cards/card_prefab.h"
#include "screens/common/cards/car_skin_card.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// Equipment slots are numbered from here on.
constexpr int kFirstEquipmentSlot = static_cast<int>(DeckSlot::equipment_1);
// Bounds both the slot count of a car and the slots that are looked up in the deck.
constexpr int kMostEquipmentSlots = 8;
/// Past five names the list takes a second column.
constexpr std::size_t kOneColumn = 5;
// Screen heights from one name to the next; kFirstName is the top of the first in a column.
constexpr float kNameStep = 0.04f;
constexpr float kFirstName = 0.02f;

// A car without a prefab counts as having no slots, and odd counts are held to 0 to 8.
int SlotsOf(CarPrefabID car) {
    const CarPrefab* prefab = Cars::GetPrefab(car);
    return prefab ? std::clamp(prefab->slotsCount, 0, kMostEquipmentSlots) : 0;
}

}  // namespace

CarSkinItem::CarSkinItem(PlayerCarData& playerCarData)
    : prefabID_(playerCarData.carPrefab.prefabID), playerCarData_(playerCarData) {
    Style("w:0.298sh;h:0.237sh;").SetName("CarSkinItem");
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, false);
    controller_->SetClickSound(ButtonStyles::defaultClickSound());
    Own(*controller_);
    backSelect_ = Add<Panel>(
        {"backSelect", "w:0.287037037037037037037sh;h:0.2277777777777777777778sh;c:0sh;m:0sh;opacity:0;"},
        ScreenHeight(0.024074074f), Atlas::Get("cars")["car.block.select"], 26);
    carBlock_ = Add<CarSkinSmallCard>({"carBlock", "m:0sh;c:0sh;z-index:3;"}, playerCarData);
}

// The constructor adds neither shadow nor lock; ProcessOpened alone makes and drops them. The
// binding made here is undone in Remove.
void CarSkinItem::Created() {
    Rect::Created();
    playerCarData_->opened.BindObserver(this, &CarSkinItem::ProcessOpened);
}

void CarSkinItem::ProcessOpened(const bool& opened) {
    if (opened) {
        Release(shadow_);
        Release(lockIcon_);
        return;
    }
    // Both parts are made and released together, so the shadow stands for the pair, and a repeated
    // locked value adds no second set.
    if (shadow_) {
        return;
    }
    shadow_ =
        Add<Panel>({"shadow", "w:100%;h:100%;c:0sh;m:0sh;pixel-correction:0.011#sh;opacity:0;z-index:11;"},
                   ScreenHeight(0.0064814813f), Atlas::Get("cars")["skin.block.shadow"], 7);
    // The lock hangs on the card, not on the tile like the shadow, so its offsets count from the
    // card's corner.
    lockIcon_ = carBlock_->Add<TexturedRect>({"lockIcon", "t:0.012sh;r:0.012sh;opacity:0;z-index:15;"},
                                             Atlas::Get("cards")["card.icon.locked"] * 0.8f);
}

// The exchange stores the new value and yields the old one, so an unchanged value returns before
// any fade starts.
void CarSkinItem::SetSelected(bool selected) {
    if (std::exchange(selected_, selected) == selected) {
        return;
    }
    selected ? FadeToOpaque(*backSelect_) : FadeToClear(*backSelect_);
}

void CarSkinItem::SetAction(Action action) {
    controller_->SetAction(std::move(action));
}

// The frame is touched only on a selected tile; on the others it stays at the zero opacity it was
// made with.
void CarSkinItem::Appear() {
    carBlock_->Appear();
    AppearAll(shadow_, lockIcon_);
    if (selected_) {
        FadeToOpaque(*backSelect_);
    }
}

void CarSkinItem::Desappear() {
    carBlock_->Desappear();
    DesappearAll(shadow_, lockIcon_);
    if (selected_) {
        FadeToClear(*backSelect_);
    }
}

void CarSkinItem::Remove() {
    Rect::Remove();
    playerCarData_->opened.RemoveObserver(this, &CarSkinItem::ProcessOpened);
}

ChangeActiveCarWindow::ChangeActiveCarWindow(CarPrefabID prefabID)
    : LargeTitledWindow("ChangeActiveCarWindow", Localization::GetString("garage.window.changecar.title"),
                        1.05f, 0.5f),
      prefabID_(prefabID) {
    // The tags colour only the car's name within the message that it is put into.
    const std::string name = fmt::format("<* c:aaf;>{}</>", Cars::GetName(prefabID));
    messageLabel_ =
        Add<Label>({"messageLabel", "w:100%;h:100%;c:0sh;m:-0.05sh;pc:0,0.04#sh;color:#fff0;"},
                   Font::Get("Roboto"), ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle);
    // A solid filling, without which the name's own colour would not show.
    messageLabel_->SetColorFilling(kWhite).SetText(
        Localization::GetFormatetString("garage.window.changecar.message", name));
    okButton_ = Add<LabelButton>({"okButton", "w:0.42sh;h:0.15sh;c:-0.25sh;b:0.025sh;z-index:10;"},
                                 ButtonStyles::GreenButton(), 0.045f, "button.ok", true);
    okButton_->SetAction({this, &ChangeActiveCarWindow::SetActiveCar}, true);
    cancelButton_ = Add<LabelButton>({"cancelButton", "w:0.42sh;h:0.15sh;c:0.25sh;b:0.025sh;z-index:10;"},
                                     ButtonStyles::BlueButton(), 0.045f, "button.cancel", true);
    cancelButton_->SetAction({this, &Window::Close}, true);
}

// The window closes before anything is sent, so a second call finds it closed and sends no second
// command.
void ChangeActiveCarWindow::SetActiveCar() {
    if (closed()) {
        return;
    }
    Close();
    const int oldCount = SlotsOf(Player().Cars->activeCar.value()->id());
    // Read before the command: the deck does not change, but the car does.
    Send<Tavro::SetActiveCar>(prefabID_);
    // Taken from the window's own car, the one just asked for.
    const int newCount = SlotsOf(prefabID_);
    // Going from 6 slots to 4 gives 2 and goes on; an equal or larger count loses nothing and ends
    // here.
    if (oldCount - newCount <= 0) {
        return;
    }
    std::vector<const CardPrefab*> cards = CardsInLostSlots(oldCount, newCount);
    // Slots can be lost without holding a card, and then there is nothing to tell the player.
    if (!cards.empty()) {
        OpenWindow<LessSlotsWindow>(std::move(cards));
    }
}

// With 6 slots before and 4 after, this looks at slots 4 and 5, the fifth and sixth. A negative
// new count starts at 0, the old count is capped at 8, and a new count no smaller than the old
// gives an empty list. Empty slots are skipped, so no entry is null.
std::vector<const CardPrefab*> CardsInLostSlots(int oldCount, int newCount) {
    std::vector<const CardPrefab*> cards;
    const Deck& deck = Player().Cards->activeDeck();
    for (int slot = std::max(newCount, 0); slot < std::min(oldCount, kMostEquipmentSlots); ++slot) {
        if (const CardPrefab* card = deck.GetCard(static_cast<DeckSlot>(kFirstEquipmentSlot + slot))) {
            cards.push_back(card);
        }
    }
    return cards;
}

LessSlotsWindow::LessSlotsWindow(std::vector<const CardPrefab*> cards)
    : LargeTitledWindow("LessSlotsWindow", Localization::GetString("tuning.univailable.title"), 1.3f, 0.73f),
      cards_(std::move(cards)) {
    Add<Label>({"label_warning", "w:100%;c:0sh;t:0.18sh;pc:0,0.04#sh;"}, ScreenHeight(0.06f),
               TextAlign::center, TextVAlign::middle)
        ->SetTextByID("car.select.lessSlots.desc");
    // Reads cards_, which the initializer list has already filled; the parameter has been moved
    // from by now.
    CreateEqupmentLabel();
    const Ref<TextRectButton> accept =
        Add<TextRectButton>({"button.accept", "c:0sh;b:0.045sh;z-index:2;"}, 0.4f, 0.12f, 0.045f,
                            Localization::GetString("button.accept"), buttonStyle::darkBlue, 0);
    accept->SetAction({this, &Window::Close});
}

// Up to five names go into one centred column. With seven, the first four stay on the left, and
// the fifth, sixth and seventh stand on the right at 0.02, 0.06 and 0.10 screen heights. Eight
// split evenly, four to a side.
void LessSlotsWindow::CreateEqupmentLabel() {
    Add<Label>({"label_equpment", "w:100%;c:0sh;m:-0.04sh;"}, ScreenHeight(0.045f), TextAlign::center,
               TextVAlign::middle)
        ->SetTextByID("car.select.lessSlots.equi");
    firstColumn_ = Add<Rect>({"firstColumn", "h:0.2sh;w:0.35sh;c:0sh;m:0.1sh;"});
    Rect* column = firstColumn_.get();
    float top = kFirstName;
    std::vector<Ref<Label>> names;
    for (std::size_t index = 0; index < cards_.size(); ++index) {
        // Reached at most once, at the sixth card, when names already holds five labels and back()
        // is the fifth.
        if (index == kOneColumn) {
            // The fifth name moves over to head the second column.
            secondColumn_ = Add<Rect>({"secondColumn", "h:0.2sh;w:0.35sh;c:0.175sh;m:0.1sh;"});
            // Each column is 0.35 wide, so centres at -0.175 and 0.175 make them meet in the
            // middle of the window.
            firstColumn_->Center(ScreenHeight(-0.175f));
            // The label leaves its old parent before the second column adopts it; the Ref in names
            // still holds it in between.
            names.back()->Cut();
            secondColumn_->Adopt(*names.back(), {{}, fmt::format("w:100%;c:0sh;t:{}sh;", kFirstName)});
            column = secondColumn_.get();
            // The moved name takes the first place, so the sixth starts one step lower.
            top = kFirstName + kNameStep;
        }
        const CardPrefab& card = *cards_[index];
        const Ref<Label> name =
            column->Add<Label>({"cardName", fmt::format("w:100%;c:0sh;t:{}sh;", top)}, ScreenHeight(0.04f),
                               TextAlign::center, TextVAlign::middle);
        name->SetTextByID(fmt::format("card.title.{}", static_cast<int>(card.Id)));
        name->SetColorFilling(ColorUtils::GetCardTierColor(card.Tier));
        // The name starts invisible and is then entered in fades.
        name->SetOpacity(0);
        fades.Add(name);
        names.push_back(name);
        top += kNameStep;
    }
}

}  // namespace Tavro::UI
