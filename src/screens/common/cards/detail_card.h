#pragma once

#include <string>

#include "game_ui/buttons/button_controller.h"
#include "game_ui/fade_group.h"
#include "rules/cards/card_ids.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class Panel;
class TexturedRect;
struct AtlasSprite;
}  // namespace YarroSDK::UI

namespace Tavro {
struct CardPrefab;
}

namespace Tavro::UI {

class CardCanvas;

/// From the atlas "cards".
AtlasSprite CardImage(CardID card);
AtlasSprite CardTypeIcon(CardType type);
AtlasSprite CardTierBack(CardTier tier);

/// The face of a tuning part, transparent until `Appear` or `Show`. Throws for an id that names no card.
class BasicDetailCard : public Rect, public IInteractable {
public:
    static std::string GetGradeName(CardTier grade);

    explicit BasicDetailCard(CardID card_id);

    /// Before it appears.
    void DisableCanvasShadow();
    void DisableName();
    /// Writes "x3" on the bottom strip. Call it once.
    void CreateCardCount(int count);

    /// Unless `dragAllowed`, a finger that scrolls makes no tap.
    void SetTapAction(Action tapAction, bool dragAllowed);
    /// Null until the card has a tap action.
    ButtonController* controller() const { return controller_.get(); }

    virtual void Appear() { fades.Appear(); }
    virtual void Desappear() { fades.Desappear(); }
    using Rect::Show;
    /// Comes in evenly over that many seconds, without the gear of a configurable card.
    virtual void Show(float time);

    CardCanvas& detailCanvas() const { return *detailCanvas_; }

    const CardID cardID;
    const CardPrefab& prefab;
    /// Of its tier: the frame's and the name's.
    const Rgba gradeColor;

protected:
    FadeGroup fades;

private:
    void CreateName();

    Ref<CardCanvas> detailCanvas_;
    Ref<Panel> bottomLabelBack_;
    Ref<TexturedRect> tierBack_;
    Ref<TexturedRect> detailImage_;
    Ref<Panel> nameLabelBack_;
    Ref<TexturedRect> cardNameGradient_;
    Ref<Label> detailName_;
    Ref<TexturedRect> detailIcon_;
    Ref<Label> countLabel_;
    Ref<ButtonController> controller_;
};

/// Another player's card, with its level.
class OpDetailCard final : public BasicDetailCard {
public:
    OpDetailCard(CardID card_id, int cardLevel);
};

/// The same at the size of a profile's deck.
class SmallDetailCard final : public Rect {
public:
    SmallDetailCard(CardID card_id, int cardLevel);

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

private:
    FadeGroup fades_;
};

}  // namespace Tavro::UI
