#pragma once

#include "game_ui/windows/large_titled_window.h"

namespace Tavro {
struct RewardCard;
}

namespace Tavro::UI {

class LabelButton;
class OwnedDetailCard;

/// Some copies of a card as a reward, with a button that closes the window or takes them. It shows itself.
class CardRewardWindow final : public LargeTitledWindow {
public:
    /// The description is a text, not a key, and may be empty.
    CardRewardWindow(const RewardCard& rewardCard, std::string_view descText);

    /// The button then runs this, once, and the window closes a second later.
    void SetTakeRewardAction(Action buttonAction);

    LabelButton& actionButton() const { return *actionButton_; }
    OwnedDetailCard& detailCard() const { return *detailCard_; }

private:
    void Created() override { Appear(); }

    Ref<OwnedDetailCard> detailCard_;
    Ref<LabelButton> actionButton_;
};

}  // namespace Tavro::UI
