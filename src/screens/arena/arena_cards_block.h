#pragma once

#include <vector>

#include "rules/cards/card_ids.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class Panel;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {
class CardCanvas;
}

namespace Tavro::UI::Arena {

/// One tuning card that an arena unlocks: its tier back, its picture and its name in a frame of its tier's
/// colour. Transparent until `Appear`, the frame excepted.
class ArenaDetailCard final : public Rect {
public:
    explicit ArenaDetailCard(CardID card_id);

    virtual void Appear();
    virtual void Desappear();

    const CardID cardID;
    const CardTier cardTier;
    const CardType cardType;
    const Rgba gradeColor;
    Rgba gradeColor_hide() const { return WithAlpha(gradeColor, 0); }

private:
    Ref<CardCanvas> detailCanvas_;
    Ref<TexturedRect> tierBack_;
    Ref<TexturedRect> detailImage_;
    Ref<Panel> nameLabelBack_;
    Ref<Label> detailName_;
};

/// The same tile under its other name.
using SmallDetailCard = ArenaDetailCard;

/// The cards that unlock in one arena under a caption, in two centred rows of five. It has room for ten; the
/// catalogue gives no arena more.
class ArenaCardsBlock final : public Rect {
public:
    /// The centre offset, in screen heights, of card `i` of a row that holds `rowCount`.
    static float CardCenter(int i, int rowCount);

    /// From 1.
    explicit ArenaCardsBlock(int arenaIndex);

    void Appear();
    void Desappear();

    const int arenaIndex;
    const std::vector<Ref<ArenaDetailCard>>& details() const { return details_; }

private:
    Ref<Label> detailsLabel_;
    std::vector<Ref<ArenaDetailCard>> details_;
};

}  // namespace Tavro::UI::Arena
