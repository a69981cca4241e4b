#pragma once

#include "game_ui/windows/large_titled_window.h"
#include "rules/cards/card_catalogue.h"

namespace Tavro::UI::Tuning {

/// Plays the sound of a card set, and registers the command that puts it into the active deck.
void SetCardAction(DeckSlot slot, const CardPrefab& card);

/// Opens the window that explains the conflict. If the player agrees to a swap, `swap` gets its slot.
void ExplainConflict(const CompatibilityConflict& conflict, const CardPrefab& card, Callback<DeckSlot> swap);

/// Says why a card cannot simply go into the deck. It shows itself.
class SlotWindow : public LargeTitledWindow {
protected:
    /// The message fades out on `messageLeaving`.
    SlotWindow(std::string_view windowName, std::string_view titleKey, float width, std::string_view message,
               const AnimationCurve& messageLeaving = CurvePrefab::smoothStart);

    void AddButton(Placement placement, std::string_view textKey, Action action);
    Action ThenClose(Action action);

private:
    void Created() override { Appear(); }
};

/// Asks whether to replace an installed card of the same kind. The back key runs neither action.
class ChangeCardWindow final : public SlotWindow {
public:
    explicit ChangeCardWindow(Action accept, Action cancel = {});
};

/// Names the installed card that the new one does not go with.
class ConflictCardWindow final : public SlotWindow {
public:
    explicit ConflictCardWindow(const CardPrefab& card);
};

/// The car has no free slot for equipment. With `instalFromWindow` it offers the first one.
class UnavailableSlotWindow final : public SlotWindow {
public:
    UnavailableSlotWindow(bool instalFromWindow, const CardPrefab& card);
};

}  // namespace Tavro::UI::Tuning
