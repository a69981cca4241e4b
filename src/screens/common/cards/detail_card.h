#pragma once

#include <string>

#include "game_ui/buttons/button_controller.h"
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

    /// The action may run again on every tap. Unless `dragAllowed`, a finger that scrolls makes no tap.
    void SetTapAction(Action tapAction, bool dragAllowed);
    void CreateButtonController();
    /// Null until the card has a tap action.
    ButtonController* controller() const { return controller_.get(); }

    virtual void Appear();
    virtual void Desappear();
    using Rect::Show;
    /// Comes in evenly over that many seconds, without the gear of a configurable card.
    virtual void Show(float time);

    CardCanvas& detailCanvas() const { return *detailCanvas_; }
    bool showName() const { return showName_; }
    const Label& detailName() const { return *detailName_; }

    const CardID cardID;
    const CardPrefab& prefab;
    /// Of its tier: the frame's and the name's.
    const Rgba gradeColor;

protected:
    /// The width, in screen heights from where the name begins, that it may take before it is set
    /// smaller; without an argument, all that the name's strip gives it.
    void SetNameRoom(float room);
    void SetNameRoom();

private:
    void CreateName();

    Ref<CardCanvas> detailCanvas_;
    Ref<Panel> bottomLabelBack_;
    Ref<TexturedRect> tierBack_;
    Ref<TexturedRect> detailImage_;
    Ref<Panel> nameLabelBack_;
    Ref<TexturedRect> cardNameGradient_;
    Ref<Label> detailName_;
    float nameRoom_ = 0;
    Ref<TexturedRect> detailIcon_;
    /// Only for a card with settings.
    Ref<TexturedRect> settingsIcon_;
    Ref<Label> countLabel_;
    Ref<ButtonController> controller_;
    bool showName_ = true;
};

/// Another player's card, with its level.
class OpDetailCard final : public BasicDetailCard {
public:
    OpDetailCard(CardID card_id, int cardLevel);

    /// Its level turns white as it comes in.
    void Appear() override;
    void Desappear() override;

    const int cardLevel;

private:
    Ref<Label> levelLabel_;
};

/// The same at the size of a profile's deck.
class SmallDetailCard final : public Rect {
public:
    SmallDetailCard(CardID card_id, int cardLevel);

    void Appear();
    void Desappear();

    const CardID cardID;
    const int cardLevel;
    const Rgba gradeColor;

private:
    Ref<CardCanvas> detailCanvas_;
    Ref<TexturedRect> tierBack_;
    Ref<TexturedRect> detailImage_;
    Ref<Panel> nameLabelBack_;
    Ref<Label> detailName_;
    Ref<Panel> bottomLabelBack_;
    Ref<Label> detailLevel_;
};

}  // namespace Tavro::UI
