#pragma once

#include <vector>

#include "game_ui/stack/screen.h"
#include "rules/cards/card_ids.h"
#include "ui/sprites/sliced_images.h"

namespace YarroSDK::UI {
class Label;
class ScrollingZoneHorizontal;
class StretchHorizontal;
}  // namespace YarroSDK::UI

namespace Tavro {
class ClanChat;
class PlayerOwnedCard;
}  // namespace Tavro

namespace Tavro::UI {

class LabelButton;
class TuningOwnedDetailCard;
namespace Buttons {
class SpriteButton;
}

namespace Clans {

/// One card that the player may ask for, with the frame that marks it chosen.
class SelectableCard final : public Rect {
public:
    explicit SelectableCard(PlayerOwnedCard& ownedCard);

    void Appear();
    void Desappear();
    void SetSelected(bool selected);

    CardID cardID() const { return cardID_; }
    TuningOwnedDetailCard& detailOwnedCard() const { return *detailOwnedCard_; }

private:
    CardID cardID_;
    Ref<Panel> backSelect_;
    Ref<TuningOwnedDetailCard> detailOwnedCard_;
};

/// The glow behind the grid, strongest along the screen's middle.
class CardRequestGradientBack final : public Rect {
public:
    CardRequestGradientBack();

    void Appear();
    void Desappear();

private:
    std::vector<Ref<TexturedRect>> rects_;
};

/// Where a member picks the card to ask his clan for: every card he owns that is not epic, in two rows.
/// The select button sends the request through the clan's chat and goes back.
class CardRequestScreen final : public CanvasScreen {
public:
    CardRequestScreen();

    /// In screen heights.
    static float ContentWidth(int cards);
    static float TileLeft(int index);
    /// Whether the list of that width needs a scrollbar, on a screen that is `aspect` heights wide.
    static bool NeedsScrollbar(float contentWidth, float aspect);

    const std::vector<Ref<SelectableCard>>& cardList() const { return cardList_; }
    int selectCardID() const { return selectCardID_; }
    LabelButton& selectButton() const { return *selectButton_; }
    ScrollingZoneHorizontal& scrollingZone() const { return *scrollingZone_; }
    /// Null when the list fits.
    StretchHorizontal* scrollbar() const { return scrollbar_.get(); }

private:
    void CreateHeader();
    void CreateScrollingZone();
    void CreateScrollBar(float contentWidth);
    void Select(int index);
    void SetRequestCard();
    void Close();

    Ref<Tavro::ClanChat> chat_;
    int maxArena_;
    Ref<ScrollingZoneHorizontal> scrollingZone_;
    Ref<StretchHorizontal> scrollbar_;
    Ref<LabelButton> selectButton_;
    Ref<Buttons::SpriteButton> closeButton_;
    std::vector<Ref<SelectableCard>> cardList_;
    int selectCardID_ = 0;
};

}  // namespace Clans
}  // namespace Tavro::UI
