#pragma once

#include <string>

#include "game_ui/buttons/label_button.h"
#include "game_ui/fade_group.h"
#include "game_ui/indicators/countdown.h"
#include "game_ui/widgets/backgrounds.h"
#include "game_ui/widgets/item_canvas.h"
#include "rules/cards/card_ids.h"

namespace Tavro::UI {
class ButtonController_leg;
class IconedLabel;
}  // namespace Tavro::UI

// The small pieces from which the special offers' layouts are built. None reads the player: each shows what
// it was given.
namespace Tavro::UI::Shop::Special {

/// The sprite of a heap of that many coins.
std::string GoldPicture(int amount);
std::string SilverPicture(int amount);
/// The length of the line that crosses out a price, in screen heights.
float CrossingLineWidth(std::string_view oldPrice);

/// Copies of a card on a small tile in its tier's colour.
class DetailCard final : public CardCanvas {
public:
    DetailCard(CardID cardID, int count);

    void Appear() override;
    void Desappear() override;

    const CardID cardID;
    const int count;
    const Rgba gradeColor;

private:
    FadeGroup fades_;
    Ref<Panel> nameBack_;
    Ref<Label> detailName_;
};

/// A heap of gold or silver with its amount.
class CoinsCard : public DefaultItemCanvas {
public:
    void Appear() override;
    void Desappear() override;

    TexturedRect& itemIcon() const { return *itemIcon_; }

protected:
    CoinsCard(bool gold, int amount);

private:
    FadeGroup fades_;
    Ref<TexturedRect> itemIcon_;
};

class GoldCard final : public CoinsCard {
public:
    explicit GoldCard(int goldCount) : CoinsCard(true, goldCount) {}
};

class SilverCard final : public CoinsCard {
public:
    explicit SilverCard(int silverCount) : CoinsCard(false, silverCount) {}
};

/// The small "i" on an offer's title strip.
class InfoButton final : public SimpleItemCanvas {
public:
    InfoButton();

    /// None does nothing on a tap.
    void SetAction(Action action);
    void Update() override;
    void Appear() override;
    void Desappear() override;

private:
    void Hover();
    void Out();
    void Paint(Rgba back, Rgba ink);

    Ref<Label> label_;
    Ref<ButtonController_leg> buttonController_;
};

/// How long an offer has left, in its largest units.
class TimeLeftBlock final : public SimpleCanvas {
public:
    /// Server time.
    explicit TimeLeftBlock(int expireTime);

    void StartTimer(int expireTime);
    void Update() override;
    void Appear() override;
    void Desappear() override;

    IconedLabel& timerLabel() const { return *timerLabel_; }

private:
    Ref<IconedLabel> timerLabel_;
    Countdown countdown_;
};

/// A green button with the new price under the old one, crossed out.
class BuyWithSaleButton final : public LabelButton {
public:
    /// Both are texts to show as they are.
    BuyWithSaleButton(std::string price, std::string oldPrice);

    void Appear() override;
    void Desappear() override;

    const std::string price;
    const std::string oldPrice;

private:
    Ref<TexturedRect> oldPriceCrossingLine_;
};

}  // namespace Tavro::UI::Shop::Special
