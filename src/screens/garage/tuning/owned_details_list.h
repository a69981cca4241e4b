#pragma once

#include <vector>

#include "core/process_wide.h"
#include "ui/input/drag_drop.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class ScrollingZoneVertical;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class Deck;
class PlayerOwnedCard;
}  // namespace Tavro

namespace Tavro::UI {

class TuningOwnedDetailCard;
class TuningSections;

/// The player's spare cards of the current section, those that the working deck does not hold, in a grid of
/// three columns that scrolls. A card dragged out of a slot and dropped here leaves the deck; a tap opens a
/// card's window, one from any spare list at a time.
class OwnedDetailsList final : public Rect, public IDropZone {
public:
    /// The cards are filtered by that view's current section. The list stays empty until `RefillCardList`.
    explicit OwnedDetailsList(TuningSections& sections);

    /// Refill afterwards.
    void SetWorkingDeck(const Ref<Deck>& deck) { workingDeck_ = deck; }
    /// Every card view is built anew, and the list is scrolled to its top.
    void RefillCardList();

    void Appear();
    void Desapear();
    void Remove() override;

    bool DragStarted(IDragableElement& element) override;
    void DragEnded(IDragableElement& /*element*/) override {}
    void Over(IDragableElement& /*element*/) override {}
    void Out(IDragableElement& /*element*/) override {}
    StyleRect GetPosition() override { return clientRect(); }
    bool AcceptDrop(IDragableElement& element) override;

    const std::vector<Ref<TuningOwnedDetailCard>>& inventary() const { return inventary_; }
    ScrollingZoneVertical& scrollingZone() const { return *scrollingZone_; }

    /// A card window opened from a spare list is open.
    static inline ProcessWide<bool> windowOpenned = false;

private:
    static constexpr int kColumns = 3;
    /// Screen heights from one row's top to the next.
    static constexpr float kRowStep = 0.296f;

    void Created() override;
    void OpenCard(PlayerOwnedCard& card);

    Weak<TuningSections> sections_;
    Ref<Deck> workingDeck_;
    Ref<Label> titleSpares_;
    Ref<ScrollingZoneVertical> scrollingZone_;
    Ref<TexturedRect> topGradientBack_;
    Ref<TexturedRect> bottomGradientBack_;
    Ref<TexturedRect> bottomFade_;
    std::vector<Ref<TuningOwnedDetailCard>> inventary_;
    bool visible_ = false;
};

}  // namespace Tavro::UI
