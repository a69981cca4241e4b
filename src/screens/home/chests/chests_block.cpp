/*
 * Builds the hub's chest tiles and keeps each in step with its slot. A tile observes the slot's
 * state, and on each change throws its content away and makes the one for the new state. The
 * content in turn makes a state canvas with the texts and icons and passes appearing, disappearing
 * and clearing on to it. A tap only opens the chest window; the tile never changes the slot
 * itself.
 */
#include "screens/home/chests/chests_block.h"

#include "game_ui/windows/window.h"
#include "screens/home/chests/slot_contents.h"
#include "screens/rewards/chest_windows/slot_crate_window.h"

namespace Tavro::UI::Home::ChestsBlock {
namespace {

// Two tiles are placed from the left edge and two from the right. In a block 0.75 wide with tiles
// of 0.176, their left edges lie at 0, 0.19, 0.384 and 0.574.
constexpr std::string_view kPlaces[kChestSlotCount] = {"l:0sh;", "l:0.19sh;", "r:0.19sh;", "r:0sh;"};

}  // namespace

InnerRect::InnerRect() {
    SetName("innerRect").Style("size:100%");
}

// The canvas is made here and not in the constructor, because CreateStateCanvas is pure virtual
// and the derived part does not exist yet at that point.
void InnerRect::Created() {
    Rect::Created();
    stateCanvas_ = CreateStateCanvas();
    Append(*stateCanvas_);
}

IStateCanvas& InnerRect::stateCanvas() const {
    // A cast across to the interface: whatever CreateStateCanvas returns must derive from both
    // Rect and IStateCanvas, or this throws std::bad_cast.
    return dynamic_cast<IStateCanvas&>(*stateCanvas_);
}

void InnerRect::Appear() {
    stateCanvas().Appear();
}

void InnerRect::Desappear() {
    stateCanvas().Desappear();
}

void InnerRect::Remove() {
    stateCanvas().ClearCanvas();
    Rect::Remove();
}

BoxSlotState InnerRect::GetTargetState() const {
    return stateCanvas().targetState();
}

BoxSlotRect::BoxSlotRect(ChestSlot& slot) : MainMenuCanvas(CanvasStyle::chestSlot), boxSlot_(slot) {}

void BoxSlotRect::Created() {
    MainMenuCanvas::Created();
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    controller_->SetDragability(true);
    controller_->BindEventAdapter(*this);
    Style("w:0.176sh;h:0.3sh;opacity:0;");
    controller_->SetAction({this, &BoxSlotRect::Tapped});
    boxSlot_->State.BindObserver(this, &BoxSlotRect::UpdateCanvas);
}

void BoxSlotRect::UpdateCanvas(const BoxSlotState& state) {
    bool wasEmpty = false;
    const bool firstBuild = !innerRect_;
    if (innerRect_) {
        // Read before the old content is removed, since the choice between arriving and plain
        // appearing depends on it.
        wasEmpty = innerRect_->GetTargetState() == BoxSlotState::empty;
        innerRect_->Remove();
    }
    CanvasStyle style = CanvasStyle::chestSlot;
    switch (state) {
        case BoxSlotState::idle: innerRect_ = Make<IdleRect>(*boxSlot_); break;
        case BoxSlotState::ready:
            // Throws if the slot holds no chest, so the chest must be in place before the state
            // turns ready.
            innerRect_ = Make<ReadyRect>(boxSlot_->Chest.value().value().prefab->infoType());
            style = CanvasStyle::chestSlotOpened;
            break;
        case BoxSlotState::opening: innerRect_ = Make<OpeningRect>(*boxSlot_); break;
        case BoxSlotState::blocked: innerRect_ = Make<BlockedRect>(*boxSlot_); break;
        default: innerRect_ = Make<EmptyRect>(); break;
    }
    controller_->active = state != BoxSlotState::empty;
    Append(*innerRect_);
    SetStyle(style);
    // Going from empty to idle plays the arrival; going from idle to opening is a plain
    // appearance.
    if (wasEmpty && !firstBuild) {
        innerRect_->AppearInState();
    } else {
        innerRect_->Appear();
    }
}

void BoxSlotRect::Appear() {
    MainMenuCanvas::Appear();
    innerRect_->Appear();
}

void BoxSlotRect::Desappear() {
    MainMenuCanvas::Desappear();
    innerRect_->Desappear();
}

void BoxSlotRect::Remove() {
    boxSlot_->State.RemoveObserver(this, &BoxSlotRect::UpdateCanvas);
    MainMenuCanvas::Remove();
}

void BoxSlotRect::Tapped() {
    if (Window::windowOpenned || boxSlot_->State == BoxSlotState::empty) {
        return;
    }
    Window::windowOpenned = true;
    const auto window = Make<Windows::Chests::SlotCrateWindow>(*boxSlot_);
    // The flag is shared by all windows, so unless it is lowered on closing, no tile would answer
    // a tap again.
    window->onClosed.Subscribe(window, [](const WindowClosed&) { Window::windowOpenned = false; });
}

ChestsBlock::ChestsBlock(Chests& chests) {
    Style("m:0.159sh;size:0.75sh,0.299sh;c:-0.426sh;").SetName("ChestBlock");
    for (std::size_t i = 0; i < kChestSlotCount; ++i) {
        slots_[i] = Make<BoxSlotRect>(*chests.slots[i]);
        Append(*slots_[i]);
        slots_[i]->Style(kPlaces[i]).SetName("Box");
    }
}

void ChestsBlock::Appear() {
    for (const Ref<BoxSlotRect>& slot : slots_) {
        slot->Appear();
    }
}

void ChestsBlock::Desappear() {
    for (const Ref<BoxSlotRect>& slot : slots_) {
        slot->Desappear();
    }
}

}  // namespace Tavro::UI::Home::ChestsBlock
