#pragma once

#include <optional>

#include "screens/common/cards/detail_card.h"
#include "ui/input/drag_drop.h"

namespace Tavro {
class PlayerOwnedCard;
}

namespace Tavro::UI {

class CardProgressBar;

/// A card over a bar of the player's copies, out of those that its next level takes.
class OwnedDetailCard : public BasicDetailCard, public IDragableElement {
public:
    /// A finger that rests on a card for this long picks it up.
    static constexpr float kHoldSeconds = 0.66f;

    /// Not draggable. A card that the player's list lacks is shown without the bar.
    explicit OwnedDetailCard(CardID card_id);
    /// While it is dragged it hangs on the GUI's root, so whoever made it must remove it by name.
    explicit OwnedDetailCard(PlayerOwnedCard& ownedCard);

    bool draged() const { return state_ == DragState::dragged; }

    void StartDrag(FingerTouchState& finger) override;
    using BasicDetailCard::Update;
    void Update(FingerTouchState& finger) override;
    /// The zone changes the deck, and the card's view is then built anew.
    void DropTo(IDropZone& /*zone*/) override {}
    /// Flies back to where it was taken from.
    void Cansel() override;

    /// Lets the whole card be seen outside its parents, or clips it again.
    void SetUnclipped(bool unclipped);

    void Appear() override;
    void Desappear() override;

    /// Null for a card that the player's list lacks.
    PlayerOwnedCard* ownedCard() const { return ownedCard_.get(); }
    /// Null without an owned card.
    CardProgressBar* progressBar() const { return progressBar_.get(); }

protected:
    Ref<PlayerOwnedCard> ownedCard_;

private:
    enum class DragState { resting, dragged, returning };

    struct RestingPlace {
        Weak<Element> parent;
        ElementAlignH alignH{};
        ElementAlignV alignV{};
        Unit horizontal;
        Unit vertical;
        Vector2 screenPosition;
    };

    void ShowProgress();
    void CountChanged();
    bool inActiveDeck() const;
    void FingerDown(Element& sender, UIEvent& event);
    void Hold(FingerTouchState& finger);
    void Returned();

    Ref<CardProgressBar> progressBar_;
    DragState state_ = DragState::resting;
    float holdTime_ = 0;
    RestingPlace place_;
};

/// A card as decks and lists show it: with its level, a badge while it is new, and an arrow that bounces
/// while it can be upgraded.
class TuningOwnedDetailCard final : public OwnedDetailCard {
public:
    /// The seconds of one bounce, here and in the card's window.
    static constexpr float jumpTime = 0.8f;
    /// From 0 to 1, at that share of a bounce.
    static float ArrowJump(float progress);

    explicit TuningOwnedDetailCard(PlayerOwnedCard& ownedCard);

    /// Darkens and locks it, for a slot that the car does not have.
    void DeactivateCard();

    bool deactivated() const { return deactivated_; }
    /// Null unless the card can be upgraded.
    TexturedRect* levelUpArrow() const { return levelUpArrow_.get(); }
    bool arrowJumps() const { return arrowJumpProgress_.has_value(); }

    void Appear() override;
    void Desappear() override;
    using OwnedDetailCard::Update;
    void Update() override;

    /// The badge of a card not yet looked at, and its word.
    const TexturedRect& iconNew() const { return *iconNew_; }
    const Label& newLabel() const { return *newLabel_; }

private:
    static constexpr float kDarkOpacity = 0.7f;

    void CreateLevelLabel();
    void CreateNewBadge();
    void ShowNewness();
    void ShowReadiness(bool readyToUpgrade);
    void StartArrowJump();

    /// Only for a card that had a level when the tile was built.
    Ref<Label> levelLabel_;
    Ref<TexturedRect> levelUpArrow_;
    Ref<TexturedRect> iconNew_;
    Ref<Label> newLabel_;
    Ref<TexturedRect> blockDark_;
    Ref<TexturedRect> blockIcon_;
    /// Only while the arrow bounces.
    std::optional<float> arrowJumpProgress_;
    bool visible_ = false;
    bool deactivated_ = false;
};

}  // namespace Tavro::UI
