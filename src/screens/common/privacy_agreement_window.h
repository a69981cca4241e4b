#pragma once

#include "game_ui/windows/large_titled_window.h"

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Home {

/// The consent of the first start. The accept button unlocks after a five-second countdown; nothing else
/// closes the window, neither the back key nor a cross.
class PrivateDataAgreement final : public LargeTitledWindow {
public:
    /// Seconds before the player may accept.
    static constexpr int kCountdown = 5;

    /// Builds the window and shows it. `onReject` is kept for a decline that this window does not offer.
    static Ref<PrivateDataAgreement> Implement(Action onAccept, Action onReject);

    PrivateDataAgreement(Action onAccept, Action onReject);

    LabelButton& acceptButton() const { return *accept_; }
    LabelButton& policyButton() const { return *policyButton_; }

private:
    void CreateComponents();
    void StartTimer();
    void AcceptAction();

    Ref<Label> welcomText_;
    Ref<LabelButton> policyButton_;
    Ref<Label> hint_;
    Ref<LabelButton> accept_;
    Action onAccept_;
    Action onReject_;
};

}  // namespace Tavro::UI::Home
