#pragma once

#include <array>

#include "game/player/chests.h"
#include "game_ui/buttons/button_controller.h"
#include "screens/common/main_menu_canvas.h"

namespace Tavro::UI::Home::ChestsBlock {

/// What a tile's content shows for one state of its slot.
class IStateCanvas {
public:
    virtual BoxSlotState targetState() const = 0;
    virtual void ClearCanvas() = 0;
    virtual void Appear() = 0;
    virtual void Desappear() = 0;
    /// The canvas's part of a chest's arrival in a slot that was empty.
    virtual void AppearInState() = 0;

protected:
    ~IStateCanvas() = default;
};

/// The content of a tile for one state of its slot, replaced on every change.
class InnerRect : public Rect {
public:
    /// The arrival of a chest in a slot that was empty.
    virtual void AppearInState() = 0;
    virtual void Appear();
    virtual void Desappear();
    /// Clears the state canvas first.
    void Remove() override;

    BoxSlotState GetTargetState() const;
    Rect& stateCanvasElement() const { return *stateCanvas_; }

protected:
    InnerRect();
    void Created() override;
    /// Builds the state canvas; called once the content's own parts exist.
    virtual Ref<Rect> CreateStateCanvas() = 0;
    IStateCanvas& stateCanvas() const;

private:
    Ref<Rect> stateCanvas_;
};

/// One chest tile of the hub. It mirrors one slot of the player's chests and opens its chest window on a tap.
class BoxSlotRect final : public MainMenuCanvas, public IInteractable {
public:
    explicit BoxSlotRect(ChestSlot& slot);

    void Appear() override;
    void Desappear() override;
    void Out() override {}
    void Hover() override {}
    Element& RefElement() override { return *this; }
    void Remove() override;

    ChestSlot& boxSlot() const { return *boxSlot_; }
    InnerRect& innerRect() const { return *innerRect_; }
    ButtonController& controller() const { return *controller_; }

private:
    void Created() override;
    void UpdateCanvas(const BoxSlotState& state);
    void Tapped();

    Ref<ChestSlot> boxSlot_;
    Ref<ButtonController> controller_;
    Ref<InnerRect> innerRect_;
};

/// The hub's row of four chest tiles, slot 0 first. It only shows the slots: every change comes from the
/// commands of the chest window.
class ChestsBlock final : public Rect {
public:
    explicit ChestsBlock(Chests& chests);

    void Appear();
    void Desappear();

    BoxSlotRect& slot(std::size_t index) const { return *slots_.at(index); }

private:
    std::array<Ref<BoxSlotRect>, kChestSlotCount> slots_;
};

}  // namespace Tavro::UI::Home::ChestsBlock
